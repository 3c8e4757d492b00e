// SPDX-License-Identifier: MIT
#pragma once

#include "core/messageicon.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace zol {

// The beep and the modal message boxes of every window go through here, so that a test can
// record them instead of waiting for a learner to press OK.
class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    // Modal, one OK button; returns when the learner has closed it. While it is open the box
    // counts as open for isMessageBoxOpen(), so no window action runs behind it. A screen
    // reader reads the text as `spoken` where that is given (the same text with what a reader
    // would pass over put into words), else as it is shown; either way Hungarian with its own
    // letters (accessibility::spokenText).
    void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                 const QString& spoken = {});

protected:
    virtual void showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                             const QString& text, const QString& spoken) = 0;
};

Feedback& feedback();
void setFeedback(Feedback* replacement); // nullptr restores the real beep and message boxes

// Whether one of the program's message boxes is open. A box is modal: whatever arrives while it
// is open (a click, a late click, a menu item) must not act behind it.
bool isMessageBoxOpen();
// Runs then() at once, or as soon as the last open message box has been closed; nothing runs
// if context has gone by then.
void afterMessageBoxes(QObject* context, std::function<void()> then);

} // namespace zol
