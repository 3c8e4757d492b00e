// SPDX-License-Identifier: MIT
#include "ui/guarded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zol {

namespace {

// Deletes the window once no box is open and the action that opened the last one has come back
// to the event loop. A deferred deletion cannot simply be asked for again: Qt drops a second
// deleteLater() of an object whose first one it has delivered.
void deleteAfterMessageBoxes(const QPointer<QObject>& window) {
    afterMessageBoxes(window, [window] {
        QTimer::singleShot(0, QCoreApplication::instance(), [window] {
            if (!window)
                return;
            if (isMessageBoxOpen())
                deleteAfterMessageBoxes(window); // the same action opened another box
            else
                delete window.data();
        });
    });
}

class WindowGuard final : public QObject {
public:
    explicit WindowGuard(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isMessageBoxOpen())
            return false;
        switch (event->type()) {
        case QEvent::Close: event->ignore(); return true;
        case QEvent::DeferredDelete: deleteAfterMessageBoxes(watched); return true;
        default: return false;
        }
    }
};

} // namespace

void guardWindow(QWidget* window) {
    new WindowGuard(window);
}

} // namespace zol
