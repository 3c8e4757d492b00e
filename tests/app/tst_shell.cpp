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
#include "ui/guarded.h"
#include "ui/itemsetwindow.h"
#include "ui/keepontop.h"
#include "ui/picturebutton.h"

#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::openWindows;
using testing::ShellUnderTest;
using testing::RecordingFeedback;
using testing::WindowDriver;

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
    void aSetTheWindowDoesNotHaveIsReported_data();
    void aSetTheWindowDoesNotHaveIsReported();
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
    t.shell.prepareSelection(); // what start() queues for the pause, done now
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
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("set"); // selected, its button disabled, as the window opens
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<bool>("labelsAsTheyStart");
    QByteArrayList listed;
    const auto row = [&listed](const char* button, const char* caption, const QString& hint,
                               const char* window, const QString& set, const QString& label1,
                               const QString& label2, bool labelsAsTheyStart = false) {
        listed.append(button);
        QTest::addRow("%s", caption)
            << QByteArray(button) << QString::fromUtf8(caption) << hint << QString::fromUtf8(window)
            << set << label1 << label2 << labelsAsTheyStart;
    };
    // clang-format off
    row("AniButton9", "5/&3", u"Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)"_s, "zol_prn1", u"5/3."_s, u"5/3:"_s,
        u"Termine la oración según el modelo:"_s);
    row("AniButton1", "5/&4/a", u"Unidad 5, ejercicio 4/a: Pronombres personales átonos, complemento directo y complemento indirecto, 3ra persona (lo/la, los/las; le/les)"_s, "zol_prn1", u"5/4/a."_s, u"5/4/a:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton3", "5/4/&b", u"Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"_s, "zol_prn1", u"5/4/b."_s, u"5/4/b:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton10", "5/4/&c", u"Unidad 5, ejercicio 4/c: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"_s, "zol_prn1", u"5/4/c."_s, u"5/4/c:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton11", "5/7/&a", u"Unidad 5, ejercicio 7/a: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"_s, "zol_prn1", u"5/7/a."_s, u"5/7/a:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton4", "5/&7/b", u"Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"_s, "zol_prn1", u"5/7/b."_s, u"5/7/b:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton5", "3&+4+7", u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres"_s, "zol_prn1", u"3+4+7."_s, u"3+4+7:"_s,
        u"Conteste o termine la oración, según el caso:"_s);
    row("AniButton15", "&5/8", u"Unidad 5, ejercicio 8: Pronombres personales átonos, uso redundante (El libro lo leo.)"_s, "zol_prn2", u"5/8."_s, u"5/8:"_s,
        u"Transforme la oración según el modelo:"_s);
    // The sentence builder writes no exercise label: Label1 and Label2 stay as they start.
    row("AniButton12", "5/&9 +", u"Unidad 5, ejercicio 9: Pronombres personales átonos, combinación de dos pronombres (me lo, te las; se la, etc.)"_s, "zol_prn3", u"5/9 +"_s, {}, {}, true);
    row("AniButton14", "9/&11", u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"_s, "zol_prn2", u"9/11."_s, u"9/11:"_s,
        u"Transforme la oración según el modelo:"_s);
    row("AniPushButton1", "&10/5", u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s, "zol_prn4", u"10/5."_s, u"10/5."_s,
        u"Complete con la preposición  y el pronombre personal adecuado:"_s);
    row("AniPushButton2", "10/&6", u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s, "zol_prn4", u"10/6."_s, u"10/6."_s,
        u"Complete con la preposición  y el pronombre personal adecuado:"_s);
    row("AniButton13", "&10/7", u"Unidad 10, ejercicio 7: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s, "zol_prn2", u"10/7."_s, u"10/7:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton16", "10/&8", u"Unidad 10, ejercicio 8: Pronombres personales tónicos, complemento directo y complemento indirecto (a mí [me], a ti [te], etc.)"_s, "zol_prn2", u"10/8."_s, u"10/8:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton6", "1&0/10", u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ...  a mí mismo, de mí mismo, etc.)"_s, "zol_prn2", u"10/10."_s, u"10/10:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton2", "10&/11", u"Unidad 10, ejercicio 11: Pronombres personales tónicos, uso con infinitivo y gerundio (Te lo quiero dar a ti./Quiero dártelo a ti.)"_s, "zol_prn2", u"10/11."_s, u"10/11:"_s,
        u"Conteste según el modelo:"_s);
    row("AniButton7", "11/12", u"Unidad 11, ejercicio 12: Pronombres personales átonos, uso con el imperativo (Dámelo./No me lo des.)"_s, "zol_prn2", u"11/12."_s, u"11/12:"_s,
        u"Conteste según el modelo:"_s);
    // clang-format on
    // A selection button without its row here is not passed over.
    for (const ExerciseChoice& choice : exerciseChoices())
        QVERIFY2(
            listed.count(choice.button) == 1,
            qPrintable(u"one row for the selection button "_s + QString::fromUtf8(choice.button)));
    QCOMPARE(listed.size(), qsizetype(exerciseChoices().size()));
}

