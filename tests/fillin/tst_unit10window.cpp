// SPDX-License-Identifier: MIT
#include "ui/keepontop.h"
#include "ui/picturebox.h"
#include "core/unit10items.h"
#include "fillin/unit10window.h"
#include "support/interleaving.h"
#include "support/recordingfeedback.h"
#include "support/sequencerandom.h"
#include "support/englishkeys.h"
#include "support/windowdriver.h"

#include <QAction>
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

namespace {

const QString kWrongTitle = u"Pronombres    ---   Unidad 5"_s;
const QString kNoticeTitle = u"Pronombres   ---   Unidad 5"_s;
const QString kEndText =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."_s;
const QString kDescription5 = u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con "
                              "preposiciones (para mí, delante de ti, etc.)"_s;
const QString kDescription6 = u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con "
                              "preposiciones (para mí, delante de ti, etc.)"_s;

// The window as the selection window leaves it after "&10/5" or "10/&6"; nullptr: no set yet.
std::unique_ptr<Unit10Window> openFor(const char* setButton) {
    return testing::openAsChosen<Unit10Window>(
        setButton,
        setButton && setButton == std::string_view("Command5") ? u"10/5."_s : u"10/6."_s,
        u"Complete con la preposición  y el pronombre personal adecuado:"_s);
}

const unit10::Item& itemOnShow(const Unit10Window& window) {
    return unit10::items()[static_cast<std::size_t>(window.run().currentIndex())];
}

int figureShown(const WindowDriver& driver) { return driver.find<PictureBox>("Image1")->pictureId(); }
int symbolShown(const WindowDriver& driver) { return driver.find<PictureBox>("Image2")->pictureId(); }

// The text reads on one line, nothing wrapped out of the label's height.
bool fitsOnOneLine(const QLabel* label) {
    return QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
           label->contentsRect().width() - 2 * label->margin();
}

// The history piece of a fill-in sentence: the answer is glued to a bare full stop.
QString historyOf(const unit10::Item& item) {
    const QString ending = item.ending.toString();
    return item.beginning.toString() + u' ' + item.answer.toString() +
           (ending == u"." ? QString() : u" "_s) + ending + u' ';
}

} // namespace

class TestUnit10Window : public QObject {
    Q_OBJECT
private slots:
    void init() { m_feedback = std::make_unique<RecordingFeedback>(); }
    void cleanup() {
        m_feedback.reset();
        setDefaultRandom(nullptr);
    }

    void opensAsTheSelectionWindowLeavesIt();
    void wholeSetRunsToItsEnd_data();
    void wholeSetRunsToItsEnd();
    void picturesOfSingleItems_data();
    void picturesOfSingleItems();
    void setButtonResetsPicturesAndPrepositionBox();
    void capitalStepOnItemFour_data();
    void capitalStepOnItemFour();
    void hints_data();
    void hints();
    void setSwitchInMidRunThenFullRun();
    void helpTextAndRunButtonHints();
    void actionsWaitForTheOpenBox_data();
    void actionsWaitForTheOpenBox();
    void enterChecksWhateverHadTheFocus_data();
    void enterChecksWhateverHadTheFocus();

private:
    std::unique_ptr<RecordingFeedback> m_feedback;
};

