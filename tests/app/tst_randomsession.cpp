// SPDX-License-Identifier: MIT
// The whole program under seeded random actions: from the selection window, clicks, access keys,
// late clicks (a screen reader's press of a push button: they land 100 ms later, often while a
// message box is open), typed text, Enter, Tab, Escape, set changes, keep-on-top and frame closes
// on whatever is visible and enabled, in every window; message boxes are answered in their turn.
// After each action the program must still make sense: one message box at most, the item on show
// from the selected set, each item once per run, a history that only grows within a run, the
// sentence builder's options as its session holds them, and a window that can be left.
//
// A failure names the seed and the last actions. ZOL_RANDOM_SEED=<n> runs that seed alone;
// ZOL_RANDOM_ACTIONS=<n> gives every exercise window n actions per seed with no time limit
// (long runs by hand; past five minutes QtTest's watchdog ends them unless
// QTEST_FUNCTION_TIMEOUT gives more milliseconds); ZOL_RANDOM_TRACE=1 prints every action as it
// happens, for a crash.
#include "app/exercisetable.h"
#include "app/shell.h"
#include "builder/builderwindow.h"
#include "core/randomsource.h"
#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"
#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "shellsupport.h"
#include "support/builderoptions.h"
#include "support/englishkeys.h"
#include "support/recordingfeedback.h"
#include "support/rightanswer.h"
#include "support/windowdriver.h"
#include "transform/transformwindow.h"
#include "ui/answerbox.h"
#include "ui/feedback.h"
#include "ui/picturebox.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <array>
#include <deque>
#include <limits>
#include <map>
#include <random>
#include <set>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::openWindows;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

constexpr std::array<quint64, 3> kSeeds{20260101, 7, 42};
constexpr int kActionsPerWindow = 3000;     // per exercise window and seed
constexpr qint64 kBudgetPerWindowMs = 2000; // ... or this long, whichever comes first
constexpr int kShownActions = 60;           // of a failure
constexpr int kRealBoxPercent = 12;         // actions whose boxes are real, in their own loop

const char* const kWindowNames[] = {"alap", "zol_prn1", "zol_prn4", "zol_prn2", "zol_prn3"};

// Texts a learner might type, Spanish, Hungarian and beyond what the program's character
// set holds.
const QString kTexts[] = {
    u"x"_s,
    u"la veo"_s,
    u"  dos  espacios  "_s,
    u"@#;'`[/\\"_s,
    u"¿Qué?"_s,
    u"ő"_s,
    u"ű"_s,
    u"€"_s,
    u"😀"_s,
    u"漢字"_s,
    u"Ölelés"_s,
    u"ñ"_s,
    u" "_s,
    u"A"_s,
    u"lo esperamos"_s,
    u"Sí, se las da."_s,
    u"\u00A0"_s,
    u"e\u0301"_s,
};

QString envString(const char* name) {
    return qEnvironmentVariable(name);
}

std::optional<ExerciseWindowKind> kindOf(const QWidget* window) {
    for (int k = 0; k < kExerciseWindowKinds; ++k) {
        const auto kind = static_cast<ExerciseWindowKind>(k);
        if (window->objectName() == QString::fromUtf8(exerciseWindowName(kind)))
            return kind;
    }
    return std::nullopt;
}

// A set of an item-set window with its set button, as the window's profile pairs them.
struct SetOnShow {
    QByteArray button;
    ItemSet set;
};

std::vector<SetOnShow> setsOf(ExerciseWindowKind kind) {
    const ItemSetWindowProfile* profile = nullptr;
    switch (kind) {
    case ExerciseWindowKind::Unit5: profile = &Unit5Window::profile(); break;
    case ExerciseWindowKind::Unit10: profile = &Unit10Window::profile(); break;
    case ExerciseWindowKind::Transform: profile = &TransformWindow::profile(); break;
    case ExerciseWindowKind::Builder: break;
    }
    std::vector<SetOnShow> buttons;
    if (!profile)
        return buttons;
    for (const SetButtonSpec& button : profile->setButtons)
        buttons.push_back({button.name, *button.set});
    return buttons;
}

// The code of the set the window has selected: the builder's one exercise once its set button
// is disabled.
QString selectedCode(QWidget* window, ExerciseWindowKind kind) {
    if (kind == ExerciseWindowKind::Builder) {
        auto* setButton = window->findChild<QPushButton*>(u"Command3"_s);
        return setButton && !setButton->isEnabled() ? BuilderWindow::kExerciseCode.toString()
                                                    : QString();
    }
    const ItemSet* set = static_cast<ItemSetWindow*>(window)->selectedSet();
    return set ? set->code.toString() : QString();
}

QString labelText(QWidget* window, const char* name) {
    auto* label = window->findChild<QLabel*>(QString::fromUtf8(name));
    return label ? label->text() : QString();
}

