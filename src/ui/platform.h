// SPDX-License-Identifier: MIT
#pragma once

// What differs with where the program runs. On the desktop the window system beeps, ends the
// program, titles the windows and tells the screen reader; in a web browser the page does
// these (platform_web.cpp), since the toolkit's browser platform does none of them.
namespace zol::platform {

// Once, after the application object exists and before the first window is shown.
void install();

// The system beep.
void beep();

// Ends the program with that exit code, once its windows have been closed.
void quit(int exitCode);

} // namespace zol::platform
