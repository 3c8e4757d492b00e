// SPDX-License-Identifier: MIT
#include "ui/forms.h"

#include "ui/answerbox.h"
#include "ui/picturebox.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#ifdef ZOL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zol {

int twipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QFont makeFont(const FontSpec& font) {
    QFont result(QString::fromUtf8(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("Times New Roman")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif")});
}

std::jthread readFontConfigurationAside() {
#ifdef ZOL_HAVE_FONTCONFIG
    // The toolkit's own call finds the configuration loaded and returns at once.
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

namespace {

QColor toColour(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

Qt::Alignment toAlignment(Align align) {
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

} // namespace

void fitOnOneLine(QLabel* label, const FontSpec& designFont) {
    QFont font = makeFont(designFont);
    const qreal room = label->contentsRect().width() - 2 * label->margin() - 2;
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

void setBackground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    QPalette palette = widget->palette();
    const QColor c = toColour(colour);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Button, c);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    QPalette palette = widget->palette();
    const QColor c = toColour(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    widget->setPalette(palette);
}

void applyControlSpec(QWidget* control, const ControlSpec& row) {
    control->setObjectName(QString::fromUtf8(row.name));
    control->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    if (row.font.family)
        control->setFont(makeFont(row.font));
    setBackground(control, row.background);
    setForeground(control, row.foreground);
    const QString text = QString::fromUtf8(row.text);

    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(toAlignment(row.align) | Qt::AlignTop);
        if (row.border)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    }
    if (auto* frame = qobject_cast<QFrame*>(control);
        frame && row.border && !qobject_cast<QLabel*>(control))
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);

    control->setEnabled(row.enabled);
    // Hidden controls stay hidden when the window is shown; visible ones follow the window.
    control->setVisible(row.visible);
    if (!row.visible)
        control->hide();
}

QWidget* createControl(const ControlSpec& row, QWidget* parent) {
    QWidget* control = nullptr;
    switch (row.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case ControlKind::Label: control = new QLabel(parent); break;
    case ControlKind::AnswerBox: control = new AnswerBox(parent); break;
    case ControlKind::HistoryBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        box->setAccessibleName(QString::fromUtf8("Soluciones correctas")); // what it collects
        control = box;
        break;
    }
    case ControlKind::Picture: control = new PictureBox(parent); break;
    case ControlKind::Custom: return nullptr;
    }
    applyControlSpec(control, row);
    return control;
}

void createControls(std::span<const ControlSpec> rows, QWidget* surface,
                    const CustomControlFactory& custom) {
    for (const ControlSpec& row : rows) {
        if (row.kind == ControlKind::Custom && !custom)
            continue;
        QWidget* parent = surface;
        if (row.parent) {
            if (auto* container = surface->findChild<QWidget*>(QString::fromUtf8(row.parent)))
                parent = container;
        }
        if (row.kind == ControlKind::Custom)
            custom(row, parent);
        else
            createControl(row, parent);
    }
}

QSize clientSizeFor(std::span<const ControlSpec> rows) {
    constexpr int kMarginTwips = 60;
    int right = 0;
    int bottom = 0;
    for (const ControlSpec& row : rows) {
        if (row.parent)
            continue; // inside a container that is itself listed
        right = std::max(right, row.left + row.width);
        bottom = std::max(bottom, row.top + row.height);
    }
    return {twipsToPixels(right + kMarginTwips), twipsToPixels(bottom + kMarginTwips)};
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    const int top = area.height() / 2 - outer.height() / 2;
    const int left = area.width() / 2 - outer.width() / 2;
    window->move(area.x() + left, area.y() + top); // move() places the frame's corner
}

namespace {

// Watches a freshly shown window for the moment its frame size becomes known and centres it
// then; gives up after a second so that a learner's own moves are never undone.
class FrameCentring final : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), m_window(window) {
        m_outer = window->frameGeometry().size();
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { deleteLater(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_window && (type == QEvent::Move || type == QEvent::Resize)) {
            const QSize outer = m_window->frameGeometry().size();
            if (outer != m_outer) {
                m_outer = outer;
                centreOnScreen(m_window);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QSize m_outer;
};

} // namespace

void showCentred(QWidget* window) {
    centreOnScreen(window);
    window->show();
    // The window that opens is the one the learner works in next: it takes the keyboard, also
    // where no window manager hands the focus to new windows.
    window->activateWindow();
    centreOnScreen(window);
    new FrameCentring(window);
}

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
