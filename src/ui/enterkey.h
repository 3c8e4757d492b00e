// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;
class QWidget;

namespace zol {

// Enter on either key: the main keyboard's Return or the keypad's Enter.
bool isEnterKey(const QKeyEvent* event);

// Enter on a focused push button under surface presses it, as Space does, once per press of
// the key: held down, its repeats press nothing further.
void pressButtonsOnEnter(QWidget* surface);

} // namespace zol
