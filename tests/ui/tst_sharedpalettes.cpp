// SPDX-License-Identifier: MIT
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

using namespace zol;

namespace {

// Pixels of exactly this colour in the widget as drawn.
int pixelsOf(QWidget* widget, QColor colour) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    }
    return count;
}

// Sits under the program's style and notes the palette each push button is drawn with.
class DrawnPalettes final : public QProxyStyle {
public:
    mutable std::vector<qint64> keys;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButton)
            keys.push_back(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QPalette buttonPalette(QColor face) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, face);
    return palette;
}

} // namespace

class TestSharedPalettes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installSharedPaletteStyle(); }
    void cacheKeyFollowsTheColours_data();
    void cacheKeyFollowsTheColours();
    void aPaletteBeyondPlainColoursPassesThrough();
    void buttonsOfTwoWindowsDrawWithOnePalette();
    void eachButtonDrawsWithItsOwnColourGroup_data();
    void eachButtonDrawsWithItsOwnColourGroup();
    void menuBarOverflowArrowIsTheToolkits();
};

void TestSharedPalettes::cacheKeyFollowsTheColours_data() {
    QTest::addColumn<QPalette>("first");
    QTest::addColumn<QPalette>("second");
    QTest::addColumn<bool>("shared");
    const QPalette grey = buttonPalette(QColor(192, 192, 192));
    QPalette inactive = buttonPalette(QColor(192, 192, 192));
    inactive.setCurrentColorGroup(QPalette::Inactive);
    QPalette disabledText = grey;
    disabledText.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(1, 2, 3));
    QPalette noBrush = grey;
    noBrush.setBrush(QPalette::Active, QPalette::Button,
                     QBrush(QColor(192, 192, 192), Qt::NoBrush));
    QTest::addRow("same colours, made apart")
        << grey << buttonPalette(QColor(192, 192, 192)) << true;
    QTest::addRow("same colours, another group to draw") << grey << inactive << true;
    QTest::addRow("another face") << grey << buttonPalette(QColor(192, 192, 193)) << false;
    QTest::addRow("only the disabled text differs") << grey << disabledText << false;
    QTest::addRow("a missing brush of the same colour") << grey << noBrush << false;
}

void TestSharedPalettes::cacheKeyFollowsTheColours() {
    QFETCH(QPalette, first);
    QFETCH(QPalette, second);
    QFETCH(bool, shared);
    QVERIFY(first.cacheKey() != second.cacheKey());
    const QPalette a = sharedPalette(first);
    const QPalette b = sharedPalette(second);
    QCOMPARE(a.cacheKey() == b.cacheKey(), shared);
    QCOMPARE(a.cacheKey(), sharedPalette(first).cacheKey());
    // What is handed out draws as the palette asked for, in the group it asked for.
    QCOMPARE(a, first);
    QCOMPARE(b, second);
    QCOMPARE(a.currentColorGroup(), first.currentColorGroup());
    QCOMPARE(b.currentColorGroup(), second.currentColorGroup());
}

void TestSharedPalettes::aPaletteBeyondPlainColoursPassesThrough() {
    QPalette gradient = QApplication::palette();
    gradient.setBrush(QPalette::Button, QLinearGradient(0, 0, 1, 1));
    QVERIFY(!paletteKey(gradient));
    QVERIFY(sharedPalette(gradient).isCopyOf(gradient));
}

// Every window made anew gives its buttons palettes of their own; drawn, the buttons of two
// windows with the same colours reach the style's drawing with one palette.
void TestSharedPalettes::buttonsOfTwoWindowsDrawWithOnePalette() {
    auto* programStyle = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(programStyle);
    auto* drawn = new DrawnPalettes;
    programStyle->setBaseStyle(drawn); // the program's style owns it from here
    QWidget first;
    QWidget second;
    for (QWidget* window : {&first, &second}) {
        auto* button = new QPushButton(QStringLiteral("&Salir"), window);
        button->setPalette(buttonPalette(QColor(12, 34, 56)));
        button->resize(80, 30);
        drawn->keys.clear();
        window->grab();
        QVERIFY(!drawn->keys.empty());
        window->setProperty("drawnKey", drawn->keys.front());
        window->setProperty("ownKey", button->palette().cacheKey());
    }
    QVERIFY(first.property("ownKey") != second.property("ownKey"));
    QCOMPARE(first.property("drawnKey"), second.property("drawnKey"));
}

// Two buttons of one palette, one enabled and one disabled: the disabled caption is drawn in
// the disabled text colour and the enabled one in the text colour, whichever of them is drawn
// first.
void TestSharedPalettes::eachButtonDrawsWithItsOwnColourGroup_data() {
    QTest::addColumn<bool>("enabledFirst");
    QTest::addRow("enabled drawn first") << true;
    QTest::addRow("disabled drawn first") << false;
}

void TestSharedPalettes::eachButtonDrawsWithItsOwnColourGroup() {
    QFETCH(bool, enabledFirst);
    // A face of its own per row, so that no earlier drawing has stored these colours.
    const QPalette palette =
        buttonPalette(enabledFirst ? QColor(230, 231, 232) : QColor(231, 230, 232));
    QPushButton enabled(QStringLiteral("&Comenzar"));
    QPushButton disabled(QStringLiteral("&Comenzar"));
    QFont bold = QApplication::font();
    bold.setPointSizeF(13.5); // as the set buttons: strokes wide enough for whole text pixels
    bold.setBold(true);
    for (QPushButton* button : {&enabled, &disabled}) {
        button->setPalette(palette);
        button->setFont(bold);
        button->resize(120, 40);
    }
    disabled.setEnabled(false);
    const QColor active = palette.color(QPalette::Active, QPalette::ButtonText);
    const QColor grey = palette.color(QPalette::Disabled, QPalette::ButtonText);
    QVERIFY(active != grey);
    QPushButton* order[] = {&enabled, &disabled};
    if (!enabledFirst)
        std::swap(order[0], order[1]);
    for (QPushButton* button : order)
        button->grab();
    QVERIFY(pixelsOf(&disabled, grey) > 10);
    QCOMPARE(pixelsOf(&disabled, active), 0);
    QVERIFY(pixelsOf(&enabled, active) > 10); // its edges may pass through the grey
}

// The menu bar's overflow button gets its arrow only when it is drawn: the same arrow as the
// toolkit's own style draws, at every size it is asked for.
void TestSharedPalettes::menuBarOverflowArrowIsTheToolkits() {
    QMenuBar bar;
    for (const char* title : {"&Opciones", "&Ayuda", "&Ejercicios"})
        bar.addMenu(QString::fromUtf8(title));
    auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow);
    const QIcon arrow = overflow->icon();
    QVERIFY(!arrow.isNull());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(arrow.availableSizes(), expected.availableSizes());
    for (const int size : {8, 16, 32})
        QCOMPARE(arrow.pixmap(size).toImage(), expected.pixmap(size).toImage());
}

QTEST_MAIN(TestSharedPalettes)
#include "tst_sharedpalettes.moc"
