// SPDX-License-Identifier: MIT
#include "core/transformitems.h"
#include "support/englishkeys.h"
#include "support/interleaving.h"
#include "support/messagetexts.h"
#include "support/transformmodels.h"
#include "support/windowtest.h"
#include "transform/transformwindow.h"
#include "ui/picturebox.h"

#include <QTest>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;
using testing::englishKeys;
using testing::kWrongText;

namespace {

// The window as the selection window leaves it: the chosen set's button disabled,
// "&Comenzar" enabled, the exercise label and instruction written. nullptr: no set chosen.
std::unique_ptr<TransformWindow> openFor(const char* setButton, const QString& exerciseLabel = {},
                                         const QString& instruction = {}) {
    // An empty label is still passed on as a value, so Label1 and Label2 are written even then;
    // leaving them alone takes nullopt, which this helper cannot pass. It scripts no draws either:
    // a run started in such a window gets its items by the clock, and a test must read
    // currentIndex() instead of expecting a certain item.
    return testing::openAsChosen<TransformWindow>(setButton, exerciseLabel, instruction);
}

// Searches the sets one by one for the one whose itemSet holds the item, so that a data row need
// name only the item and the set's button follows from it.
const transform::Set& setOf(int item) {
    for (const transform::Set& set : transform::sets()) {
        if (set.itemSet.contains(item))
            return set;
    }
    // qFatal does not return, so no value is needed after the loop. An item number outside every
    // set stops the whole test program, not just the row that named it.
    qFatal("no set holds item %d", item);
}

// The item number is the position in the items table and is not range-checked here.
int figureOf(int item) {
    return transform::items()[static_cast<std::size_t>(item)].figure.pictureId;
}
// Gives PictureBox::kEmpty when the box shows nothing, so one comparison covers both the shown and
// the empty case.
int figureShown(const WindowDriver& driver) {
    return driver.find<PictureBox>("Image1")->pictureId();
}

// Shows an item directly, as a run would, to see what a figure-less item does to the box.
class ItemShowingWindow : public TransformWindow {
public:
    using TransformWindow::showItemDetails;
};

} // namespace

// Qt Test runs the private slots in order; a slot ending in _data fills the rows for the slot of
// the same name. The inherited init() and cleanup() go around each row, so every row has a fresh
// recorder and a fresh source of draws. Each test keeps its window in a local variable, which is
// gone before cleanup() takes away the source the window draws from.
class TestTransformWindow : public testing::WindowTest {
    Q_OBJECT
private slots:
    void opensWithModelAndSolutionButtons();
    void checks_data();
    void checks();
    void modelBox_data();
    void modelBox();
    void solutionBox_data();
    void solutionBox();
    void figureFollowsTheItem();
    void figurelessItemKeepsTheFigure();
    void setButtonResetsInMidRun();
    void enterOnAnEmptyBoxDoesNothing();
    void hintsOfTheSelectedSet_data();
    void hintsOfTheSelectedSet();
    void fixedHints();
    void capitalWarningConcernsTheItemOnShow();
    void lateClickOnAHiddenButtonDoesNothing_data();
    void lateClickOnAHiddenButtonDoesNothing();
};

// What the shared opening test leaves to this window: its two extra buttons and the empty
// figure box with its frame.
void TestTransformWindow::opensWithModelAndSolutionButtons() {
    auto window = openFor("Command9", u"10/11:"_s, u"Conteste según el modelo:"_s);
    WindowDriver driver(window.get());
    QCOMPARE(driver.button("Command13")->text(), u"&Modelo"_s);
    QCOMPARE(driver.button("Command12")->text(), u"So&lución"_s);
    // A set is chosen but no run has begun, so no item has put a figure in the box yet.
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());
    QVERIFY(driver.find<PictureBox>("Image1")->frameStyle() != QFrame::NoFrame);
}

