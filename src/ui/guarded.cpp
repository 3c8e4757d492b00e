// SPDX-License-Identifier: MIT
#include "ui/guarded.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <optional>
#include <utility>

namespace zol {

namespace {

FailureHandler& installedHandler() {
    static FailureHandler handler;
    return handler;
}

void logFailure(const ActionFailure& failure) {
    qCritical("%s: the action %s failed: %s", qUtf8Printable(failure.window),
              qUtf8Printable(failure.action), qUtf8Printable(failure.reason));
    Q_ASSERT_X(false, "zol::guarded", "a window action failed (see the message above)");
}

QWidget* windowOf(const QObject* context) {
    for (const QObject* object = context; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<const QWidget*>(object)->window();
    }
    return nullptr;
}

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
    WindowGuard(QWidget* window, std::function<void()> showState)
        : QObject(window), m_showState(std::move(showState)) {
        window->installEventFilter(this);
    }

    void showState() const {
        if (m_showState)
            m_showState();
    }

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

private:
    std::function<void()> m_showState;
};

WindowGuard* guardOf(const QObject* context) {
    // By its type, not findChild(): a class without a meta-object of its own would match any
    // child there.
    if (QWidget* window = windowOf(context)) {
        for (QObject* child : window->children()) {
            if (auto* guard = dynamic_cast<WindowGuard*>(child))
                return guard;
        }
    }
    return nullptr;
}

// Runs step and returns what it threw, if anything.
template <typename Step> std::optional<QString> failureOf(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("an exception of unknown type");
    }
    return std::nullopt;
}

QString windowNameOf(const QObject* context) {
    const QWidget* window = windowOf(context);
    return window ? window->objectName() : QStringLiteral("(no window)");
}

void report(const ActionFailure& failure) {
    if (installedHandler())
        installedHandler()(failure);
    else
        logFailure(failure);
}

} // namespace

void setFailureHandler(FailureHandler handler) {
    installedHandler() = std::move(handler);
}

void reportFailure(const QObject* context, const QString& action, const QString& reason) {
    report({windowNameOf(context), action, reason});
}

void showWindowState(QObject* context) {
    if (WindowGuard* guard = guardOf(context)) {
        const QString window = windowNameOf(context);
        if (std::optional<QString> failure = failureOf([guard] { guard->showState(); }))
            report({window, QStringLiteral("drawing the window from its state"), *failure});
    }
}

void guarded(QObject* context, const QString& action, const std::function<void()>& run) {
    if (isMessageBoxOpen()) {
        showWindowState(context);
        return;
    }
    const QPointer<QObject> alive(context);
    const QString window = windowNameOf(context); // the window may go with the action
    const std::optional<QString> failure = failureOf(run);
    if (!failure)
        return;
    report({window, action, *failure});
    // The views are drawn from the run's or session's state: what the action had done to the
    // controls before it failed goes.
    if (alive)
        showWindowState(alive);
}

void guardWindow(QWidget* window, std::function<void()> showState) {
    new WindowGuard(window, std::move(showState));
}

} // namespace zol