void TestShell::selectionButtons() {
    QFETCH(QByteArray, button);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, window);
    QFETCH(QString, set);
    QFETCH(QString, label1);
    QFETCH(QString, label2);
    QFETCH(bool, labelsAsTheyStart);
    ShellUnderTest t;
    t.shell.showSelection();
    QPointer<SelectionWindow> alap = t.shell.selection();
    WindowDriver selection(alap);
    auto* target = selection.find<PictureButton>(button.constData());
    QCOMPARE(target->text(), caption);
    selection.hover(button.constData());
    QCOMPARE(selection.text("Label3"), hint);

    // The labels of a window as it starts, to see that "5/&9 +" leaves them alone.
    if (labelsAsTheyStart) {
        BuilderWindow fresh;
        label1 = WindowDriver(&fresh).text("Label1");
        label2 = WindowDriver(&fresh).text("Label2");
    }

    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return alap.isNull(); }, 2000));
    QVERIFY(openWindows(u"alap"_s).isEmpty());
    const QList<QWidget*> opened = openWindows(window);
    QCOMPARE(opened.size(), 1);
    auto* exercise = qobject_cast<ExerciseWindow*>(opened.front());
    QVERIFY(exercise);
    QCOMPARE(exercise->objectName(), window);
    QVERIFY(isKeptOnTop(exercise));
    QCOMPARE(openWindows(u"hatter"_s).size(), 1);

    const WindowDriver driver(exercise);
    // The set by its code; its button as the window's own table has it.
    const char* setButton = "Command3"; // the sentence builder's one exercise
    if (auto* itemSetWindow = qobject_cast<ItemSetWindow*>(exercise)) {
        QVERIFY(itemSetWindow->selectedSet());
        QCOMPARE(itemSetWindow->selectedSet()->code, set);
        setButton = itemSetWindow->profile().buttonOf(set)->name;
    } else {
        QCOMPARE(set, BuilderWindow::kExerciseCode);
    }
    QVERIFY(!driver.button(setButton)->isEnabled());
    QVERIFY(
        driver.button("Command1")->isEnabled()); // "&Comenzar"; in the sentence builder "Solució&n"
    QCOMPARE(driver.text("Label1"), label1);
    QCOMPARE(driver.text("Label2"), label2);
}

void TestShell::aSetTheWindowDoesNotHaveIsReported_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code"); // a set of another window
    QTest::addRow("zol_prn1") << int(ExerciseWindowKind::Unit5) << u"10/5."_s;
    QTest::addRow("zol_prn4") << int(ExerciseWindowKind::Unit10) << u"5/3."_s;
    QTest::addRow("zol_prn2") << int(ExerciseWindowKind::Transform) << u"5/9 +"_s;
    QTest::addRow("zol_prn3") << int(ExerciseWindowKind::Builder) << u"5/8."_s;
}

// A set the window does not have leaves no set chosen, and says so: a wrong row in the
// selection window's table cannot pass unnoticed.
void TestShell::aSetTheWindowDoesNotHaveIsReported() {
    QFETCH(int, kind);
    QFETCH(QString, code);
    std::vector<ActionFailure> failures;
    setFailureHandler([&](const ActionFailure& failure) { failures.push_back(failure); });
    const auto restore = qScopeGuard([] { setFailureHandler(nullptr); });
    const std::unique_ptr<ExerciseWindow> window(createExerciseWindow(ExerciseWindowKind(kind)));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->prepareAsChosen({code, QString(), QString()});
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().window,
             QString::fromUtf8(exerciseWindowName(ExerciseWindowKind(kind))));
    QVERIFY2(failures.front().reason.contains(code), qPrintable(failures.front().reason));
    for (QPushButton* button :
         window->findChildren<QPushButton*>(QRegularExpression(u"^Command([3-9]|1[01])$"_s))) {
        if (button->objectName() != u"Command4") // "&Ayuda" waits for the run
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }
    if (auto* itemSets = qobject_cast<ItemSetWindow*>(window.get()))
        QVERIFY(!itemSets->selectedSet());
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
    QVERIFY(QTest::qWaitForWindowActive(alap)); // the keyboard is back in the selection window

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