// The keys stand for Spanish characters, as the rows show: ' gives á, ; gives é, ` gives í and #
// gives ¿. Thus "#Para ;l?" is to arrive as "¿Para él?". The column history holds the whole text
// of the history box after Enter, including the space that precedes an accepted answer.
void TestTransformWindow::checks_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed"); // as a learner with an English keyboard types it
    QTest::addColumn<bool>("capitalWarning");
    QTest::addColumn<QString>("history"); // empty: rejected

    QTest::addRow("item 0, first form")
        << 0 << u"Estamos estudi'ndolo."_s << false << u" Estamos estudiándolo."_s;
    QTest::addRow("item 0, second form")
        << 0 << u"Lo estamos estudiando."_s << false << u" Lo estamos estudiando."_s;
    // The full stop belongs to the answer: the row above differs from this one by nothing else and
    // is accepted.
    QTest::addRow("item 0, no full stop") << 0 << u"Lo estamos estudiando"_s << false << QString();
    QTest::addRow("item 0, spaces collapsed and trimmed")
        << 0 << u"  Lo  estamos   estudiando. "_s << false << u" Lo estamos estudiando."_s;
    // A small first letter is no mistake that costs the answer: the learner is warned, the letter
    // is corrected, and the answer enters the history with its capital.
    QTest::addRow("item 0, lower-case initial")
        << 0 << u"lo estamos estudiando."_s << true << u" Lo estamos estudiando."_s;
    QTest::addRow("item 56, first form")
        << 56 << u"#Contigo? No. Est' enfadada consigo misma."_s << false
        << u" ¿Contigo? No. Está enfadada consigo misma."_s;
    QTest::addRow("item 56, second form")
        << 56 << u"#Con usted? No. Est' enfadada consigo misma."_s << false
        << u" ¿Con usted? No. Está enfadada consigo misma."_s;
    // Either form alone is right, but the two joined by a slash, as the solution box writes them,
    // are not an answer.
    QTest::addRow("item 56, both forms at once")
        << 56
        << u"#Contigo? No. Est' enfadada consigo misma. / #Con usted? No. Est' enfadada consigo misma."_s
        << false << QString();
    QTest::addRow("item 56, no full stop")
        << 56 << u"#Contigo? No. Est' enfadada consigo misma"_s << false << QString();
    QTest::addRow("item 48, first form") << 48 << u"#Para ;l? No. Lo preparo para m` misma."_s
                                         << false << u" ¿Para él? No. Lo preparo para mí misma."_s;
    // Item 48 has just the feminine form, so the masculine must fail here, although item 49 takes
    // both.
    QTest::addRow("item 48, masculine")
        << 48 << u"#Para ;l? No. Lo preparo para m` mismo."_s << false << QString();
    QTest::addRow("item 48, no full stop")
        << 48 << u"#Para ;l? No. Lo preparo para m` misma"_s << false << QString();
    // The text begins with the question mark, so its first character is not a small letter: no
    // capital warning comes, nothing is corrected, and the answer is simply wrong.
    QTest::addRow("item 48, lower case after the question mark")
        << 48 << u"#para ;l? No. Lo preparo para m` misma."_s << false << QString();
    QTest::addRow("item 53, another item's form")
        << 53 << u"#De ella? No. Desconf`o de m` mismo."_s << false << QString();
    // Joins two cases: the second form of an item, and a small initial that is corrected before
    // the comparison.
    QTest::addRow("item 57, negative imperative")
        << 57 << u"no lo llames."_s << true << u" No lo llames."_s;
}

