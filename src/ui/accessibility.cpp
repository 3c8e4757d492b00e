// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include "resources/pictures.h"
#include "ui/announcer.h"
#include "ui/frame3d.h"
#include "ui/lineeditaccessibility.h"
#include "ui/option3d.h"
#include "ui/panel3d.h"
#include "ui/picturebox.h"
#include "ui/picturebutton.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zol::accessibility {

namespace {

constexpr const char* kRoleProperty = "zolAccessibleRole";
constexpr const char* kPurposeProperty = "zolPicturePurpose";
constexpr const char* kSaidByWindowProperty = "zolSaidByWindow";
// The name install() last gave a window from its title: a name that differs was set by hand.
constexpr const char* kSpokenTitleProperty = "zolSpokenTitle";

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
        if (isFrameOnly())
            return QAccessible::Pane;
        const QVariant role = box()->property(kRoleProperty);
        return role.isValid() ? static_cast<QAccessible::Role>(role.toInt()) : QAccessible::Graphic;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (isFrameOnly())
                return box()->accessibleName();
            const QString name = box()->accessibleName();
            return spokenText(name.isEmpty()
                                  ? emptyPictureName(box()->property(kPurposeProperty).toString())
                                  : name);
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

// A notification named by the text it says.
class NoticeInterface final : public QAccessibleWidget {
public:
    explicit NoticeInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spokenText(static_cast<const Announcer*>(widget())->text());
        return {};
    }
};

constexpr const char* kReviewedProperty = "zolKeptInReview";
constexpr const char* kReviewLeadInProperty = "zolReviewLeadIn";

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
        if (!label || !label->isVisibleTo(label->window()) || label->text().isEmpty())
            return {};
        return spokenText(label->property(kReviewLeadInProperty).toString() + label->text());
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = !widget()->window()->isVisible();
        return s;
    }
};

// The one factory of the program's interfaces, chosen by the object's type. The toolkit asks
// with the most derived class first and takes the first answer, so the class name it passes
// is not needed.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object)
        return nullptr;
    if (auto* part = qobject_cast<PicturePart*>(object))
        return new PicturePartInterface(part);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A picture box keeps its own interface in any role: it reads the role itself.
    if (auto* box = qobject_cast<PictureBox*>(widget))
        return new PictureInterface(box);
    // A role set on a widget wins over its class.
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (widget->property(kSaidByWindowProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::StaticText); // no name of its own
    if (auto* announcer = qobject_cast<Announcer*>(widget))
        return new NoticeInterface(announcer);
    if (widget->property(kReviewedProperty).toBool())
        return new ReviewedInterface(widget);
    if (auto* option = qobject_cast<Option3D*>(widget))
        return new OptionInterface(option);
    if (auto* frame = qobject_cast<Frame3D*>(widget))
        return new FrameInterface(frame);
    if (auto* panel = qobject_cast<Panel3D*>(widget))
        return new PanelInterface(panel);
    if (auto* button = qobject_cast<PictureButton*>(widget))
        return new PictureButtonInterface(button);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return lineEditInterface(edit);
    return nullptr;
}

// Names each window and message box by its spoken title as it is shown or retitled, and
// gives a message box its spoken text.
class WindowNames final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        // A window being built is named when it is shown: naming it earlier would make the
        // toolkit take its accessible interface before the window has set its role.
        if (!window || !window->isWindow() ||
            (type == QEvent::WindowTitleChange && !window->isVisible()))
            return false;
        const QString current = window->accessibleName();
        const QString given = window->property(kSpokenTitleProperty).toString();
        if (current.isEmpty() || current == given) {
            const QString spoken = spokenTitle(window->windowTitle());
            if (spoken != current) {
                window->setProperty(kSpokenTitleProperty, spoken);
                window->setAccessibleName(spoken);
            }
        }
        return false;
    }
};

