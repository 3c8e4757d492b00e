// SPDX-License-Identifier: MIT
#pragma once

#include "core/messageicon.h"

#include <QString>

class QWidget;

namespace zol {

// The beep and the modal message boxes of every window go through here, so that a test can
// record them instead of waiting for a learner to press OK.
class Feedback {
public:
    virtual ~Feedback() = default;
    virtual void beep() = 0;
    // Modal, one OK button; returns when the learner has closed it.
    virtual void message(QWidget* parent, MessageIcon icon, const QString& title,
                         const QString& text) = 0;
};

Feedback& feedback();
void setFeedback(Feedback* replacement); // nullptr restores the real beep and message boxes

} // namespace zol
