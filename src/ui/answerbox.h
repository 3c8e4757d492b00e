// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace zol {

// The single-line answer box of every exercise window. Each typed character passes through
// the accented-letter keys; pasted text and the program's own changes do not. Enter never
// inserts anything: it only signals, once per press, and the window decides what it checks.
// Alt held while a number is typed on the keypad types that number's character when Alt is
// released (altCodeCharacter()), on every system alike.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerBox(QWidget* parent = nullptr);

signals:
    void enterPressed();
    // A key that types (a character, Enter or Backspace) is about to be handled.
    void typingKeyPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typeCharacter(QChar typed);

    QString m_altDigits; // the keypad digits typed while Alt is held
};

} // namespace zol
