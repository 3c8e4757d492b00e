// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"

class QWidget;

namespace zol {

// A control's own colours, set in its palette; kSystemColour leaves the desktop's colour.
// The background covers the window, the boxes and the buttons; the foreground their texts.
void setBackground(QWidget* widget, Rgb colour);
void setForeground(QWidget* widget, Rgb colour);

} // namespace zol
