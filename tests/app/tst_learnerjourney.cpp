// SPDX-License-Identifier: MIT
// The whole program from the outside: start, choose every exercise of the selection window,
// work each run to its end-of-run message typing on an English keyboard, leave, and end;
// once with the mouse for the buttons, once with the keyboard alone.
// Controls are found by their names only; the answers are the book's, looked up from what
// the window shows.
#include "app/exercisetable.h"
#include "app/shell.h"
#include "core/choices.h"
#include "core/sentencebuilder.h"
#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"
#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "shellsupport.h"
#include "support/englishkeys.h"
#include "support/interleaving.h"
#include "support/recordingfeedback.h"
#include "support/rightanswer.h"
#include "support/windowdriver.h"
#include "transform/transformwindow.h"
#include "ui/picturebox.h"

#include <QKeySequence>
#include <QTest>

#include <set>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::openWindows;
using testing::RecordingFeedback;
using testing::WindowDriver;
using testing::englishKeys;

namespace {

const QString kEndOfRun =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\"."_s;
const QString kBuilderEndOfRun =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\"."_s;

template <typename Row> int rowIndex(std::span<const Row> rows, const Row& row) {
    return static_cast<int>(&row - rows.data());
}

// The item on show, found from what the window's labels and pictures show; -1: none.
int itemOnShow(const WindowDriver& window, ExerciseWindowKind kind) {
    switch (kind) {
    case ExerciseWindowKind::Unit5:
        for (const unit5::Item& item : unit5::items()) {
            if (window.text("Label9") == item.baseSentence.toString() &&
                window.text("Label6") == item.beginning.toString() + u' ')
                return rowIndex(unit5::items(), item);
        }
        break;
    case ExerciseWindowKind::Unit10: {
        const int figure = window.find<PictureBox>("Image1")->pictureId();
        for (const unit10::Item& item : unit10::items()) {
            if (window.text("Label6") == item.beginning.toString() + u' ' &&
                window.text("Label7") == u' ' + item.ending.toString() &&
                figure == item.figure.pictureId)
                return rowIndex(unit10::items(), item);
        }
        break;
    }
    case ExerciseWindowKind::Transform:
        for (const transform::Item& item : transform::items()) {
            if (window.text("Label9") == item.baseSentence.toString() &&
                window.text("Label8") == item.hint.toString())
                return rowIndex(transform::items(), item);
        }
        break;
    case ExerciseWindowKind::Builder: break;
    }
    return -1;
}

// The size of the set the selection window chose.
int setSize(ExerciseWindowKind kind, QStringView code) {
    const auto sizeIn = [&](const ItemSetWindowProfile& profile) {
        const SetButtonSpec* button = profile.buttonOf(code);
        return button ? button->set->count() : 0;
    };
    if (kind == ExerciseWindowKind::Unit5)
        return sizeIn(Unit5Window::profile());
    if (kind == ExerciseWindowKind::Unit10)
        return sizeIn(Unit10Window::profile());
    return sizeIn(TransformWindow::profile());
}

} // namespace

class TestLearnerJourney : public QObject {
    Q_OBJECT
private slots:
    void everyExerciseFromStartToEnd_data();
    void everyExerciseFromStartToEnd();

private:
    void workItemSet(QWidget* window, const ExerciseChoice& choice, RecordingFeedback& feedback);
    void workSentenceBuilder(QWidget* window, RecordingFeedback& feedback);
    // A button by a click, or by the keyboard: its access key where no other button of the
    // window shares it (a shared one only moves the focus), otherwise the focus cycle and Return.
    void press(QWidget* window, const char* button, char accessKey = 0);
    // What the learner types goes to the answer box, which has the focus already.
    void typeAnswer(const WindowDriver& driver, const QString& keys);

    bool m_keyboard = false;
};

void TestLearnerJourney::press(QWidget* window, const char* button, char accessKey) {
    QPushButton* target = WindowDriver(window).button(button);
    if (!m_keyboard) {
        QTest::mouseClick(target, Qt::LeftButton);
        return;
    }
    QVERIFY2(QTest::qWaitForWindowActive(window), button);
    const QKeySequence key = QKeySequence::mnemonic(target->text());
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    const auto sharing =
        std::count_if(buttons.cbegin(), buttons.cend(), [&](const QAbstractButton* other) {
            return other->isVisible() && QKeySequence::mnemonic(other->text()) == key;
        });
    if (accessKey && sharing == 1) {
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, accessKey,
                        Qt::AltModifier);
        // An access key clicks a moment later, as the button goes down and up.
        QTest::qWait(testing::kDelayedClickMs);
        return;
    }
    for (int i = 0; i < 40 && window->focusWidget() != target; ++i)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Return);
}

