// SPDX-License-Identifier: MIT
#pragma once

#include <span>

class QWidget;

namespace zol {

// Focus order, in the listed sequence of object names found under window.
void applyTabOrder(QWidget* window, std::span<const char* const> names);

} // namespace zol