// Starts a run on the row's item, types the answer, presses Enter and compares the beeps and
// boxes, the history and the state of the run with what the row expects.
void TestTransformWindow::checks() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, capitalWarning);
    QFETCH(QString, history);
    // The set's button is looked up from the item, and the one-item list makes the first draw hit
    // it. In a set of 10 items from 20 on, for example, item 23 is scripted as (23 - 20 + 0.5) /
    // 10 = 0.35, and 10 * 0.35 + 20 = 23.5 is cut to 23.
    auto window = open<TransformWindow>(
        {TransformWindow::profile().buttonNameOf(setOf(item).itemSet), QString(), QString()},
        {item});
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(window->run().currentIndex(), item);
    feedback().clear(); // the model box

    QString shownDuringWarning;
    // The handler runs while the warning counts as open, the only moment at which the test can see
    // whether the box was corrected before the warning or after it.
    feedback().setOnMessage([&](const RecordingFeedback::Message& message) {
        if (message.text == u"¡Atención a las mayúsculas!")
            shownDuringWarning = driver.answer();
    });
    driver.type(typed);
    driver.enter();

    // Built in the order the learner meets them: the warning's beep and box first, then those of a
    // rejection. An accepted answer without a warning leaves the list empty, so a stray beep would
    // fail the comparison at the end.
    QStringList expectedEvents;
    if (capitalWarning) {
        expectedEvents << u"beep"_s << u"message"_s;
        QCOMPARE(feedback().messages().front().title, testing::kTransformNoticeTitle);
        QCOMPARE(feedback().messages().front().icon, MessageIcon::Warning);
        // mid(1) drops the space in front of the history entry: " Lo estamos estudiando." becomes
        // "Lo estamos estudiando.", which the answer box must already read while the warning is
        // up.
        QCOMPARE(shownDuringWarning, history.mid(1));
    }
    if (history.isEmpty()) {
        expectedEvents << u"beep"_s << u"message"_s;
        // A rejection is the last message, whether or not a capital warning came before it, hence
        // back() here and front() above.
        QCOMPARE(feedback().messages().back().title, testing::kTransformWrongTitle);
        QCOMPARE(feedback().lastText(), kWrongText);
        QCOMPARE(window->run().currentIndex(), item);
        QVERIFY(!window->run().isDone(item));
        QCOMPARE(driver.history(), QString());
        QCOMPARE(driver.find<AnswerBox>("Text2")->cursorPosition(), int(driver.answer().size()));
        // Without this check a box emptied by mistake would pass the line above, since cursor
        // position 0 equals length 0.
        QVERIFY(!driver.answer().isEmpty());
    } else {
        QCOMPARE(driver.history(), history);
        QVERIFY(window->run().isDone(item));
        // The answered item and its successor. The script repeats its single number, so the test
        // checks the count and not which item follows.
        QCOMPARE(window->run().presentedCount(), 2);
    }
    QCOMPARE(feedback().events(), expectedEvents);
}

// One row for each set, named by the set's code; the item serves only to reach that set through
// setOf().
void TestTransformWindow::modelBox_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("model");
    for (const testing::TransformModel& model : testing::transformModels())
        QTest::addRow("%s", model.set) << model.item << model.text;
}

void TestTransformWindow::modelBox() {
    QFETCH(int, item);
    QFETCH(QString, model);
    auto window = open<TransformWindow>(
        {TransformWindow::profile().buttonNameOf(setOf(item).itemSet), QString(), QString()},
        {item});
    WindowDriver driver(window.get());

    // While the model box is open, the item is not yet shown.
    QString label9 = u"unread"_s;
    // Both variables start with a value that fails the checks below, so a handler that is never
    // called cannot pass for an empty label and a visible button.
    bool modelButtonShown = false;
    feedback().setOnMessage([&](const RecordingFeedback::Message&) {
        label9 = driver.text("Label9");
        modelButtonShown = driver.button("Command13")->isVisible();
    });
    driver.click("Command1");
    QCOMPARE(feedback().events(), QStringList({u"message"_s}));
    const RecordingFeedback::Message& first = feedback().messages().front();
    QCOMPARE(first.icon, MessageIcon::Information);
    QCOMPARE(first.title, u"Modelo"_s);
    QCOMPARE(first.text, model);
    QCOMPARE(label9, QString());
    QVERIFY(modelButtonShown);
    const QString base = transform::items()[std::size_t(item)].baseSentence.toString();
    // By now click() has returned, so the box is closed and the item has been put on show.
    QCOMPARE(driver.text("Label9"), base);

    // "&Modelo" shows it again at any time, without a beep; the learner types on.
    driver.type(u"Algo"_s);
    driver.click("Command13");
    // The recorder was not cleared, so the list holds the box from the start of the run and the
    // one just opened.
    QCOMPARE(feedback().events(), QStringList({u"message"_s, u"message"_s}));
    QCOMPARE(feedback().lastText(), model);
    // The same handler ran again for the second box and overwrote label9; this time the item stays
    // visible behind the model.
    QCOMPARE(label9, base);
    QCOMPARE(driver.answer(), u"Algo"_s);
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    QCOMPARE(window->run().currentIndex(), item);
}

