// SPDX-License-Identifier: MIT
#include "core/unit10items.h"
#include "fillin/unit10window.h"
#include "support/englishkeys.h"
#include "support/messagetexts.h"
#include "support/windowtest.h"
#include "ui/picturebox.h"

#include <QFontMetricsF>
#include <QTest>

#include <memory>
#include <optional>
#include <set>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;
using testing::englishKeys;
using testing::kEndText;
using testing::kFillInNoticeTitle;
using testing::kFillInWrongTitle;
using testing::kWrongText;

namespace {

const QString kDescription5 = u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con "
                              "preposiciones (para mí, delante de ti, etc.)"_s;
const QString kDescription6 = u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con "
                              "preposiciones (para mí, delante de ti, etc.)"_s;

// The window as the selection window leaves it after "&10/5" or "10/&6"; nullptr: no set yet.
std::unique_ptr<Unit10Window> openFor(const char* setButton) {
    return testing::openAsChosen<Unit10Window>(
        setButton, setButton && setButton == std::string_view("Command5") ? u"10/5."_s : u"10/6."_s,
        u"Complete con la preposición  y el pronombre personal adecuado:"_s);
}

const unit10::Item& itemOnShow(const Unit10Window& window) {
    return unit10::items()[static_cast<std::size_t>(window.run().currentIndex())];
}

int figureShown(const WindowDriver& driver) {
    return driver.find<PictureBox>("Image1")->pictureId();
}
int symbolShown(const WindowDriver& driver) {
    return driver.find<PictureBox>("Image2")->pictureId();
}

// The text reads on one line, nothing wrapped out of the label's height.
bool fitsOnOneLine(const QLabel* label) {
    return QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
           label->contentsRect().width() - 2 * label->margin();
}

} // namespace

class TestUnit10Window : public testing::WindowTest {
    Q_OBJECT
private slots:
    void opensWithEmptyPictures();
    void picturesOfSingleItems_data();
    void picturesOfSingleItems();
    void setButtonResetsPicturesAndPrepositionBox();
    void capitalStepOnItemFour_data();
    void capitalStepOnItemFour();
    void hints_data();
    void hints();
    void setSwitchInMidRunThenFullRun();
    void runButtonHints();
};

// What the shared opening test leaves to this window: both picture boxes empty in a box frame,
// and the long instruction on one line.
void TestUnit10Window::opensWithEmptyPictures() {
    auto window = openFor("Command6");
    WindowDriver driver(window.get());
    QVERIFY(fitsOnOneLine(driver.find<QLabel>("Label2")));
    for (const char* name : {"Image1", "Image2"}) {
        auto* picture = driver.find<PictureBox>(name);
        QVERIFY(picture->isEmpty());
        QCOMPARE(picture->frameShape(), QFrame::Box);
    }
}

void TestUnit10Window::picturesOfSingleItems_data() {
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QList<double>>("draws"); // r of the first item, then of the second
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("personHint");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("symbol");
    // 10/5 has 16 items from 0, 10/6 13 items from 16: index = count * r + first.
    QTest::addRow("item 9: no figure, Pedro")
        << QByteArray("Command5") << QList<double>{0.01, 9.5 / 16} << 9 << u"Pedro"_s
        << PictureBox::kEmpty << PictureBox::kEmpty;
    QTest::addRow("item 3: vosotros") << QByteArray("Command5") << QList<double>{0.01, 3.5 / 16}
                                      << 3 << QString() << 41 << PictureBox::kEmpty;
    QTest::addRow("item 17 after 16: figure, symbol box emptied")
        << QByteArray("Command6") << QList<double>{0.01, 1.5 / 13} << 17 << QString() << 36
        << PictureBox::kEmpty;
    QTest::addRow("item 20 after 16: entre, ustedes (f)")
        << QByteArray("Command6") << QList<double>{0.01, 4.5 / 13} << 20 << QString() << 46 << 56;
    QTest::addRow("item 28 after 16: lejos de, yo")
        << QByteArray("Command6") << QList<double>{0.01, 12.5 / 13} << 28 << QString() << 31 << 58;
}

void TestUnit10Window::picturesOfSingleItems() {
    QFETCH(QByteArray, setButton);
    QFETCH(QList<double>, draws);
    QFETCH(int, index);
    QFETCH(QString, personHint);
    QFETCH(int, figure);
    QFETCH(int, symbol);
    drawNumbers(std::vector<double>(draws.begin(), draws.end()));
    auto window = openFor(setButton.constData());
    WindowDriver driver(window.get());
    driver.click("Command1");
    // The first item (0 or 16) leaves a figure, and in 10/6 a symbol, to be replaced.
    QVERIFY(figureShown(driver) != PictureBox::kEmpty);
    driver.answerWith(englishKeys((itemOnShow(*window).answer).toString()));
    QCOMPARE(window->run().currentIndex(), index);
    QCOMPARE(driver.text("Label8"), personHint);
    QCOMPARE(figureShown(driver), figure);
    QCOMPARE(symbolShown(driver), symbol);
}

