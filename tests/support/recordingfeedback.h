// SPDX-License-Identifier: MIT
#pragma once

#include "ui/feedback.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zol::testing {

// Records beeps and message boxes in the order they happen, instead of showing them. A recorded
// message counts as an open box for as long as its callback runs (setOnMessage), so a test can
// make something happen behind an open box: a click, an access key's delayed click, a close.
class RecordingFeedback final : public Feedback {
public:
    struct Message {
        MessageIcon icon;
        QString title;
        QString text;
        QString spoken; // what a screen reader reads
    };

    RecordingFeedback() { setFeedback(this); }
    ~RecordingFeedback() override { setFeedback(nullptr); }

    void beep() override { m_events.append(QStringLiteral("beep")); }

protected:
    void showMessage(QWidget*, MessageIcon icon, const QString& title, const QString& text,
                     const QString& spoken) override {
        m_events.append(QStringLiteral("message"));
        m_messages.push_back({icon, title, text, spoken});
        if (m_onMessage) {
            const Message shown = m_messages.back(); // the callback may record more
            m_onMessage(shown);
        }
    }

public:
    // "beep" and "message" in order: a beep must come before its message.
    const QStringList& events() const { return m_events; }
    const std::vector<Message>& messages() const { return m_messages; }
    QString lastText() const { return m_messages.empty() ? QString() : m_messages.back().text; }
    void clear() {
        m_events.clear();
        m_messages.clear();
    }
    // Runs while a message is "open": to look at the window behind it, or to act on it as a
    // learner's click arriving meanwhile would.
    void setOnMessage(std::function<void(const Message&)> onMessage) {
        m_onMessage = std::move(onMessage);
    }

private:
    QStringList m_events;
    std::vector<Message> m_messages;
    std::function<void(const Message&)> m_onMessage;
};

} // namespace zol::testing
