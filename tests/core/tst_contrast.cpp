// SPDX-License-Identifier: MIT
#include "core/contrast.h"

#include <QTest>

using namespace zol;

namespace {
// The table rows give colours as 0xRRGGBB.
Rgb hex(uint value) {
    // Masking each shifted part to eight bits keeps every channel in 0..255 and drops anything
    // above bit 23. So 0x804000 becomes 128, 64, 0.
    return rgb(static_cast<int>((value >> 16) & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
               static_cast<int>(value & 0xFFu));
}
} // namespace

// Qt Test runs a slot once per row of the table that the slot with the same name plus _data fills,
// so a renamed slot must take its partner with it.
class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void ratio_data();
    void ratio();
    void readableText_data();
    void readableText();
};

void TestContrast::ratio_data() {
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<double>("expected");
    QTest::addRow("black on white") << 0x000000u << 0xFFFFFFu << 21.0;
    QTest::addRow("same colour") << 0x808000u << 0x808000u << 1.0;
    QTest::addRow("order does not count") << 0xFFFFFFu << 0x000000u << 21.0;
    // The "A quién" box as designed, with the black text it had.
    QTest::addRow("black on brown") << 0x000000u << 0x804000u << 2.65;
    // The two brown rows check each other: 2.65 times 7.92 is about 21, the black-on-white ratio.
    QTest::addRow("white on brown") << 0xFFFFFFu << 0x804000u << 7.92;
    QTest::addRow("white on status grey") << 0xFFFFFFu << 0x404040u << 10.36;
}

void TestContrast::ratio() {
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(double, expected);
    // The expected values are rounded to two decimals, hence a tolerance and not equality. On
    // failure the message shows the ratio actually computed.
    QVERIFY2(std::abs(contrast::ratio(hex(first), hex(second)) - expected) < 0.01,
             qPrintable(QString::number(contrast::ratio(hex(first), hex(second)))));
}

void TestContrast::readableText_data() {
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("text");
    QTest::addRow("Qué, yellow") << 0xFFFF00u << 0x000000u;
    QTest::addRow("Quién, green") << 0x00FF00u << 0x000000u;
    QTest::addRow("A quién, dark brown") << 0x804000u << 0xFFFFFFu;
    QTest::addRow("A quién, light brown") << 0xB88863u << 0x000000u;
    QTest::addRow("designed olive") << 0x808000u << 0x000000u;
    QTest::addRow("status grey") << 0x404040u << 0xFFFFFFu;
}

void TestContrast::readableText() {
    QFETCH(uint, background);
    QFETCH(uint, text);
    QVERIFY(contrast::readableTextOn(hex(background)) == hex(text));
    // The chosen colour has just been matched to the table, so this holds that same choice to the
    // readable minimum.
    QVERIFY(contrast::ratio(hex(text), hex(background)) >= contrast::kReadable);
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