bool isDashes(QStringView word) {
    return word.size() >= 2 &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c == u'-'; });
}

} // namespace

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
    if (qApp)
        qApp->installEventFilter(new WindowNames(qApp));
}

QString spokenTitle(const QString& title) {
    // The words and the width of the gap before each.
    struct Word {
        QString text;
        qsizetype gap = 0;
    };
    QList<Word> words;
    qsizetype gap = 0;
    for (qsizetype i = 0; i < title.size();) {
        if (title[i].isSpace()) {
            ++gap;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < title.size() && !title[end].isSpace())
            ++end;
        words.append({title.mid(i, end - i), gap});
        gap = 0;
        i = end;
    }
    // A run of single letters with narrow gaps is one letter-spaced word ("Z O L"); a gap of
    // three spaces or more ends it.
    constexpr qsizetype kWordGap = 3;
    QStringList joined;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const auto isLetter = [&](qsizetype k) {
            return words[k].text.size() == 1 && words[k].text[0].isLetter();
        };
        if (isLetter(i) && i + 1 < words.size() && isLetter(i + 1) && words[i + 1].gap < kWordGap) {
            QString word = words[i].text;
            while (i + 1 < words.size() && isLetter(i + 1) && words[i + 1].gap < kWordGap)
                word += words[++i].text;
            joined << word;
        } else {
            joined << words[i].text;
        }
    }
    // The selection and Unit 5 titles show the program's name written over the first letters
    // of "Ejercicios"; a screen reader would spell that out, so it says the name and the word.
    for (QString& word : joined)
        if (word == u"ZOLrcicios")
            word = QStringLiteral("ZOL, Ejercicios");
    // Dashes between parts become a pause; a lone dash between numbers joins them ("5-11").
    QString spoken;
    for (qsizetype i = 0; i < joined.size(); ++i) {
        const QString& word = joined[i];
        if (isDashes(word)) {
            if (!spoken.isEmpty() && !spoken.endsWith(u':') && !spoken.endsWith(u','))
                spoken += u',';
            continue;
        }
        if (word == u"-" && !spoken.isEmpty() && i + 1 < joined.size()) {
            spoken += u'-';
            continue;
        }
        if (!spoken.isEmpty() && !spoken.endsWith(u'-'))
            spoken += u' ';
        spoken += word;
    }
    return spoken;
}

namespace {

// An interface made before (for an event while the window was being built) gives way to the
// one the control's properties now choose, unless it already is that one.
void remakeInterface(QWidget* control, bool (*fits)(QAccessibleInterface*)) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !fits(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(control);
    }
}

} // namespace

void changeUnannounced(const std::function<void()>& change) {
    // The events the change raises go to a handler that drops them; every other moment's
    // events take the usual way, or the handler installed before (a test's).
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(before);
}

QString spokenText(const QString& text) {
    QString spoken = text;
    for (QChar& c : spoken) {
        switch (c.unicode()) {
        case u'\u00F5': c = u'\u0151'; break; // õ: ő
        case u'\u00D5': c = u'\u0150'; break; // Õ: Ő
        case u'\u00FB': c = u'\u0171'; break; // û: ű
        case u'\u00DB': c = u'\u0170'; break; // Û: Ű
        default: break;
        }
    }
    return spoken;
}

void setAlwaysInReview(QWidget* control, const QString& leadIn) {
    install();
    control->setProperty(kReviewedProperty, true);
    control->setProperty(kReviewLeadInProperty, leadIn);
    remakeInterface(control, [](QAccessibleInterface* made) {
        return dynamic_cast<ReviewedInterface*>(made) != nullptr;
    });
}

bool isAlwaysInReview(const QWidget* control) {
    return control->property(kReviewedProperty).toBool();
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

void setSaidByWindow(QWidget* label) {
    label->setProperty(kSaidByWindowProperty, true);
    remakeInterface(
        label, [](QAccessibleInterface* made) { return made->text(QAccessible::Name).isEmpty(); });
}

void setRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace zol::accessibility

#include "accessibility.moc"
