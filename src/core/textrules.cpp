// SPDX-License-Identifier: MIT
#include "core/textrules.h"

#include <array>
#include <utility>

namespace zol {

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 8> kAccentedKeys{{
    {u'@', u'\u00A1'}, // ¡
    {u'#', u'\u00BF'}, // ¿
    {u';', u'\u00E9'}, // é
    {u'\'', u'\u00E1'}, // á
    {u'`', u'\u00ED'}, // í
    {u'[', u'\u00F1'}, // ñ
    {u'/', u'\u00FA'}, // ú
    {u'\\', u'\u00F3'}, // ó
}};

constexpr char16_t kSpace = u' ';

} // namespace

QChar accentedKeySubstitute(QChar typed) {
    for (const auto& [key, substitute] : kAccentedKeys) {
        if (typed.unicode() == key)
            return QChar(substitute);
    }
    return typed;
}

QString collapseSpaces(const QString& text) {
    QString result;
    result.reserve(text.size());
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

QString trimSpaces(const QString& text) { return trimTrailingSpaces(trimLeadingSpaces(text)); }

QChar capitalOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(static_cast<char16_t>(u - 0x20));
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
