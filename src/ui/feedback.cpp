// SPDX-License-Identifier: MIT
#include "ui/feedback.h"

#include "ui/accessibility.h"
#include "ui/platform.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <utility>
#include <vector>

namespace zol {

namespace {

class SystemFeedback final : public Feedback {
public:
    void beep() override { platform::beep(); }

protected:
    void showMessage(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                     const QString& spoken) override {
        const QMessageBox::Icon boxIcon = icon == MessageIcon::Warning ? QMessageBox::Warning
                                          : icon == MessageIcon::Information
                                              ? QMessageBox::Information
                                              : QMessageBox::NoIcon;
        // On the heap and watched: should its window go while the box is open, the box goes
        // with it once, and nothing here deletes it a second time.
        QPointer<QMessageBox> box = new QMessageBox(boxIcon, title, text, QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("messageBox"));
        box->setTextFormat(Qt::PlainText);
        // The box's labels are its text and its icon: the text is read as spoken, and the
        // icon is a picture like any other, named by what it shows.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == text && !text.isEmpty())
                label->setAccessibleName(spoken);
            else if (!label->pixmap().isNull())
                label->setAccessibleName(icon == MessageIcon::Warning
                                             ? QStringLiteral("Advertencia")
                                             : QString::fromUtf8("Información"));
        }
        box->exec();
        delete box.data();
        // The keyboard goes back to the window the box spoke for, even where no window
        // manager hands it back.
        if (parent && parent->window()->isVisible())
            parent->window()->activateWindow();
    }
};

Feedback* g_installed = nullptr;
int g_openMessages = 0;

struct Pending {
    QPointer<QObject> context;
    std::function<void()> then;
};
std::vector<Pending>& pending() {
    static std::vector<Pending> waiting;
    return waiting;
}

// Counts one box as open for as long as it lives.
class OpenMessage {
public:
    OpenMessage() { ++g_openMessages; }
    ~OpenMessage() {
        if (--g_openMessages > 0)
            return;
        std::vector<Pending> due = std::exchange(pending(), {});
        for (Pending& waiting : due) {
            if (waiting.context)
                waiting.then();
        }
    }
    OpenMessage(const OpenMessage&) = delete;
    OpenMessage& operator=(const OpenMessage&) = delete;
};

} // namespace

void Feedback::message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text,
                       const QString& spoken) {
    const OpenMessage open;
    showMessage(parent, icon, title, text,
                accessibility::spokenText(spoken.isEmpty() ? text : spoken));
}

Feedback& feedback() {
    static SystemFeedback system;
    return g_installed ? *g_installed : system;
}

void setFeedback(Feedback* replacement) {
    g_installed = replacement;
}

bool isMessageBoxOpen() {
    return g_openMessages > 0;
}

void afterMessageBoxes(QObject* context, std::function<void()> then) {
    if (!isMessageBoxOpen()) {
        then();
        return;
    }
    pending().push_back({context, std::move(then)});
}

} // namespace zol
