// SPDX-License-Identifier: MIT
#include "ui/systemaltcodes_windows.h"

#include "ui/systemaltcodes.h"

#include <QByteArray>
#include <QCoreApplication>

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

bool isAltKey(WPARAM key) {
    return key == VK_MENU || key == VK_LMENU || key == VK_RMENU;
}

} // namespace

bool SystemAltCodeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    return eventType == "windows_generic_MSG" && drops(*static_cast<const MSG*>(message));
}

bool SystemAltCodeFilter::drops(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        m_dropCharacter = false;
        if (isAltKey(msg.wParam)) {
            if (!(HIWORD(msg.lParam) & KF_REPEAT))
                m_composing = false; // a new Alt begins a new number
        } else if (msg.wParam != VK_NUMLOCK) {
            m_composing = isKeypadDigitKey(msg) && (HIWORD(msg.lParam) & KF_ALTDOWN) != 0;
        }
        return false;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (isAltKey(msg.wParam) && m_composing) {
            m_composing = false;
            m_dropCharacter = true;
        }
        return false;
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_UNICHAR: {
        const bool drop = m_dropCharacter;
        m_dropCharacter = false;
        return drop;
    }
    default: return false;
    }
}

void takeAltCodesFromSystem() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    // Lives as long as the program: the application keeps no ownership of its filters.
    QCoreApplication::instance()->installNativeEventFilter(new SystemAltCodeFilter);
}

} // namespace zol
