// SPDX-License-Identifier: MIT
// The program with the keyboard alone: real key presses to the focused control or the active
// window, never a click.
#include "app/aboutwindow.h"
#include "app/exercisetable.h"
#include "app/shell.h"
#include "shellsupport.h"
#include "support/interleaving.h"
#include "support/windowtest.h"
#include "ui/itemsetwindow.h"

#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::choiceOf;
using testing::onlyWindow;
using testing::openedBy;
using testing::openWindows;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

// Where a key press goes: the focused control, or the window itself.
QWidget* keyTarget(QWidget* window) {
    QWidget* focused = window->focusWidget();
    return focused ? focused : window;
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(window), key, modifiers);
}
void accessKey(QWidget* window, char letter) {
    QTest::keyClick(keyTarget(window), letter, Qt::AltModifier);
}

// Tab until the control has the focus; false if the focus cycle never reaches it.
bool tabTo(QWidget* window, QWidget* control) {
    for (int i = 0; i < 40 && window->focusWidget() != control; ++i)
        press(window, Qt::Key_Tab);
    return window->focusWidget() == control;
}

// The controls the focus visits from the current one, once round the cycle.
QStringList focusCycle(QWidget* window) {
    QStringList visited;
    QWidget* first = window->focusWidget();
    for (int i = 0; i < 60; ++i) {
        visited << window->focusWidget()->objectName();
        press(window, Qt::Key_Tab);
        if (window->focusWidget() == first)
            break;
    }
    return visited;
}

// Real key presses, as the keyboard gives them to the window: each goes to whatever has the
// focus at that moment, and passes the window's access keys on its way.
void pressOn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}
void typeOn(QWidget* window, const char* keys) {
    for (const char* key = keys; *key; ++key)
        QTest::keyClick(window->windowHandle(), *key);
}
// Alt held down while the digits are typed on the keypad, then released (QTest's own key
// clicks would release Alt after every key).
void altCodeOn(QWidget* window, const char* digits) {
    QWindow* handle = window->windowHandle();
    const Qt::KeyboardModifiers keypad = Qt::AltModifier | Qt::KeypadModifier;
    qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    for (const char* digit = digits; *digit; ++digit) {
        const int key = Qt::Key_0 + (*digit - '0');
        const QString text{QLatin1Char(*digit)};
        qt_handleKeyEvent(handle, QEvent::KeyPress, key, keypad, text);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, keypad, text);
    }
    qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
}

// A control that carries an access key: a menu of the menu bar or a button.
struct KeyCarrier {
    QAction* menu = nullptr;
    QAbstractButton* button = nullptr;
    QString caption;
    // A set's or an exercise's button carries its code ("4/&c"); a command has a word.
    bool isCommand() const {
        return std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isDigit(); });
    }
    QString name() const { return button ? button->objectName() : menu->objectName(); }
};

// The access keys that more than one visible control of the window carries, each with its
// carriers: the menus first, then the buttons in the focus order.
QMap<int, QList<KeyCarrier>> sharedAccessKeys(QWidget* window) {
    QMap<int, QList<KeyCarrier>> carriers;
    auto add = [&carriers](const QString& caption, KeyCarrier carrier) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            carriers[key[0].key()].append(carrier);
    };
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions())
            add(menu->text(), {.menu = menu, .caption = menu->text()});
    }
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button->isVisible())
            add(button->text(), {.button = button, .caption = button->text()});
    }
    for (auto it = carriers.begin(); it != carriers.end();)
        it = it->size() > 1 ? std::next(it) : carriers.erase(it);
    return carriers;
}

QString keyNames(const QList<int>& keys) {
    QStringList names;
    for (int key : keys)
        names << QKeySequence(key).toString();
    return names.join(u' ');
}

} // namespace

