// SPDX-License-Identifier: MIT
#include "app/backgroundwindow.h"

#include "ui/accessibility.h"
#include "ui/controlcolours.h"
#include "ui/guarded.h"
#include "ui/twips.h"

#include <QCloseEvent>

namespace zol {

BackgroundWindow::BackgroundWindow(QWidget* parent)
    // Kept below the other windows and never focused: a click on it must not bring it over
    // an exercise window that has been released from staying on top.
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("hatter"));
    setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(this);
    setWindowTitle(QStringLiteral("Z O L"));
    setBackground(this, rgb(255, 255, 224));
    setFocusPolicy(Qt::NoFocus);
    accessibility::setRole(this, QAccessible::Window); // a plain widget would be a mere filler
    // The size it returns to when it is restored from maximized.
    setGeometry(twipsRect(1110, 2520, 7365, 5820));
}

void BackgroundWindow::open() {
    if (isVisible())
        return;
    showMaximized();
}

void BackgroundWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

} // namespace zol
