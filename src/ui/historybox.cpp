// SPDX-License-Identifier: MIT
#include "ui/historybox.h"

#include <QFocusEvent>
#include <QTextCursor>
#include <QTimer>

namespace zol {

HistoryBox::HistoryBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setAccessibleName(QString::fromUtf8("Soluciones correctas")); // what it collects
}

void HistoryBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // After the toolkit has told a screen reader of the focus: a caret that moved before would
    // be taken for the focus, and the box would not be named.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                moveCursor(QTextCursor::Start);
        });
}

} // namespace zol