void TestUnit10Window::opensAsTheSelectionWindowLeavesIt() {
    auto window = openFor("Command6");
    WindowDriver driver(window.get());
    QCOMPARE(window->objectName(), u"zol_prn4"_s);
    QCOMPARE(window->windowTitle(),
             u"        Ejercicios gramaticales:   Pronombres personales  ---   Unidad 10"_s);
    QVERIFY(!driver.button("Command6")->isEnabled());
    QVERIFY(driver.button("Command5")->isEnabled());
    QVERIFY(driver.button("Command1")->isEnabled());
    QVERIFY(driver.button("Command2")->isHidden());
    QVERIFY(driver.button("Command4")->isHidden());
    QVERIFY(driver.find<QLabel>("Label9")->isVisible());
    QCOMPARE(driver.text("Label2"), u"Complete con la preposición  y el pronombre personal adecuado:"_s);
    QVERIFY(fitsOnOneLine(driver.find<QLabel>("Label2")));
    for (const char* name : {"Image1", "Image2"}) {
        auto* picture = driver.find<PictureBox>(name);
        QVERIFY(picture->isEmpty());
        QCOMPARE(picture->frameShape(), QFrame::Box);
    }
    const QPalette answer = driver.find<AnswerBox>("Text2")->palette();
    QCOMPARE(answer.color(QPalette::Base), QColor(255, 224, 192));
    QCOMPARE(answer.color(QPalette::Text), QColor(Qt::black));
    QVERIFY(window->findChild<QAction*>(u"mnuOntop"_s)->isChecked());
    QVERIFY(isKeptOnTop(window.get()));

    const QRect client = window->centralWidget()->rect();
    for (QWidget* control :
         window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));

    // Tab goes through the controls in this order, hidden ones included.
    const QStringList order = {u"Command1"_s, u"Text2"_s,    u"Text5"_s,    u"Command2"_s,
                               u"Command3"_s, u"Command4"_s, u"Command6"_s, u"Command5"_s};
    QStringList seen;
    QWidget* step = driver.find("Command1");
    do {
        if (order.contains(step->objectName()) && !seen.contains(step->objectName()))
            seen.append(step->objectName());
        step = step->nextInFocusChain();
    } while (step != driver.find("Command1"));
    QCOMPARE(seen, order);
}

void TestUnit10Window::wholeSetRunsToItsEnd_data() {
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addRow("10/5") << QByteArray("Command5") << 0 << 15;
    QTest::addRow("10/6") << QByteArray("Command6") << 16 << 28;
}

