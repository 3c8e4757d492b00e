// SPDX-License-Identifier: MIT
#include "ui/systemaltcodes.h"

namespace zol {

// The system delivers each keypad key with Alt as a key and composes nothing of its own.
void takeAltCodesFromSystem() {}

} // namespace zol