class TestKeyboard : public testing::WindowTest {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void selectionButtonsTakeReturnEnterAndSpace_data();
    void selectionButtonsTakeReturnEnterAndSpace();
    void closingTheProgramFromTheKeyboard();
    void helpMenuFromTheKeyboard();
    void aboutWindowFromTheKeyboard();
    void tabOrders_data();
    void tabOrders();
    void sentenceBuilderFromTheKeyboard();
    void sharedAccessKeyDoesTheCommandAtOnce_data();
    void sharedAccessKeyDoesTheCommandAtOnce();
    void commandKeyThenTypingAtOnce_data();
    void commandKeyThenTypingAtOnce();
    void sharedKeyBehindAnOpenBox();
    void keypadDigitsWithAltAreNoAccessKey_data();
    void keypadDigitsWithAltAreNoAccessKey();

private:
    // The window as a learner opens it afresh: the selection window, or the exercise window
    // its button opens (by the keyboard).
    QWidget* openAfresh(const QString& button);

    QWidget* selection();
    QWidget* chooseByKeyboard(const char* button, Qt::Key key = Qt::Key_Return);

    std::unique_ptr<testing::ShellUnderTest> m_shell;
};

void TestKeyboard::init() {
    WindowTest::init();
    m_shell = std::make_unique<testing::ShellUnderTest>();
    QVERIFY(m_shell->startToSelection());
    QVERIFY(QTest::qWaitForWindowActive(onlyWindow(u"alap"_s)));
}

void TestKeyboard::cleanup() {
    m_shell.reset();
    WindowTest::cleanup();
}

QWidget* TestKeyboard::selection() {
    return onlyWindow(u"alap"_s);
}

QWidget* TestKeyboard::chooseByKeyboard(const char* button, Qt::Key key) {
    QWidget* window = selection();
    if (!window || !tabTo(window, WindowDriver(window).find(button)))
        return nullptr;
    press(window, key);
    QWidget* opened = openedBy(choiceOf(button));
    return opened && QTest::qWaitForWindowActive(opened) ? opened : nullptr;
}

void TestKeyboard::selectionButtonsTakeReturnEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("Enter") << int(Qt::Key_Enter);
    QTest::addRow("Space") << int(Qt::Key_Space);
}

void TestKeyboard::selectionButtonsTakeReturnEnterAndSpace() {
    QFETCH(int, key);
    // "11/12" has no access key: the focus cycle and a key are the only way there.
    QWidget* window = chooseByKeyboard("AniButton7", Qt::Key(key));
    QVERIFY(window);
    QCOMPARE(window->objectName(), u"zol_prn2"_s);
    QCOMPARE(WindowDriver(window).text("Label1"), u"11/12:"_s);
}

void TestKeyboard::closingTheProgramFromTheKeyboard() {
    // Alt+C is shared with "5/4/&c"; "&Cerrar", the command, has it first.
    QWidget* window = selection();
    pressOn(window, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(m_shell->quitCodes, QList<int>{0});
}

void TestKeyboard::helpMenuFromTheKeyboard() {
    QWidget* window = selection();
    // Alt+A is shared with "5/7/&a"; the menu has it first.
    pressOn(window, Qt::Key_A, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"ayuda"_s);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([this] { return !feedback().messages().empty(); }));
    QCOMPARE(feedback().messages().back().title, u"Cómo ..."_s);
}

void TestKeyboard::aboutWindowFromTheKeyboard() {
    m_shell->shell.showAbout();
    auto* about = static_cast<QWidget*>(m_shell->shell.about());
    QVERIFY(QTest::qWaitForWindowActive(about));
    const WindowDriver driver(about);
    QCOMPARE(about->focusWidget(), driver.find("Command1")); // "&Vale" first
    press(about, Qt::Key_Tab);
    QCOMPARE(about->focusWidget(), driver.find("Image2"));
    press(about, Qt::Key_Space);
    QCOMPARE(feedback().messages().size(), std::size_t(1));
    QCOMPARE(feedback().messages().back().title, u"Mi ez?"_s);
    press(about, Qt::Key_Return);
    QCOMPARE(feedback().messages().size(), std::size_t(2));
    press(about, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return openWindows(u"sobre"_s).isEmpty(); }));
    QVERIFY(m_shell->shell.startupDone());
    QVERIFY(selection()); // the selection window stays
}

