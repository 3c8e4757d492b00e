// SPDX-License-Identifier: MIT
#include "ui/statushints.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace zol {

std::optional<QString> hintIn(std::span<const HintSpec> hints, const QString& controlName) {
    for (const HintSpec& hint : hints) {
        if (controlName == QString::fromUtf8(hint.control))
            return hint.text.toString();
    }
    return std::nullopt;
}

StatusHints::StatusHints(QWidget* surface, QLabel* statusLine, ControlHint controlHint,
                         QString surfaceText)
    : QObject(surface), m_surface(surface), m_statusLine(statusLine),
      m_controlHint(std::move(controlHint)), m_surfaceText(std::move(surfaceText)) {
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
    for (QWidget* control : surface->findChildren<QWidget*>()) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    refresh();
}

void StatusHints::refresh() {
    for (QWidget* control : m_surface->findChildren<QWidget*>()) {
        const QString hint = m_controlHint(control->objectName()).value_or(QString());
        if (control->accessibleDescription() != hint)
            control->setAccessibleDescription(hint);
    }
}

void StatusHints::show(const QString& text) {
    if (m_statusLine->text() != text)
        m_statusLine->setText(text);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard's place shows its hint as the pointer's does, when the learner moves it
    // there: Tab, Shift+Tab or an access key. The focus a window or a box hands back, a click
    // and the program's own moves leave the line to the pointer.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const auto* control = qobject_cast<QWidget*>(watched);
        if (control && control != m_surface &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
             reason == Qt::ShortcutFocusReason)) {
            if (const std::optional<QString> hint = m_controlHint(control->objectName()))
                show(*hint);
        }
        return false;
    }
    // Of the pointer only movement counts: a window that opens under a resting pointer keeps
    // the status line it was created with until the pointer moves.
    if (event->type() != QEvent::MouseMove)
        return false;
    if (watched == m_surface) {
        // A move that a control passed on to the surface is not a move over the bare surface.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!m_surface->childAt(move->position().toPoint()))
            show(m_surfaceText);
    } else if (const auto* control = qobject_cast<QWidget*>(watched)) {
        if (const std::optional<QString> hint = m_controlHint(control->objectName()))
            show(*hint);
    }
    return false;
}

} // namespace zol
