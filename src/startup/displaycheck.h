// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// Settles, before the toolkit starts, whether there is a display to open and which window
// system to use. When the program cannot start, says why on standard error, with what to run
// instead, and returns false. Where the toolkit's own platform always has a desktop (Windows,
// the browser) there is nothing to check and this returns true. When it returns true it has
// set QT_QPA_PLATFORM to the window system chosen and, where XDG_RUNTIME_DIR is not set, names
// a runtime folder the toolkit's start accepts without a warning.
bool checkDisplayBeforeStart(int argc, char* argv[]);

// Called once the toolkit has opened its display: the check lets go of what it kept for the
// toolkit's start (its own connection to the X server, which keeps a server with no other
// client from resetting while the toolkit connects, and the runtime folder it named).
void toolkitStarted();

} // namespace zol
