// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include "resources/pictures.h"
#include "ui/frame3d.h"
#include "ui/option3d.h"
#include "ui/panel3d.h"
#include "ui/picturebox.h"
#include "ui/picturebutton.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace zol::accessibility {

namespace {

constexpr const char* kRoleProperty = "zolAccessibleRole";
constexpr const char* kPurposeProperty = "zolPicturePurpose";

QString nameOrCaption(const QWidget* widget, const QString& caption) {
    const QString name = widget->accessibleName();
    return name.isEmpty() ? withoutAccessKey(caption) : name;
}

// The name of a picture box while it shows nothing, so that the box is still announced and
// two empty boxes of a window are told apart by what they are for (its purpose, if given).
QString emptyPictureName(const QString& purpose) {
    return purpose.isEmpty() ? QStringLiteral("Sin imagen") : purpose + u" (sin imagen)";
}

// The access key of a caption as Alt plus its letter, for the screen reader to tell.
QStringList accessKeyOf(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
}

// A 3-D option: one of a group in which at most one is selected, so a radio button,
// whatever the toolkit makes of a checkable button that is not exclusive.
class OptionInterface final : public QAccessibleWidget {
public:
    // The button itself announces a change of its checked state; a second announcement here
    // would make a screen reader say every change twice.
    explicit OptionInterface(Option3D* option)
        : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return nameOrCaption(option(), option()->text());
        if (t == QAccessible::Accelerator)
            return accessKeyOf(option()->text()).value(0);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::toggleAction(),
                QAccessibleActionInterface::setFocusAction()};
    }
    // A disabled option does nothing: click() ignores it, and so does the focus action.
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::toggleAction() ||
            action == QAccessibleActionInterface::pressAction())
            option()->click(); // a click selects, as the learner's click does
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == QAccessibleActionInterface::toggleAction())
            return accessKeyOf(option()->text());
        return {};
    }

private:
    Option3D* option() const { return static_cast<Option3D*>(widget()); }
};

// A 3-D frame with a caption is the group its caption names; one without a caption only
// holds what is inside it.
class FrameInterface final : public QAccessibleWidget {
public:
    explicit FrameInterface(Frame3D* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QAccessible::Role role() const override {
        return frame()->caption().isEmpty() && frame()->accessibleName().isEmpty()
                   ? QAccessible::Pane
                   : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return nameOrCaption(frame(), frame()->caption());
        return QAccessibleWidget::text(t);
    }

private:
    Frame3D* frame() const { return static_cast<Frame3D*>(widget()); }
};

// A 3-D panel that holds controls is a group named by its caption; one that holds nothing is
// text, such as the selection window's heading.
class PanelInterface final : public QAccessibleWidget {
public:
    explicit PanelInterface(Panel3D* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return childCount() > 0 ? QAccessible::Grouping : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = panel()->accessibleName();
            return name.isEmpty() ? panel()->text().trimmed() : name;
        }
        return QAccessibleWidget::text(t);
    }

private:
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

// A picture box: an image named by what it shows. The box sets that name whenever its
// picture changes (and the toolkit announces the change); an empty box says so. An empty box
// that holds other controls, as the sentence builder's frame round its scene, is only their
// container: an image inside an image that never shows anything would be noise.
class PictureInterface final : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PictureInterface(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return isFrameOnly() ? QAccessible::Pane : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (isFrameOnly())
                return box()->accessibleName();
            const QString name = box()->accessibleName();
            return name.isEmpty() ? emptyPictureName(box()->property(kPurposeProperty).toString())
                                  : name;
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface && !isFrameOnly())
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return box()->contentsRect().size(); }
    QPoint imagePosition() const override {
        return box()->mapToGlobal(box()->contentsRect().topLeft());
    }

    // A picture that answers a click answers the press of a screen reader too.
    QStringList actionNames() const override {
        if (box()->focusPolicy() == Qt::NoFocus)
            return QAccessibleWidget::actionNames();
        return {QAccessibleActionInterface::pressAction(),
                QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& action) override {
        // The window takes the click through onClick(), which drops it on a disabled box.
        if (action == QAccessibleActionInterface::pressAction())
            emit box()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    bool isFrameOnly() const {
        return box()->isEmpty() &&
               box()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
    }
};

} // namespace

