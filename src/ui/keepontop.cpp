// SPDX-License-Identifier: MIT
#include "ui/keepontop.h"

#include "ui/guarded.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace zol {

void setKeptOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window->windowFlags())
        return;
    // QWidget::setWindowFlags() would hide and re-create a shown window (and may move it);
    // giving the flag to the existing native window changes only its stacking state. On
    // Windows the toolkit does that with the system's own call, SetWindowPos with HWND_TOPMOST
    // or HWND_NOTOPMOST and SWP_NOMOVE | SWP_NOSIZE; on X11 it asks the window manager.
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

bool isKeptOnTop(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

OnTopOption::OnTopOption(QMainWindow* window, const OnTopNames& names)
    : QObject(window), m_window(window) {
    window->menuBar()->setAccessibleName(QString::fromUtf8("Menú principal"));
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("&Opciones"));
    const QString menuName = QString::fromUtf8(names.menu);
    menu->setObjectName(menuName);
    menu->menuAction()->setObjectName(menuName);
    m_item = menu->addAction(QString::fromUtf8(names.itemCaption));
    m_item->setObjectName(QString::fromUtf8(names.item));
    m_item->setCheckable(true);
    m_item->setChecked(false);
    // triggered() has already flipped the check mark; toggle() decides on the state before it.
    connect(m_item, &QAction::triggered, this, [this](bool checkedNow) {
        m_item->setChecked(!checkedNow);
        guarded(m_window, m_item->objectName(), [this] { toggle(); });
    });
}

void OnTopOption::toggle() {
    const bool wasChecked = m_item->isChecked();
    setKeptOnTop(m_window, !wasChecked);
    m_item->setChecked(!wasChecked);
}

} // namespace zol
