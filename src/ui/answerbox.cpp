// SPDX-License-Identifier: MIT
#include "ui/answerbox.h"

#include "core/textrules.h"
#include "ui/enterkey.h"
#include "ui/wordmoves.h"

#include <QKeyEvent>

#include <algorithm>

namespace zol {

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    // What the windows' help calls it: "Ponga su solución (en la casilla ...)".
    setAccessibleName(QString::fromUtf8("Su solución"));
    moveByWords(this);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = isEnterKey(event);
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && std::all_of(typed.begin(), typed.end(),
                                                           [](QChar c) { return c.isPrint(); });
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
    const Qt::KeyboardModifiers mods = event->modifiers();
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

} // namespace zol