// Two accepted forms appear in one line, joined by " / "; a single form stands alone without a
// slash.
void TestTransformWindow::solutionBox_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("solution");
    QTest::addRow("49, two forms") << 49
                                   << u"¿Con ella? No. Hablo conmigo mismo. / "
                                      "¿Con ella? No. Hablo conmigo misma."_s;
    QTest::addRow("48, one form") << 48 << u"¿Para él? No. Lo preparo para mí misma."_s;
    QTest::addRow("53, one form") << 53 << u"¿A ellos? No. Se defiende a sí mismo."_s;
    QTest::addRow("26, set 10/7") << 26 << u"Te busco a ti."_s;
    QTest::addRow("57, imperative") << 57 << u"Llámalo. / No lo llames."_s;
}

void TestTransformWindow::solutionBox() {
    QFETCH(int, item);
    QFETCH(QString, solution);
    auto window = open<TransformWindow>(
        {TransformWindow::profile().buttonNameOf(setOf(item).itemSet), QString(), QString()},
        {item});
    WindowDriver driver(window.get());
    driver.click("Command1");
    // Drops the model box that opened the run, so that the solution box is the first and only
    // event.
    feedback().clear();
    driver.type(u"No s"_s);
    driver.click("Command12");
    QCOMPARE(feedback().events(), QStringList({u"message"_s}));
    const RecordingFeedback::Message& box = feedback().messages().front();
    QCOMPARE(box.icon, MessageIcon::Warning);
    QCOMPARE(box.title, u"Solución"_s);
    QCOMPARE(box.text, solution);
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    // Looking at the solution neither fills in the answer nor touches what was typed, and the run
    // stays on the same item.
    QCOMPARE(driver.answer(), u"No s"_s);
    QCOMPARE(window->run().currentIndex(), item);
}

// Walks through three items of one set: 41 with a figure, 42 without, 43 with another. A figure
// left over from 41 would show up at 42.
void TestTransformWindow::figureFollowsTheItem() {
    auto window = open<TransformWindow>({"Command9", QString(), QString()}, {41, 42, 43});
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(figureShown(driver), 36); // ella
    driver.type(u"Voy a d'rselas a ella."_s);
    driver.enter();
    QCOMPARE(window->run().currentIndex(), 42);
    QCOMPARE(figureShown(driver), PictureBox::kEmpty);
    driver.type(u"Puedo explic'rtelo."_s);
    driver.enter();
    QCOMPARE(window->run().currentIndex(), 43);
    QCOMPARE(figureShown(driver), 33); // tú

    driver.click("Command5"); // 9/11: its items show no figure
    QCOMPARE(figureShown(driver), PictureBox::kEmpty);
    // The script was worked out for 10/11 and goes on in 9/11, so the item that comes up is not
    // fixed; the check rests only on that set showing no figure.
    driver.click("Command1");
    QCOMPARE(figureShown(driver), PictureBox::kEmpty);
}