// Whether a picture box showing pictureId can be the result of the item's step.
bool shows(int pictureId, const PictureStep& step) {
    switch (step.kind) {
    case PictureStep::Kind::Show: return pictureId == step.pictureId;
    case PictureStep::Kind::Clear: return pictureId == PictureBox::kEmpty;
    case PictureStep::Kind::Keep: break;
    }
    return true;
}

// The table rows whose texts are what the window shows as its item; empty when none is shown.
std::vector<int> itemsOnShow(QWidget* window, ExerciseWindowKind kind) {
    const QString l6 = labelText(window, "Label6"), l7 = labelText(window, "Label7"),
                  l8 = labelText(window, "Label8"), l9 = labelText(window, "Label9");
    std::vector<int> found;
    switch (kind) {
    case ExerciseWindowKind::Unit5:
        for (std::size_t i = 0; i < unit5::items().size(); ++i) {
            const unit5::Item& item = unit5::items()[i];
            if (l9 == item.baseSentence && l6 == item.beginning.toString() + u' ' &&
                l7 == u' ' + item.ending.toString() && l8 == item.personCode)
                found.push_back(int(i));
        }
        break;
    case ExerciseWindowKind::Unit10: {
        const int figure = WindowDriver(window).find<PictureBox>("Image1")->pictureId();
        for (std::size_t i = 0; i < unit10::items().size(); ++i) {
            const unit10::Item& item = unit10::items()[i];
            if (l6 == item.beginning.toString() + u' ' && l7 == u' ' + item.ending.toString() &&
                l9 == item.prepositionHint && l8 == item.personHint && shows(figure, item.figure))
                found.push_back(int(i));
        }
        break;
    }
    case ExerciseWindowKind::Transform:
        for (std::size_t i = 0; i < transform::items().size(); ++i) {
            const transform::Item& item = transform::items()[i];
            if (l9 == item.baseSentence && l8 == item.hint)
                found.push_back(int(i));
        }
        break;
    case ExerciseWindowKind::Builder: break;
    }
    return found;
}

bool nothingOnShow(QWidget* window) {
    for (const char* name : {"Label6", "Label7", "Label8", "Label9"}) {
        if (!labelText(window, name).isEmpty())
            return false;
    }
    return true;
}

// The letter of a caption's access key as Qt reads it; null without one.
QChar accessKeyOf(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (key.isEmpty())
        return {};
    return QChar(static_cast<char16_t>(key[0].key())).toLower();
}

// The access keys of the selection buttons, but not those they share with the window's commands:
// the c of "&Cerrar", which would end the program, and the a of the "&Ayuda" menu, whose menu
// would then hold the keyboard.
const QString& selectionKeys() {
    static const QString keys = [] {
        QString letters;
        for (const ExerciseChoice& choice : exerciseChoices()) {
            const QChar letter = accessKeyOf(QString::fromUtf8(choice.caption));
            if (!letter.isNull() && letter != u'a' && letter != u'c' && !letters.contains(letter))
                letters += letter;
        }
        return letters;
    }();
    return keys;
}

// A seeded source for the program's own draws, so that a seed replays the same items.
class CountingClockRandom final : public RandomSource {
public:
    explicit CountingClockRandom(quint64 seed)
        : m_random([this] { return ++m_ticks; }), m_ticks(seed) {}
    void reseedFromClock() override { m_random.reseedFromClock(); }
    double next() override { return m_random.next(); }

private:
    ClockRandom m_random;
    std::uint64_t m_ticks;
};

