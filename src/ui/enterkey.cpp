// SPDX-License-Identifier: MIT
#include "ui/enterkey.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace zol {

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

namespace {

// An auto-default push button clicks on every repeat of a held Enter; the first press counts.
class EnterRepeatFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnterKey(key) && key->isAutoRepeat())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void pressButtonsOnEnter(QWidget* surface) {
    auto* filter = new EnterRepeatFilter(surface);
    for (auto* push : surface->findChildren<QPushButton*>()) {
        push->setAutoDefault(true);
        push->installEventFilter(filter);
    }
}

} // namespace zol
