// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace zol {

// A key of an English keyboard that the answer box turns into a Spanish letter or sign.
struct AccentedKey {
    char16_t key;
    char16_t letter;
};

// The eight accented-letter keys: @ # ; ' ` [ / \ give ¡ ¿ é á í ñ ú ó. The lookup is by exact
// code; there is no key for a capital accented letter or for "ü".
inline constexpr std::array<AccentedKey, 8> kAccentedKeys{{
    {u'@', u'¡'},
    {u'#', u'¿'},
    {u';', u'é'},
    {u'\'', u'á'},
    {u'`', u'í'},
    {u'[', u'ñ'},
    {u'/', u'ú'},
    {u'\\', u'ó'},
}};

// The letter the answer box puts in for a typed character; any other character is returned
// unchanged.
QChar accentedKeySubstitute(QChar typed);

// The key an English keyboard types for a letter of the table; any other character is returned
// unchanged (it is typed as it is).
QChar accentedKeyFor(QChar letter);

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
