// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QStringView>

namespace zol {

// The character that Alt held with a number typed on the keypad gives, the same on every
// system whatever its own code page: a number with a leading zero ("0241") is a code of
// Windows-1252, any other ("164") a code of code page 850, the two tables Spanish course
// material gives for ñ, ¡ and ¿. As on a desktop, only the number's last eight bits count
// (Alt+420 is Alt+164). digits holds the keypad digits in the order typed; a null QChar means
// the number gives no character to type (no digits, a control code, a gap of Windows-1252).
QChar altCodeCharacter(QStringView digits);

} // namespace zol
