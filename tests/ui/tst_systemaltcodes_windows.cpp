// SPDX-License-Identifier: MIT
// Windows composes Alt and a keypad number into a character of its own code page: that
// character is dropped, and only the answer box's own is typed.
#include "ui/systemaltcodes_windows.h"

#include <QTest>

using namespace zol;

namespace {

constexpr LPARAM kAltDown = LPARAM(KF_ALTDOWN) << 16;
constexpr LPARAM kExtended = LPARAM(KF_EXTENDED) << 16;

MSG message(UINT type, WPARAM key, LPARAM flags = 0) {
    MSG msg{};
    msg.message = type;
    msg.wParam = key;
    msg.lParam = flags;
    return msg;
}

} // namespace

class TestSystemAltCodes : public QObject {
    Q_OBJECT
private slots:
    void systemCharacterOfANumberIsDropped_data();
    void systemCharacterOfANumberIsDropped();
};

void TestSystemAltCodes::systemCharacterOfANumberIsDropped_data() {
    QTest::addColumn<QList<WPARAM>>("keys"); // pressed and released while Alt is held
    QTest::addColumn<bool>("altHeld");
    QTest::addColumn<LPARAM>("keyFlags");
    QTest::addColumn<bool>("dropped");
    const QList<WPARAM> numpad0241{VK_NUMPAD0, VK_NUMPAD2, VK_NUMPAD4, VK_NUMPAD1};
    QTest::addRow("Alt+0241") << numpad0241 << true << LPARAM(0) << true;
    QTest::addRow("Alt+164 with Num Lock off")
        << QList<WPARAM>{VK_END, VK_RIGHT, VK_LEFT} << true << LPARAM(0) << true;
    QTest::addRow("digits without Alt") << numpad0241 << false << LPARAM(0) << false;
    QTest::addRow("the separate arrow keys with Alt")
        << QList<WPARAM>{VK_END, VK_RIGHT, VK_LEFT} << true << kExtended << false;
    QTest::addRow("Alt+C") << QList<WPARAM>{WPARAM('C')} << true << LPARAM(0) << false;
}

void TestSystemAltCodes::systemCharacterOfANumberIsDropped() {
    QFETCH(QList<WPARAM>, keys);
    QFETCH(bool, altHeld);
    QFETCH(LPARAM, keyFlags);
    QFETCH(bool, dropped);
    SystemAltCodeFilter filter;
    const LPARAM alt = altHeld ? kAltDown : 0;
    const UINT down = altHeld ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = altHeld ? WM_SYSKEYUP : WM_KEYUP;
    if (altHeld)
        QVERIFY(!filter.drops(message(WM_SYSKEYDOWN, VK_MENU, kAltDown)));
    for (WPARAM key : keys) {
        QVERIFY(!filter.drops(message(down, key, alt | keyFlags)));
        QVERIFY(!filter.drops(message(up, key, alt | keyFlags)));
    }
    if (altHeld)
        QVERIFY(!filter.drops(message(WM_KEYUP, VK_MENU)));
    QCOMPARE(filter.drops(message(WM_CHAR, 0xF1)), dropped);
    // Only that one character: the next is typed.
    QVERIFY(!filter.drops(message(WM_CHAR, 'a')));
}

QTEST_GUILESS_MAIN(TestSystemAltCodes)
#include "tst_systemaltcodes_windows.moc"
