// SPDX-License-Identifier: MIT
// The program with the keyboard alone: real key presses to the focused control or the active
// window, never a click.
#include "app/aboutwindow.h"
#include "app/exercisetable.h"
#include "app/shell.h"
#include "shellsupport.h"
#include "support/windowtest.h"
#include "ui/itemsetwindow.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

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

private:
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
    // Alt+C is shared with "5/4/&c": it only moves the focus, first to "5/4/&c" (earlier in
    // the focus cycle), then to "&Cerrar"; Return presses the one that has it.
    QWidget* window = selection();
    accessKey(window, 'c');
    QCOMPARE(window->focusWidget()->objectName(), u"AniButton10"_s);
    accessKey(window, 'c');
    QCOMPARE(window->focusWidget()->objectName(), u"Command1"_s);
    press(window, Qt::Key_Return);
    QCOMPARE(m_shell->quitCodes, QList<int>{0});
}

void TestKeyboard::helpMenuFromTheKeyboard() {
    QWidget* window = selection();
    // Alt+A is shared with "5/7/&a"; pressed again it reaches the menu.
    QMenu* menu = nullptr;
    for (int i = 0; i < 3 && !menu; ++i) {
        accessKey(window, 'a');
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
