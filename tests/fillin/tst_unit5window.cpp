// SPDX-License-Identifier: MIT
#include "core/unit5items.h"
#include "fillin/unit5window.h"
#include "support/interleaving.h"
#include "support/messagetexts.h"
#include "support/windowtest.h"
#include "ui/accessibility.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;
using testing::kEndText;
using testing::kFillInNoticeTitle;
using testing::kFillInWrongTitle;
using testing::kWrongText;

namespace {

std::unique_ptr<Unit5Window> openFor(const char* setButton, const QString& exerciseLabel,
                                     const QString& instruction) {
    return testing::openAsChosen<Unit5Window>(setButton, exerciseLabel, instruction);
}

const unit5::Item& itemOnShow(const Unit5Window& window) {
    return unit5::items()[static_cast<std::size_t>(window.run().currentIndex())];
}

} // namespace

class TestUnit5Window : public testing::WindowTest {
    Q_OBJECT
private slots:
    void wrongAnswerKeepsTheItem();
    void caretGoesToTheEndAfterAWrongAnswer_data();
    void caretGoesToTheEndAfterAWrongAnswer();
    void enterHeldOnAFocusedButtonPressesItOnce();
    void capitalStepWarnsThenAccepts();
    void blankAnswers_data();
    void blankAnswers();
    void enterOnlyChecksDuringARun();
    void hugePasteIsCheckedAtOnce();
    void setSwitchInMidRun();
    void undoNeverBringsBackAnEarlierAnswer_data();
    void undoNeverBringsBackAnEarlierAnswer();
    void enterBehindABoxChecksNothing_data();
    void enterBehindABoxChecksNothing();
    void enterChecksAfterASetSwitchInMidRun();
    void historyGoesOnAtItsEndWhereverTheCaret();
    void historyIsReadFromItsBeginningWhenTabbedTo();
    void aFailedActionLeavesTheWindowAsTheRunHasIt();
    void hints();
    void realMessageBoxIsModalAndCloses();
    void enterOnAFocusedButtonPressesIt();
    void realBoxHoldsOffADelayedLeave();
};

void TestUnit5Window::wrongAnswerKeepsTheItem() {
    drawNumbers({0.01}); // item 0 of set 3
    auto window = openFor("Command5", u"5/3:"_s, u"Termine la oración según el modelo:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(u"La veo"_s);
    driver.enter();
    QCOMPARE(feedback().events(), QStringList({u"beep"_s, u"message"_s}));
    QCOMPARE(feedback().messages()[0].title, kFillInWrongTitle);
    QCOMPARE(feedback().messages()[0].icon, MessageIcon::Warning);
    QCOMPARE(feedback().lastText(), kWrongText);
    QCOMPARE(driver.answer(), u"La veo"_s);
    QCOMPARE(driver.find<AnswerBox>("Text2")->cursorPosition(), 6);
    QCOMPARE(window->run().currentIndex(), 0);

    driver.answerWith(u"la   veo"_s);
    QCOMPARE(driver.history(), u"Yo también la veo. "_s);
}

void TestUnit5Window::caretGoesToTheEndAfterAWrongAnswer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("kept");
    QTest::addRow("Enter") << u"La veo"_s << false << u"La veo"_s;
    QTest::addRow("Siguiente clicked") << u"La veo"_s << true << u"La veo"_s;
    QTest::addRow("collapsed spaces") << u"La   veo"_s << false << u"La veo"_s;
}

