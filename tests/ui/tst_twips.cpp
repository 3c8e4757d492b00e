// SPDX-License-Identifier: MIT
#include "ui/twips.h"

#include <QTest>

using namespace zol;

class TestTwips : public QObject {
    Q_OBJECT
private slots:
    void toTheNearestPixel_data();
    void toTheNearestPixel();
};

// 15 twips are a pixel: 7 twips are less than half a pixel, 8 more, so neither truncating
// nor rounding up places a control where its layout puts it.
void TestTwips::toTheNearestPixel_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("just under half a pixel") << 7 << 0;
    QTest::addRow("just over half a pixel") << 8 << 1;
    QTest::addRow("one pixel") << 15 << 1;
    QTest::addRow("1.47 pixels") << 22 << 1;
    QTest::addRow("1.53 pixels") << 23 << 2;
    QTest::addRow("a set button's height") << 495 << 33;
    QTest::addRow("the tall selection button") << 1095 << 73;
    QTest::addRow("656.6 pixels") << 9849 << 657;
    QTest::addRow("656.4 pixels") << 9846 << 656;
}

void TestTwips::toTheNearestPixel() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
    QCOMPARE(twipsRect(twips, twips, twips, twips), QRect(pixels, pixels, pixels, pixels));
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
