// SPDX-License-Identifier: MIT
#include "ui/systemaltcodes.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

namespace zol {

namespace {

// A key of the keypad's digit block: VK_NUMPAD0-9 with Num Lock on; with it off the same keys
// come as the arrows and the other movement keys, told from the separate ones by not being
// extended keys.
bool isKeypadDigitKey(const MSG& msg) {
    if (msg.wParam >= VK_NUMPAD0 && msg.wParam <= VK_NUMPAD9)
        return true;
    const bool extended = (HIWORD(msg.lParam) & KF_EXTENDED) != 0;
    switch (msg.wParam) {
    case VK_INSERT:
    case VK_END:
    case VK_DOWN:
    case VK_NEXT:
    case VK_LEFT:
    case VK_CLEAR:
    case VK_RIGHT:
    case VK_HOME:
    case VK_UP:
    case VK_PRIOR: return !extended;
    default: return false;
    }
}

// Windows turns Alt and keypad digits into one character message, sent after Alt is released.
// The keys themselves still reach the program as keys, and the answer box types their number's
// character; the system's own character, of the system's code page, is dropped here.
class SystemAltCodeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG& msg = *static_cast<const MSG*>(message);
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            m_dropCharacter = false;
            const bool repeated = (HIWORD(msg.lParam) & KF_REPEAT) != 0;
            if (msg.wParam == VK_MENU || msg.wParam == VK_LMENU || msg.wParam == VK_RMENU) {
                if (!repeated)
                    m_composing = false; // a new Alt begins a new number
            } else {
                m_composing = isKeypadDigitKey(msg) && (GetKeyState(VK_MENU) & 0x8000) != 0;
            }
            return false;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if ((msg.wParam == VK_MENU || msg.wParam == VK_LMENU || msg.wParam == VK_RMENU) &&
                m_composing) {
                m_composing = false;
                m_dropCharacter = true;
            }
            return false;
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_UNICHAR:
            if (m_dropCharacter) {
                m_dropCharacter = false;
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    bool m_composing = false;
    bool m_dropCharacter = false;
};

} // namespace

void takeAltCodesFromSystem() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    // Lives as long as the program: the application keeps no ownership of its filters.
    QCoreApplication::instance()->installNativeEventFilter(new SystemAltCodeFilter);
}

} // namespace zol
