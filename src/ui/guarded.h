// SPDX-License-Identifier: MIT
#pragma once

#include "ui/feedback.h"

#include <QObject>

class QWidget;

namespace zol {

// Runs one action of a window: every click, access key, menu item, picture click and Enter of
// the program comes through here. While a message box is open the action is dropped, as a
// modal box implies; an access key's click arrives 100 ms late and may otherwise run inside
// the box's event loop. A failure inside the action ends only that action and leaves the
// window as it was; it never takes the program down.
template <typename Action> void guarded(Action&& action) {
    if (isMessageBoxOpen())
        return;
    try {
        action();
    } catch (...) {
    }
}

// Connects a click of a button (or a clickable picture) to a window action, through guarded().
// An access key clicks 100 ms late, even if the button has been disabled or hidden meanwhile
// (the set chosen, the run started or ended, the model shown): such a click is not the
// learner's and does nothing.
template <typename Control, typename Action>
QMetaObject::Connection onClick(Control* control, QObject* context, Action action) {
    return QObject::connect(control, &Control::clicked, context, [control, action] {
        if (control->isEnabled() && control->isVisible())
            guarded(action);
    });
}

// For each of the program's windows: while a message box is open, closing it through its frame
// is refused, and its deletion waits until the last box has been closed, so that no window goes
// from under a box or from under the action that opened it.
void guardWindow(QWidget* window);

} // namespace zol
