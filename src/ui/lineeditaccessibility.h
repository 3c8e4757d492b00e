// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace zol::accessibility {

// The text interface of a single-line edit, the answer box above all: every piece a screen
// reader asks for (a character, a word, a sentence, the line) at every offset, the end of the
// text included, with words beginning where the answer box's caret stops as the learner moves
// it by words (wordStarts).
QAccessibleInterface* lineEditInterface(QLineEdit* edit);

} // namespace zol::accessibility