// What is known of one exercise window between actions.
struct WindowTrack {
    QPointer<QWidget> window;
    // A run may have ended or started since the last look: a set button or "&Comenzar"
    // changed its enabled state, or the sentence builder's "Siguient&e" was hidden or shown.
    bool boundary = false;
    std::set<int> shownInRun; // items (pictures in the sentence builder) of the run under way
    int lastShown = -1;
    QString history;
    int builderRunCount = 0;
};

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheProgramSound_data();
    void randomActionsKeepTheProgramSound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The driver.
    void session(quint64 seed);
    void act(bool insideBox);
    void actOnSelection(QWidget* window, bool insideBox);
    void actOnExercise(QWidget* window, ExerciseWindowKind kind, bool insideBox);
    void actOnAbout(QWidget* window);
    void clickButton(QWidget* window, QAbstractButton* button);
    void accessKey(QWidget* window, QChar letter);
    void lateClick(QWidget* window, QAbstractButton* button);
    void key(QWidget* window, Qt::Key key, const char* name);
    void typeInto(QWidget* window, const QString& text, bool intoAnswerBox);
    void typeRightAnswer(QWidget* window, ExerciseWindowKind kind);
    void afterAction();
    // How long until the last late click lands; 0 when none is under way.
    int delayedClickDue() const;
    void waitForDelayedClick(bool insideBox);
    bool leaveExercise(QWidget* window);
    void enter(const ExerciseChoice& choice);

    // Message boxes: recorded ones run a few actions while "open"; real ones are answered from
    // their own event loop.
    void onRecordedMessage(const RecordingFeedback::Message& message);
    void answerRealBoxes();

    // The invariants.
    void check();
    void checkItemSetWindow(QWidget* window, ExerciseWindowKind kind, WindowTrack& track);
    void checkBuilderWindow(QWidget* window, WindowTrack& track);
    void fail(const QString& why);
    void log(const QString& action);

    QWidget* mainWindow() const; // alap or the open exercise window
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_rng); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> T pickFrom(const QList<T>& list) {
        return list.at(pick(int(list.size())));
    }

    std::mt19937_64 m_rng;
    quint64 m_seed = 0;
    std::deque<QString> m_actions;
    qint64 m_actionCount = 0;
    QString m_failure;
    bool m_trace = false;
    RecordingFeedback* m_recorder = nullptr;
    bool m_realBoxes = false;
    int m_recordedOpen = 0;
    QPointer<QWidget> m_realBox;
    QElapsedTimer m_realBoxSince;
    QElapsedTimer m_sinceLateClick;
    QElapsedTimer m_traceClock;
    int m_realBoxWait = 0;
    int m_realBoxActions = 0;
    int m_boxDepth = 0;
    bool m_boxActionPending = false;
    std::map<QWidget*, WindowTrack> m_tracks;
    const QList<int>* m_quitCodes = nullptr; // the running shell's endings
};

void TestRandomSession::randomActionsKeepTheProgramSound_data() {
    QTest::addColumn<quint64>("seed");
    bool ok = false;
    const quint64 chosen = envString("ZOL_RANDOM_SEED").toULongLong(&ok);
    if (ok) {
        QTest::addRow("seed %llu", chosen) << chosen;
        return;
    }
    for (const quint64 seed : kSeeds)
        QTest::addRow("seed %llu", seed) << seed;
}

void TestRandomSession::randomActionsKeepTheProgramSound() {
    QFETCH(quint64, seed);
    session(seed);
}

void TestRandomSession::log(const QString& action) {
    ++m_actionCount;
    m_actions.push_back(action);
    if (m_actions.size() > std::size_t(kShownActions))
        m_actions.pop_front();
    if (m_trace)
        qInfo("%lld %lld ms: %s", m_actionCount, m_traceClock.elapsed(), qPrintable(action));
}

void TestRandomSession::fail(const QString& why) {
    if (m_failure.isEmpty())
        m_failure = why;
}