// The learner moved the caret to the front before checking: after the wrong-answer message it
// is after the last character, and the focus stays where it was.
void TestUnit5Window::caretGoesToTheEndAfterAWrongAnswer() {
    QFETCH(QString, typed);
    QFETCH(bool, byClick);
    QFETCH(QString, kept);
    drawNumbers({0.01}); // item 0 of set 3
    auto window = openFor("Command5", u"5/3:"_s, u"Termine la oración según el modelo:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(typed);
    auto* box = driver.find<AnswerBox>("Text2");
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(box->cursorPosition(), 0);
    if (byClick)
        driver.click("Command2");
    else
        driver.enter();
    QCOMPARE(feedback().lastText(), kWrongText);
    QCOMPARE(driver.answer(), kept);
    QCOMPARE(box->cursorPosition(), int(kept.size()));
    if (!byClick)
        QCOMPARE(window->focusWidget(), box);
}

// Enter on a focused button presses it; held down, the repeats of the key press it no further.
void TestUnit5Window::enterHeldOnAFocusedButtonPressesItOnce() {
    drawNumbers({0.01}); // item 0 of set 3
    auto window = openFor("Command5", u"5/3:"_s, u"Termine la oración según el modelo:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(u"La veo"_s);
    QPushButton* next = driver.button("Command2");
    next->setFocus();
    QTest::sendKeyEvent(QTest::Press, next, Qt::Key_Return, '\r', Qt::NoModifier);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
        QApplication::sendEvent(next, &repeated);
    }
    QTest::sendKeyEvent(QTest::Release, next, Qt::Key_Return, '\r', Qt::NoModifier);
    QCOMPARE(feedback().events(), QStringList({u"beep"_s, u"message"_s}));
}

void TestUnit5Window::capitalStepWarnsThenAccepts() {
    drawNumbers({28.5 / 60});
    auto window =
        openFor("Command11", u"3+4+7:"_s, u"Conteste o termine la oración, según el caso:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    QCOMPARE(window->run().currentIndex(), 28);
    QString shownDuringWarning;
    feedback().setOnMessage(
        [&](const RecordingFeedback::Message&) { shownDuringWarning = driver.answer(); });
    driver.type(u"lo esperamos"_s);
    driver.enter();
    QCOMPARE(feedback().messages().front().title, kFillInNoticeTitle);
    QCOMPARE(feedback().messages().front().text, u"¡Atención a las mayúsculas!"_s);
    QCOMPARE(feedback().events().mid(0, 2), QStringList({u"beep"_s, u"message"_s}));
    QCOMPARE(shownDuringWarning, u"Lo esperamos"_s);
    QCOMPARE(driver.history(), u" Lo esperamos en la calle. "_s);
    QVERIFY(window->run().isDone(28));
}

void TestUnit5Window::blankAnswers_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("messages");
    QTest::addRow("empty beginning, empty box") << 28.5 / 60 << QString() << 0;
    QTest::addRow("empty beginning, spaces") << 28.5 / 60 << u"   "_s << 0;
    QTest::addRow("beginning Sí, empty box") << 12.5 / 60 << QString() << 1;
}

void TestUnit5Window::blankAnswers() {
    QFETCH(double, r);
    QFETCH(QString, typed);
    QFETCH(int, messages);
    drawNumbers({r});
    auto window = openFor("Command11", u"3+4+7:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(typed);
    driver.enter();
    QCOMPARE(int(feedback().messages().size()), messages);
    QCOMPARE(window->run().presentedCount(), 1);
}

void TestUnit5Window::enterOnlyChecksDuringARun() {
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.type(u"la veo"_s);
    driver.enter();
    QVERIFY(feedback().events().isEmpty());
    QCOMPARE(driver.answer(), u"la veo"_s);
}

void TestUnit5Window::hugePasteIsCheckedAtOnce() {
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    auto* box = driver.find<AnswerBox>("Text2");
    box->insert(QString(32000, u' '));
    driver.enter();
    QCOMPARE(feedback().lastText(), kWrongText);
    QCOMPARE(driver.answer(), u" "_s);
}

void TestUnit5Window::undoNeverBringsBackAnEarlierAnswer_data() {
    QTest::addColumn<QString>("emptiedBy");
    QTest::addRow("the next item") << u"next item"_s;
    QTest::addRow("a set button") << u"set button"_s;
    QTest::addRow("the end of the run") << u"end of run"_s;
}

// The answer box is emptied with a history of its own: Ctrl+Z finds nothing to undo, so no
// earlier answer (or text typed in another exercise) comes back.
void TestUnit5Window::undoNeverBringsBackAnEarlierAnswer() {
    QFETCH(QString, emptiedBy);
    auto window = openFor("Command10", u"5/7/b:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    if (emptiedBy == u"next item") {
        driver.answerWith(itemOnShow(*window).answer.toString());
        QCOMPARE(window->run().presentedCount(), 2);
    } else if (emptiedBy == u"set button") {
        driver.type(u"algo"_s);
        driver.click("Command5");
    } else {
        while (window->run().isRunning())
            driver.answerWith(itemOnShow(*window).answer.toString());
        QCOMPARE(feedback().lastText(), kEndText);
    }
    auto* box = driver.find<AnswerBox>("Text2");
    QCOMPARE(box->text(), QString());
    QVERIFY(!box->isUndoAvailable());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
}

void TestUnit5Window::enterBehindABoxChecksNothing_data() {
    QTest::addColumn<bool>("inAnswerBox"); // else: to the window itself
    QTest::addRow("in the answer box") << true;
    QTest::addRow("on the window") << false;
}

// Behind the wrong-answer box the answer is still wrong: an Enter that reached the window
// would check again and open a second box over the first.
void TestUnit5Window::enterBehindABoxChecksNothing() {
    QFETCH(bool, inAnswerBox);
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.type(u"x"_s);
    int presses = 0; // once: an Enter that checked would open a box and come here again
    feedback().setOnMessage([&](const RecordingFeedback::Message&) {
        if (presses++ == 0)
            QTest::keyClick(inAnswerBox ? driver.find("Text2") : window.get(), Qt::Key_Return);
    });
    driver.enter();
    QCOMPARE(feedback().events(), (QStringList{u"beep"_s, u"message"_s}));
    QCOMPARE(window->run().presentedCount(), 1);
}

// A set button in mid-run leaves Enter checking: the check meets the emptied labels, finds
// the answer wrong and draws nothing further.
void TestUnit5Window::enterChecksAfterASetSwitchInMidRun() {
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.click("Command6");
    driver.type(u"Xyz"_s); // a capital: no warning first, as the emptied labels would ask
    driver.enter();
    QCOMPARE(feedback().events(), (QStringList{u"beep"_s, u"message"_s}));
    QCOMPARE(feedback().lastText(), kWrongText);
    for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
        QCOMPARE(driver.text(name), QString());
    QCOMPARE(window->run().presentedCount(), 0);
}

// The learner may click into the history box; the next sentence still goes at its end.
void TestUnit5Window::historyGoesOnAtItsEndWhereverTheCaret() {
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.answerWith(itemOnShow(*window).answer.toString());
    const QString first = driver.history();
    QVERIFY(!first.isEmpty());
    auto* history = driver.find<QPlainTextEdit>("Text5");
    QTest::mouseClick(history->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(history->textCursor().position(), 0);
    driver.answerWith(itemOnShow(*window).answer.toString());
    QVERIFY2(driver.history().startsWith(first), qPrintable(driver.history()));
    QVERIFY(driver.history().size() > first.size());
}

// The caret after the newest sentence shows the end; the learner who tabs to the box to read it
// (a screen reader reads all from the caret on) reads it from its beginning.
void TestUnit5Window::historyIsReadFromItsBeginningWhenTabbedTo() {
    accessibility::install();
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.answerWith(itemOnShow(*window).answer.toString());
    driver.answerWith(itemOnShow(*window).answer.toString());
    auto* history = driver.find<QPlainTextEdit>("Text5");
    QCOMPARE(history->textCursor().position(), driver.history().size());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // from the answer box
    QCOMPARE(QApplication::focusWidget(), history);
    QAccessibleTextInterface* reader =
        QAccessible::queryAccessibleInterface(history)->textInterface();
    QTRY_COMPARE(reader->text(reader->cursorPosition(), reader->characterCount()),
                 driver.history());
    // The next right answer goes at the end again, and the box shows it.
    QTest::keyClick(history, Qt::Key_Tab, Qt::ShiftModifier);
    driver.answerWith(itemOnShow(*window).answer.toString());
    QCOMPARE(history->textCursor().position(), driver.history().size());
}

// An action that throws half-way has changed controls the run does not know of; the window
// is drawn back from the run, and the failure is reported.
void TestUnit5Window::aFailedActionLeavesTheWindowAsTheRunHasIt() {
    std::vector<ActionFailure> failures;
    setFailureHandler([&](const ActionFailure& failure) { failures.push_back(failure); });
    const auto restore = qScopeGuard([] { setFailureHandler(nullptr); });
    auto window = openFor("Command6", u"5/4/a:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    const QString beginning = driver.text("Label6");
    const QString sentence = driver.text("Label9");
    guarded(window.get(), u"Command7"_s, [&] {
        driver.button("Command6")->setEnabled(true);
        driver.button("Command7")->setEnabled(false);
        driver.button("Command1")->setEnabled(true);
        driver.button("Command2")->setEnabled(false);
        driver.find<QLabel>("Label6")->clear();
        driver.find<QLabel>("Label9")->clear();
        throw std::logic_error("half-way");
    });
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().window, u"zol_prn1"_s);
    QCOMPARE(failures.front().action, u"Command7"_s);
    QCOMPARE(failures.front().reason, u"half-way"_s);
    QVERIFY(!driver.button("Command6")->isEnabled());
    QVERIFY(driver.button("Command7")->isEnabled());
    QVERIFY(!driver.button("Command1")->isEnabled());
    QVERIFY(driver.button("Command2")->isEnabled());
    QCOMPARE(driver.text("Label6"), beginning);
    QCOMPARE(driver.text("Label9"), sentence);
    // The run goes on as before.
    driver.answerWith(itemOnShow(*window).answer.toString());
    QCOMPARE(window->run().presentedCount(), 2);
}

void TestUnit5Window::setSwitchInMidRun() {
    auto window = openFor("Command5", u"5/3:"_s, u"Termine la oración según el modelo:"_s);
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.answerWith((itemOnShow(*window).answer).toString());
    driver.type(u"algo"_s);
    QVERIFY(!driver.history().isEmpty());

    driver.click("Command8");
    QCOMPARE(driver.text("Label1"), u"5/4/c."_s);
    QCOMPARE(driver.text("Label2"), u"Termine la oración según el modelo:"_s);
    for (const char* name : {"Label6", "Label7", "Label8", "Label9"})
        QCOMPARE(driver.text(name), QString());
    QCOMPARE(driver.answer(), QString());
    QCOMPARE(driver.history(), QString());
    QVERIFY(driver.button("Command1")->isEnabled());
    for (const SetButtonSpec& button : Unit5Window::profile().setButtons) {
        QVERIFY2(driver.button(button.name)->isEnabled() !=
                     (std::string_view(button.name) == "Command8"),
                 button.name);
    }
    QVERIFY(driver.button("Command2")->isDefault()); // stays: a check now meets empty labels
    QCOMPARE(window->run().presentedCount(), 0);

    driver.click("Command1");
    std::set<int> seen;
    for (int answered = 0; answered < 14; ++answered) {
        QVERIFY(seen.insert(window->run().currentIndex()).second);
        driver.answerWith((itemOnShow(*window).answer).toString().toLower());
    }
    QCOMPARE(*seen.begin(), 28);
    QCOMPARE(*seen.rbegin(), 41);
    QCOMPARE(feedback().lastText(), kEndText);
}

void TestUnit5Window::hints() {
    auto window = openFor("Command10", u"5/7/b:"_s, u"x"_s);
    WindowDriver driver(window.get());
    driver.hover("Label1");
    QCOMPARE(driver.text("Label3"),
             u"Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos "
             "pronombres (me lo, te las; se la, etc.)"_s);
    driver.hover("Label6"); // no hint of its own: the status line stays
    QVERIFY(driver.text("Label3").startsWith(u"Unidad 5, ejercicio 7/b"_s));
    driver.hover("Label9");
    QCOMPARE(driver.text("Label3"), u"La oración base."_s);
    driver.hover("Command11");
    QCOMPARE(driver.text("Label3"),
             u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos "
             "pronombres"_s);
    driver.hover("Command1");
    QCOMPARE(driver.text("Label3"), u"Para comenzar/recomenzar el ejercicio, pulse aquí."_s);
    driver.hoverSurface({3, 300}); // left of every control
    QCOMPARE(driver.text("Label3"), QString());
}

void TestUnit5Window::realMessageBoxIsModalAndCloses() {
    useRealMessageBoxes();
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    QString seenTitle;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seenTitle = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
    WindowDriver(window.get()).click("Command4");
    QCOMPARE(seenTitle, u"Ayuda"_s);
}

void TestUnit5Window::enterOnAFocusedButtonPressesIt() {
    auto window = openFor("Command5", u"5/3:"_s, u"x"_s);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command1");
    driver.button("Command4")->setFocus();
    QTest::keyClick(driver.button("Command4"), Qt::Key_Return);
    QCOMPARE(testing::messageTitles(feedback()), QStringList{u"Ayuda"_s});
    driver.type(u"x"_s);
    driver.button("Command2")->setFocus();
    QTest::keyClick(driver.button("Command2"), Qt::Key_Return);
    QCOMPARE(testing::messageTitles(feedback()), QStringList({u"Ayuda"_s, kFillInWrongTitle}));
}

// The real box: a late click on "&Salir" (a screen reader's press), then "&Ayuda" at once. The
// leave arrives while the help box is open and is dropped; the window, deleted on close, is
// still there.
void TestUnit5Window::realBoxHoldsOffADelayedLeave() {
    useRealMessageBoxes();
    auto* window = new Unit5Window;
    QPointer<Unit5Window> alive = window;
    window->open();
    QVERIFY(QTest::qWaitForWindowActive(window));
    int leaves = 0;
    connect(window, &ItemSetWindow::leaveRequested, this, [&] { ++leaves; });
    QStringList seen;
    int boxesOpenAtOnce = 0;
    QTimer::singleShot(testing::kDelayedClickMs, this, [&] {
        const auto boxes = QApplication::topLevelWidgets();
        boxesOpenAtOnce = int(std::count_if(boxes.begin(), boxes.end(), [](QWidget* w) {
            return qobject_cast<QMessageBox*>(w) && w->isVisible();
        }));
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.append(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        }
    });
    const WindowDriver driver(window);
    driver.button("Command3")->animateClick();
    driver.click("Command4");
    QCOMPARE(seen, QStringList{u"Ayuda"_s});
    QCOMPARE(boxesOpenAtOnce, 1);
    QTest::qWait(testing::kDelayedClickMs);
    QVERIFY(alive);
    QCOMPARE(leaves, 0);
    QVERIFY(window->isVisible());
    delete window;
}

QTEST_MAIN(TestUnit5Window)
#include "tst_unit5window.moc"
