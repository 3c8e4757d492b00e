// SPDX-License-Identifier: MIT
#pragma once

#include "ui/answerbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>
#include <string_view>

namespace zol::testing {

// Types text key by key, one code point at a time. A printable character an English keyboard
// has comes as its key; any other (a Spanish or Hungarian layout, Alt plus a number, an emoji
// of two UTF-16 units) comes as a key event carrying its text.
inline void typeKeys(QWidget* widget, const QString& text) {
    for (const char32_t point : text.toUcs4()) {
        if (point >= 32 && point < 127) {
            QTest::keyClick(widget, static_cast<char>(point));
            continue;
        }
        const QString one = QString::fromUcs4(&point, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(widget, &release);
    }
}

// Finds controls by their object names and works them as a learner would.
class WindowDriver {
public:
    explicit WindowDriver(QWidget* window) : m_window(window) {}

    template <typename T = QWidget> T* find(const char* name) const {
        auto* control = m_window->findChild<T*>(QString::fromUtf8(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QString answer() const { return find<AnswerBox>("Text2")->text(); }
    QString history() const { return find<QPlainTextEdit>("Text5")->toPlainText(); }

    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Types key by key into the answer box; enter() presses Enter, answerWith() does both on
    // an emptied box.
    void type(const QString& keys) const {
        auto* box = find<AnswerBox>("Text2");
        box->setFocus();
        typeKeys(box, keys);
    }
    void enter() const { QTest::keyClick(find<AnswerBox>("Text2"), Qt::Key_Return); }
    void answerWith(const QString& keys) const {
        auto* box = find<AnswerBox>("Text2");
        box->clear();
        type(keys);
        enter();
    }
    // Moves the pointer over a control (or, with nullptr, over a bare spot of the surface).
    void hover(const char* name) const {
        QWidget* target = find(name);
        QTest::mouseMove(target, target->rect().center());
        QMouseEvent move(QEvent::MouseMove, QPointF(target->rect().center()),
                         target->mapToGlobal(QPointF(target->rect().center())), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    void hoverSurface(const QPoint& at) const {
        QWidget* surface = find("surface");
        QMouseEvent move(QEvent::MouseMove, QPointF(at), surface->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }

private:
    QWidget* m_window;
};

// The code of the set whose button in a window of that type is setButton, by the window's own
// table: a test names the set by the button it sees disabled.
template <typename Window> QStringView setCodeOfButton(const char* setButton) {
    if constexpr (requires { Window::kExerciseCode; }) {
        if (std::string_view(setButton) == "Command3")
            return Window::kExerciseCode;
    } else {
        if (const auto* button = Window::profile().buttonNamed(QString::fromUtf8(setButton)))
            return button->set->code;
    }
    // The test fails; the window then opens with no set chosen.
    QTest::qFail(qPrintable(QString::fromUtf8(setButton) + u" is no set button of its window"),
                 __FILE__, __LINE__);
    return {};
}

// What the selection window tells an exercise window, with the set named by its button.
struct Chosen {
    const char* setButton = nullptr;
    std::optional<QString> exerciseLabel = QString();
    QString instruction = {};
};

// An exercise window as the selection window leaves it after a click on one of its buttons,
// prepared by the same call the program makes. Without a set button the window stays as it
// opened; exerciseLabel nullopt leaves Label1 and Label2 as they are.
template <typename Window>
std::unique_ptr<Window> openAsChosen(const char* setButton,
                                     std::optional<QString> exerciseLabel = QString(),
                                     const QString& instruction = {}) {
    auto window = std::make_unique<Window>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->open();
    if (setButton)
        window->prepareAsChosen(
            {setCodeOfButton<Window>(setButton), std::move(exerciseLabel), instruction});
    return window;
}

} // namespace zol::testing
