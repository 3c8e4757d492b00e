// SPDX-License-Identifier: MIT
#pragma once

#include "ui/keepontop.h"

#include <QMainWindow>
#include <QString>
#include <QStringView>

#include <optional>

namespace zol {

class AnswerBox;

// What the selection window tells the exercise window it opens.
struct ExerciseChosen {
    // The chosen set by its code, as the window's item table writes it ("5/3."); null: none.
    // The window finds its own button for it.
    QStringView set;
    std::optional<QString> exerciseLabel; // for Label1; nullopt: Label1 and Label2 stay as they are
    QString instruction;                  // for Label2
};

// What the four exercise windows share towards the rest of the program: they open centred and
// on top, carry the keep-on-top option in their menu, and leave through "&Salir" or the window
// frame, after which the selection window is shown again.
class ExerciseWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ExerciseWindow(QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    // Centres the window by its outer size and shows it.
    void open();
    // The window as the selection window leaves it: the chosen set selected, its button
    // disabled, the button that starts the work enabled, the exercise label and instruction
    // written.
    virtual void prepareAsChosen(const ExerciseChosen& chosen) = 0;

signals:
    // The selection window is to be shown; this window closes right after.
    void leaveRequested();

protected:
    // Adds the "&Opciones" menu and runs its toggle once, so the window opens on top.
    void installOnTopOption(const OnTopNames& names = kOnTopNames);
    // "&Salir": announce the leave, then close.
    void leave();
    void closeEvent(QCloseEvent* event) override;

    // Enter, once per press, in the answer box or anywhere the window receives it: each window
    // decides whether it checks the answer now.
    virtual void onEnter() {}
    // Draws the window again from the state of its run or session: after a click dropped while
    // a message box is open (the clicked control may have changed itself) and after an action
    // that failed half-way.
    virtual void showState() {}
    void takeEnterFrom(AnswerBox* answerBox);
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_leaving = false;
};

} // namespace zol
