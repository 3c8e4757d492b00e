// SPDX-License-Identifier: MIT
#pragma once

#include <span>

class QWidget;

namespace zol {

// Focus order, in the listed sequence of object names found under window. Each listed control
// takes Tab, a picture box among them; a name without a control is a fault of the table.
void applyTabOrder(QWidget* window, std::span<const char* const> names);

} // namespace zol
