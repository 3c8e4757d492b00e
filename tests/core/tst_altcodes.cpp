// SPDX-License-Identifier: MIT
#include "core/altcodes.h"

#include <QTest>

using namespace zol;
using namespace Qt::StringLiterals;

class TestAltCodes : public QObject {
    Q_OBJECT
private slots:
    void characterOfCode_data();
    void characterOfCode();
};

void TestAltCodes::characterOfCode_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QChar>("character"); // null: nothing is typed
    // A leading zero: Windows-1252.
    QTest::addRow("0241 ñ") << u"0241"_s << QChar(u'ñ');
    QTest::addRow("0209 Ñ") << u"0209"_s << QChar(u'Ñ');
    QTest::addRow("0161 ¡") << u"0161"_s << QChar(u'¡');
    QTest::addRow("0191 ¿") << u"0191"_s << QChar(u'¿');
    QTest::addRow("0225 á") << u"0225"_s << QChar(u'á');
    QTest::addRow("0233 é") << u"0233"_s << QChar(u'é');
    QTest::addRow("0237 í") << u"0237"_s << QChar(u'í');
    QTest::addRow("0243 ó") << u"0243"_s << QChar(u'ó');
    QTest::addRow("0250 ú") << u"0250"_s << QChar(u'ú');
    QTest::addRow("0252 ü") << u"0252"_s << QChar(u'ü');
    QTest::addRow("0201 É") << u"0201"_s << QChar(u'É');
    QTest::addRow("0128 euro sign") << u"0128"_s << QChar(u'€');
    QTest::addRow("0133 ellipsis") << u"0133"_s << QChar(u'…');
    QTest::addRow("0129 gap of the table") << u"0129"_s << QChar();
    QTest::addRow("00241 more zeros") << u"00241"_s << QChar(u'ñ');
    // No leading zero: code page 850.
    QTest::addRow("164 ñ") << u"164"_s << QChar(u'ñ');
    QTest::addRow("165 Ñ") << u"165"_s << QChar(u'Ñ');
    QTest::addRow("173 ¡") << u"173"_s << QChar(u'¡');
    QTest::addRow("168 ¿") << u"168"_s << QChar(u'¿');
    QTest::addRow("160 á") << u"160"_s << QChar(u'á');
    QTest::addRow("130 é") << u"130"_s << QChar(u'é');
    QTest::addRow("161 í") << u"161"_s << QChar(u'í');
    QTest::addRow("162 ó") << u"162"_s << QChar(u'ó');
    QTest::addRow("163 ú") << u"163"_s << QChar(u'ú');
    QTest::addRow("129 ü") << u"129"_s << QChar(u'ü');
    QTest::addRow("181 Á") << u"181"_s << QChar(u'Á');
    QTest::addRow("144 É") << u"144"_s << QChar(u'É');
    QTest::addRow("214 Í") << u"214"_s << QChar(u'Í');
    QTest::addRow("224 Ó") << u"224"_s << QChar(u'Ó');
    QTest::addRow("233 Ú") << u"233"_s << QChar(u'Ú');
    QTest::addRow("176 shade block") << u"176"_s << QChar(u'░');
    // The same number in the two tables gives different letters.
    QTest::addRow("0164 currency sign") << u"0164"_s << QChar(u'¤');
    QTest::addRow("241 plus-minus") << u"241"_s << QChar(u'±');
    // Both tables agree below 128.
    QTest::addRow("65 A") << u"65"_s << QChar(u'A');
    QTest::addRow("065 A") << u"065"_s << QChar(u'A');
    QTest::addRow("32 space") << u"32"_s << QChar(u' ');
    // Only the last eight bits count.
    QTest::addRow("420 is 164") << u"420"_s << QChar(u'ñ');
    QTest::addRow("0497 is 0241") << u"0497"_s << QChar(u'ñ');
    QTest::addRow("256 is 0") << u"256"_s << QChar();
    QTest::addRow("long number") << u"256000000000164"_s << QChar(u'ñ');
    // Nothing to type.
    QTest::addRow("no digits") << QString() << QChar();
    QTest::addRow("0") << u"0"_s << QChar();
    QTest::addRow("13 carriage return") << u"13"_s << QChar();
    QTest::addRow("09 tab") << u"09"_s << QChar();
    QTest::addRow("127 delete") << u"127"_s << QChar();
    QTest::addRow("not a digit") << u"1a4"_s << QChar();
}

void TestAltCodes::characterOfCode() {
    QFETCH(QString, digits);
    QFETCH(QChar, character);
    QCOMPARE(altCodeCharacter(digits), character);
}

QTEST_GUILESS_MAIN(TestAltCodes)
#include "tst_altcodes.moc"
