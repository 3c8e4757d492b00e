// SPDX-License-Identifier: MIT
// Reaches the program only through the shell, the controls' names and a window's own run, so
// that the walk can be built against the tree of an earlier commit as well (scripts/screens).
#include "support/screenstates.h"

#include "app/aboutwindow.h"
#include "app/backgroundwindow.h"
#include "app/exercisetable.h"
#include "app/selectionwindow.h"
#include "app/shell.h"
#include "builder/builderwindow.h"
#include "core/buildersession.h"
#include "core/exerciserun.h"
#include "core/randomsource.h"
#include "ui/exercisewindow.h"
#include "ui/itemsetwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>

namespace zol::testing {

namespace {

using namespace Qt::StringLiterals;

// The same draws at every walk: a fixed cycle instead of the clock.
class FixedDraws final : public RandomSource {
public:
    void reseedFromClock() override {}
    double next() override {
        static constexpr std::array kCycle{0.05, 0.61, 0.33, 0.87, 0.18, 0.74, 0.46, 0.92};
        return kCycle[m_next++ % kCycle.size()];
    }

private:
    std::size_t m_next = 0;
};

// Presses OK on every message box as soon as it is up, as a quick learner does.
class BoxCloser final : public QObject {
public:
    BoxCloser() {
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->accept();
            }
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

QString withoutAccessKey(const char* caption) {
    return QString::fromUtf8(caption).remove(u'&');
}

class Walk {
public:
    explicit Walk(const std::function<void(const QString&, QWidget*)>& seen) : m_seen(seen) {
        m_shell.setQuitHandler([](int) {});
    }

    void run() {
        m_shell.start();
        if (!QTest::qWaitFor([this] { return m_shell.selection() != nullptr; }))
            return;
        QWidget* alap = m_shell.selection();
        see(u"alap opened"_s, alap);
        key(Qt::Key_Tab);
        see(u"alap, Tab to the second button"_s, alap);
        if (QWidget* background = m_shell.background())
            m_seen(u"hatter opened"_s, background);
        if (auto* about = alap->findChild<QAction*>(u"acerca"_s)) {
            about->trigger();
            if (QWidget* window = m_shell.about()) {
                see(u"sobre opened from the menu"_s, window);
                window->close();
                settle(m_shell.selection());
            }
        }
        bool itemSetsWalked[kExerciseWindowKinds] = {};
        for (const ExerciseChoice& choice : exerciseChoices()) {
            ExerciseWindow* window = choose(choice);
            if (!window)
                return;
            const QString name = QString::fromUtf8(exerciseWindowName(choice.window)) + u' ' +
                                 withoutAccessKey(choice.caption);
            see(name + u" opened", window);
            bool& walked = itemSetsWalked[static_cast<int>(choice.window)];
            if (!walked) {
                walked = true;
                if (auto* builder = qobject_cast<BuilderWindow*>(window))
                    walkBuilder(name, builder);
                else if (auto* itemSet = qobject_cast<ItemSetWindow*>(window))
                    walkItemSet(name, itemSet, choice.window);
            }
            click(window, "&Salir");
            if (!QTest::qWaitFor([this] { return m_shell.selection() != nullptr; }))
                return;
            settle(m_shell.selection());
        }
    }

private:
    // The window may have gone by the time the events have run (a selection button closes
    // its window).
    static void settle(QPointer<QWidget> window) {
        QApplication::processEvents();
        if (window)
            (void)QTest::qWaitForWindowActive(window, 2000);
        QApplication::processEvents();
    }
    void see(const QString& state, QWidget* window) {
        settle(window);
        m_seen(state, window);
    }
    // The key goes where the keyboard is.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, key, modifiers);
    }
    static void type(const QString& text) {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClicks(focus, text);
    }
    // A mouse click on the visible control with that name, or on the push button with that
    // caption.
    static void click(QPointer<QWidget> window, const char* nameOrCaption) {
        const QString wanted = QString::fromUtf8(nameOrCaption);
        QWidget* target = window->findChild<QWidget*>(wanted);
        if (!target) {
            for (auto* button : window->findChildren<QPushButton*>()) {
                if (button->text() == wanted && button->isVisible())
                    target = button;
            }
        }
        if (target && target->isVisible())
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        settle(window);
    }