void TestUnit10Window::wholeSetRunsToItsEnd() {
    QFETCH(QByteArray, setButton);
    QFETCH(int, first);
    QFETCH(int, last);
    const bool symbols = setButton == "Command6";
    auto window = openFor(setButton.constData());
    WindowDriver driver(window.get());
    for (int round = 0; round < 2; ++round) {
        driver.click("Command1");
        QVERIFY(!driver.button("Command1")->isEnabled());
        QVERIFY(driver.button("Command2")->isDefault());
        QVERIFY(driver.button("Command4")->isVisible());
        std::set<int> seen;
        QString expectedHistory;
        for (int answered = 0; answered <= last - first; ++answered) {
            const int index = window->run().currentIndex();
            const unit10::Item& item = itemOnShow(*window);
            QVERIFY(seen.insert(index).second);
            QVERIFY(index >= first && index <= last);
            QCOMPARE(driver.text("Label6"), item.beginning.toString() + u' ');
            QCOMPARE(driver.text("Label7"), u' ' + item.ending.toString());
            QVERIFY(fitsOnOneLine(driver.find<QLabel>("Label6")));
            QVERIFY(fitsOnOneLine(driver.find<QLabel>("Label7")));
            QCOMPARE(driver.text("Label8"), item.personHint.toString());
            QCOMPARE(driver.text("Label9"), item.prepositionHint.toString());
            QCOMPARE(driver.find<QLabel>("Label9")->isVisible(), !symbols);
            QCOMPARE(figureShown(driver), item.figure.pictureId);
            QCOMPARE(symbolShown(driver), symbols ? item.symbol.pictureId : PictureBox::kEmpty);
            QCOMPARE(driver.answer(), QString());
            QCOMPARE(window->focusWidget(), driver.find("Text2"));
            expectedHistory += historyOf(item);
            driver.type(englishKeys(item.answer.toString()));
            QCOMPARE(driver.answer(), item.answer.toString());
            driver.enter();
        }
        QCOMPARE(int(seen.size()), last - first + 1);
        QCOMPARE(m_feedback->events(), QStringList({u"beep"_s, u"message"_s}));
        QCOMPARE(m_feedback->messages().back().title, kNoticeTitle);
        QCOMPARE(m_feedback->lastText(), kEndText);
        QCOMPARE(driver.history(), expectedHistory);
        QVERIFY(driver.button("Command1")->isEnabled());
        QVERIFY(!driver.button("Command2")->isEnabled());
        for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
            QCOMPARE(driver.text(name), QString());
        QCOMPARE(window->focusWidget(), driver.find("Command1"));
        // The last item's pictures stay; 10/6 keeps its preposition box hidden.
        const unit10::Item& lastShown = itemOnShow(*window);
        QCOMPARE(figureShown(driver), lastShown.figure.pictureId);
        QCOMPARE(symbolShown(driver), symbols ? lastShown.symbol.pictureId : PictureBox::kEmpty);
        QCOMPARE(driver.find<QLabel>("Label9")->isVisible(), !symbols);
        m_feedback->clear();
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
    QTest::addRow("item 3: vosotros")
        << QByteArray("Command5") << QList<double>{0.01, 3.5 / 16} << 3 << QString() << 41
        << PictureBox::kEmpty;
    QTest::addRow("item 17 after 16: figure, symbol box emptied")
        << QByteArray("Command6") << QList<double>{0.01, 1.5 / 13} << 17 << QString() << 36
        << PictureBox::kEmpty;
    QTest::addRow("item 20 after 16: entre, ustedes (f)")
        << QByteArray("Command6") << QList<double>{0.01, 4.5 / 13} << 20 << QString() << 46 << 56;
    QTest::addRow("item 28 after 16: lejos de, yo")
        << QByteArray("Command6") << QList<double>{0.01, 12.5 / 13} << 28 << QString() << 31
        << 58;
}

void TestUnit10Window::picturesOfSingleItems() {
    QFETCH(QByteArray, setButton);
    QFETCH(QList<double>, draws);
    QFETCH(int, index);
    QFETCH(QString, personHint);
    QFETCH(int, figure);
    QFETCH(int, symbol);
    testing::SequenceRandom random(std::vector<double>(draws.begin(), draws.end()));
    setDefaultRandom(&random);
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
    testing::SequenceRandom random({0.01}); // item 16: vosotros, detrás de
    setDefaultRandom(&random);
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
    QTest::addRow("small initial") << u"a la derecha de usted"_s << QStringList{kNoticeTitle}
                                   << QString() << true;
    QTest::addRow("small initial, spaces around")
        << u"  a la  derecha de usted "_s << QStringList{kNoticeTitle} << QString() << true;
    QTest::addRow("typed full stop")
        << u"A la derecha de usted."_s << QStringList{kWrongTitle} << u"A la derecha de usted."_s
        << false;
    QTest::addRow("blank") << u"   "_s << QStringList() << QString() << false;
}

void TestUnit10Window::capitalStepOnItemFour() {
    QFETCH(QString, typed);
    QFETCH(QStringList, titles);
    QFETCH(QString, answerAfter);
    QFETCH(bool, accepted);
    testing::SequenceRandom random({4.5 / 16});
    setDefaultRandom(&random);
    auto window = openFor("Command5");
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(window->run().currentIndex(), 4);
    QCOMPARE(driver.text("Label6"), u" "_s);
    QString shownDuringWarning;
    m_feedback->setOnMessage([&](const RecordingFeedback::Message&) {
        shownDuringWarning = driver.answer();
    });
    driver.type(typed);
    driver.enter();

    QStringList seenTitles;
    for (const RecordingFeedback::Message& message : m_feedback->messages())
        seenTitles.append(message.title);
    QStringList events;
    for (int i = 0; i < titles.size(); ++i)
        events << u"beep"_s << u"message"_s;
    QCOMPARE(m_feedback->events(), events);
    QCOMPARE(seenTitles, titles);
    if (titles == QStringList{kNoticeTitle}) {
        QCOMPARE(m_feedback->lastText(), u"¡Atención a las mayúsculas!"_s);
        QCOMPARE(shownDuringWarning, u"A la derecha de usted"_s);
    }
    if (titles == QStringList{kWrongTitle})
        QCOMPARE(m_feedback->lastText(), u"No es correcto. Vuelva a probarlo."_s);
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
    QCOMPARE(driver.text("Label2"), u"Complete con la preposición  y el pronombre personal adecuado:"_s);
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

    m_feedback->clear();
    driver.click("Command1");
    std::set<int> seen;
    for (int answered = 0; answered < 16; ++answered) {
        QVERIFY(seen.insert(window->run().currentIndex()).second);
        QCOMPARE(symbolShown(driver), PictureBox::kEmpty);
        driver.answerWith(englishKeys((itemOnShow(*window).answer).toString()));
    }
    QCOMPARE(*seen.begin(), 0);
    QCOMPARE(*seen.rbegin(), 15);
    QCOMPARE(m_feedback->events(), QStringList({u"beep"_s, u"message"_s}));
    QCOMPARE(m_feedback->lastText(), kEndText);
}

void TestUnit10Window::helpTextAndRunButtonHints() {
    auto window = openFor("Command5");
    WindowDriver driver(window.get());
    driver.click("Command1"); // "&Ayuda" appears with the first run
    QVERIFY(driver.button("Command4")->isVisible());
    driver.hover("Command4");
    QCOMPARE(driver.text("Label3"), u"Información sobre el uso del ejercicio"_s);
    driver.hover("Command2");
    QCOMPARE(driver.text("Label3"),
             u"Para comprobar su solución y pasar a la oración siguente pulse aquí."_s);
    m_feedback->clear();
    driver.click("Command4");
    QCOMPARE(m_feedback->events(), QStringList({u"message"_s}));
    const RecordingFeedback::Message& help = m_feedback->messages().front();
    QCOMPARE(help.title, u"Ayuda"_s);
    QCOMPARE(help.icon, MessageIcon::Information);
    QVERIFY(help.text.startsWith(u"      Para comenzar el ejercicio, pulse sobre el botón "
                                 "\"Comenzar\" . Ponga su solución (en la casilla amarilla), luego"_s));
    QVERIFY(help.text.contains(u"\"Siguiente\".  Para recibir"_s));
    QVERIFY(help.text.contains(u" en el menú principal.\r\n\r\n      A \"Comenzar\" gombra"_s));
    QVERIFY(help.text.contains(u"a megfelelõ (sárga) mezõbe"_s));
    QVERIFY(help.text.endsWith(u"(hangsúly stb.) vonatkozó információkat."_s));
    QCOMPARE(help.text.count(u"\r\n"_s), 2);
}

void TestUnit10Window::actionsWaitForTheOpenBox_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addRow("leave by access key, then Enter on an empty answer")
        << QStringList{u"click:Command1"_s, u"alt+s"_s, u"enter"_s} << QStringList{kWrongTitle};
    QTest::addRow("check by access key, then help")
        << QStringList{u"click:Command1"_s, u"type:x"_s, u"alt+g"_s, u"click:Command4"_s}
        << QStringList{u"Ayuda"_s};
}