QWidget* TestRandomSession::mainWindow() const {
    QWidget* found = nullptr;
    int count = 0;
    for (const char* name : kWindowNames) {
        for (QWidget* window : openWindows(QString::fromUtf8(name))) {
            found = window;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

void TestRandomSession::session(quint64 seed) {
    m_seed = seed;
    m_rng.seed(seed);
    m_actions.clear();
    m_actionCount = 0;
    m_failure.clear();
    m_tracks.clear();
    m_trace = !envString("ZOL_RANDOM_TRACE").isEmpty();
    m_traceClock.start();
    bool soak = false;
    const int perWindow = envString("ZOL_RANDOM_ACTIONS").toInt(&soak);
    const int actionsPerWindow = soak ? perWindow : kActionsPerWindow;
    qInfo("seed %llu: ZOL_RANDOM_SEED=%llu reruns it", seed, seed);

    CountingClockRandom programRandom(seed);
    setDefaultRandom(&programRandom);
    const auto restoreRandom = qScopeGuard([] { setDefaultRandom(nullptr); });
    RecordingFeedback recorder;
    m_recorder = &recorder;
    const auto forgetRecorder = qScopeGuard([this] { m_recorder = nullptr; });
    recorder.setOnMessage(
        [this](const RecordingFeedback::Message& message) { onRecordedMessage(message); });
    QTimer boxAnswerer;
    boxAnswerer.setInterval(1);
    connect(&boxAnswerer, &QTimer::timeout, this, [this] { answerRealBoxes(); });
    boxAnswerer.start();

    auto shell = std::make_unique<testing::ShellUnderTest>();
    m_quitCodes = &shell->quitCodes;
    const auto forgetShell = qScopeGuard([this] { m_quitCodes = nullptr; });
    QVERIFY(shell->startToSelection());

    // Every exercise at least once, in a seeded order; then more visits while a window has
    // actions left.
    std::vector<const ExerciseChoice*> pending;
    for (const ExerciseChoice& choice : exerciseChoices())
        pending.push_back(&choice);
    std::shuffle(pending.begin(), pending.end(), m_rng);
    std::array<int, kExerciseWindowKinds> actionsLeft{};
    std::array<qint64, kExerciseWindowKinds> timeUsed{};
    std::array<int, kExerciseWindowKinds> exercises{};
    for (const ExerciseChoice& choice : exerciseChoices())
        ++exercises[std::size_t(choice.window)];
    actionsLeft.fill(actionsPerWindow);
    const auto windowDone = [&](ExerciseWindowKind kind) {
        const auto k = std::size_t(kind);
        return actionsLeft[k] <= 0 || (!soak && timeUsed[k] >= kBudgetPerWindowMs);
    };

    const auto failed = [&] {
        if (m_failure.isEmpty() && !QTest::currentTestFailed())
            return false;
        QString report = u"seed %1, after %2 actions: %3\nlast actions:\n"_s.arg(seed)
                             .arg(m_actionCount)
                             .arg(m_failure);
        for (const QString& action : m_actions)
            report += u"  "_s + action + u'\n';
        qWarning("%s", qPrintable(report));
        return true;
    };

    QElapsedTimer sessionClock;
    sessionClock.start();
    const qint64 sessionLimitMs = soak ? std::numeric_limits<qint64>::max()
                                       : kExerciseWindowKinds * kBudgetPerWindowMs * 4 + 10000;
    while (true) {
        if (sessionClock.elapsed() > sessionLimitMs) {
            fail(u"the session did not come to its end in time"_s);
            break;
        }
        QWidget* window = mainWindow();
        if (!window) {
            fail(u"not exactly one of the selection and exercise windows is open"_s);
            break;
        }
        if (window->objectName() == u"alap") {
            std::vector<const ExerciseChoice*> wanted;
            for (const ExerciseChoice* choice : pending)
                wanted.push_back(choice);
            if (wanted.empty()) {
                for (const ExerciseChoice& choice : exerciseChoices()) {
                    if (!windowDone(choice.window))
                        wanted.push_back(&choice);
                }
            }
            if (wanted.empty())
                break;
            // A few random actions on the selection window, then the exercise wanted next.
            const int wander = pick(6);
            for (int i = 0; i < wander && mainWindow() == window; ++i) {
                act(false);
                afterAction();
                if (failed())
                    QFAIL(qPrintable(u"seed %1: %2"_s.arg(seed).arg(m_failure)));
            }
            if (mainWindow() == window)
                enter(*wanted[std::size_t(pick(int(wanted.size())))]);
            if (failed())
                QFAIL(qPrintable(u"seed %1: %2"_s.arg(seed).arg(m_failure)));
            continue;
        }

        const std::optional<ExerciseWindowKind> kind = kindOf(window);
        QVERIFY(kind);
        for (auto it = pending.begin(); it != pending.end();) {
            const ExerciseChoice& choice = **it;
            it = choice.window == *kind && selectedCode(window, *kind) == choice.set
                     ? pending.erase(it)
                     : it + 1;
        }
        const auto k = std::size_t(*kind);
        const int visit = std::max(50, actionsPerWindow / exercises[k]);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < visit && mainWindow() == window && !windowDone(*kind); ++i) {
            act(false);
            afterAction();
            --actionsLeft[k];
            timeUsed[k] += clock.restart();
            if (failed())
                QFAIL(qPrintable(u"seed %1: %2"_s.arg(seed).arg(m_failure)));
        }
        if (mainWindow() == window && !leaveExercise(window))
            fail(u"the exercise window could not be left by \"&Salir\""_s);
        if (failed())
            QFAIL(qPrintable(u"seed %1: %2"_s.arg(seed).arg(m_failure)));
    }
    QVERIFY2(pending.empty(), "not every exercise was entered");
    if (failed())
        QFAIL(qPrintable(u"seed %1: %2"_s.arg(seed).arg(m_failure)));

    // The end: "&Cerrar", or the selection window's frame.
    QWidget* selection = mainWindow();
    QVERIFY(selection && selection->objectName() == u"alap");
    if (chance(50)) {
        log(u"alap: click Command1 (end)"_s);
        QTest::mouseClick(WindowDriver(selection).button("Command1"), Qt::LeftButton);
    } else {
        log(u"alap: frame close (end)"_s);
        selection->close();
    }
    QTest::qWait(150); // any late click still under way
    QCOMPARE(*m_quitCodes, QList<int>{0});
    for (const char* name : kWindowNames)
        QVERIFY2(openWindows(QString::fromUtf8(name)).isEmpty(), name);
    QVERIFY(openWindows(u"hatter"_s).isEmpty());

    qInfo("seed %llu: %lld actions in %lld ms", seed, m_actionCount, sessionClock.elapsed());
    boxAnswerer.stop();
}

void TestRandomSession::enter(const ExerciseChoice& choice) {
    QWidget* window = mainWindow();
    auto* button = WindowDriver(window).button(choice.button);
    // By a click mostly; now and then by its access key, where the key is the button's alone.
    const QChar letter = accessKeyOf(button->text());
    int sharing = 0;
    for (QAbstractButton* other : window->findChildren<QAbstractButton*>())
        sharing += other->isVisible() && accessKeyOf(other->text()) == letter;
    if (!letter.isNull() && sharing == 1 && chance(30)) {
        accessKey(window, letter);
        QTest::qWait(150);
    } else {
        clickButton(window, button);
    }
    afterAction();
}

bool TestRandomSession::leaveExercise(QWidget* window) {
    const QPointer<QWidget> leaving(window);
    const char* salir = window->objectName() == u"zol_prn3" ? "Command9" : "Command3";
    clickButton(window, WindowDriver(window).button(salir));
    afterAction();
    return QTest::qWaitFor([&] {
        const QList<QWidget*> selection = openWindows(u"alap"_s);
        return selection.size() == 1 && (!leaving || !leaving->isVisible());
    });
}

void TestRandomSession::afterAction() {
    // Not always: a late click then lands during a later action, or inside a box.
    const int roll = pick(100);
    if (roll < 60) {
        QCoreApplication::processEvents();
    } else if (roll < 62) {
        waitForDelayedClick(false);
    }
    check();
}

void TestRandomSession::act(bool insideBox) {
    // A share of the actions meets real message boxes, answered from their own event loop.
    if (!insideBox) {
        m_realBoxes = chance(kRealBoxPercent);
        setFeedback(m_realBoxes ? nullptr : static_cast<Feedback*>(m_recorder));
    }
    QWidget* window = mainWindow();
    const QList<QWidget*> about = openWindows(u"sobre"_s);
    if (!about.isEmpty() && (chance(10) || !window)) {
        actOnAbout(about.front());
    } else if (window && window->objectName() == u"alap") {
        actOnSelection(window, insideBox);
    } else if (window) {
        actOnExercise(window, *kindOf(window), insideBox);
    }
    if (!insideBox) {
        m_realBoxes = false;
        setFeedback(m_recorder);
    }
}

void TestRandomSession::clickButton(QWidget* window, QAbstractButton* button) {
    log(window->objectName() + u": click "_s + button->objectName());
    QTest::mouseClick(button, Qt::LeftButton);
}

int TestRandomSession::delayedClickDue() const {
    constexpr qint64 kAnimatedClickMs = 100;
    if (!m_sinceLateClick.isValid() || m_sinceLateClick.elapsed() > kAnimatedClickMs)
        return 0;
    return int(kAnimatedClickMs - m_sinceLateClick.elapsed()) + 5;
}

void TestRandomSession::waitForDelayedClick(bool insideBox) {
    // Only where a late click is still to come: then it lands now.
    if (const int due = delayedClickDue(); due > 0) {
        log(insideBox ? u"wait in box"_s : u"wait"_s);
        QTest::qWait(due);
    }
}

void TestRandomSession::lateClick(QWidget* window, QAbstractButton* button) {
    m_sinceLateClick.start();
    log(window->objectName() + u": late click "_s + button->objectName());
    button->animateClick();
}

void TestRandomSession::accessKey(QWidget* window, QChar letter) {
    // To the active window, as the keyboard sends it.
    QWidget* active = QApplication::activeWindow();
    QWidget* target = active ? active : window;
    log(target->objectName() + u": alt+"_s + letter);
    QWidget* focus = target->focusWidget();
    QTest::keyClick(focus ? focus : target, char(letter.toLatin1()), Qt::AltModifier);
}

void TestRandomSession::key(QWidget* window, Qt::Key k, const char* name) {
    QWidget* focus = window->focusWidget();
    QWidget* target = focus ? focus : window;
    log(window->objectName() + u": "_s + QString::fromLatin1(name) + u" on "_s +
        target->objectName());
    QTest::keyClick(target, k);
}

void TestRandomSession::typeInto(QWidget* window, const QString& text, bool intoAnswerBox) {
    QWidget* target = window->focusWidget();
    if (intoAnswerBox) {
        if (auto* box = window->findChild<AnswerBox*>(u"Text2"_s); box && box->isVisible()) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
            target = box;
        }
    }
    if (!target)
        target = window;
    log(window->objectName() + u": type \""_s + text + u"\" into "_s + target->objectName());
    testing::typeKeys(target, text);
}

void TestRandomSession::typeRightAnswer(QWidget* window, ExerciseWindowKind kind) {
    auto* box = window->findChild<AnswerBox*>(u"Text2"_s);
    if (!box || !box->isVisible())
        return;
    QString answer;
    if (kind == ExerciseWindowKind::Builder) {
        answer = static_cast<BuilderWindow*>(window)->session().prepared().expectedMain;
    } else {
        const std::vector<int> shown = itemsOnShow(window, kind);
        if (shown.empty())
            return;
        answer = testing::rightAnswer(exerciseWindowName(kind), shown.front(), chance(50));
    }
    if (answer.isEmpty())
        return;
    if (chance(25))
        answer[0] = answer[0].toLower(); // the capital step corrects it, with a warning
    if (chance(15))
        answer = u"  "_s + answer.replace(u' ', u"  "_s);
    box->clear();
    typeInto(window, testing::englishKeys(answer), true);
    if (chance(80))
        key(window, Qt::Key_Return, "Enter");
}

void TestRandomSession::actOnSelection(QWidget* window, bool insideBox) {
    const WindowDriver driver(window);
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // "&Cerrar" ends the program: the session ends it once, at its end.
        if (button->isVisible() && button->isEnabled() && button->objectName() != u"Command1")
            buttons.append(button);
    }
    // Return, Space or a typed space on "&Cerrar" would end the program: Tab instead.
    const bool onCerrar =
        window->focusWidget() && window->focusWidget()->objectName() == u"Command1";
    int action = pick(insideBox ? 4 : 9);
    if (onCerrar && (action == 4 || action == 6))
        action = 2;
    switch (action) {
    case 0:
        if (!buttons.isEmpty())
            clickButton(window, pickFrom(buttons));
        break;
    case 1: accessKey(window, selectionKeys().at(pick(int(selectionKeys().size())))); break;
    case 2: key(window, chance(80) ? Qt::Key_Tab : Qt::Key_Backtab, "Tab"); break;
    case 3: key(window, chance(50) ? Qt::Key_Escape : Qt::Key_Right, "Escape/Right"); break;
    case 4: typeInto(window, kTexts[pick(int(std::size(kTexts)))], false); break;
    case 5: {
        const char* item = chance(70) ? "como" : "acerca";
        log(u"alap: menu "_s + QString::fromLatin1(item));
        driver.find<QAction>(item)->trigger();
        break;
    }
    case 6: key(window, chance(50) ? Qt::Key_Return : Qt::Key_Space, "Return/Space"); break;
    default: {
        // A late click, then at once something that opens a box: the click lands inside.
        if (!buttons.isEmpty())
            lateClick(window, pickFrom(buttons));
        log(u"alap: menu como"_s);
        driver.find<QAction>("como")->trigger();
        break;
    }
    }
}

