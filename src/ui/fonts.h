// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

class QLabel;

namespace zol {

struct FontSpec {
    const char* family = nullptr; // nullptr: the window's default font
    double points = 0;
    bool bold = true;
};
QFont makeFont(const FontSpec& font);

// The fonts the windows name are mapped onto metric-compatible ones installed with the program.
void installFontSubstitutes();

// The label's text keeps to one line: its design font gives way in quarter points, down to
// 8 pt, where the text would otherwise wrap out of sight.
void fitOnOneLine(QLabel* label, const FontSpec& designFont);

} // namespace zol