// The picture on a picture button, exposed as an image inside the button. It is an object of
// its own so that the toolkit keeps one interface for it and drops it with the button.
class PicturePart final : public QObject {
    Q_OBJECT
public:
    explicit PicturePart(PictureButton* button) : QObject(button) {
        setObjectName(QStringLiteral("picture"));
    }
    PictureButton* button() const { return static_cast<PictureButton*>(parent()); }
};

namespace {

class PicturePartInterface final : public QAccessibleObject, public QAccessibleImageInterface {
public:
    explicit PicturePartInterface(PicturePart* part) : QAccessibleObject(part) {}

    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return pictures::accessibleName(part()->button()->pictureId());
        return {};
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const PictureButton* button = part()->button();
        s.invisible = !button->isVisible();
        s.disabled = !button->isEnabled();
        return s;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(part()->button());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return part()->button()->window()->windowHandle(); }
    QRect rect() const override {
        const PictureButton* button = part()->button();
        const QRect area = button->pictureArea();
        return QRect(button->mapToGlobal(area.topLeft()), area.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return nullptr;
    }
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return pictures::designSize(part()->button()->pictureId()); }
    QPoint imagePosition() const override { return rect().topLeft(); }

private:
    PicturePart* part() const { return static_cast<PicturePart*>(object()); }
};

// A picture button: a push button named by its caption, with its picture as an image inside.
class PictureButtonInterface final : public QAccessibleWidget {
public:
    explicit PictureButtonInterface(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return nameOrCaption(button(), button()->text());
        if (t == QAccessible::Accelerator)
            return accessKeyOf(button()->text()).value(0);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    int childCount() const override { return pictures::exists(button()->pictureId()) ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index != 0 || childCount() == 0)
            return nullptr;
        auto* part = button()->findChild<PicturePart*>(QString(), Qt::FindDirectChildrenOnly);
        if (!part)
            part = new PicturePart(button());
        return QAccessible::queryAccessibleInterface(part);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() && child->object()->parent() == button() &&
                       qobject_cast<PicturePart*>(child->object())
                   ? 0
                   : -1;
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::pressAction(),
                QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::pressAction())
            button()->click(); // nothing on a disabled button
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == QAccessibleActionInterface::pressAction())
            return accessKeyOf(button()->text());
        return {};
    }

private:
    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Asked for the most derived class first: a role set on a widget wins over its class.
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        const QVariant role = widget->property(kRoleProperty);
        if (role.isValid())
            return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    if (className == u"zol::Option3D")
        return new OptionInterface(static_cast<Option3D*>(object));
    if (className == u"zol::Frame3D")
        return new FrameInterface(static_cast<Frame3D*>(object));
    if (className == u"zol::Panel3D")
        return new PanelInterface(static_cast<Panel3D*>(object));
    if (className == u"zol::PictureBox")
        return new PictureInterface(static_cast<PictureBox*>(object));
    if (className == u"zol::PictureButton")
        return new PictureButtonInterface(static_cast<PictureButton*>(object));
    if (className == u"zol::accessibility::PicturePart")
        return new PicturePartInterface(static_cast<PicturePart*>(object));
    return nullptr;
}

} // namespace

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
}

void setPicturePurpose(QWidget* box, const QString& purpose) {
    box->setProperty(kPurposeProperty, purpose);
}

QString withoutAccessKey(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            ++i; // the marker goes; the letter after it stays, and "&&" stays as one "&"
            if (i == caption.size())
                break;
        }
        result += caption[i];
    }
    return result;
}

void setRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace zol::accessibility

#include "accessibility.moc"
