// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// Settles, before the toolkit starts, whether there is a display to open and which window
// system to use. When the program cannot start, says why on standard error, with what to run
// instead, and returns false. Where the toolkit's own platform always has a desktop (Windows)
// there is nothing to check and this returns true.
bool checkDisplayBeforeStart(int argc, char* argv[]);

} // namespace zol