    ExerciseWindow* choose(const ExerciseChoice& choice) {
        SelectionWindow* selection = m_shell.selection();
        if (!selection)
            return nullptr;
        click(selection, choice.button);
        ExerciseWindow* window = nullptr;
        (void)QTest::qWaitFor([&] {
            window = m_shell.exerciseWindow(choice.window);
            return window && window->isVisible() && !m_shell.selection();
        });
        return window;
    }

    void walkItemSet(const QString& name, ItemSetWindow* window, ExerciseWindowKind kind) {
        click(window, "&Comenzar");
        see(name + u" run", window);
        type(u"x"_s);
        see(name + u" run, answer typed", window);
        key(Qt::Key_Return);
        see(name + u" run, after a wrong answer", window);
        key(Qt::Key_Tab);
        see(name + u" run, Tab from the answer box", window);
        key(Qt::Key_Tab);
        see(name + u" run, Tab to Siguiente", window);
        if (kind == ExerciseWindowKind::Transform) {
            click(window, "&Modelo");
            see(name + u" run, after the model", window);
            click(window, "So&lución");
            see(name + u" run, solution shown", window);
        }
        auto* answer = window->findChild<QLineEdit*>(u"Text2"_s);
        for (int guard = 0; answer && window->run().isRunning() && guard < 100; ++guard) {
            answer->setFocus();
            answer->setText(window->run().currentItem().firstForm);
            QTest::keyClick(answer, Qt::Key_Return);
            settle(window);
        }
        see(name + u" end of run", window);
    }

    void walkBuilder(const QString& name, BuilderWindow* window) {
        click(window, "Option3D2");
        see(name + u" question activity", window);
        for (const char* type : {"Option3D4", "Option3D5", "Option3D10"}) {
            click(window, type);
            see(name + u" question activity, " + QString::fromUtf8(type), window);
        }
        click(window, "Command6");
        see(name + u" question run", window);
        click(window, "Option3D1");
        see(name + u" statement activity", window);
        click(window, "Command6");
        see(name + u" statement run", window);
        type(u"x"_s);
        key(Qt::Key_Return); // the capital letter put right, with a beep
        see(name + u" statement run, after the capital letter", window);
        key(Qt::Key_Return);
        see(name + u" statement run, after a wrong answer", window);
        click(window, "Command1");
        see(name + u" statement run, solution shown", window);
        click(window, "Image1");
        see(name + u" statement run, after the words", window);
        key(Qt::Key_Tab);
        see(name + u" statement run, Tab from the answer box", window);
        click(window, "Option3D3");
        see(name + u" answer activity", window);
        click(window, "Command6");
        see(name + u" answer run", window);
        auto* answer = window->findChild<QLineEdit*>(u"Text2"_s);
        for (int guard = 0; answer && answer->isVisible() && guard < 20; ++guard) {
            answer->setFocus();
            answer->setText(window->session().prepared().expectedMain);
            QTest::keyClick(answer, Qt::Key_Return);
            settle(window);
        }
        see(name + u" answer activity, end of run", window);
    }

    const std::function<void(const QString&, QWidget*)>& m_seen;
    BoxCloser m_closer;
    Shell m_shell;
};

} // namespace

void walkScreenStates(const std::function<void(const QString& state, QWidget* window)>& seen) {
    // A caret that blinks would make two pictures of one state differ.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    FixedDraws draws;
    setDefaultRandom(&draws);
    Walk(seen).run();
    setDefaultRandom(nullptr);
    QApplication::setCursorFlashTime(flashTime);
}

} // namespace zol::testing