void TestLearnerJourney::typeAnswer(const WindowDriver& driver, const QString& keys) {
    if (!m_keyboard) {
        driver.type(keys);
        driver.enter();
        return;
    }
    auto* box = driver.find<AnswerBox>("Text2");
    QCOMPARE(QApplication::focusWidget(), box);
    testing::typeKeys(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

void TestLearnerJourney::workItemSet(QWidget* window, const ExerciseChoice& choice,
                                     RecordingFeedback& feedback) {
    const WindowDriver driver(window);
    const int expected = setSize(choice.window, choice.set);
    QVERIFY(expected > 0);
    press(window, "Command1", 'c');
    std::set<int> presented;
    while (feedback.lastText() != kEndOfRun) {
        const int index = itemOnShow(driver, choice.window);
        QVERIFY2(index >= 0, qPrintable(driver.text("Label9")));
        QVERIFY2(presented.insert(index).second, "an item came twice in one run");
        QVERIFY(int(presented.size()) <= expected);
        // Every other transformation answer in its second form, where the item has one.
        typeAnswer(driver, englishKeys(testing::rightAnswer(exerciseWindowName(choice.window),
                                                            index, presented.size() % 2 != 0)));
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(int(presented.size()), expected);
    for (const RecordingFeedback::Message& message : feedback.messages())
        QVERIFY2(message.text != u"No es correcto. Vuelva a probarlo."_s, choice.button);
    QVERIFY(driver.button("Command1")->isEnabled());
    press(window, "Command3", 's');
}

void TestLearnerJourney::workSentenceBuilder(QWidget* window, RecordingFeedback& feedback) {
    const WindowDriver driver(window);
    press(window, "Command6", 'c');
    std::set<int> pictures;
    while (feedback.lastText() != kBuilderEndOfRun) {
        const int picture = driver.find<PictureBox>("Image1")->pictureId();
        QVERIFY(picture >= 2 && picture <= 9);
        QVERIFY2(pictures.insert(picture).second, "a picture came twice in one run");
        // The window opens with a statement about the picture's own people (3/33, 3/33).
        const auto sentence = builder::prepareSentence({.sentenceIndex = picture - 2});
        QVERIFY(sentence && !sentence->refused);
        typeAnswer(driver, englishKeys(sentence->expectedMain));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(int(pictures.size()) <= 8);
    }
    QCOMPARE(int(pictures.size()), 8);
    press(window, "Command9", 's');
}

void TestLearnerJourney::everyExerciseFromStartToEnd_data() {
    QTest::addColumn<bool>("keyboard");
    QTest::addRow("mouse") << false;
    QTest::addRow("keyboard alone") << true;
}

void TestLearnerJourney::everyExerciseFromStartToEnd() {
    QFETCH(bool, keyboard);
    m_keyboard = keyboard;
    RecordingFeedback feedback;
    testing::ShellUnderTest shell;
    QVERIFY(shell.startToSelection());
    QVERIFY(openWindows(u"sobre"_s).isEmpty());
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);

    for (const ExerciseChoice& choice : exerciseChoices()) {
        feedback.clear();
        const QList<QWidget*> selection = openWindows(u"alap"_s);
        QCOMPARE(selection.size(), 1);
        // The selection buttons share access keys; the focus cycle and Return reach each one.
        press(selection.front(), choice.button);
        if (QTest::currentTestFailed())
            return;
        QWidget* opened = testing::openedBy(choice);
        QVERIFY2(opened, choice.button);

        if (choice.window == ExerciseWindowKind::Builder)
            workSentenceBuilder(opened, feedback);
        else
            workItemSet(opened, choice, feedback);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitFor([] { return openWindows(u"alap"_s).size() == 1; }), choice.button);
    }

    press(openWindows(u"alap"_s).front(), "Command1"); // "&Cerrar" shares its key with "5/4/&c"
    QCOMPARE(shell.quitCodes, QList<int>{0});
}

QTEST_MAIN(TestLearnerJourney)
#include "tst_learnerjourney.moc"
