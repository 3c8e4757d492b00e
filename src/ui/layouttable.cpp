// SPDX-License-Identifier: MIT
#include "ui/layouttable.h"

#include "ui/accessibility.h"
#include "ui/answerbox.h"
#include "ui/controlcolours.h"
#include "ui/frame3d.h"
#include "ui/historybox.h"
#include "ui/option3d.h"
#include "ui/picturebox.h"
#include "ui/pushbutton.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace zol {

namespace {

Qt::Alignment toAlignment(Align align) {
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

} // namespace

void applyControlSpec(QWidget* control, const ControlSpec& row) {
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    if (row.font.family)
        control->setFont(makeFont(row.font));
    setBackground(control, row.background);
    setForeground(control, row.foreground);
    const QString text = QString::fromUtf8(row.text);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(toAlignment(row.align) | Qt::AlignTop);
        if (row.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    }
    if (auto* frame = qobject_cast<QFrame*>(control);
        frame && row.border && !qobject_cast<QLabel*>(control))
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);

    control->setEnabled(row.enabled);
    // Hidden controls stay hidden when the window is shown; visible ones follow the window.
    control->setVisible(row.visible);
    if (!row.visible)
        control->hide();
}

QWidget* createControl(const ControlSpec& row, QWidget* parent) {
    QWidget* control = nullptr;
    switch (row.kind) {
    case ControlKind::PushButton: {
        auto* button = new PushButton(parent);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case ControlKind::Label: control = new QLabel(parent); break;
    case ControlKind::AnswerBox: control = new AnswerBox(parent); break;
    case ControlKind::HistoryBox: {
        control = new HistoryBox(parent);
        break;
    }
    case ControlKind::Picture: control = new PictureBox(parent); break;
    case ControlKind::Frame: {
        auto* frame = new Frame3D(parent);
        frame->setCaption(QString::fromUtf8(row.text));
        // The caption's font only: the controls inside the frame keep the window's font.
        if (row.font.family)
            frame->setCaptionFont(makeFont(row.font));
        ControlSpec look = row;
        look.font = {};
        applyControlSpec(frame, look);
        return frame;
    }
    case ControlKind::Option: control = new Option3D(parent); break;
    case ControlKind::Line:
        control = new QWidget(parent);
        accessibility::setRole(control, QAccessible::Separator); // nothing to read
        break;
    case ControlKind::HiddenField: control = new QLineEdit(parent); break;
    case ControlKind::Custom: return nullptr;
    }
    applyControlSpec(control, row);
    return control;
}

void createControls(std::span<const ControlSpec> rows, QWidget* surface,
                    const CustomControlFactory& custom) {
    for (const ControlSpec& row : rows) {
        if (row.kind == ControlKind::Custom && !custom)
            continue;
        QWidget* parent = surface;
        if (row.parent) {
            if (auto* container = surface->findChild<QWidget*>(QString::fromUtf8(row.parent)))
                parent = container;
        }
        if (row.kind == ControlKind::Custom)
            custom(row, parent);
        else
            createControl(row, parent);
    }
}

QSize clientSizeFor(std::span<const ControlSpec> rows) {
    constexpr int kMarginTwips = 60;
    int right = 0;
    int bottom = 0;
    for (const ControlSpec& row : rows) {
        if (row.parent)
            continue; // inside a container that is itself listed
        right = std::max(right, row.left + row.width);
        bottom = std::max(bottom, row.top + row.height);
    }
    return {twipsToPixels(right + kMarginTwips), twipsToPixels(bottom + kMarginTwips)};
}

} // namespace zol