void TestRandomSession::actOnAbout(QWidget* window) {
    switch (pick(6)) {
    case 0:
        if (auto* vale = window->findChild<QPushButton*>(u"Command1"_s); vale && vale->isVisible())
            clickButton(window, vale);
        break;
    case 1:
        if (auto* vale = window->findChild<QPushButton*>(u"Command1"_s);
            vale && vale->isVisible() && chance(50))
            lateClick(window, vale);
        else
            accessKey(window, u'v');
        break;
    case 2:
        if (auto* picture = window->findChild<PictureBox*>(u"Image2"_s)) {
            log(u"sobre: click Image2"_s);
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        }
        break;
    case 3: key(window, Qt::Key_Tab, "Tab"); break;
    case 4:
        log(u"sobre: activate"_s);
        window->activateWindow();
        break;
    default:
        log(u"sobre: frame close"_s);
        window->close();
        break;
    }
}

void TestRandomSession::actOnExercise(QWidget* window, ExerciseWindowKind kind, bool insideBox) {
    const QString leaveButton = kind == ExerciseWindowKind::Builder ? u"Command9"_s : u"Command3"_s;
    QList<QAbstractButton*> buttons;
    QString letters;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        if (button->objectName() != leaveButton)
            buttons.append(button);
        const QChar letter = accessKeyOf(button->text());
        if (!letter.isNull() && letter != u's' && !letters.contains(letter))
            letters += letter;
    }
    // Leaving is rare, so that a visit lasts; inside a box it is what matters most.
    const int leaveWeight = insideBox ? 15 : 1;
    const int roll = pick(1000);
    if (roll < leaveWeight * 3) {
        switch (roll % 3) {
        case 0:
            clickButton(window, WindowDriver(window).button(leaveButton.toUtf8().constData()));
            break;
        case 1:
            if (chance(50))
                accessKey(window, u's');
            else
                lateClick(window, WindowDriver(window).button(leaveButton.toUtf8().constData()));
            break;
        default:
            log(window->objectName() + u": frame close"_s);
            window->close();
            break;
        }
        return;
    }
    switch (pick(insideBox ? 6 : 16)) {
    case 0:
    case 1:
    case 2:
        if (!buttons.isEmpty())
            clickButton(window, pickFrom(buttons));
        break;
    case 3:
        if (!letters.isEmpty())
            accessKey(window, letters.at(pick(int(letters.size()))));
        break;
    case 4:
        if (!buttons.isEmpty())
            lateClick(window, pickFrom(buttons));
        break;
    case 5: key(window, Qt::Key_Return, "Enter"); break;
    case 6:
    case 7:
    case 8: typeRightAnswer(window, kind); break;
    case 9: typeInto(window, kTexts[pick(int(std::size(kTexts)))], chance(70)); break;
    case 10: key(window, chance(75) ? Qt::Key_Tab : Qt::Key_Backtab, "Tab"); break;
    case 11: key(window, chance(50) ? Qt::Key_Escape : Qt::Key_Space, "Escape/Space"); break;
    case 12: {
        const QList<QAction*> actions = window->findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->isCheckable()) {
                log(window->objectName() + u": menu "_s + action->objectName());
                action->trigger();
            }
        }
        break;
    }
    case 13:
        if (kind == ExerciseWindowKind::Builder) {
            auto* picture = WindowDriver(window).find<PictureBox>("Image1");
            log(window->objectName() + u": click Image1"_s);
            QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        } else {
            key(window, Qt::Key_Backspace, "Backspace");
        }
        break;
    case 14: {
        // An access key or a late click, then at once a right answer and Enter: the key's click
        // comes first; a check's box may open before the late click lands.
        if (chance(50) && !letters.isEmpty())
            accessKey(window, letters.at(pick(int(letters.size()))));
        else if (!buttons.isEmpty())
            lateClick(window, pickFrom(buttons));
        typeRightAnswer(window, kind);
        break;
    }
    default:
        log(window->objectName() + u": activate"_s);
        window->activateWindow();
        break;
    }
}

