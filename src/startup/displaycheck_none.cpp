// SPDX-License-Identifier: MIT
// Windows and the browser: the toolkit's platform is the desktop itself, so there is no display
// to look for.
#include "startup/displaycheck.h"

namespace zol {

bool checkDisplayBeforeStart(int, char*[]) {
    return true;
}

void toolkitStarted() {}

} // namespace zol
