// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QWidget;

namespace zol {

// Keeps a top-level window above every other window of the desktop, or releases it, without
// moving or resizing it. This is the one place that asks the window system for it.
void setKeptOnTop(QWidget* window, bool onTop);
bool isKeptOnTop(const QWidget* window);

// The object names of the "&Opciones" menu and of its keep-on-top item, and the item's caption.
struct OnTopNames {
    const char* menu;
    const char* item;
    const char* itemCaption;
};
// As the item-set windows name them; the sentence builder has names of its own.
inline constexpr OnTopNames kOnTopNames{"mnuOptions", "mnuOntop", "On&Top"};

// The "&Opciones" menu of an exercise window with its one checkable keep-on-top item. The
// check mark is the only record of the state; toggle() reads it before changing anything.
class OnTopOption : public QObject {
    Q_OBJECT
public:
    OnTopOption(QMainWindow* window, const OnTopNames& names);

    QAction* item() const { return m_item; }

    // One click on the item, or the direct call made while the window opens.
    void toggle();

private:
    QMainWindow* m_window;
    QAction* m_item;
};

} // namespace zol
