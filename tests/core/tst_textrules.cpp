// SPDX-License-Identifier: MIT
#include "core/textrules.h"

#include <QTest>

using namespace zol;
using namespace Qt::StringLiterals;

// Checks the typing and text rules: which keys turn into accented letters, how runs of spaces
// shrink or are cut off at the ends, and which letters get a capital. Qt Test runs a slot that has
// a _data partner once per row of that partner, so the names and types in QFETCH must match the
// columns added there. Expected values are written out by hand, so a changed rule needs its rows
// changed too.
class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void accentedKeys_data();
    void accentedKeys();
    void collapseSpaces_data();
    void collapseSpaces();
    void collapseSpacesIsLinear();
    void trimOnlySpaces();
    void capitalOf_data();
    void capitalOf();
};

void TestTextRules::accentedKeys_data() {
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QChar>("inserted");
    QTest::addRow("at sign") << QChar(u'@') << QChar(u'¡');
    QTest::addRow("number sign") << QChar(u'#') << QChar(u'¿');
    QTest::addRow("semicolon") << QChar(u';') << QChar(u'é');
    QTest::addRow("apostrophe") << QChar(u'\'') << QChar(u'á');
    QTest::addRow("grave accent") << QChar(u'`') << QChar(u'í');
    QTest::addRow("left bracket") << QChar(u'[') << QChar(u'ñ');
    QTest::addRow("slash") << QChar(u'/') << QChar(u'ú');
    QTest::addRow("backslash") << QChar(u'\\') << QChar(u'ó');
    // The shifted partners of ; and [ on an English keyboard have no substitute, so a colon or a
    // brace can still be typed.
    QTest::addRow("shifted semicolon passes") << QChar(u':') << QChar(u':');
    QTest::addRow("shifted bracket passes") << QChar(u'{') << QChar(u'{');
    QTest::addRow("letter passes") << QChar(u'a') << QChar(u'a');
    QTest::addRow("Spanish keyboard letter passes") << QChar(u'Á') << QChar(u'Á');
}

void TestTextRules::accentedKeys() {
    QFETCH(QChar, typed);
    QFETCH(QChar, inserted);
    QCOMPARE(accentedKeySubstitute(typed), inserted);
}

void TestTextRules::collapseSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("collapsed");
    QTest::addRow("empty") << QString() << QString();
    QTest::addRow("three spaces between words") << u"la   veo"_s << u"la veo"_s;
    // Collapsing does not trim: the two leading spaces become one, not none.
    QTest::addRow("leading two, trailing one") << u"  la veo "_s << u" la veo "_s;
    QTest::addRow("only spaces") << u"     "_s << u" "_s;
    QTest::addRow("tabs untouched") << u"la\t\tveo"_s << u"la\t\tveo"_s;
    // The tab splits the spaces into two runs: the single one before it stays, the two after it
    // become one.
    QTest::addRow("space tab space") << u"a \t  b"_s << u"a \t b"_s;
    QTest::addRow("single spaces untouched") << u"se la sube"_s << u"se la sube"_s;
}

void TestTextRules::collapseSpaces() {
    QFETCH(QString, text);
    QFETCH(QString, collapsed);
    // The zol:: prefix is needed, since inside the class the plain name finds this slot, which
    // takes no arguments.
    QCOMPARE(zol::collapseSpaces(text), collapsed);
}

void TestTextRules::collapseSpacesIsLinear() {
    // 32,000 pasted spaces must come out as one; a quadratic collapse would take seconds.
    const QString pasted = u"la"_s + QString(32000, u' ') + u"veo"_s;
    QCOMPARE(zol::collapseSpaces(pasted), u"la veo"_s);
}

void TestTextRules::trimOnlySpaces() {
    QCOMPARE(trimSpaces(u"  la veo  "_s), u"la veo"_s);
    // Tabs at the ends stay, unlike with QString::trimmed(), which would cut them.
    QCOMPARE(trimSpaces(u"\tla veo\t"_s), u"\tla veo\t"_s);
    QCOMPARE(trimLeadingSpaces(u"  .  "_s), u".  "_s);
    QCOMPARE(trimTrailingSpaces(u"  Sí,  "_s), u"  Sí,"_s);
    QCOMPARE(trimSpaces(u"    "_s), QString());
}

void TestTextRules::capitalOf_data() {
    QTest::addColumn<QChar>("lower");
    QTest::addColumn<QChar>("upper");
    QTest::addRow("a") << QChar(u'a') << QChar(u'A');
    QTest::addRow("z") << QChar(u'z') << QChar(u'Z');
    QTest::addRow("à") << QChar(u'à') << QChar(u'À');
    QTest::addRow("é") << QChar(u'é') << QChar(u'É');
    QTest::addRow("ñ") << QChar(u'ñ') << QChar(u'Ñ');
    QTest::addRow("ü") << QChar(u'ü') << QChar(u'Ü');
    QTest::addRow("þ") << QChar(u'þ') << QChar(u'Þ');
    // ÷ (U+00F7) sits among small letters whose capitals lie 0x20 lower. That step would give ×
    // (U+00D7), so it needs an exception.
    QTest::addRow("÷ has no capital") << QChar(u'÷') << QChar(u'÷');
    QTest::addRow("š") << QChar(u'š') << QChar(u'Š');
    QTest::addRow("œ") << QChar(u'œ') << QChar(u'Œ');
    QTest::addRow("ž") << QChar(u'ž') << QChar(u'Ž');
    // The 0x20 step fails here as well: from U+00FF it would land on ß, while the capital is
    // U+0178.
    QTest::addRow("ÿ") << QChar(u'ÿ') << QChar(u'Ÿ');
    QTest::addRow("ß stays") << QChar(u'ß') << QChar(u'ß');
    // QChar::toUpper() would give the Greek capital mu, U+039C, so it cannot simply replace
    // capitalOf.
    QTest::addRow("µ stays") << QChar(u'µ') << QChar(u'µ');
    QTest::addRow("¡ stays") << QChar(u'¡') << QChar(u'¡');
    QTest::addRow("¿ stays") << QChar(u'¿') << QChar(u'¿');
    QTest::addRow("capital stays") << QChar(u'L') << QChar(u'L');
    QTest::addRow("outside the character set stays") << QChar(u'ő') << QChar(u'ő');
}

void TestTextRules::capitalOf() {
    QFETCH(QChar, lower);
    QFETCH(QChar, upper);
    QCOMPARE(zol::capitalOf(lower), upper);
    // The added x shows that the rest of the text is left alone.
    QCOMPARE(withCapitalInitial(QString(lower) + u"x"_s), QString(upper) + u"x"_s);
    QCOMPARE(withCapitalInitial(QString(lower)), QString(upper)); // a one-letter answer
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_textrules.moc"
