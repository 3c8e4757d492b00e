// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QLabel>
#include <QTest>

using namespace zol;
using namespace Qt::StringLiterals;

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void namedFontsShowAsTheProgramShowsThem_data();
    void namedFontsShowAsTheProgramShowsThem();
};

// The window tests measure and draw in the fonts the program shows: a label in a font the
// windows name comes out in the metric-compatible font the program maps it onto, not in
// whatever the system would offer for that name.
void TestFonts::namedFontsShowAsTheProgramShowsThem_data() {
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("shown");
    QTest::addRow("MS Sans Serif") << u"MS Sans Serif"_s << true << u"Liberation Sans"_s;
    QTest::addRow("MS Sans Serif, regular") << u"MS Sans Serif"_s << false << u"Liberation Sans"_s;
    QTest::addRow("MS Serif") << u"MS Serif"_s << true << u"Liberation Serif"_s;
    QTest::addRow("Arial") << u"Arial"_s << true << u"Liberation Sans"_s;
    QTest::addRow("Times New Roman") << u"Times New Roman"_s << true << u"Liberation Serif"_s;
}

void TestFonts::namedFontsShowAsTheProgramShowsThem() {
    QFETCH(QString, named);
    QFETCH(bool, bold);
    QFETCH(QString, shown);
    const QByteArray family = named.toUtf8();
    QLabel label(u"Yo hablo"_s);
    label.setFont(makeFont({family.constData(), 9.75, bold}));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.fontInfo().family(), shown);
    QCOMPARE(label.fontInfo().bold(), bold);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
