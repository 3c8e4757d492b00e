// SPDX-License-Identifier: MIT
#include "ui/pushbutton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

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

} // namespace zol