// Tells apart two kinds of item without a figure: item 0 carries kKeepPicture and leaves the box
// as it is, item 42 empties it. A run of 9/11 cannot show this, because choosing the set has
// already emptied the box; hence the direct calls.
void TestTransformWindow::figurelessItemKeepsTheFigure() {
    ItemShowingWindow window;
    // The window lives on the stack, so Qt must not delete it when it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    WindowDriver driver(&window);
    window.showItemDetails(43);
    QCOMPARE(figureShown(driver), figureOf(43));
    window.showItemDetails(0);
    // Makes sure of the premise first: if the table gave item 0 a figure of its own, the next
    // check would mean something else.
    QCOMPARE(transform::items()[0].figure, kKeepPicture);
    QCOMPARE(figureShown(driver), figureOf(43));
    QCOMPARE(driver.text("Label9"), u"Estudiamos el español."_s);
    QCOMPARE(driver.text("Label8"), u"estar"_s);
    window.showItemDetails(42);
    QCOMPARE(figureShown(driver), PictureBox::kEmpty);
}

void TestTransformWindow::setButtonResetsInMidRun() {
    auto window = openFor("Command7", u"10/7:"_s, u"Conteste según el modelo:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    // The draw is not scripted, so the right answer is taken from whichever item is on show and
    // turned into the keys that type it.
    driver.answerWith(englishKeys(
        transform::items()[std::size_t(window->run().currentIndex())].firstForm.toString()));
    // Leaves a half-typed answer to the second item, so that the reset has something to remove
    // from the answer box too.
    driver.type(u"algo"_s);
    // The history and the figure must be there before the set is changed, or finding them empty
    // afterwards would prove nothing.
    QVERIFY(!driver.history().isEmpty());
    QVERIFY(!driver.find<PictureBox>("Image1")->isEmpty());

    driver.click("Command6"); // 5/8
    // The window writes this label itself, with a full stop; the "10/7:" above was handed in from
    // outside.
    QCOMPARE(driver.text("Label1"), u"5/8."_s);
    QCOMPARE(driver.text("Label2"), u"Transforme la oración según el modelo:"_s);
    QCOMPARE(driver.text("Label8"), QString());
    QCOMPARE(driver.text("Label9"), QString());
    QCOMPARE(driver.answer(), QString());
    QCOMPARE(driver.history(), QString());
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());
    QVERIFY(driver.button("Command12")->isHidden());
    QVERIFY(driver.button("Command13")->isHidden());
    QVERIFY(driver.button("Command2")->isVisible());
    QVERIFY(driver.button("Command4")->isVisible());
    QVERIFY(driver.button("Command1")->isEnabled());
    QVERIFY(!driver.button("Command6")->isEnabled());
    QCOMPARE(window->run().presentedCount(), 0);

    feedback().clear();
    driver.click("Command1");
    QCOMPARE(
        feedback().messages().front().text,
        u"     Los periodistas buscan al director.\r\n\r\nAl director lo buscan los periodistas."_s);
    // sets()[1] is 5/8. With a free draw only membership of the new set can be checked.
    QVERIFY(transform::sets()[1].itemSet.contains(window->run().currentIndex()));
}

void TestTransformWindow::enterOnAnEmptyBoxDoesNothing() {
    auto window = openFor("Command8");
    WindowDriver driver(window.get());
    driver.type(u"algo"_s);
    driver.enter(); // before any run
    QVERIFY(feedback().events().isEmpty());
    QCOMPARE(driver.answer(), u"algo"_s);

    driver.click("Command1"); // the first item keeps what the box held
    QCOMPARE(driver.answer(), u"algo"_s);
    // Emptied by hand, since the text typed before the run is still there and Enter would now have
    // it checked.
    driver.find<AnswerBox>("Text2")->clear();
    const int index = window->run().currentIndex();
    feedback().clear();
    driver.enter();
    // Spaces alone count as an empty answer: no beep, no box, no new item, but they are cleared
    // away.
    driver.type(u"   "_s);
    driver.enter();
    QVERIFY(feedback().events().isEmpty());
    QCOMPARE(driver.answer(), QString());
    QCOMPARE(window->run().currentIndex(), index);
    QCOMPARE(window->run().presentedCount(), 1);
    QCOMPARE(driver.history(), QString());
}

