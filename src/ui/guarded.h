// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// Runs one action of a window. A failure inside it ends only that action and leaves the window
// as it was; it never takes the program down.
template <typename Action> void guarded(Action&& action) {
    try {
        action();
    } catch (...) {
    }
}

} // namespace zol