void TestRandomSession::onRecordedMessage(const RecordingFeedback::Message& message) {
    ++m_recordedOpen;
    log(u"[box \""_s + message.title + u"\" open]"_s);
    if (m_recordedOpen + (m_realBox ? 1 : 0) > 1)
        fail(u"two message boxes at once; the newer: \""_s + message.title + u"\": "_s +
             message.text.left(60));
    // What arrives while the box is open: nothing, a few actions, or only time for a late click
    // to land.
    if (m_recordedOpen == 1 && m_boxDepth == 0) {
        ++m_boxDepth;
        const int actions = chance(40) ? pick(4) : 0;
        for (int i = 0; i < actions && m_failure.isEmpty(); ++i)
            act(true);
        if (chance(25))
            waitForDelayedClick(true);
        --m_boxDepth;
    }
    log(u"[box answered]"_s);
    --m_recordedOpen;
}

void TestRandomSession::answerRealBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    }
    if (boxes.size() + m_recordedOpen > 1)
        fail(u"two message boxes at once"_s);
    if (boxes.isEmpty())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox* box =
        qobject_cast<QMessageBox*>(modal) ? static_cast<QMessageBox*>(modal) : boxes.back();
    if (m_realBox != box) {
        m_realBox = box;
        m_realBoxSince.start();
        m_realBoxWait = chance(60) ? delayedClickDue() : 0;
        m_realBoxActions = m_boxDepth == 0 && chance(40) ? 1 + pick(3) : 0;
        log(u"[real box \""_s + box->windowTitle() + u"\" open]"_s);
    }
    if (m_boxActionPending)
        return;
    if (m_realBoxActions > 0 && m_boxDepth == 0) {
        // Not from this timer's own slot: a box the action opens must find it free to answer.
        --m_realBoxActions;
        m_boxActionPending = true;
        QTimer::singleShot(0, this, [this] {
            m_boxActionPending = false; // from here on, any box is answered again
            ++m_boxDepth;
            act(true);
            --m_boxDepth;
        });
        return;
    }
    if (m_realBoxSince.elapsed() < m_realBoxWait)
        return;
    QPointer<QMessageBox> answering(box);
    switch (pick(4)) {
    case 0:
        log(u"[real box: OK]"_s);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case 1:
        log(u"[real box: Return]"_s);
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case 2:
        log(u"[real box: Escape]"_s);
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    default:
        log(u"[real box: frame close]"_s);
        box->close();
        break;
    }
    if (answering && answering->isVisible())
        answering->done(QMessageBox::Ok); // whatever the key did, the box goes now
}

