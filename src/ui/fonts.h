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

// A font of the family the FontSpec names, drawn in the metric-compatible family the program maps
// it onto (Liberation Sans for MS Sans Serif and Arial, Liberation Serif for MS Serif and Times New
// Roman) even where the system has a font of the name itself.
QFont makeFont(const FontSpec& font);

// The same mapping for fonts the program does not make itself: the toolkit takes the mapped
// family where a named family is missing.
void installFontSubstitutes();

// The label's text keeps to one line: its design font gives way in quarter points, down to
// 8 pt, where the text would otherwise wrap out of sight.
void fitOnOneLine(QLabel* label, const FontSpec& designFont);

} // namespace zol
