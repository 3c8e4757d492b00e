// SPDX-License-Identifier: MIT
#include "ui/accesskeys.h"

#include "ui/feedback.h"
#include "ui/pushbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace zol {

namespace {

constexpr char kGivesWay[] = "zolGivesWayOnSharedKey";
constexpr char kClosesItsWindow[] = "zolClosesItsWindow";

// A control that carries a key: a button, or a menu of the window's menu bar.
struct Carrier {
    QAbstractButton* button = nullptr;
    QMenuBar* bar = nullptr;
    QAction* menu = nullptr;
    // The order in which a press reaches the carriers of one key: commands and menus first,
    // then the controls that give way; within each, menus before the focus order.
    std::pair<int, int> rank;
    bool enabled = false;

    QObject* object() const { return button ? static_cast<QObject*>(button) : menu; }
};

bool carries(const QString& caption, QKeyCombination key) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0] == key;
}

// The window's controls that carry key, visible ones only, in the order a press reaches them.
std::vector<Carrier> carriersOf(QWidget* window, QKeyCombination key) {
    std::vector<Carrier> found;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible())
            continue;
        const QList<QAction*> menus = bar->actions();
        for (int index = 0; index < menus.size(); ++index) {
            QAction* menu = menus[index];
            if (menu->isVisible() && carries(menu->text(), key))
                found.push_back({.bar = bar,
                                 .menu = menu,
                                 .rank = {0, index - int(menus.size())},
                                 .enabled = menu->isEnabled() && bar->isEnabled()});
        }
    }
    // The focus chain holds every widget of the window, in the focus order.
    int place = 0;
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain(), ++place) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (!button || button->window() != window || !button->isVisible() ||
            !carries(button->text(), key))
            continue;
        const bool givesWay = button->property(kGivesWay).toBool();
        found.push_back(
            {.button = button, .rank = {givesWay ? 1 : 0, place}, .enabled = button->isEnabled()});
    }
    std::sort(found.begin(), found.end(),
              [](const Carrier& a, const Carrier& b) { return a.rank < b.rank; });
    return found;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// A key of the keypad's digit block: a digit, or what the block types with Num Lock off.
bool isKeypadDigitBlock(const QKeyEvent* event) {
    if (!(event->modifiers() & Qt::KeypadModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
    case Qt::Key_6:
    case Qt::Key_7:
    case Qt::Key_8:
    case Qt::Key_9:
    case Qt::Key_Insert:
    case Qt::Key_End:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Clear:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_PageUp: return true;
    default: return false;
    }
}

} // namespace

SharedAccessKeys::SharedAccessKeys(QWidget* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
}

void SharedAccessKeys::giveWay(QWidget* control) {
    control->setProperty(kGivesWay, true);
}

void SharedAccessKeys::closesItsWindow(QWidget* control) {
    control->setProperty(kClosesItsWindow, true);
}

bool SharedAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (claimsShortcut(watched, static_cast<QKeyEvent*>(event))) {
            // Accepted, the press is not a shortcut: it comes to the focused control as a key
            // press, and is handled there (below, or by the answer box for a keypad digit).
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        auto* press = static_cast<QKeyEvent*>(event);
        if (m_claimed && isHere(watched) && press->keyCombination() == *m_claimed) {
            const QKeyCombination key = *m_claimed;
            m_claimed.reset();
            if (std::exchange(m_closeMenuFirst, false) && m_openedMenu)
                m_openedMenu->close();
            if (!press->isAutoRepeat()) // a key held down does its control once
                act(key);
            return true;
        }
        if (!isModifierKey(press->key()))
            m_lastKey.reset();
        return false;
    }
    case QEvent::MouseButtonPress: m_lastKey.reset(); return false;
    default: return false;
    }
}

bool SharedAccessKeys::isHere(QObject* watched) const {
    // A key press comes to the window's native window first, then to the focused control.
    if (auto* native = qobject_cast<QWindow*>(watched))
        return native == m_window->windowHandle() ||
               (m_openedMenu && native == m_openedMenu->windowHandle());
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && (widget->window() == m_window || widget->window() == m_openedMenu);
}

bool SharedAccessKeys::claimsShortcut(QObject* watched, QKeyEvent* event) {
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target)
        return false;
    if (m_openedMenu && target->window() == m_openedMenu && m_lastKey &&
        event->keyCombination() == *m_lastKey) {
        m_claimed = *m_lastKey;
        m_closeMenuFirst = true;
        return true;
    }
    if (target->window() != m_window)
        return false;
    if ((event->modifiers() & Qt::AltModifier) && isKeypadDigitBlock(event))
        return true; // a character's number, never an access key
    if (event->modifiers() != Qt::AltModifier)
        return false;
    const QKeyCombination key(Qt::AltModifier, Qt::Key(event->key()));
    if (carriersOf(m_window, key).size() < 2)
        return false; // the toolkit clicks a key's only control at once
    m_claimed = key;
    return true;
}

void SharedAccessKeys::act(QKeyCombination key) {
    // Behind an open box no window action runs, and the key reaches nothing: the next press,
    // once the box has closed, is a first press again.
    if (isMessageBoxOpen()) {
        m_lastKey.reset();
        return;
    }
    std::vector<Carrier> carriers = carriersOf(m_window, key);
    std::erase_if(carriers, [](const Carrier& carrier) { return !carrier.enabled; });
    if (carriers.empty())
        return;

    const bool again = m_lastKey == key;
    auto next = carriers.begin();
    if (again) {
        next = std::find_if(carriers.begin(), carriers.end(),
                            [this](const Carrier& c) { return c.rank > m_lastRank; });
        if (next == carriers.end())
            next = carriers.begin();
    }
    const Carrier chosen = *next;
    m_lastKey = key;
    m_lastRank = chosen.rank;

    m_openedMenu = nullptr;
    if (chosen.menu) {
        chosen.bar->setActiveAction(chosen.menu);
        if (QMenu* menu = chosen.menu->menu()) {
            m_openedMenu = menu;
            // As the toolkit opens a menu by its key: the first item is marked.
            const QList<QAction*> items = menu->actions();
            const auto first = std::find_if(items.begin(), items.end(), [](QAction* item) {
                return item->isVisible() && item->isEnabled() && !item->isSeparator();
            });
            if (first != items.end())
                menu->setActiveAction(*first);
        }
        return;
    }
    const bool closesWindow =
        carriers.size() > 1 && chosen.button->property(kClosesItsWindow).toBool();
    if (again || closesWindow) {
        // Reached, not pressed: the learner presses it with Space.
        chosen.button->setFocus(Qt::ShortcutFocusReason);
        m_window->setAttribute(Qt::WA_KeyboardFocusChange);
        return;
    }
    QShortcutEvent alone(QKeySequence(key), 0, false);
    clickOnAccessKey(chosen.button, &alone);
}

} // namespace zol
