// SPDX-License-Identifier: MIT
#include "ui/guarded.h"

#include "support/windowtest.h"
#include "ui/accessibility.h"
#include "ui/option3d.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;

class TestGuarded : public testing::WindowTest {
    Q_OBJECT
private slots:

    void actionsRunOnlyWhileNoBoxIsOpen();
    void aFailureIsReportedAndTheWindowDrawnFromItsState_data();
    void aFailureIsReportedAndTheWindowDrawnFromItsState();
    void theProgramsOwnHandlerLogsAndStopsADebugBuild();
    void aDroppedClickLeavesTheControlAsTheStateHasIt_data();
    void aDroppedClickLeavesTheControlAsTheStateHasIt();
    void windowOutlivesTheOpenBox();
    void theWindowTakesTheKeyboardBackAfterARealBox();
    void aRealBoxIsReadAsSpoken();
};

namespace {

// A window whose one option is drawn from a flag of its own, as a window draws its controls
// from its run; its failures are recorded instead of stopping the test.
struct StatefulWindow {
    QWidget window;
    Option3D* option = new Option3D(&window);
    bool selected = false; // the state
    int drawn = 0;
    std::vector<ActionFailure> failures;

    StatefulWindow() {
        window.setObjectName(u"ventana"_s);
        option->setObjectName(u"Option1"_s);
        guardWindow(&window, [this] {
            ++drawn;
            option->setChecked(selected);
        });
        setFailureHandler([this](const ActionFailure& failure) { failures.push_back(failure); });
        window.show();
    }
    ~StatefulWindow() { setFailureHandler(nullptr); }
};

// Run as its own process, the test program fails one action of a window with the program's own
// failure handler in place, and says so if it carries on afterwards.
constexpr char kFailOneAction[] = "--fail-one-action";
constexpr char kCarriedOn[] = "carried on after the failure";

int failOneAction(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(u"ventana"_s);
    guarded(&window, u"Command1"_s, [] { throw std::runtime_error("broken"); });
    qInfo("%s", kCarriedOn);
    return 0;
}

} // namespace

void TestGuarded::actionsRunOnlyWhileNoBoxIsOpen() {
    int runs = 0;
    const auto action = [&] { guarded(nullptr, u"action"_s, [&] { ++runs; }); };
    action();
    QCOMPARE(runs, 1);

    QList<bool> openSeen;
    feedback().setOnMessage([&](const RecordingFeedback::Message& message) {
        openSeen.append(isMessageBoxOpen());
        action();
        if (message.title == u"outer")
            feedback().message(nullptr, MessageIcon::Information, u"inner"_s, {});
        action(); // the inner box has closed, the outer one is still open
    });
    feedback().message(nullptr, MessageIcon::Information, u"outer"_s, {});
    QCOMPARE(openSeen, QList<bool>({true, true}));
    QCOMPARE(runs, 1);

    QVERIFY(!isMessageBoxOpen());
    action();
    QCOMPARE(runs, 2);
}

void TestGuarded::aFailureIsReportedAndTheWindowDrawnFromItsState_data() {
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("reason");
    QTest::addRow("std::exception") << true << u"broken"_s;
    QTest::addRow("anything else") << false << u"an exception of unknown type"_s;
}

// The action had changed the control before it threw: the window is drawn back from its
// state, the failure names window, action and cause, and the next action runs as usual.
void TestGuarded::aFailureIsReportedAndTheWindowDrawnFromItsState() {
    QFETCH(bool, standardException);
    QFETCH(QString, reason);
    StatefulWindow w;
    guarded(w.option, u"Option1"_s, [&] {
        w.option->setChecked(true);
        if (standardException)
            throw std::runtime_error("broken");
        throw 42;
    });
    QCOMPARE(w.failures.size(), std::size_t(1));
    QCOMPARE(w.failures.front().window, u"ventana"_s);
    QCOMPARE(w.failures.front().action, u"Option1"_s);
    QCOMPARE(w.failures.front().reason, reason);
    QCOMPARE(w.drawn, 1);
    QVERIFY(!w.option->isChecked());

    bool after = false;
    guarded(&w.window, u"next"_s, [&] { after = true; });
    QVERIFY(after);
    QCOMPARE(w.failures.size(), std::size_t(1));
}