bool TestRandomSession::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange || type == QEvent::Show || type == QEvent::Hide) {
        if (auto found = m_tracks.find(static_cast<QWidget*>(watched)->window());
            found != m_tracks.end())
            found->second.boundary = true;
    }
    return QObject::eventFilter(watched, event);
}

void TestRandomSession::check() {
    if (m_quitCodes && !m_quitCodes->isEmpty())
        fail(u"the program ended unasked"_s);
    QWidget* window = mainWindow();
    if (!window) {
        fail(u"not exactly one of the selection and exercise windows is open"_s);
        return;
    }
    for (auto it = m_tracks.begin(); it != m_tracks.end();)
        it = it->second.window ? std::next(it) : m_tracks.erase(it);
    const std::optional<ExerciseWindowKind> kind = kindOf(window);
    if (!kind)
        return;
    WindowTrack& track = m_tracks[window];
    if (!track.window) {
        track.window = window;
        // A set button or "&Comenzar" changing its enabled state marks where a run may start
        // or end, even between two looks; in the sentence builder "Siguient&e" going or
        // coming does (a run ends or is abandoned, and the next one draws afresh, only with it
        // hidden in between: a late click may start that next run before the next look).
        if (*kind == ExerciseWindowKind::Builder) {
            WindowDriver(window).button("Command7")->installEventFilter(this);
        } else {
            WindowDriver(window).button("Command1")->installEventFilter(this);
            for (const SetOnShow& set : setsOf(*kind))
                WindowDriver(window).button(set.button.constData())->installEventFilter(this);
        }
    }
    const char* salir = *kind == ExerciseWindowKind::Builder ? "Command9" : "Command3";
    if (auto* leave = WindowDriver(window).button(salir);
        !leave->isVisible() || !leave->isEnabled())
        fail(u"\"&Salir\" cannot be pressed"_s);
    if (*kind == ExerciseWindowKind::Builder)
        checkBuilderWindow(window, track);
    else
        checkItemSetWindow(window, *kind, track);
    track.boundary = false;
}

