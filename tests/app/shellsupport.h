// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

namespace zol::testing {

// The visible top-level windows with that object name, as a learner sees them.
inline QList<QWidget*> openWindows(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            found.append(window);
    }
    return found;
}

} // namespace zol::testing
