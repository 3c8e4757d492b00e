// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>

#include <optional>
#include <utility>

class QKeyEvent;
class QMenu;
class QWidget;

namespace zol {

// The access keys of one window where several of its controls carry the same letter ("&Comenzar"
// and "4/&c"). The toolkit's own rule for a shared key only moves the focus, one control a
// press, so the command a learner asked for would not run and the keys typed next would go to a
// button. Here the first press does what the first of them does, as if the key were its alone:
// commands and menus come before the buttons that choose a set or an exercise, then the focus
// order decides. Pressing the key again, with no other key between, moves the keyboard on to
// the next control that carries it without pressing it (Space presses it; a menu opens), so
// every control stays in reach of its key. A key carried by one control alone is left to the
// toolkit, which clicks it at once.
//
// Keypad digits held with Alt are a character's number for the answer box (AnswerBox) and never
// an access key: "&4/b" is not chosen by Alt with the keypad's 4.
class SharedAccessKeys : public QObject {
    Q_OBJECT
public:
    // Applies the rule to window's controls and menu bar for as long as window lives.
    explicit SharedAccessKeys(QWidget* window);

    // A control that gives way on a key it shares: a set button, a selection button.
    static void giveWay(QWidget* control);
    // A control whose press closes its window (a selection button). Where it is the first
    // control a shared key reaches, the first press reaches it without pressing it, like a
    // press again: pressed at once, it would take the window and with it the other controls
    // of that key out of reach.
    static void closesItsWindow(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool claimsShortcut(QObject* watched, QKeyEvent* event);
    // Whether an event for watched belongs to this window (or to the menu its key opened).
    bool isHere(QObject* watched) const;
    void act(QKeyCombination key);

    QWidget* m_window;
    // The pending press whose shortcut this window claimed.
    std::optional<QKeyCombination> m_claimed;
    // The key last handled here and the control it reached, while no other key came between.
    std::optional<QKeyCombination> m_lastKey;
    std::pair<int, int> m_lastRank;
    // The menu that the key last opened: pressed again inside it, the key closes it and goes on.
    QPointer<QMenu> m_openedMenu;
    bool m_closeMenuFirst = false;
};

} // namespace zol
