// SPDX-License-Identifier: MIT
#include "ui/feedback.h"

#include <QApplication>
#include <QMessageBox>

namespace zol {

namespace {

class SystemFeedback final : public Feedback {
public:
    void beep() override { QApplication::beep(); }

    void message(QWidget* parent, MessageIcon icon, const QString& title,
                 const QString& text) override {
        const QMessageBox::Icon boxIcon = icon == MessageIcon::Warning       ? QMessageBox::Warning
                                          : icon == MessageIcon::Information ? QMessageBox::Information
                                                                              : QMessageBox::NoIcon;
        QMessageBox box(boxIcon, title, text, QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("messageBox"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

Feedback* g_installed = nullptr;

} // namespace

Feedback& feedback() {
    static SystemFeedback system;
    return g_installed ? *g_installed : system;
}

void setFeedback(Feedback* replacement) { g_installed = replacement; }

} // namespace zol
