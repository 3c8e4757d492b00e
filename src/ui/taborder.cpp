// SPDX-License-Identifier: MIT
#include "ui/taborder.h"

#include <QString>
#include <QWidget>

namespace zol {

void applyTabOrder(QWidget* window, std::span<const char* const> names) {
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* next = window->findChild<QWidget*>(QString::fromUtf8(name));
        if (!next)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace zol