// An empty string means that the status line must be empty over that control, not that the check
// is skipped.
void TestTransformWindow::hintsOfTheSelectedSet_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("own");    // over the set's button
    QTest::addColumn<QString>("labels"); // over Label1 and Label2
    QTest::addColumn<QString>("hint");   // over Label8
    QTest::addColumn<QString>("figure"); // over Image1
    const QString complement = u"La persona gramatical(Complemento)"_s;
    const QString subject = u"La persona gramatical(Sujeto)"_s;
    QTest::addRow("9/11")
        << u"Command5"_s
        << u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"_s
        << u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"_s
        << u"El verbo auxiliar (estar, ir, tener que, etc.)"_s << QString();
    QTest::addRow("5/8")
        << u"Command6"_s
        << u"Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)"_s
        << u"Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)"_s
        << u"El complemento directo o el complemento indirecto."_s << QString();
    QTest::addRow("10/7")
        << u"Command7"_s
        << u"Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s
        << u"Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s
        << QString() << complement;
    QTest::addRow("10/8")
        << u"Command8"_s
        << u"Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s
        << u"Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s
        << u"El complemento directo o el complemento indirecto."_s << QString();
    QTest::addRow("10/11")
        << u"Command9"_s
        << u"Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)"_s
        << u"Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)"_s
        << QString() << complement;
    // The one row in which the set's button and the labels give different texts.
    QTest::addRow("10/10")
        << u"Command10"_s
        << u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ... a mí mismo, de mí mismo, etc.)"_s
        << u"Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s
        << QString() << QString();
    QTest::addRow("11/12")
        << u"Command11"_s
        << u"Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)"_s
        << u"Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)"_s
        << QString() << subject;
}

void TestTransformWindow::hintsOfTheSelectedSet() {
    QFETCH(QString, button);
    QFETCH(QString, own);
    QFETCH(QString, labels);
    QFETCH(QString, hint);
    QFETCH(QString, figure);
    // Opens without a set, so the choice is made by a click in the window itself and not by the
    // call the selection window uses.
    auto window = openFor(nullptr);
    WindowDriver driver(window.get());
    // Keeps the UTF-8 bytes alive for as long as constData() is used below.
    const QByteArray name = button.toUtf8();
    driver.click(name.constData());
    // The click has just disabled this button, yet its description must still appear under the
    // pointer.
    driver.hover(name.constData());
    QCOMPARE(driver.text("Label3"), own);
    driver.hover("Label1");
    QCOMPARE(driver.text("Label3"), labels);
    // Puts another text in the status line first; otherwise the check of Label2 could pass on what
    // Label1 left there.
    driver.hover("Label9");
    driver.hover("Label2");
    QCOMPARE(driver.text("Label3"), labels);
    driver.hover("Label8");
    QCOMPARE(driver.text("Label3"), hint);
    driver.hover("Image1");
    QCOMPARE(driver.text("Label3"), figure);
}

void TestTransformWindow::fixedHints() {
    auto window = openFor(nullptr);
    WindowDriver driver(window.get());
    // No set chosen yet: the set-dependent labels leave the status line as it is.
    driver.hover("Label9");
    for (const char* name : {"Label1", "Label2", "Label8", "Label4", "Text5"}) {
        driver.hover(name);
        QCOMPARE(driver.text("Label3"), u"La oración base."_s);
    }
    // Unlike the controls in the loop, the figure box clears the line even while no set is chosen.
    driver.hover("Image1");
    QCOMPARE(driver.text("Label3"), QString());

    driver.click("Command10"); // 10/10: its label description differs from the button's
    driver.hover("Label1");
    QVERIFY(
        driver.text("Label3").endsWith(u"uso con preposiciones (para mí, delante de ti, etc.)"_s));
    // "So&lución" and "&Modelo" are hidden until a run starts, and their hints are in the list
    // below.
    driver.click("Command1");
    const std::pair<const char*, QString> hints[] = {
        {"Command1", u"Para comenzar/recomenzar el ejercicio, pulse aquí."_s},
        {"Command2", u"Para comprobar su solución y pasar a la oración siguente pulse aquí."_s},
        {"Command3", u"Para terminar el ejercicio, pulse aquí."_s},
        {"Command4", u"Información sobre el uso del ejercicio"_s},
        {"Label9", u"La oración base."_s},
        {"Text2",
         u"Éste es el espacio donde debe entrar sus soluciones (el pronombre personal y el verbo)."_s},
        {"Command12", u"La solución correcta."_s},
        {"Command13", u"El modelo que se debe seguir al hacer el ejercicio."_s},
    };
    // Neighbouring hints all differ, so a status line that failed to change would be noticed at
    // the next control.
    for (const auto& [control, text] : hints) {
        driver.hover(control);
        QCOMPARE(driver.text("Label3"), text);
    }
    driver.hoverSurface({3, 300}); // left of every control
    QCOMPARE(driver.text("Label3"), QString());
}

