// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

namespace zol {

// The read-only box of the sentences answered right. The window keeps its caret after the
// last sentence, so that the box shows the newest. A learner who brings the keyboard to it
// (Tab, Shift+Tab) has come to read it: the caret goes to its beginning, where reading by
// lines starts and from where a screen reader's "read all" reads the whole history, not the
// nothing after its end.
class HistoryBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HistoryBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace zol
