// SPDX-License-Identifier: MIT
#include "app/aboutwindow.h"
#include "app/backgroundwindow.h"
#include "app/exercisetable.h"
#include "app/selectionwindow.h"
#include "app/shell.h"
#include "app/shelltexts.h"
#include "builder/builderwindow.h"
#include "shellsupport.h"
#include "support/interleaving.h"
#include "support/windowtest.h"
#include "ui/exercisewindow.h"
#include "ui/keepontop.h"
#include "ui/picturebutton.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::openWindows;
using testing::ShellUnderTest;
using testing::RecordingFeedback;
using testing::WindowDriver;

Q_DECLARE_METATYPE(const zol::ExerciseChoice*)

namespace {

bool allGone(const Shell& shell) {
    return !shell.background() && !shell.selection() && !shell.about() &&
           !shell.exerciseWindow(ExerciseWindowKind::Unit5);
}

} // namespace

class TestShell : public testing::WindowTest {
    Q_OBJECT
private slots:

    void startUpShowsAboutThenSelection();
    void closingTheStartUpWindowEarlyStillReachesSelection();
    void selectionButtons_data();
    void selectionButtons();
    void twoAccessKeysInOneTurnOpenOneExercise();
    void leavingAnExerciseBringsBackAFreshSelection();
    void closingAnExerciseThroughItsFrameLeavesToo();
    void aboutFromTheMenu();
    void endingClosesEverything_data();
    void endingClosesEverything();
    void endingLeavesTheEventLoopWithZero();
};

void TestShell::startUpShowsAboutThenSelection() {
    ShellUnderTest t;
    t.shell.start();
    t.shell.prepareSelection(); // as the program does during the pause
    // Start-up mode: the About window alone, busy, without "&Vale".
    QCOMPARE(openWindows(u"sobre"_s).size(), 1);
    QVERIFY(openWindows(u"alap"_s).isEmpty());
    const auto builtSelectionWindows = [] {
        QList<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == u"alap")
                found.append(window);
        }
        return found;
    };
    const QList<QWidget*> prepared = builtSelectionWindows();
    QCOMPARE(prepared.size(), 1); // built, not shown
    QVERIFY(openWindows(u"hatter"_s).isEmpty());
    AboutWindow* about = t.shell.about();
    QVERIFY(about->findChild<QWidget*>(u"Command1"_s)->isHidden());
    QCOMPARE(about->cursor().shape(), Qt::WaitCursor);
    QVERIFY(isKeptOnTop(about));
    auto* startupTimer = about->findChild<QTimer*>(u"Timer1"_s);
    QVERIFY(startupTimer->isActive());
    QCOMPARE(startupTimer->interval(), 20);
    QCOMPARE(about->findChild<QTimer*>(u"Timer2"_s)->interval(), 700);

    QVERIFY(QTest::qWaitFor([&] { return !t.shell.about(); }, 2000));
    QCOMPARE(openWindows(u"alap"_s), prepared); // the prepared window is the one shown
    QCOMPARE(builtSelectionWindows(), prepared);
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);
    QVERIFY(openWindows(u"sobre"_s).isEmpty());
    QVERIFY(t.shell.startupDone());
    QVERIFY(isKeptOnTop(t.shell.selection()));
    QVERIFY(t.shell.background()->isMaximized());
    QCOMPARE(t.shell.background()->windowTitle(), u"Z O L"_s);
    QVERIFY(t.quitCodes.isEmpty());
}

void TestShell::closingTheStartUpWindowEarlyStillReachesSelection() {
    ShellUnderTest t;
    t.shell.start();
    t.shell.about()->close(); // through the window frame, before the start-up tick
    QVERIFY(QTest::qWaitFor([&] { return !t.shell.about(); }, 2000));
    QCOMPARE(openWindows(u"alap"_s).size(), 1);
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);
    QVERIFY(t.shell.startupDone());
}

void TestShell::selectionButtons_data() {
    QTest::addColumn<const ExerciseChoice*>("choice");
    for (const ExerciseChoice& choice : exerciseChoices())
        QTest::addRow("%s", choice.caption) << &choice;
}