void TestRandomSession::checkItemSetWindow(QWidget* window, ExerciseWindowKind kind,
                                           WindowTrack& track) {
    const WindowDriver driver(window);
    const std::vector<SetOnShow> sets = setsOf(kind);
    std::vector<const ItemSet*> disabled;
    for (const SetOnShow& set : sets) {
        if (!driver.button(set.button.constData())->isEnabled())
            disabled.push_back(&set.set);
    }
    if (disabled.size() != 1) {
        fail(u"%1 set buttons are disabled, not one"_s.arg(disabled.size()));
        return;
    }
    const ItemSet& selected = *disabled.front();
    const bool running = !driver.button("Command1")->isEnabled();

    const QString history = driver.history();
    if (!history.startsWith(track.history) && !(history.isEmpty() && track.boundary))
        fail(u"the history lost text within a run: \""_s + track.history.right(40) +
             u"\" became \""_s + history.right(40) + u'"');
    track.history = history;

    if (track.boundary || !running) {
        track.shownInRun.clear();
        track.lastShown = -1;
    }
    if (!running) {
        if (!nothingOnShow(window))
            fail(u"an item is on show with no run under way: "_s + labelText(window, "Label9"));
        return;
    }
    const std::vector<int> shown = itemsOnShow(window, kind);
    int inSet = -1;
    for (const int index : shown) {
        if (selected.contains(index)) {
            inSet = index;
            break;
        }
    }
    if (inSet < 0) {
        fail(u"the item on show (\"%1\" \"%2\", rows %3) is not of the selected set %4"_s
                 .arg(labelText(window, "Label6"), labelText(window, "Label9"))
                 .arg(shown.empty() ? -1 : shown.front())
                 .arg(selected.code.toString()));
        return;
    }
    if (inSet != track.lastShown && !track.shownInRun.insert(inSet).second)
        fail(u"item %1 came twice in one run"_s.arg(inSet));
    track.lastShown = inSet;
}

void TestRandomSession::checkBuilderWindow(QWidget* window, WindowTrack& track) {
    const auto& session = static_cast<BuilderWindow*>(window)->session();
    const int count = session.runCount();
    const int picture = session.sentenceIndex();
    if (track.boundary || count == 0 || count < track.builderRunCount ||
        (count == 1 && track.builderRunCount != 1)) {
        track.shownInRun.clear();
        track.lastShown = -1;
    }
    if (count > 0) {
        if (picture != track.lastShown && !track.shownInRun.insert(picture).second)
            fail(u"picture %1 came twice in one run"_s.arg(picture));
        if (count == track.builderRunCount && track.lastShown >= 0 && picture != track.lastShown)
            fail(u"the picture changed without an answer (run count %1, sentence %2 after %3)"_s
                     .arg(count)
                     .arg(picture)
                     .arg(track.lastShown));
        track.lastShown = picture;
        if (int(track.shownInRun.size()) > count)
            fail(u"more pictures shown than the run has presented"_s);
    }
    track.builderRunCount = count;
    const int onShow = WindowDriver(window).find<PictureBox>("Image1")->pictureId();
    if (WindowDriver(window).button("Command7")->isVisible() && onShow != picture + 2)
        fail(u"the picture on show is not the sentence being asked"_s);
    // Behind a box the options show what they showed as it opened; between actions, what the
    // session holds.
    if (!isMessageBoxOpen()) {
        if (const QString differ =
                testing::optionsDifferFromSession(*static_cast<BuilderWindow*>(window));
            !differ.isEmpty())
            fail(u"the options shown are not the session's: "_s + differ);
    }
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