void TestUnit10Window::actionsWaitForTheOpenBox() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    testing::SequenceRandom random({0.01}); // item 0: a beginning, so an empty answer is wrong
    setDefaultRandom(&random);
    auto window = openFor("Command5");
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    int leaves = 0;
    connect(window.get(), &ItemSetWindow::leaveRequested, this, [&] { ++leaves; });
    testing::runEventsWhileOpen(*m_feedback);
    testing::playAtOnce(window.get(), steps);
    QCOMPARE(testing::messageTitles(*m_feedback), titles);
    QCOMPARE(leaves, 0);
    QVERIFY(window->isVisible());
}

void TestUnit10Window::enterChecksWhateverHadTheFocus_data() {
    QTest::addColumn<int>("tabs");
    QTest::addRow("Siguiente clicked") << 0;
    QTest::addRow("Tab round the window") << 10;
}

void TestUnit10Window::enterChecksWhateverHadTheFocus() {
    QFETCH(int, tabs);
    auto window = openFor("Command6");
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(u"x"_s);
    if (tabs == 0)
        driver.click("Command2");
    for (int tab = 0; tab < tabs; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::mouseClick(driver.find("Text2"), Qt::LeftButton);
    m_feedback->clear();
    driver.enter();
    QVERIFY(!m_feedback->messages().empty()); // a capital warning first where the gap starts
    QCOMPARE(m_feedback->messages().back().title, kWrongTitle);
}

QTEST_MAIN(TestUnit10Window)
#include "tst_unit10window.moc"
