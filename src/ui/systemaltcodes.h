// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// On a system that composes Alt and a keypad number into a character itself (in its own code
// page), stops that character from reaching the program: the answer box types the number's
// character of its own tables instead, once. Elsewhere it does nothing. Safe to call often.
void takeAltCodesFromSystem();

} // namespace zol
