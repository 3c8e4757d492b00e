// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include "ui/feedback.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// A notification named by the text it says.
class NoticeInterface final : public QAccessibleWidget {
public:
    explicit NoticeInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->text();
        return {};
    }
};

constexpr const char* kReviewedProperty = "zolKeptInReview";

bool isSeen(const QWidget* control) {
    return control->isVisibleTo(control->window());
}

// A control kept in review: never invisible while its window is open, named by its text only
// while the learner can see it.
class ReviewedInterface final : public QAccessibleWidget {
public:
    explicit ReviewedInterface(QWidget* control)
        : QAccessibleWidget(control, qobject_cast<QLabel*>(control) ? QAccessible::StaticText
                                                                    : QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label && isSeen(label) ? label->text() : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !widget()->window()->isVisible();
        return s;
    }
};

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
            if (!control->property(kReviewedProperty).toBool())
                continue;
            QAccessibleEvent changed(control, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return false;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == u"zol::Announcer")
        return new NoticeInterface(static_cast<Announcer*>(object));
    // Asked for the most derived class first: the control's own class decides once.
    if (object->property(kReviewedProperty).toBool() &&
        className == QLatin1StringView(object->metaObject()->className()))
        return new ReviewedInterface(static_cast<QWidget*>(object));
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

Announcer::Announcer(QWidget* surface) : QWidget(surface) {
    installFactory();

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

void keepInReview(QWidget* control) {
    installFactory();
    control->setProperty(kReviewedProperty, true);
    new ReviewWatch(control);
    // An interface made before (for an event while the window was being built) gives way.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<ReviewedInterface*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(control);
    }
}

} // namespace zol
