// SPDX-License-Identifier: MIT
#pragma once

#include "ui/announcer.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace zol::testing {

// What a window's announcer has told a screen reader since this was made, in order.
class Announcements {
public:
    explicit Announcements(QWidget* window) : m_announcer(window->findChild<Announcer*>()) {
        if (!m_announcer)
            qFatal("the window %s has no announcer", qPrintable(window->objectName()));
        QObject::connect(m_announcer, &Announcer::announced, m_announcer,
                         [this](const QString& text) { m_said.append(text); });
    }
    ~Announcements() { QObject::disconnect(m_announcer, &Announcer::announced, nullptr, nullptr); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    const QStringList& said() const { return m_said; }
    QString last() const { return m_said.isEmpty() ? QString() : m_said.back(); }
    // A text that waits for the window to have the keyboard is said once it has.
    bool waitForCount(qsizetype count, int timeoutMs = 3000) {
        return QTest::qWaitFor([&] { return m_said.size() >= count; }, timeoutMs);
    }
    void clear() { m_said.clear(); }

private:
    Announcer* m_announcer;
    QStringList m_said;
};

} // namespace zol::testing