void TestKeyboard::tabOrders_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("cycle"); // empty: the window's own tab order
    // From the first control, with the set the selection window chose; hidden and disabled
    // controls are passed over.
    QTest::addRow("zol_prn1") << u"AniButton9"_s << QStringList();
    QTest::addRow("zol_prn4") << u"AniPushButton1"_s << QStringList();
    QTest::addRow("zol_prn2") << u"AniButton15"_s << QStringList();
    QTest::addRow("zol_prn3") << u"AniButton12"_s
                              << QStringList{
                                     u"Command16"_s, u"Command6"_s,  u"Command15"_s, u"Command9"_s,
                                     u"Option3D1"_s, u"Option3D2"_s, u"Option3D3"_s, u"Option3D6"_s,
                                     u"Option3D7"_s, u"Option3D8"_s, u"Option3D9"_s, u"D1"_s,
                                     u"D2"_s,        u"D3"_s,        u"D4"_s,        u"Image1"_s};
}

void TestKeyboard::tabOrders() {
    QFETCH(QString, button);
    QFETCH(QStringList, cycle);
    QWidget* window = chooseByKeyboard(button.toUtf8().constData());
    QVERIFY(window);
    if (auto* itemSetWindow = qobject_cast<ItemSetWindow*>(window)) {
        // The window's tab order, less what takes no focus as the window opens.
        for (const char* name : itemSetWindow->profile().tabOrder) {
            const QWidget* control = WindowDriver(window).find(name);
            if (control->isVisible() && control->isEnabled())
                cycle.append(QString::fromUtf8(name));
        }
        QVERIFY(!cycle.isEmpty());
    }
    QWidget* first = WindowDriver(window).find(cycle.front().toUtf8().constData());
    first->setFocus(Qt::TabFocusReason);
    const QStringList visited = focusCycle(window);
    QVERIFY2(visited == cycle, qPrintable(visited.join(u" ")));
}

void TestKeyboard::sentenceBuilderFromTheKeyboard() {
    QWidget* window = chooseByKeyboard("AniButton12");
    QVERIFY(window);
    const WindowDriver driver(window);
    // Every access key clicks while it is handled.
    accessKey(window, 'p'); // "&Pregunte"
    QVERIFY(driver.find<QAbstractButton>("Option3D2")->isChecked());
    // The indirect-object options have no access key: the focus cycle and Space.
    QVERIFY(tabTo(window, driver.find("D1")));
    press(window, Qt::Key_Space);
    QVERIFY(driver.find<QAbstractButton>("D1")->isChecked());
    QVERIFY(!driver.find<QAbstractButton>("D3")->isChecked());
    QCOMPARE(driver.text("Label15"), u"1 / 1 1"_s);

    accessKey(window, 'c'); // "&Comenzar"
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    // The words of the picture, from the picture itself.
    QVERIFY(tabTo(window, driver.find("Image1")));
    press(window, Qt::Key_Return);
    QCOMPARE(feedback().messages().back().title, u"Palabras"_s);
    accessKey(window, 'n'); // "Solució&n"
    QVERIFY(driver.find("Label3")->isVisible());
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    accessKey(window, 'a'); // "&Ayuda"
    QCOMPARE(feedback().messages().back().title, u"Ayuda"_s);
    accessKey(window, 'm'); // "&Modelo"
    QVERIFY(!driver.find<AnswerBox>("Text2")->text().isEmpty());
    accessKey(window, 's'); // "&Salir"
    QVERIFY(QTest::qWaitFor([this] { return selection() != nullptr; }));
}

QWidget* TestKeyboard::openAfresh(const QString& button) {
    m_shell.reset();
    m_shell = std::make_unique<testing::ShellUnderTest>();
    if (!m_shell->startToSelection() || !QTest::qWaitForWindowActive(selection()))
        return nullptr;
    if (button.isEmpty())
        return selection();
    return chooseByKeyboard(button.toUtf8().constData());
}

