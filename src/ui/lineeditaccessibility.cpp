// SPDX-License-Identifier: MIT
#include "ui/lineeditaccessibility.h"

#include "ui/wordmoves.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zol::accessibility {

namespace {

// Where the pieces of a text begin that a screen reader asks for by boundary: characters
// (whole letters, never half a surrogate pair), words where the answer box's word moves stop
// (wordStarts), sentences, and a single line. The first piece always begins at 0.
QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    if (boundary == QAccessible::WordBoundary)
        return wordStarts(text);
    QList<int> starts{0};
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: return starts; // a line, a paragraph, the whole text: one piece
    }
    QTextBoundaryFinder finder(kind, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary())
        starts.append(int(at));
    return starts;
}

// The piece before, at or after an offset (step -1, 0, +1), as the text and its range. The
// end of the text belongs to the last piece, so that the word, sentence or line at the end
// is the one just typed; only a character at the end is empty, there is none there.
QString pieceOf(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                int* start, int* end) {
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    *start = *end = length;
    if (length == 0)
        return {};
    const QList<int> starts = pieceStarts(text, boundary);
    const int count = int(starts.size());
    int index = count - 1;
    while (index > 0 && starts[index] > offset)
        --index;
    if (offset == length && boundary == QAccessible::CharBoundary)
        index = count; // past the last character
    index += step;
    if (index < 0 || index >= count) {
        *start = *end = index < 0 ? 0 : length;
        return {};
    }
    *start = starts[index];
    *end = index + 1 < count ? starts[index + 1] : length;
    return text.mid(*start, *end - *start);
}

// A single-line edit, the answer box above all. The toolkit's own text interface for line
// edits never returns when asked for the word at the end of the text (what a screen reader
// asks when the learner moves by words), and gives the line at the end without its last
// letter; this one answers every offset, the end included, for every boundary.
class LineEditInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        if (edit()->hasSelectedText())
            s.selected = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + edit()->selectionLength();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
    QString text(int startOffset, int endOffset) const override {
        const QString shown = shownText();
        const int length = int(shown.size());
        if (endOffset < 0 || endOffset > length)
            endOffset = length;
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = shownText();
        const int length = int(shown.size());
        if (offset < 0 || offset >= length)
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int width = metrics.horizontalAdvance(shown);
        int left = area.left();
        if (edit()->alignment() & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (edit()->alignment() & Qt::AlignRight)
            left = area.right() - width;
        left += metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {} // one line: the edit keeps the caret in view
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, +1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, 0, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface: the program's own changes, never typing, so the
    // accented-letter keys do not apply.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        const QString current = edit()->text();
        const int length = int(current.size());
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, startOffset, length);
        edit()->setText(current.left(startOffset) + text + current.mid(endOffset));
        edit()->setCursorPosition(startOffset + int(text.size()));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the edit shows: its text, or as many masking characters for a hidden entry.
    QString shownText() const {
        if (edit()->echoMode() == QLineEdit::Normal)
            return edit()->text();
        if (edit()->echoMode() == QLineEdit::NoEcho)
            return {};
        return edit()->displayText();
    }
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        const QRect area =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        return area.marginsRemoved(margins).adjusted(2, 1, -2, -1); // the edit's own margin
    }
};

} // namespace

QAccessibleInterface* lineEditInterface(QLineEdit* edit) {
    return new LineEditInterface(edit);
}

} // namespace zol::accessibility
