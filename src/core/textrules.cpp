// SPDX-License-Identifier: MIT
#include "core/textrules.h"

namespace zol {

namespace {

// Small text helpers that go through a QString one UTF-16 unit at a time and return a new value,
// leaving the argument as it was. The two key lookups read one table in opposite directions. The
// space helpers all compare with this constant, so a tab or a no-break space stays in the text.
constexpr char16_t kSpace = u' ';

} // namespace

QChar accentedKeySubstitute(QChar typed) {
    for (const AccentedKey& accented : kAccentedKeys) {
        if (typed.unicode() == accented.key)
            return QChar(accented.letter);
    }
    return typed;
}

QChar accentedKeyFor(QChar letter) {
    for (const AccentedKey& accented : kAccentedKeys) {
        if (letter.unicode() == accented.letter)
            return QChar(accented.key);
    }
    return letter;
}

QString collapseSpaces(const QString& text) {
    QString result;
    result.reserve(text.size());
    // Starting with false lets one leading space through: two spaces and "a" become one space and
    // "a".
    bool previousWasSpace = false;
    for (const QChar c : text) {
        const bool isSpace = c.unicode() == kSpace;
        if (!(isSpace && previousWasSpace))
            result.append(c);
        previousWasSpace = isSpace;
    }
    return result;
}

QString trimLeadingSpaces(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start).unicode() == kSpace)
        ++start;
    return text.mid(start);
}

QString trimTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() == kSpace)
        --end;
    return text.left(end);
}

QString trimSpaces(const QString& text) {
    return trimTrailingSpaces(trimLeadingSpaces(text));
}

QChar capitalOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(static_cast<char16_t>(u - 0x20));
    // ÷ is left out because 0x00F7 - 0x20 is 0x00D7, the sign ×, not a capital. The others shift
    // correctly: é 0x00E9 gives É 0x00C9.
    if (u >= 0x00E0 && u <= 0x00FE && u != 0x00F7) // à..þ except ÷
        return QChar(static_cast<char16_t>(u - 0x20));
    switch (u) {
    case 0x0161: return QChar(char16_t{0x0160}); // š → Š
    case 0x0153: return QChar(char16_t{0x0152}); // œ → Œ
    case 0x017E: return QChar(char16_t{0x017D}); // ž → Ž
    case 0x00FF: return QChar(char16_t{0x0178}); // ÿ → Ÿ
    default: return c;
    }
}

QString withCapitalInitial(const QString& text) {
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = capitalOf(text.at(0));
    return result;
}

} // namespace zol