void TestUnit10Window::setButtonResetsPicturesAndPrepositionBox() {
    drawNumbers({0.01}); // item 16: vosotros, detrás de
    auto window = openFor("Command6");
    WindowDriver driver(window.get());
    auto* preposition = driver.find<QLabel>("Label9");
    driver.click("Command1");
    QVERIFY(!preposition->isVisible());
    QCOMPARE(figureShown(driver), 41);
    QCOMPARE(symbolShown(driver), 54);

    // During the 10/6 run only the 10/5 button can be clicked; it brings the box back and
    // empties the symbol, while the figure of the interrupted item stays.
    driver.click("Command5");
    QVERIFY(preposition->isVisible());
    QCOMPARE(symbolShown(driver), PictureBox::kEmpty);
    QCOMPARE(figureShown(driver), 41);
    QCOMPARE(driver.text("Label1"), u"10/5."_s);
    QVERIFY(!driver.button("Command5")->isEnabled());
    QVERIFY(driver.button("Command6")->isEnabled());

    driver.click("Command1");
    QVERIFY(preposition->isVisible());
    QCOMPARE(driver.text("Label9"), (itemOnShow(*window).prepositionHint).toString());
    QCOMPARE(symbolShown(driver), PictureBox::kEmpty);
    QCOMPARE(figureShown(driver), itemOnShow(*window).figure.pictureId);

    // Choosing 10/6 shows the box until its run starts.
    driver.click("Command6");
    QCOMPARE(driver.text("Label1"), u"10/6."_s);
    QVERIFY(preposition->isVisible());
    driver.click("Command1");
    QVERIFY(!preposition->isVisible());
}

void TestUnit10Window::capitalStepOnItemFour_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("answerAfter");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("as listed") << u"A la derecha de usted"_s << QStringList() << QString() << true;
    QTest::addRow("small initial")
        << u"a la derecha de usted"_s << QStringList{kFillInNoticeTitle} << QString() << true;
    QTest::addRow("small initial, spaces around")
        << u"  a la  derecha de usted "_s << QStringList{kFillInNoticeTitle} << QString() << true;
    QTest::addRow("typed full stop")
        << u"A la derecha de usted."_s << QStringList{kFillInWrongTitle}
        << u"A la derecha de usted."_s << false;
    QTest::addRow("blank") << u"   "_s << QStringList() << QString() << false;
}

void TestUnit10Window::capitalStepOnItemFour() {
    QFETCH(QString, typed);
    QFETCH(QStringList, titles);
    QFETCH(QString, answerAfter);
    QFETCH(bool, accepted);
    drawNumbers({4.5 / 16});
    auto window = openFor("Command5");
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(window->run().currentIndex(), 4);
    QCOMPARE(driver.text("Label6"), u" "_s);
    QString shownDuringWarning;
    feedback().setOnMessage(
        [&](const RecordingFeedback::Message&) { shownDuringWarning = driver.answer(); });
    driver.type(typed);
    driver.enter();

    QStringList seenTitles;
    for (const RecordingFeedback::Message& message : feedback().messages())
        seenTitles.append(message.title);
    QStringList events;
    for (int i = 0; i < titles.size(); ++i)
        events << u"beep"_s << u"message"_s;
    QCOMPARE(feedback().events(), events);
    QCOMPARE(seenTitles, titles);
    if (titles == QStringList{kFillInNoticeTitle}) {
        QCOMPARE(feedback().lastText(), u"¡Atención a las mayúsculas!"_s);
        QCOMPARE(shownDuringWarning, u"A la derecha de usted"_s);
    }
    if (titles == QStringList{kFillInWrongTitle})
        QCOMPARE(feedback().lastText(), kWrongText);
    QCOMPARE(window->run().isDone(4), accepted);
    QCOMPARE(driver.history(), accepted ? u" A la derecha de usted hay una puerta. "_s : QString());
    if (!accepted) {
        QCOMPARE(window->run().currentIndex(), 4);
        QCOMPARE(driver.answer(), answerAfter);
    }
}

