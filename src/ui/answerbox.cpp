// SPDX-License-Identifier: MIT
#include "ui/answerbox.h"

#include "core/altcodes.h"
#include "core/textrules.h"
#include "ui/enterkey.h"
#include "ui/systemaltcodes.h"
#include "ui/wordmoves.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace zol {

namespace {

// The digit of a key of the keypad's digit block, with Num Lock on or off; -1 for any other key.
int keypadDigit(const QKeyEvent* event) {
    if (!(event->modifiers() & Qt::KeypadModifier))
        return -1;
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    switch (key) {
    case Qt::Key_Insert: return 0;
    case Qt::Key_End: return 1;
    case Qt::Key_Down: return 2;
    case Qt::Key_PageDown: return 3;
    case Qt::Key_Left: return 4;
    case Qt::Key_Clear: return 5;
    case Qt::Key_Right: return 6;
    case Qt::Key_Home: return 7;
    case Qt::Key_Up: return 8;
    case Qt::Key_PageUp: return 9;
    default: return -1;
    }
}

// Keys that leave a number begun with Alt going: the modifiers, and Num Lock, which some
// keyboards and key senders toggle around each keypad digit.
bool keepsAltNumber(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_NumLock;
}

} // namespace

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
    // Where the system composes Alt and a number itself, its character would come as well.
    takeAltCodesFromSystem();
    setAlignment(Qt::AlignCenter);
    // What the windows' help calls it: "Ponga su solución (en la casilla ...)".
    setAccessibleName(QString::fromUtf8("Su solución"));
    moveByWords(this);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (const int digit = keypadDigit(event);
        digit >= 0 && (event->modifiers() & Qt::AltModifier)) {
        if (!event->isAutoRepeat())
            m_altDigits.append(QChar(u'0' + digit));
        event->accept();
        return;
    }
    if (!keepsAltNumber(key))
        m_altDigits.clear(); // any other key breaks the number off
    const bool enter = isEnterKey(event);
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                           [](QChar c) { return c.isPrint(); });
    // Alt with a key that no control carries is a missed access key, not typing: it would
    // otherwise put a stray letter into the answer. A key that Alt turns into another
    // character (Option+1 is "¡" on a Mac layout) and AltGr (Ctrl+Alt on Windows) still type.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool keyItself = typed.size() == 1 && int(typed.front().toUpper().unicode()) == key;
    if (keyItself && (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (enter || key == Qt::Key_Backspace || printable)
        emit typingKeyPressed();

    if (enter) {
        event->accept();
        // Holding Enter down repeats the key; one press is one check.
        if (!event->isAutoRepeat())
            emit enterPressed();
        return;
    }

    // Ctrl+letter is a shortcut (copy, paste, select all), not typing; AltGr still types.
    const bool shortcut = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
    if (printable && !shortcut) {
        QString substituted = typed;
        for (QChar& c : substituted)
            c = accentedKeySubstitute(c);
        if (substituted != typed) {
            insert(substituted); // replaces a selection, exactly as typing would
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt && !m_altDigits.isEmpty()) {
        const QChar typed = altCodeCharacter(m_altDigits);
        m_altDigits.clear();
        if (!typed.isNull())
            typeCharacter(typed);
    }
    QLineEdit::keyReleaseEvent(event);
}

void AnswerBox::focusOutEvent(QFocusEvent* event) {
    m_altDigits.clear(); // a number begun here is not finished elsewhere
    QLineEdit::focusOutEvent(event);
}

void AnswerBox::typeCharacter(QChar typed) {
    if (isReadOnly())
        return;
    emit typingKeyPressed();
    // A typed character like any other: "@" (Alt+64) is "¡" here too.
    insert(QString(accentedKeySubstitute(typed)));
}

} // namespace zol
