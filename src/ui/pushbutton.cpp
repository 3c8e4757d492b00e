// SPDX-License-Identifier: MIT
#include "ui/pushbutton.h"

#include "ui/focusframe.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zol {

bool clickOnAccessKey(QAbstractButton* button, QEvent* event) {
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
        return false;
    // The toolkit delivers an access key only to an enabled control; a disabled one is kept
    // from clicking all the same.
    if (button->isEnabled()) {
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    return true;
}

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

bool PushButton::event(QEvent* event) {
    // Nothing of the button is used after the click: its action may have closed the window.
    return clickOnAccessKey(this, event) || QPushButton::event(event);
}

void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The toolkit's focus look is the default button's outline, and a button that Enter presses
    // while it has the keyboard becomes the default one; the frame below is the one sign of the
    // keyboard, on "Si&guiente", the run's default button, too.
    option.state &= ~QStyle::State_HasFocus;
    if (autoDefault() && hasFocus())
        option.features &= ~QStyleOptionButton::DefaultButton;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (hasFocus())
        drawFocusFrame(painter,
                       rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                       palette().color(QPalette::Button));
}

} // namespace zol
