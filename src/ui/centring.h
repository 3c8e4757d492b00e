// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zol {

// Centres by the window's outer (frame) size, so that the window with its title bar sits in the
// middle of the screen: top = screen height / 2 - outer height / 2, left likewise.
void centreOnScreen(QWidget* window);
// Centres and shows the window, and centres it again once the window manager has framed it
// (the frame's size is known only after the window is mapped).
void showCentred(QWidget* window);

} // namespace zol