// Without a handler of a test, a failure is logged with window, action and cause; a debug build
// stops there, so that no failure goes by unnoticed, and a release build carries on.
void TestGuarded::theProgramsOwnHandlerLogsAndStopsADebugBuild() {
    QProcess child;
    // On Windows a program without a console logs to the debugger unless told otherwise.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kFailOneAction)});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(output.contains(u"ventana: the action Command1 failed: broken"), qPrintable(output));
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(QString::fromLatin1(kCarriedOn)), qPrintable(output));
#else
    QVERIFY2(!output.contains(QString::fromLatin1(kCarriedOn)), qPrintable(output));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
#endif
}

void TestGuarded::aDroppedClickLeavesTheControlAsTheStateHasIt_data() {
    QTest::addColumn<bool>("behindBox"); // else: hidden before a late click lands
    QTest::addRow("behind an open box") << true;
    QTest::addRow("on a hidden option") << false;
}

// An option selects itself before its click reaches the window: when the window drops the
// click, the option shows again what the window's state says.
void TestGuarded::aDroppedClickLeavesTheControlAsTheStateHasIt() {
    QFETCH(bool, behindBox);
    StatefulWindow w;
    int runs = 0;
    onClick(w.option, &w.window, [&] {
        ++runs;
        w.selected = true;
    });
    if (behindBox) {
        feedback().setOnMessage([&](const RecordingFeedback::Message&) { w.option->click(); });
        feedback().message(&w.window, MessageIcon::Information, u"box"_s, {});
    } else {
        w.option->hide();
        w.option->click();
    }
    QCOMPARE(runs, 0);
    QVERIFY(!w.option->isChecked());
    QVERIFY(w.failures.empty());

    w.option->show();
    w.option->click();
    QCOMPARE(runs, 1);
    QVERIFY(w.option->isChecked());
}

// Neither a close nor a deletion takes a window away from under an open box; its deletion
// comes once the box has been closed.
void TestGuarded::windowOutlivesTheOpenBox() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(window);
    window->show();
    QPointer<QWidget> alive = window;

    bool visibleAfterClose = false;
    bool aliveAfterDeletion = false;
    feedback().setOnMessage([&](const RecordingFeedback::Message&) {
        window->close();
        visibleAfterClose = window->isVisible();
        window->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterDeletion = !alive.isNull();
    });
    feedback().message(window, MessageIcon::Warning, u"box"_s, {});
    QVERIFY(visibleAfterClose);
    QVERIFY(aliveAfterDeletion);
    QVERIFY(alive); // still there for the rest of the action that opened the box
    QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}

// Where no window manager hands the keyboard back, the window the box spoke for takes it.
void TestGuarded::theWindowTakesTheKeyboardBackAfterARealBox() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    useRealMessageBoxes();
    bool boxTookTheKeyboard = false;
    QTimer::singleShot(0, &window, [&] {
        QWidget* box = QApplication::activeModalWidget();
        boxTookTheKeyboard =
            box && QTest::qWaitFor([&] { return QApplication::activeWindow() == box; });
        if (box)
            QTest::keyClick(box, Qt::Key_Escape);
    });
    zol::feedback().message(&window, MessageIcon::Information, u"box"_s, u"text"_s);
    QVERIFY(boxTookTheKeyboard);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// A screen reader reads a real box's text as the window handed it over, Hungarian with its own
// letters, and its icon as the picture it is; the box shows the text as it was given.
void TestGuarded::aRealBoxIsReadAsSpoken() {
    accessibility::install();
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    useRealMessageBoxes();
    QStringList shown;
    QStringList read;
    QTimer::singleShot(0, &window, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            shown << label->text();
            read << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    zol::feedback().message(&window, MessageIcon::Warning, u"box"_s, u"a = ' kezdõ"_s,
                            u"a = ' (apóstrofo) kezdõ"_s);
    QVERIFY(shown.contains(u"a = ' kezdõ"_s));
    QVERIFY2(read.contains(u"a = ' (apóstrofo) kezdő"_s), qPrintable(read.join(u" | ")));
    QVERIFY2(read.contains(u"Advertencia"_s), qPrintable(read.join(u" | ")));
}

// The test program, or with kFailOneAction the one failing action of
// theProgramsOwnHandlerLogsAndStopsADebugBuild().
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kFailOneAction) == 0)
        return failOneAction(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestGuarded test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_guarded.moc"
