// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>

#include <windows.h>

namespace zol {

// Windows turns Alt and keypad digits into one character message, sent after Alt is released,
// in the system's own code page. The keys themselves still reach the program as keys, and the
// answer box types their number's character of its own tables; the system's character is
// dropped here, so that the learner gets one character, the same on every system.
class SystemAltCodeFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // Whether the message is the system's character for a number typed with Alt.
    bool drops(const MSG& message);

private:
    bool m_composing = false;
    bool m_dropCharacter = false;
};

} // namespace zol
