// SPDX-License-Identifier: MIT
// The text rules of the answer box and the check over arbitrary text: the space collapse, the
// trimming of spaces, the capital step and the accented-key table.
#include "fuzzsupport.h"

#include "core/textrules.h"

using namespace zol;
using zol::fuzzing::fuzzedText;

namespace {

constexpr char16_t kKeys[] = {u'@', u'#', u';', u'\'', u'`', u'[', u'/', u'\\'};

bool isKey(QChar c) {
    for (char16_t key : kKeys) {
        if (c.unicode() == key)
            return true;
    }
    return false;
}

// What the collapse promises: the same as replacing the first double space until none is left.
QString collapsedByReplacing(QString text) {
    for (qsizetype at = text.indexOf(u"  "); at >= 0; at = text.indexOf(u"  ", at))
        text.remove(at, 1);
    return text;
}

QString withoutSpaces(QString text) {
    return text.remove(u' ');
}

void checkCollapse(const QString& text) {
    const QString collapsed = collapseSpaces(text);
    ZOL_REQUIRE(!collapsed.contains(u"  "), collapsed);
    ZOL_REQUIRE(collapseSpaces(collapsed) == collapsed, collapsed);
    ZOL_REQUIRE(withoutSpaces(collapsed) == withoutSpaces(text), text);
    ZOL_REQUIRE(collapsed.isEmpty() == text.isEmpty(), text);
    if (text.size() <= 4096)
        ZOL_REQUIRE(collapsed == collapsedByReplacing(text), text);
}

void checkTrim(const QString& text) {
    const QString trimmed = trimSpaces(text);
    ZOL_REQUIRE(!trimmed.startsWith(u' ') && !trimmed.endsWith(u' '), trimmed);
    ZOL_REQUIRE(trimSpaces(trimmed) == trimmed, trimmed);
    ZOL_REQUIRE(text.contains(trimmed), text);
    ZOL_REQUIRE(trimLeadingSpaces(trimTrailingSpaces(text)) == trimmed, text);
    ZOL_REQUIRE(withoutSpaces(trimmed) == withoutSpaces(text), text);
}

void checkCapital(const QString& text) {
    for (const QChar c : text) {
        const QChar capital = capitalOf(c);
        ZOL_REQUIRE(capitalOf(capital) == capital, QString(c));
        // Only letters change, and only the lower-case ones of the program's character set.
        if (capital != c)
            ZOL_REQUIRE(c.unicode() < 0x0180 && c.isLower() && capital.isUpper(), QString(c));
    }
    ZOL_REQUIRE(capitalOf(QChar(u'\u00A1')) == QChar(u'\u00A1'), QString());
    ZOL_REQUIRE(capitalOf(QChar(u'\u00BF')) == QChar(u'\u00BF'), QString());
    const QString capitalised = withCapitalInitial(text);
    ZOL_REQUIRE(capitalised.size() == text.size(), text);
    ZOL_REQUIRE(capitalised.mid(1) == text.mid(1), text);
    ZOL_REQUIRE(withCapitalInitial(capitalised) == capitalised, text);
}

// Typing the text key by key through the table.
void checkAccentedKeys(const QString& text) {
    QString typed;
    for (const QChar c : text) {
        const QChar inserted = accentedKeySubstitute(c);
        ZOL_REQUIRE(isKey(c) != (inserted == c), QString(c));
        ZOL_REQUIRE(!isKey(inserted), QString(c)); // the eight keys cannot be typed at all
        ZOL_REQUIRE(accentedKeySubstitute(inserted) == inserted, QString(c));
        typed.append(inserted);
    }
    ZOL_REQUIRE(typed.size() == text.size(), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QString text = fuzzedText(data, 40000);
    checkCollapse(text);
    checkTrim(text);
    checkCapital(text);
    checkAccentedKeys(text);
    return 0;
}