// A small initial, a late click on "So&lución", Enter: over the capital warning the item is
// still the one answered, and the solution click arriving meanwhile is dropped.
void TestTransformWindow::capitalWarningConcernsTheItemOnShow() {
    auto window = open<TransformWindow>({"Command6", u"5/8:"_s, u"x"_s}, {20, 21});
    // A widget has the keyboard focus only while its window is active, so the test waits for that
    // before keys are played.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(window->run().currentIndex(), 20);
    feedback().clear();

    // An index no item has, so the test fails if the warning never comes.
    int indexDuringWarning = -1;
    QString baseDuringWarning;
    feedback().setOnMessage([&](const RecordingFeedback::Message& message) {
        if (message.title == testing::kTransformNoticeTitle) {
            indexDuringWarning = window->run().currentIndex();
            baseDuringWarning = driver.text("Label9");
        }
        // qWait keeps the event loop running inside the open warning, which gives the delayed
        // click time to arrive there instead of after the test has moved on.
        QTest::qWait(testing::kDelayedClickMs);
    });
    QString typed = englishKeys(transform::items()[20].firstForm.toString());
    typed[0] = typed[0].toLower();
    testing::playAtOnce(window.get(), {u"type:"_s + typed, u"late:Command12"_s, u"enter"_s});
    // Exactly one title: a solution box opened by the late click would add a second.
    QCOMPARE(testing::messageTitles(feedback()), QStringList{testing::kTransformNoticeTitle});
    QCOMPARE(indexDuringWarning, 20);
    QCOMPARE(baseDuringWarning, transform::items()[20].baseSentence.toString());
    // The corrected answer was accepted after the warning closed, and the run moved on by one
    // item, to the second of the script.
    QCOMPARE(window->run().currentIndex(), 21);
}

// Both rows go through the same steps; only the button that is pressed late differs.
void TestTransformWindow::lateClickOnAHiddenButtonDoesNothing_data() {
    QTest::addColumn<QString>("click");
    QTest::addRow("&Modelo") << u"late:Command13"_s;
    QTest::addRow("So&lución") << u"late:Command12"_s;
}

// A late click (a screen reader's press) arrives 100 ms after it was started; a set button in
// between hides "&Modelo" and "So&lución", and the click that lands on the hidden button is
// not the learner's any more.
void TestTransformWindow::lateClickOnAHiddenButtonDoesNothing() {
    QFETCH(QString, click);
    auto window = open<TransformWindow>({"Command6", u"5/8:"_s, u"x"_s}, {20});
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command1"); // the model box, then the item
    feedback().clear();
    // The late press is started first and the set button is clicked before it lands. Command5
    // chooses 9/11, which ends the run and hides both buttons.
    testing::playAtOnce(window.get(), {click, u"click:Command5"_s});
    QVERIFY(driver.button("Command13")->isHidden());
    QVERIFY(driver.button("Command12")->isHidden());
    QCOMPARE(feedback().events(), QStringList());
    // The count was 1 after the start; 0 shows that the set button did its work and that the late
    // click started nothing new.
    QCOMPARE(window->run().presentedCount(), 0);
}

// The generated main() creates the QApplication before any test runs. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestTransformWindow)
#include "tst_transformwindow.moc"