void TestShell::selectionButtons() {
    QFETCH(const ExerciseChoice*, choice);
    ShellUnderTest t;
    t.shell.showSelection();
    QPointer<SelectionWindow> alap = t.shell.selection();
    WindowDriver selection(alap);
    auto* button = selection.find<PictureButton>(choice->button);
    QCOMPARE(button->text(), QString::fromUtf8(choice->caption));
    selection.hover(choice->button);
    QCOMPARE(selection.text("Label3"), choice->hint.toString());

    // The labels of a window as it starts, to see that "5/&9 +" leaves them alone.
    QString label1Before, label2Before;
    if (choice->window == ExerciseWindowKind::Builder) {
        BuilderWindow fresh;
        if (auto* l = fresh.findChild<QLabel*>(u"Label1"_s))
            label1Before = l->text();
        if (auto* l = fresh.findChild<QLabel*>(u"Label2"_s))
            label2Before = l->text();
    }

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return alap.isNull(); }, 2000));
    QVERIFY(openWindows(u"alap"_s).isEmpty());
    const QString name = QString::fromUtf8(exerciseWindowName(choice->window));
    QCOMPARE(openWindows(name).size(), 1);
    ExerciseWindow* window = t.shell.exerciseWindow(choice->window);
    QCOMPARE(window->objectName(), name);
    QVERIFY(isKeptOnTop(window));
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);

    // zol_prn1 is laid out in full; of the other windows whatever controls they have so far.
    const bool complete = choice->window == ExerciseWindowKind::Unit5;
    const auto checkButton = [&](const char* buttonName, bool enabled) {
        auto* target = window->findChild<QPushButton*>(QString::fromUtf8(buttonName));
        if (!target && !complete)
            return;
        QVERIFY2(target, buttonName);
        QCOMPARE(target->isEnabled(), enabled);
    };
    checkButton(choice->disable, false);
    checkButton("Command1", true); // "&Comenzar"; in the sentence builder "Solució&n"
    const auto checkLabel = [&](const char* labelName, const QString& expected) {
        auto* target = window->findChild<QLabel*>(QString::fromUtf8(labelName));
        if (!target && !complete)
            return;
        QVERIFY2(target, labelName);
        QCOMPARE(target->text(), expected);
    };
    if (!choice->exerciseLabel.isNull()) {
        checkLabel("Label1", choice->exerciseLabel.toString());
        checkLabel("Label2", choice->instruction.toString());
    } else {
        checkLabel("Label1", label1Before);
        checkLabel("Label2", label2Before);
    }
}

// "5/&3" and "&5/8" in one turn: both clicks arrive, but the selection window is let go with
// the first, so only zol_prn1 opens.
void TestShell::twoAccessKeysInOneTurnOpenOneExercise() {
    ShellUnderTest t;
    t.shell.showSelection();
    QPointer<SelectionWindow> alap = t.shell.selection();
    QVERIFY(QTest::qWaitForWindowActive(alap));
    testing::playAtOnce(alap, {u"alt+3"_s, u"alt+5"_s});
    QVERIFY(QTest::qWaitFor([&] { return alap.isNull(); }, 2000));
    QCOMPARE(openWindows(u"zol_prn1"_s).size(), 1);
    QVERIFY(!t.shell.exerciseWindow(ExerciseWindowKind::Transform));
    QVERIFY(openWindows(u"alap"_s).isEmpty());
}

