// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include "ui/accessibility.h"
#include "ui/feedback.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVariant>

namespace zol {

namespace {

// How long a text waits for its window to get the keyboard back before it is said anyway.
constexpr int kPatienceMs = 1000;
// How long a text said stays showing: long after a screen reader has asked for it.
constexpr int kLingerMs = 5000;

// Tells the new name when a reviewed control is shown or hidden.
class ReviewWatch final : public QObject {
public:
    explicit ReviewWatch(QWidget* control) : QObject(control) { control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShowToParent && event->type() != QEvent::HideToParent)
            return false;
        // A line inside a reviewed frame is seen or not with the frame.
        QList<QWidget*> renamed = watched->findChildren<QWidget*>();
        renamed.prepend(static_cast<QWidget*>(watched));
        for (QWidget* control : renamed) {
            if (!accessibility::isAlwaysInReview(control))
                continue;
            QAccessibleEvent changed(control, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return false;
    }
};

} // namespace

Announcer::Announcer(QWidget* surface) : QWidget(surface) {
    accessibility::install(); // the notification's interface

    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One pixel in the bottom left corner, drawn as nothing: a screen reader needs a control
    // that is showing, the learner's eye needs nothing.
    setGeometry(0, surface->height() - 1, 1, 1);
    hide(); // nothing to say yet

    m_patience = new QTimer(this);
    m_patience->setSingleShot(true);
    m_patience->setInterval(kPatienceMs);
    m_linger = new QTimer(this);
    m_linger->setSingleShot(true);
    m_linger->setInterval(kLingerMs);
    connect(m_linger, &QTimer::timeout, this, &QWidget::hide);
    connect(m_patience, &QTimer::timeout, this, [this] {
        if (isMessageBoxOpen())
            m_patience->start(); // the box is still open: the window is not back yet
        else
            say();
    });
}

QString Announcer::shownText(const QWidget* control) {
    if (!control || control->isHidden())
        return {};
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().simplified();
    if (const auto* picture = qobject_cast<const PictureBox*>(control)) {
        if (picture->isEmpty())
            return {};
        // The name a screen reader has for it, which may differ from the box's own name.
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(const_cast<PictureBox*>(picture));
        return iface ? iface->text(QAccessible::Name) : picture->accessibleName();
    }
    return {};
}

QString Announcer::sentences(const QStringList& parts) {
    QStringList said;
    for (const QString& part : parts) {
        const QString text = part.simplified();
        if (text.isEmpty())
            continue;
        const QChar last = text.back();
        const bool closed =
            last == u'.' || last == u'?' || last == u'!' || last == u':' || last == u'\u2026';
        said.append(closed ? text : text + u'.');
    }
    return said.join(u' ');
}

void Announcer::announce(const QString& text) {
    m_text = text;
    m_waiting = true;
    if (canSpeak())
        say();
    else
        sayWhenPossible();
}

bool Announcer::canSpeak() const {
    return !isMessageBoxOpen() && window()->isActiveWindow();
}

void Announcer::sayWhenPossible() {
    window()->removeEventFilter(this);
    window()->installEventFilter(this);
    m_patience->start();
    // A window whose box closes without its losing the keyboard is ready then and there.
    afterMessageBoxes(this, [this] {
        if (m_waiting && canSpeak())
            say();
    });
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // After the activation the toolkit gives the focus back; the text comes after that.
    if (watched == window() && event->type() == QEvent::WindowActivate && m_waiting)
        QTimer::singleShot(0, this, [this] {
            if (m_waiting && canSpeak())
                say();
        });
    return false;
}

void Announcer::say() {
    if (!m_waiting)
        return;
    m_waiting = false;
    m_patience->stop();
    window()->removeEventFilter(this);
    // Shown anew, so that a screen reader meets a notification appearing even when the text
    // before was the same.
    setGeometry(0, parentWidget()->height() - 1, 1, 1);
    hide();
    // A screen reader may keep the name it read before; it learns of the new one while the
    // notification is hidden, so that only the showing is spoken.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
    m_linger->start();
    emit announced(m_text);
}

void Announcer::paintEvent(QPaintEvent*) {}

void keepInReview(QWidget* control, const QString& leadIn) {
    accessibility::setAlwaysInReview(control, leadIn);
    new ReviewWatch(control);
}

} // namespace zol
