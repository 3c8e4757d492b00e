// SPDX-License-Identifier: MIT
#include "ui/taborder.h"

#include "ui/layouttable.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace zol {

void applyTabOrder(QWidget* window, std::span<const char* const> names) {
    // Every listed control takes Tab before the order is set: the toolkit arranges the focus
    // chain by the focus policies it finds.
    std::vector<QWidget*> chain;
    for (const char* name : names) {
        QWidget* control = requiredControl<QWidget>(window, name);
        if (!control)
            continue;
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
        chain.push_back(control);
    }
    for (std::size_t index = 1; index < chain.size(); ++index)
        QWidget::setTabOrder(chain[index - 1], chain[index]);
}

} // namespace zol
