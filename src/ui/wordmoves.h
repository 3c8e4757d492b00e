// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

class QLineEdit;

namespace zol {

// Where the words of a line begin, the first at 0: a word is a run of letters or digits with
// the punctuation that opens it ("¿Qué", "(c)") and closes it ("leo.", "Sí,"), and the spaces
// after it. Moving by words in the answer box stops at these, and a screen reader is given
// these words, so that what it says after a move is the word the caret has reached.
QList<int> wordStarts(const QString& text);

// Ctrl+Left and Ctrl+Right (with Shift, selecting) in the edit stop at wordStarts(): the
// toolkit's own moves also stop before every punctuation mark ("leo|."), where a screen
// reader finds no word to say.
void moveByWords(QLineEdit* edit);

} // namespace zol
