// SPDX-License-Identifier: MIT
#include "ui/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace zol {

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    const int top = area.height() / 2 - outer.height() / 2;
    const int left = area.width() / 2 - outer.width() / 2;
    window->move(area.x() + left, area.y() + top); // move() places the frame's corner
}

namespace {

// Watches a freshly shown window for the moment its frame size becomes known and centres it
// then; gives up after a second so that a learner's own moves are never undone.
class FrameCentring final : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), m_window(window) {
        m_outer = window->frameGeometry().size();
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_window && (type == QEvent::Move || type == QEvent::Resize)) {
            const QSize outer = m_window->frameGeometry().size();
            if (outer != m_outer) {
                m_outer = outer;
                centreOnScreen(m_window);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QSize m_outer;
};

} // namespace

void showCentred(QWidget* window) {
    centreOnScreen(window);
    window->show();
    // The window that opens is the one the learner works in next: it takes the keyboard, also
    // where no window manager hands the focus to new windows.
    window->activateWindow();
    centreOnScreen(window);
    new FrameCentring(window);
}

} // namespace zol
