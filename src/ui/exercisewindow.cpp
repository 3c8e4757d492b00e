// SPDX-License-Identifier: MIT
#include "ui/exercisewindow.h"

#include "ui/accesskeys.h"
#include "ui/announcer.h"
#include "ui/answerbox.h"
#include "ui/centring.h"
#include "ui/controlcolours.h"
#include "ui/enterkey.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"
#include "ui/taborder.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace zol {

ExerciseWindow::ExerciseWindow(const ExerciseWindowFrame& frame, QWidget* parent)
    : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(this, [this] { showState(); });
    new SharedAccessKeys(this);
    setObjectName(QString::fromUtf8(frame.objectName));
    setWindowTitle(frame.caption.toString());
    setFont(makeFont(frame.defaultFont));

    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    setBackground(m_surface, frame.background);
    setCentralWidget(m_surface);
    // In table order, so that what the table lists later lies on what it lists earlier.
    createControls(frame.controls, m_surface);
    m_surface->setFixedSize(clientSizeFor(frame.controls));
    m_answer = requiredControl<AnswerBox>(m_surface, frame.answerBox);
    m_status = requiredControl<QLabel>(m_surface, frame.statusLine);

    pressButtonsOnEnter(m_surface);
    applyTabOrder(m_surface, frame.tabOrder);
    onClick(requiredControl<QPushButton>(m_surface, frame.leaveButton), this, [this] { leave(); });
    connect(m_answer, &AnswerBox::enterPressed, this,
            [this] { guarded(this, QStringLiteral("Enter"), [this] { onEnter(); }); });

    auto* onTop = new OnTopOption(this, frame.onTopNames);
    onTop->toggle(); // the window opens on top
    adjustSize();
}

ExerciseWindow::~ExerciseWindow() = default;

StatusHints* ExerciseWindow::showHints(StatusHints::ControlHint hintOf) {
    auto* hints = new StatusHints(m_surface, m_status, std::move(hintOf));
    m_announcer = new Announcer(m_surface);
    return hints;
}

void ExerciseWindow::open() {
    showCentred(this);
}

void ExerciseWindow::leave() {
    if (m_leaving)
        return;
    m_leaving = true;
    emit leaveRequested();
    close();
}

void ExerciseWindow::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        if (!event->isAutoRepeat()) // held down, Enter still checks once
            guarded(this, QStringLiteral("Enter"), [this] { onEnter(); });
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ExerciseWindow::closeEvent(QCloseEvent* event) {
    // Closing through the window frame leaves the exercise the same way as "&Salir".
    if (!m_leaving) {
        m_leaving = true;
        emit leaveRequested();
    }
    event->accept();
}

} // namespace zol
