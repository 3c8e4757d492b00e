// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"
#include "ui/fonts.h"
#include "ui/keepontop.h"
#include "ui/layouttable.h"
#include "ui/statushints.h"

#include <QMainWindow>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>

class QLabel;

namespace zol {

class Announcer;
class AnswerBox;

// What an exercise window is built from: its name, caption, colour and font, the table of its
// controls and their tab order, and the controls of that table that every exercise window has.
struct ExerciseWindowFrame {
    const char* objectName;
    QStringView caption;
    Rgb background;
    FontSpec defaultFont;
    std::span<const ControlSpec> controls;
    std::span<const char* const> tabOrder;
    const char* answerBox;   // its Enter checks as the window decides (onEnter())
    const char* statusLine;  // the hints of the controls under the pointer
    const char* leaveButton; // "&Salir"
    OnTopNames onTopNames = kOnTopNames;
};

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
    // The window with its controls on its surface, in their tab order, "&Salir" and Enter in
    // the answer box connected, and the keep-on-top option in its menu and switched on.
    explicit ExerciseWindow(const ExerciseWindowFrame& frame, QWidget* parent = nullptr);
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
    QWidget* surface() const { return m_surface; }
    AnswerBox* answerBox() const { return m_answer; }
    QLabel* statusLine() const { return m_status; }
    // The status line's hints (hintOf a control's name), and after them the announcer of what
    // a screen reader is to be told, so that it has no hint of its own; once, when the window
    // can answer hintOf.
    StatusHints* showHints(StatusHints::ControlHint hintOf);
    Announcer* announcer() const { return m_announcer; }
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_surface = nullptr;
    AnswerBox* m_answer = nullptr;
    QLabel* m_status = nullptr;
    Announcer* m_announcer = nullptr;
    bool m_leaving = false;
};

} // namespace zol
