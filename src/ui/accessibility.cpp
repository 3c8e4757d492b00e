// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include "resources/pictures.h"
#include "ui/frame3d.h"
#include "ui/option3d.h"
#include "ui/panel3d.h"
#include "ui/picturebox.h"
#include "ui/picturebutton.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace zol::accessibility {

namespace {

constexpr const char* kRoleProperty = "zolAccessibleRole";
constexpr const char* kPurposeProperty = "zolPicturePurpose";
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

// Where the pieces of a text begin that a screen reader asks for by boundary: characters
// (whole letters, never half a surrogate pair), words with the spaces after them, sentences,
// and a single line. The first piece always begins at 0.
QList<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    QList<int> starts{0};
    QTextBoundaryFinder::BoundaryType kind = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary: kind = QTextBoundaryFinder::Grapheme; break;
    case QAccessible::WordBoundary: kind = QTextBoundaryFinder::Word; break;
    case QAccessible::SentenceBoundary: kind = QTextBoundaryFinder::Sentence; break;
    default: return starts; // a line, a paragraph, the whole text: one piece
    }
    QTextBoundaryFinder finder(kind, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        // A word begins where a word item starts; the spaces before it end the word before.
        if (kind == QTextBoundaryFinder::Word &&
            !finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            continue;
        starts.append(int(at));
    }
    return starts;
}

// The piece before, at or after an offset (step -1, 0, +1), as the text and its range. The
// end of the text belongs to the last piece, so that the word, sentence or line at the end
// is the one just typed; only a character at the end is empty, there is none there.
QString pieceOf(const QString& text, QAccessible::TextBoundaryType boundary, int offset, int step,
                int* start, int* end) {
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    *start = *end = length;
    if (length == 0)
        return {};
    const QList<int> starts = pieceStarts(text, boundary);
    const int count = int(starts.size());
    int index = count - 1;
    while (index > 0 && starts[index] > offset)
        --index;
    if (offset == length && boundary == QAccessible::CharBoundary)
        index = count; // past the last character
    index += step;
    if (index < 0 || index >= count) {
        *start = *end = index < 0 ? 0 : length;
        return {};
    }
    *start = starts[index];
    *end = index + 1 < count ? starts[index + 1] : length;
    return text.mid(*start, *end - *start);
}

// A single-line edit, the answer box above all. The toolkit's own text interface for line
// edits never returns when asked for the word at the end of the text (what a screen reader
// asks when the learner moves by words), and gives the line at the end without its last
// letter; this one answers every offset, the end included, for every boundary.
class LineEditInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit LineEditInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        if (edit()->hasSelectedText())
            s.selected = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + edit()->selectionLength();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int length = characterCount();
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, 0, length);
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override {
        edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
    }
    QString text(int startOffset, int endOffset) const override {
        const QString shown = shownText();
        const int length = int(shown.size());
        if (endOffset < 0 || endOffset > length)
            endOffset = length;
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int offset) const override {
        const QString shown = shownText();
        const int length = int(shown.size());
        if (offset < 0 || offset >= length)
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int width = metrics.horizontalAdvance(shown);
        int left = area.left();
        if (edit()->alignment() & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (edit()->alignment() & Qt::AlignRight)
            left = area.right() - width;
        left += metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, area.top() + (area.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {} // one line: the edit keeps the caret in view
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, -1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, +1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return pieceOf(shownText(), boundary, offset, 0, startOffset, endOffset);
    }

    // QAccessibleEditableTextInterface: the program's own changes, never typing, so the
    // accented-letter keys do not apply.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly())
            return;
        const QString current = edit()->text();
        const int length = int(current.size());
        startOffset = std::clamp(startOffset, 0, length);
        endOffset = std::clamp(endOffset, startOffset, length);
        edit()->setText(current.left(startOffset) + text + current.mid(endOffset));
        edit()->setCursorPosition(startOffset + int(text.size()));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the edit shows: its text, or as many masking characters for a hidden entry.
    QString shownText() const {
        if (edit()->echoMode() == QLineEdit::Normal)
            return edit()->text();
        if (edit()->echoMode() == QLineEdit::NoEcho)
            return {};
        return edit()->displayText();
    }
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth = edit()->hasFrame() ? 1 : 0;
        const QRect area =
            edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        return area.marginsRemoved(margins).adjusted(2, 1, -2, -1); // the edit's own margin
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
    // A picture box keeps its own interface in any role: it reads the role itself.
    if (className == u"zol::PictureBox")
        return new PictureInterface(static_cast<PictureBox*>(object));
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
    if (className == u"zol::PictureButton")
        return new PictureButtonInterface(static_cast<PictureButton*>(object));
    if (className == u"QLineEdit")
        return new LineEditInterface(static_cast<QLineEdit*>(object));
    if (className == u"zol::accessibility::PicturePart")
        return new PicturePartInterface(static_cast<PicturePart*>(object));
    return nullptr;
}

QHash<QString, QString>& spokenMessages() {
    static QHash<QString, QString> messages;
    return messages;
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
        if (auto* box = qobject_cast<QMessageBox*>(window); box && type == QEvent::Show) {
            const auto spoken = spokenMessages().constFind(box->text());
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label && spoken != spokenMessages().constEnd())
                label->setAccessibleName(*spoken);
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

void setSpokenMessage(const QString& shown, const QString& spoken) {
    spokenMessages().insert(shown, spoken);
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
