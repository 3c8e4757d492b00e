// SPDX-License-Identifier: MIT
#pragma once

#include "app/exercisetable.h"

#include <QMainWindow>

class QLabel;

namespace zol {

// alap: the exercise selection window. Seventeen picture buttons, one per textbook exercise,
// "&Cerrar", the "&Ayuda" menu and the hint line Label3, which is never cleared while the
// window is open.
class SelectionWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SelectionWindow(QWidget* parent = nullptr);

    // Centred by its outer size, kept above all other windows, shown.
    void open();
    // Closes the window because an exercise was chosen; the program goes on.
    void dismiss();

signals:
    void exerciseChosen(const zol::ExerciseChoice& choice);
    void aboutRequested();
    // "&Cerrar", or the window closed through its frame: the program is to end.
    void endRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showAccentHelp();

    QWidget* m_surface = nullptr;
    QLabel* m_hintLine = nullptr;
    bool m_dismissed = false;
};

} // namespace zol
