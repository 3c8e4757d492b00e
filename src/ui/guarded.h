// SPDX-License-Identifier: MIT
#pragma once

#include "ui/feedback.h"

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

// For each of the program's windows: while a message box is open, closing it through its frame
// is refused, and its deletion waits until the last box has been closed, so that no window goes
// from under a box or from under the action that opened it.
void guardWindow(QWidget* window);

} // namespace zol
