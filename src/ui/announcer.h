// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace zol {

// Tells a screen reader what a sighted learner sees change in a window: a new item, a verdict, a
// solution. A screen reader speaks a notification as it appears, while a label that changes its
// text is not spoken unless it has the focus; so each text is a notification shown anew. It
// draws nothing and takes no pointer or keyboard: the window looks and works as it is laid out.
//
// A text waits while a message box is open or the window does not have the keyboard (a box has
// just been closed and the window is not active again yet): a screen reader speaks the window
// and its focused control as it comes back, and that would cut the text off. Only the newest
// waiting text is said. A few seconds after it has been said the notification is hidden again:
// what it said is shown by the window's own controls, and a review of the window should meet
// it there once, not twice (a screen reader keeps its own list of the notifications it spoke).
class Announcer : public QWidget {
    Q_OBJECT
public:
    // One per window, on its surface.
    explicit Announcer(QWidget* surface);

    void announce(const QString& text);

    // What a control shows, as a screen reader would name it: a label's text, a picture's name;
    // nothing for a hidden control or an empty picture.
    static QString shownText(const QWidget* control);
    // Parts said one after the other: empty parts go, and each part ends as a sentence does
    // (a part without closing punctuation gets a full stop), so that the voice pauses between
    // them.
    static QString sentences(const QStringList& parts);

    // The last text said or waiting to be said.
    const QString& text() const { return m_text; }
    bool isWaiting() const { return m_waiting; }

signals:
    // The text has just been shown to the screen reader.
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool canSpeak() const;
    void sayWhenPossible();
    void say();

    QString m_text;
    bool m_waiting = false;
    QTimer* m_patience = nullptr; // a window that never gets the keyboard back still hears it
    QTimer* m_linger = nullptr;   // a text said leaves the window's review after a while
};

// For a line that a window shows only at times (a question, a solution): a screen reader that
// first looked at it while it was hidden goes on taking it for hidden (it never learns that it
// became visible, only that it is showing), and a review of the window skips it. Such a control
// is always visible to the screen reader and says nothing while the learner cannot see it; its
// showing and hiding are told as for any control. A lead-in says what the line is about where
// its text alone would not ("Sujeto: " before "2 / 2 2").
void keepInReview(QWidget* control, const QString& leadIn = {});

} // namespace zol