void TestKeyboard::sharedAccessKeyDoesTheCommandAtOnce_data() {
    QTest::addColumn<QString>("button"); // the selection button that opens the window
    QTest::addColumn<QList<int>>("sharedAtLeast");
    QTest::addRow("alap") << QString() << QList<int>{Qt::Key_1, Qt::Key_A, Qt::Key_C};
    QTest::addRow("zol_prn1") << u"AniButton9"_s << QList<int>{Qt::Key_A, Qt::Key_C};
    QTest::addRow("zol_prn4") << u"AniPushButton1"_s << QList<int>{};
    QTest::addRow("zol_prn2") << u"AniButton15"_s << QList<int>{Qt::Key_1};
    QTest::addRow("zol_prn3") << u"AniButton12"_s << QList<int>{};
}

void TestKeyboard::sharedAccessKeyDoesTheCommandAtOnce() {
    QFETCH(QString, button);
    QFETCH(QList<int>, sharedAtLeast);
    QWidget* window = openAfresh(button);
    QVERIFY(window);
    const QList<int> keys = sharedAccessKeys(window).keys();
    for (int key : sharedAtLeast)
        QVERIFY2(keys.contains(key), qPrintable(keyNames(keys)));

    for (int key : keys) {
        window = openAfresh(button); // each key on the window as it opens
        QVERIFY(window);
        const QList<KeyCarrier> carriers = sharedAccessKeys(window).value(key);
        const auto command = std::find_if(carriers.begin(), carriers.end(),
                                          [](const KeyCarrier& c) { return c.isCommand(); });
        // The command, or where none shares the key, the first in the focus order.
        const KeyCarrier first = command != carriers.end() ? *command : carriers.front();
        // A key that only exercise buttons of the selection window share opens none of them
        // at once (the window would close, and the others could never be reached by it): the
        // press reaches the first, as a second press reaches the next.
        const bool reachedOnly = button.isEmpty() && command == carriers.end();
        QStringList names;
        for (const KeyCarrier& carrier : carriers)
            names << carrier.name();
        const QPointer<QWidget> pressed = window;
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (const KeyCarrier& carrier : carriers)
            clicks.push_back(carrier.button ? std::make_unique<QSignalSpy>(
                                                  carrier.button, &QAbstractButton::clicked)
                                            : nullptr);
        const QString what = keyNames({key}) + u" in "_s + window->objectName();

        pressOn(window, Qt::Key(key), Qt::AltModifier);
        for (int i = 0; i < carriers.size(); ++i) {
            if (clicks[std::size_t(i)])
                QVERIFY2(clicks[std::size_t(i)]->count() ==
                             (!reachedOnly && carriers[i].button == first.button),
                         qPrintable(what + u": "_s + names[i]));
        }
        if (reachedOnly)
            QVERIFY2(window->isVisible() && window->focusWidget() == first.button,
                     qPrintable(what));
        if (first.menu) {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY2(menu && menu == first.menu->menu(), qPrintable(what));
            // Pressed again, the key closes the menu and gives the keyboard to the next carrier.
            pressOn(menu, Qt::Key(key), Qt::AltModifier);
            QVERIFY2(!QApplication::activePopupWidget(), qPrintable(what));
        } else if (!pressed || !window->isVisible() || !window->isActiveWindow()) {
            continue; // the command opened another window, or ended the program
        } else {
            pressOn(window, Qt::Key(key), Qt::AltModifier);
        }
        // The second press reaches another carrier of the key without pressing it.
        for (const auto& spy : clicks) {
            if (spy)
                QVERIFY2(spy->count() <= 1, qPrintable(what));
        }
        QWidget* focused = window->focusWidget();
        const bool reached =
            std::any_of(carriers.begin(), carriers.end(), [&](const KeyCarrier& c) {
                return c.button && c.button == focused && c.button != first.button;
            });
        QVERIFY2(reached, qPrintable(what + u": "_s + (focused ? focused->objectName() : u""_s)));
    }
}

