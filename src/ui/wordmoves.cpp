// SPDX-License-Identifier: MIT
#include "ui/wordmoves.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace zol {

namespace {

// Opening marks that belong to the word after them: punctuation that follows a space or
// begins the line.
qsizetype withOpeningMarks(const QString& text, qsizetype start) {
    qsizetype begin = start;
    while (begin > 0 && text[begin - 1].isPunct())
        --begin;
    return begin == 0 || text[begin - 1].isSpace() ? begin : start;
}

class WordMoves final : public QObject {
public:
    explicit WordMoves(QLineEdit* edit) : QObject(edit), m_edit(edit) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_edit || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool back = key->matches(QKeySequence::MoveToPreviousWord) ||
                          key->matches(QKeySequence::SelectPreviousWord);
        const bool forward = key->matches(QKeySequence::MoveToNextWord) ||
                             key->matches(QKeySequence::SelectNextWord);
        if (!back && !forward)
            return false;
        const bool select = key->matches(QKeySequence::SelectPreviousWord) ||
                            key->matches(QKeySequence::SelectNextWord);
        const QString text = m_edit->displayText();
        const int caret = m_edit->cursorPosition();
        const QList<int> starts = wordStarts(text);
        int target = back ? 0 : int(text.size());
        for (const int start : starts) {
            if (back && start < caret)
                target = start;
            if (forward && start > caret) {
                target = start;
                break;
            }
        }
        if (back)
            m_edit->cursorBackward(select, caret - target);
        else
            m_edit->cursorForward(select, target - caret);
        return true;
    }

private:
    QLineEdit* m_edit;
};

} // namespace

QList<int> wordStarts(const QString& text) {
    QList<int> starts{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        if (!finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            continue;
        const int start = int(withOpeningMarks(text, at));
        if (start > starts.back())
            starts.append(start);
    }
    return starts;
}

void moveByWords(QLineEdit* edit) {
    new WordMoves(edit);
}

} // namespace zol
