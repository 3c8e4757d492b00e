// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

namespace zol {

// The eight keys of an English keyboard that the answer box turns into Spanish letters and
// signs (@ # ; ' ` [ / \ give ¡ ¿ é á í ñ ú ó). Any other character is returned unchanged.
QChar accentedKeySubstitute(QChar typed);

// Every run of two or more spaces becomes one space; tabs and other characters stay.
// Same result as replacing the first double space again and again, in linear time.
QString collapseSpaces(const QString& text);

// Only the space character counts as blank here; tabs and other white space stay.
QString trimSpaces(const QString& text);
QString trimLeadingSpaces(const QString& text);
QString trimTrailingSpaces(const QString& text);

// Upper case in Windows-1252 terms: a-z, à-þ except ÷, and š œ ž ÿ have capitals;
// everything else (¡, ¿, ß, digits, signs) is its own capital.
QChar capitalOf(QChar c);

// The text with its first character replaced by capitalOf(); empty text stays empty.
QString withCapitalInitial(const QString& text);

} // namespace zol