void TestShell::leavingAnExerciseBringsBackAFreshSelection() {
    ShellUnderTest t;
    t.shell.showSelection();
    QPointer<SelectionWindow> first = t.shell.selection();
    WindowDriver(first).hover("AniButton9");
    QVERIFY(!WindowDriver(first).text("Label3").isEmpty());
    QTest::mouseClick(WindowDriver(first).find("AniButton9"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    QPointer<ExerciseWindow> exercise = t.shell.exerciseWindow(ExerciseWindowKind::Unit5);
    BackgroundWindow* background = t.shell.background();

    WindowDriver(exercise).click("Command3"); // "&Salir"
    QVERIFY(QTest::qWaitFor([&] { return exercise.isNull(); }, 2000));
    QCOMPARE(openWindows(u"alap"_s).size(), 1);
    SelectionWindow* again = t.shell.selection();
    QCOMPARE(WindowDriver(again).text("Label3"), QString());
    QVERIFY(isKeptOnTop(again));
    QVERIFY(openWindows(u"zol_prn1"_s).isEmpty());
    QCOMPARE(t.shell.background(), background); // the background stays as it was
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);

    // The exercise window, too, starts again from its layout.
    QTest::mouseClick(WindowDriver(again).find("AniButton1"), Qt::LeftButton);
    ExerciseWindow* second = t.shell.exerciseWindow(ExerciseWindowKind::Unit5);
    QVERIFY(second->findChild<QPushButton*>(u"Command5"_s)->isEnabled());
    QVERIFY(!second->findChild<QPushButton*>(u"Command6"_s)->isEnabled());
    QVERIFY(t.quitCodes.isEmpty());
}

void TestShell::closingAnExerciseThroughItsFrameLeavesToo() {
    ShellUnderTest t;
    t.shell.showSelection();
    QTest::mouseClick(WindowDriver(t.shell.selection()).find("AniButton15"), Qt::LeftButton);
    QPointer<ExerciseWindow> exercise = t.shell.exerciseWindow(ExerciseWindowKind::Transform);
    QVERIFY(exercise);
    exercise->close();
    QVERIFY(QTest::qWaitFor([&] { return exercise.isNull(); }, 2000));
    QCOMPARE(openWindows(u"alap"_s).size(), 1);
    QVERIFY(t.quitCodes.isEmpty());
}

void TestShell::aboutFromTheMenu() {
    ShellUnderTest t;
    t.shell.showSelection();
    SelectionWindow* alap = t.shell.selection();
    auto* acerca = alap->findChild<QAction*>(u"acerca"_s);
    acerca->trigger();
    QPointer<AboutWindow> about = t.shell.about();
    QVERIFY(about && about->isVisible());
    auto* vale = about->findChild<QPushButton*>(u"Command1"_s);
    QVERIFY(vale->isVisible() && vale->isEnabled());
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!about->findChild<QTimer*>(u"Timer1"_s)->isActive());

    // It stays, and never opens a second selection window.
    QTest::qWait(100);
    QVERIFY(about);
    QCOMPARE(openWindows(u"alap"_s).size(), 1);
    QCOMPARE(t.shell.selection(), alap);

    // Asked for again while open: still one, in About mode.
    acerca->trigger();
    QCOMPARE(openWindows(u"sobre"_s).size(), 1);
    QCOMPARE(t.shell.about(), about.data());
    QVERIFY(vale->isVisible());

    QTest::mouseClick(vale, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return about.isNull(); }, 2000));
    QCOMPARE(openWindows(u"alap"_s).size(), 1);

    // Opened again: a new window, again in About mode.
    acerca->trigger();
    QVERIFY(t.shell.about()->findChild<QPushButton*>(u"Command1"_s)->isVisible());
}

void TestShell::endingClosesEverything_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("withExercise");
    QTest::addRow("Cerrar, About window open") << u"Cerrar"_s << false;
    QTest::addRow("selection window's frame") << u"alap frame"_s << false;
    QTest::addRow("background's frame, exercise open") << u"hatter frame"_s << true;
}

void TestShell::endingClosesEverything() {
    QFETCH(QString, how);
    QFETCH(bool, withExercise);
    ShellUnderTest t;
    t.shell.showSelection();
    t.shell.selection()->findChild<QAction*>(u"acerca"_s)->trigger();
    QVERIFY(t.shell.about());
    if (withExercise) {
        QTest::mouseClick(WindowDriver(t.shell.selection()).find("AniButton9"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !t.shell.selection(); }, 2000));
    }

    if (how == u"Cerrar")
        WindowDriver(t.shell.selection()).click("Command1");
    else if (how == u"alap frame")
        t.shell.selection()->close();
    else
        t.shell.background()->close();

    QCOMPARE(t.quitCodes, QList<int>{0});
    QVERIFY(QTest::qWaitFor([&] { return allGone(t.shell); }, 2000));
    // The exercise window went without its "&Salir" steps: no selection window came back.
    for (const char* name : {"alap", "hatter", "sobre", "zol_prn1"})
        QVERIFY2(openWindows(QString::fromUtf8(name)).isEmpty(), name);
    QCOMPARE(t.quitCodes, QList<int>{0});
}

void TestShell::endingLeavesTheEventLoopWithZero() {
    // The real ending, from the start of the program: the event loop returns 0.
    Shell shell;
    QTimer guard; // never hang the suite
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (SelectionWindow* alap = shell.selection(); alap && !shell.about()) {
            poll.stop();
            WindowDriver(alap).click("Command1");
        }
    });
    poll.start(10);
    shell.start();
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(openWindows(u"alap"_s).isEmpty());
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