void TestUnit10Window::hints_data() {
    QTest::addColumn<QByteArray>("setButton"); // empty: no set chosen yet
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<std::optional<QString>>("hint"); // nullopt: the status line stays

    const auto row = [](const char* name, const char* set, const char* control,
                        std::optional<QString> hint) {
        QTest::addRow("%s", name) << QByteArray(set) << QByteArray(control) << hint;
    };
    row("Label1, 10/5", "Command5", "Label1", kDescription5);
    row("Label2, 10/5", "Command5", "Label2", kDescription5);
    row("Label2, 10/6", "Command6", "Label2", kDescription6);
    row("Label2, no set", "", "Label2", std::nullopt);
    row("Command5 button", "Command6", "Command5", kDescription5);
    row("Command6 button", "Command5", "Command6", kDescription6);
    row("Image1", "Command5", "Image1", u"La persona del complemento"_s);
    row("Image2, 10/6", "Command6", "Image2", u"El símbolo de la preposición"_s);
    row("Image2, 10/5", "Command5", "Image2", QString());
    row("Image2, no set", "", "Image2", QString());
    row("Label8, 10/5", "Command5", "Label8", u"(La persona del complemento)"_s);
    row("Label8, 10/6", "Command6", "Label8", std::nullopt);
    row("Label9, 10/5", "Command5", "Label9", u"La preposición"_s);
    row("Label9, 10/6", "Command6", "Label9", QString());
    row("Text2", "Command6", "Text2",
        u"Éste es el espacio donde debe entrar sus soluciones (la preposición y el pronombre "
        "personal)."_s);
    row("Label6", "Command5", "Label6", std::nullopt);
    row("Text5", "Command5", "Text5", std::nullopt);
}

void TestUnit10Window::hints() {
    QFETCH(QByteArray, setButton);
    QFETCH(QByteArray, control);
    QFETCH(std::optional<QString>, hint);
    auto window = openFor(setButton.isEmpty() ? nullptr : setButton.constData());
    WindowDriver driver(window.get());
    driver.hover("Command3");
    const QString before = driver.text("Label3");
    QCOMPARE(before, u"Para terminar el ejercicio, pulse aquí."_s);
    driver.hover(control.constData());
    QCOMPARE(driver.text("Label3"), hint.value_or(before));
    driver.hoverSurface({3, 300}); // left of every control
    QCOMPARE(driver.text("Label3"), QString());
}

void TestUnit10Window::setSwitchInMidRunThenFullRun() {
    auto window = openFor("Command5");
    WindowDriver driver(window.get());
    driver.click("Command1");
    for (int answered = 0; answered < 3; ++answered)
        driver.answerWith(englishKeys((itemOnShow(*window).answer).toString()));
    driver.type(u"algo"_s);

    driver.click("Command6");
    QCOMPARE(driver.text("Label1"), u"10/6."_s);
    QCOMPARE(driver.text("Label2"),
             u"Complete con la preposición  y el pronombre personal adecuado:"_s);
    for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
        QCOMPARE(driver.text(name), QString());
    QCOMPARE(driver.answer(), QString());
    QCOMPARE(driver.history(), QString());
    QCOMPARE(window->run().presentedCount(), 0);
    QVERIFY(driver.button("Command1")->isEnabled());

    // A short stretch of 10/6: the written preposition goes, a symbol may come.
    driver.click("Command1");
    QVERIFY(!driver.find<QLabel>("Label9")->isVisible());
    QVERIFY(window->run().currentIndex() >= 16);
    const int figure = itemOnShow(*window).figure.pictureId;

    driver.click("Command5");
    QCOMPARE(driver.text("Label1"), u"10/5."_s);
    QVERIFY(driver.find<QLabel>("Label9")->isVisible());
    QCOMPARE(symbolShown(driver), PictureBox::kEmpty);
    QCOMPARE(figureShown(driver), figure);

    feedback().clear();
    driver.click("Command1");
    std::set<int> seen;
    for (int answered = 0; answered < 16; ++answered) {
        QVERIFY(seen.insert(window->run().currentIndex()).second);
        QCOMPARE(symbolShown(driver), PictureBox::kEmpty);
        driver.answerWith(englishKeys((itemOnShow(*window).answer).toString()));
    }
    QCOMPARE(*seen.begin(), 0);
    QCOMPARE(*seen.rbegin(), 15);
    QCOMPARE(feedback().events(), QStringList({u"beep"_s, u"message"_s}));
    QCOMPARE(feedback().lastText(), kEndText);
}

void TestUnit10Window::runButtonHints() {
    auto window = openFor("Command5");
    WindowDriver driver(window.get());
    driver.click("Command1"); // "&Ayuda" appears with the first run
    QVERIFY(driver.button("Command4")->isVisible());
    driver.hover("Command4");
    QCOMPARE(driver.text("Label3"), u"Información sobre el uso del ejercicio"_s);
    driver.hover("Command2");
    QCOMPARE(driver.text("Label3"),
             u"Para comprobar su solución y pasar a la oración siguente pulse aquí."_s);
}

QTEST_MAIN(TestUnit10Window)
#include "tst_unit10window.moc"
