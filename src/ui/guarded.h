// SPDX-License-Identifier: MIT
#pragma once

#include "ui/feedback.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace zol {

// A window action that failed: the window's object name, the action (the control's name, a
// menu item, "Enter") and what went wrong.
struct ActionFailure {
    QString window;
    QString action;
    QString reason;
};

// What becomes of a failure. The program's own handler logs it with qCritical() and, in a debug
// build, stops at an assertion, so that no test passes over it; a test that checks the window
// after a failure takes the failures instead. nullptr restores the program's own handler.
using FailureHandler = std::function<void(const ActionFailure&)>;
void setFailureHandler(FailureHandler handler);
// Hands a failure to the handler; context is the window or an object of it (may be nullptr).
void reportFailure(const QObject* context, const QString& action, const QString& reason);

// Runs one action of a window: every click, access key, menu item, picture click and Enter of
// the program comes through here; context is the window or an object of it, action names what
// is run. While a message box is open the action is dropped, as a modal box implies (a late
// click, such as the toolkit's animated click that a screen reader's press of a push button
// gives 100 ms later, may otherwise run inside the box's event loop), and the window is drawn
// again from its state: the clicked control may have changed itself already.
// An action that throws ends there: the failure is reported (never swallowed) and the window is
// drawn again from its state, so that nothing of the half-done action stays on show.
void guarded(QObject* context, const QString& action, const std::function<void()>& run);

// Draws the window of context again from the state of its run or session, as guardWindow()
// was told to; nothing for a window without such a state.
void showWindowState(QObject* context);

// Connects a click of a button (or a clickable picture) to a window action, through guarded().
// The program's access keys click at once (PushButton, Option3D), but a screen reader's press of
// a push button still clicks it 100 ms later, even if the button has been disabled or hidden
// meanwhile (the set chosen, the run started or ended, the model shown): such a click is not the
// learner's and does nothing, but the window is drawn again as for any dropped click.
template <typename Control, typename Action>
QMetaObject::Connection onClick(Control* control, QObject* context, Action action) {
    return QObject::connect(control, &Control::clicked, context, [control, context, action] {
        if (control->isEnabled() && control->isVisible())
            guarded(context, control->objectName(), action);
        else
            showWindowState(context);
    });
}

// For each of the program's windows: while a message box is open, closing it through its frame
// is refused, and its deletion waits until the last box has been closed, so that no window goes
// from under a box or from under the action that opened it. showState draws the window from
// the state of its run or session (after a dropped click and after a failed action).
void guardWindow(QWidget* window, std::function<void()> showState = {});

} // namespace zol
