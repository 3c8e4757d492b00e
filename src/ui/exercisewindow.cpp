// SPDX-License-Identifier: MIT
#include "ui/exercisewindow.h"

#include "ui/accesskeys.h"
#include "ui/answerbox.h"
#include "ui/centring.h"
#include "ui/enterkey.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zol {

ExerciseWindow::ExerciseWindow(QWidget* parent) : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(this, [this] { showState(); });
    new SharedAccessKeys(this);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::open() {
    showCentred(this);
}

void ExerciseWindow::installOnTopOption(const OnTopNames& names) {
    auto* onTop = new OnTopOption(this, names);
    onTop->toggle();
}

void ExerciseWindow::leave() {
    if (m_leaving)
        return;
    m_leaving = true;
    emit leaveRequested();
    close();
}

void ExerciseWindow::takeEnterFrom(AnswerBox* answerBox) {
    connect(answerBox, &AnswerBox::enterPressed, this,
            [this] { guarded(this, QStringLiteral("Enter"), [this] { onEnter(); }); });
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
