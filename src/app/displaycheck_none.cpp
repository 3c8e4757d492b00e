// SPDX-License-Identifier: MIT
// Windows: the toolkit's platform is the desktop itself, so there is no display to look for.
#include "app/displaycheck.h"

namespace zol {

bool checkDisplayBeforeStart(int, char*[]) {
    return true;
}

} // namespace zol