void TestKeyboard::commandKeyThenTypingAtOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("zol_prn1") << u"AniButton9"_s;
    QTest::addRow("zol_prn4") << u"AniPushButton1"_s;
    QTest::addRow("zol_prn2") << u"AniButton15"_s;
    QTest::addRow("zol_prn3") << u"AniButton12"_s;
}

void TestKeyboard::commandKeyThenTypingAtOnce() {
    QFETCH(QString, button);
    QWidget* window = chooseByKeyboard(button.toUtf8().constData());
    QVERIFY(window);
    const WindowDriver driver(window);
    // Alt+C and the answer, in one go, as a fast learner types.
    pressOn(window, Qt::Key_C, Qt::AltModifier);
    typeOn(window, "se las entregamos");
    QCOMPARE(driver.answer(), u"se las entregamos"_s);
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
}

void TestKeyboard::sharedKeyBehindAnOpenBox() {
    QWidget* window = chooseByKeyboard("AniButton9");
    QVERIFY(window);
    const WindowDriver driver(window);
    // Alt+A opens the help; Alt+C pressed while it is open does nothing behind it.
    QWidget* focusBehind = nullptr;
    feedback().setOnMessage([&](const testing::RecordingFeedback::Message&) {
        pressOn(window, Qt::Key_C, Qt::AltModifier);
        focusBehind = window->focusWidget();
    });
    QWidget* focusBefore = window->focusWidget();
    pressOn(window, Qt::Key_A, Qt::AltModifier);
    feedback().setOnMessage({});
    QCOMPARE(testing::messageTitles(feedback()), QStringList{u"Ayuda"_s});
    QCOMPARE(focusBehind, focusBefore);
    QVERIFY(driver.button("Command1")->isEnabled());
    // Once the box has closed, Alt+C starts the run.
    pressOn(window, Qt::Key_C, Qt::AltModifier);
    QVERIFY(!driver.button("Command1")->isEnabled());
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
}

void TestKeyboard::keypadDigitsWithAltAreNoAccessKey_data() {
    QTest::addColumn<QString>("button");
    QTest::addRow("alap") << QString();
    QTest::addRow("zol_prn1") << u"AniButton9"_s;
    QTest::addRow("zol_prn4") << u"AniPushButton1"_s;
    QTest::addRow("zol_prn2") << u"AniButton15"_s;
    QTest::addRow("zol_prn3") << u"AniButton12"_s;
}

void TestKeyboard::keypadDigitsWithAltAreNoAccessKey() {
    QFETCH(QString, button);
    QWidget* window = openAfresh(button);
    QVERIFY(window);
    const bool hasAnswerBox = !button.isEmpty();
    if (hasAnswerBox) {
        pressOn(window, Qt::Key_C, Qt::AltModifier); // the run begins
        typeOn(window, "se las ");
    }
    // Every digit that is an access key of the window, held with Alt on the keypad.
    QByteArray digits;
    QList<QSignalSpy*> clicks;
    for (QAbstractButton* control : window->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(control->text());
        if (!key.isEmpty() && key[0].key() >= Qt::Key_0 && key[0].key() <= Qt::Key_9) {
            digits.append(char('0' + key[0].key() - Qt::Key_0));
            clicks.append(new QSignalSpy(control, &QAbstractButton::clicked));
        }
    }
    QVERIFY(!digits.isEmpty());
    QWidget* focused = window->focusWidget();
    for (char digit : digits)
        altCodeOn(window, QByteArray(1, digit).constData());
    altCodeOn(window, "0241");
    for (QSignalSpy* spy : clicks) {
        QCOMPARE(spy->count(), 0);
        delete spy;
    }
    QVERIFY(window->isVisible());
    QCOMPARE(window->focusWidget(), focused);
    if (hasAnswerBox) // the digits alone are codes of nothing to type; 0241 is ñ
        QCOMPARE(WindowDriver(window).answer(), u"se las ñ"_s);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
