// SPDX-License-Identifier: MIT
#pragma once

#include "app/exercisetable.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <vector>

namespace zol {

class AboutWindow;
class BackgroundWindow;
class ExerciseWindow;
class SelectionWindow;

// A new exercise window of that kind, not yet shown; the caller owns it.
ExerciseWindow* createExerciseWindow(ExerciseWindowKind kind);

// Opens and closes the program's windows. Each window exists at most once: it is created when
// it is first shown, starts from its stored layout, and is destroyed when it is closed. The
// About window's start-up flag lives here, so it outlasts the window.
class Shell : public QObject {
    Q_OBJECT
public:
    explicit Shell(QObject* parent = nullptr);
    // Windows still open go without their closing steps.
    ~Shell() override;

    // The program's start: the About window in start-up mode; during its pause the first
    // selection window is prepared.
    void start();
    // Builds the first selection window unseen, so that the About window's pause, not the
    // moment after it, pays for its fonts, pictures and style; showing it then only shows it.
    void prepareSelection();
    // The background window (once), then the selection window, centred and on top.
    void showSelection();
    // The menu item "&Acerca de ...": one About window, in front, in About mode.
    void showAbout();
    // A selection button: opens and prepares the exercise window, closes the selection window.
    void chooseExercise(const ExerciseChoice& choice);
    // "&Cerrar": closes the background window and ends the program at once, closing every
    // other window without its closing steps.
    void endProgram();

    // What ends the program; platform::quit unless replaced.
    void setQuitHandler(std::function<void(int)> quit) { m_quit = std::move(quit); }

    bool startupDone() const { return m_startupDone; }
    BackgroundWindow* background() const;
    SelectionWindow* selection() const;
    AboutWindow* about() const;
    ExerciseWindow* exerciseWindow(ExerciseWindowKind kind) const;

private:
    AboutWindow* openAbout();
    ExerciseWindow* showExercise(ExerciseWindowKind kind);
    void aboutClosing();
    void exerciseLeaving(ExerciseWindowKind kind);
    // A closing window is no longer the one on show; it is only kept to be deleted if the
    // program ends before its deferred deletion has run.
    template <typename Window> void forget(QPointer<Window>& window);

    QPointer<BackgroundWindow> m_background;
    QPointer<SelectionWindow> m_selection;
    QPointer<SelectionWindow> m_preparedSelection; // built, never shown yet
    QPointer<AboutWindow> m_about;
    std::array<QPointer<ExerciseWindow>, kExerciseWindowKinds> m_exercises;
    bool m_startupDone = false;
    bool m_ending = false;
    std::vector<QPointer<QWidget>> m_closing;
    std::function<void(int)> m_quit;
};

} // namespace zol
