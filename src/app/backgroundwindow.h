// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace zol {

// hatter: the pale-yellow window that covers the screen behind the program's other windows.
// It has no controls and does nothing with the keyboard or the mouse.
class BackgroundWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundWindow(QWidget* parent = nullptr);

    // Shown maximized; showing it again changes nothing.
    void open();

signals:
    // Closed through the window frame: without it the program has no ground to stand on.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace zol
