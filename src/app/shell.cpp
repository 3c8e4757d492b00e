// SPDX-License-Identifier: MIT
#include "app/shell.h"

#include "app/aboutwindow.h"
#include "app/backgroundwindow.h"
#include "app/selectionwindow.h"
#include "builder/builderwindow.h"
#include "fillin/unit10window.h"
#include "fillin/unit5window.h"
#include "transform/transformwindow.h"
#include "ui/exercisewindow.h"
#include "ui/platform.h"

#include <QTimer>

namespace zol {

namespace {

std::size_t slot(ExerciseWindowKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

ExerciseWindow* createExerciseWindow(ExerciseWindowKind kind) {
    switch (kind) {
    case ExerciseWindowKind::Unit5: return new Unit5Window;
    case ExerciseWindowKind::Unit10: return new Unit10Window;
    case ExerciseWindowKind::Transform: return new TransformWindow;
    case ExerciseWindowKind::Builder: return new BuilderWindow;
    }
    return nullptr;
}

Shell::Shell(QObject* parent) : QObject(parent), m_quit(&platform::quit) {}

Shell::~Shell() {
    m_ending = true;
    for (QPointer<QWidget>& window : m_closing)
        delete window.data();
    delete m_selection.data();
    delete m_preparedSelection.data();
    delete m_about.data();
    for (QPointer<ExerciseWindow>& window : m_exercises)
        delete window.data();
    delete m_background.data();
}

template <typename Window> void Shell::forget(QPointer<Window>& window) {
    std::erase_if(m_closing, [](const QPointer<QWidget>& closing) { return closing.isNull(); });
    if (window) {
        // A click still under way on a closing window (a late click, such as a screen reader's
        // press) must not reach the program any more.
        disconnect(window, nullptr, this, nullptr);
        m_closing.emplace_back(window.data());
    }
    window = nullptr;
}

BackgroundWindow* Shell::background() const {
    return m_background;
}
SelectionWindow* Shell::selection() const {
    return m_selection;
}
AboutWindow* Shell::about() const {
    return m_about;
}

ExerciseWindow* Shell::exerciseWindow(ExerciseWindowKind kind) const {
    return m_exercises[slot(kind)];
}

void Shell::start() {
    openAbout();
    QTimer::singleShot(0, this, &Shell::prepareSelection);
}

void Shell::prepareSelection() {
    if (!m_ending && !m_selection && !m_preparedSelection)
        m_preparedSelection = new SelectionWindow;
}

AboutWindow* Shell::openAbout() {
    if (m_about) {
        m_about->show();
        m_about->raise();
        m_about->activateWindow();
        return m_about;
    }
    m_about = new AboutWindow;
    connect(m_about, &AboutWindow::startupElapsed, this, &Shell::showSelection);
    connect(m_about, &AboutWindow::closing, this, &Shell::aboutClosing);
    m_about->open(m_startupDone);
    return m_about;
}

void Shell::showAbout() {
    openAbout()->enterAboutMode();
}

void Shell::aboutClosing() {
    m_startupDone = true;
    forget(m_about); // on its way out: the next "&Acerca de ..." makes a new one
    // Closed through its frame before the start-up timer ran out: the program still goes on
    // to the selection window rather than stay running with no window at all.
    if (!m_ending && !m_background)
        showSelection();
    // Back from "&Acerca de ...": the selection window takes the keyboard again, also where no
    // window manager hands it back.
    else if (!m_ending && m_selection && m_selection->isVisible())
        m_selection->activateWindow();
}

void Shell::showSelection() {
    if (m_ending)
        return;
    if (!m_background) {
        m_background = new BackgroundWindow;
        connect(m_background, &BackgroundWindow::closing, this, &Shell::endProgram);
    }
    m_background->open();

    if (m_selection) {
        m_selection->raise();
        m_selection->activateWindow();
        return;
    }
    m_selection = m_preparedSelection ? m_preparedSelection.data() : new SelectionWindow;
    m_preparedSelection = nullptr;
    connect(m_selection, &SelectionWindow::exerciseChosen, this, &Shell::chooseExercise);
    connect(m_selection, &SelectionWindow::aboutRequested, this, &Shell::showAbout);
    connect(m_selection, &SelectionWindow::endRequested, this, &Shell::endProgram);
    m_selection->open();
}

ExerciseWindow* Shell::showExercise(ExerciseWindowKind kind) {
    QPointer<ExerciseWindow>& window = m_exercises[slot(kind)];
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }
    window = createExerciseWindow(kind);
    connect(window, &ExerciseWindow::leaveRequested, this, [this, kind] { exerciseLeaving(kind); });
    window->open();
    return window;
}

void Shell::chooseExercise(const ExerciseChoice& choice) {
    if (m_ending)
        return;
    ExerciseWindow* window = showExercise(choice.window);
    ExerciseChosen chosen;
    chosen.set = choice.set;
    if (!choice.exerciseLabel.isNull()) {
        chosen.exerciseLabel = choice.exerciseLabel.toString();
        chosen.instruction = choice.instruction.toString();
    }
    window->prepareAsChosen(chosen);
    if (m_selection) {
        m_selection->dismiss();
        forget(m_selection); // the next showing makes a new one from the stored layout
    }
}

void Shell::exerciseLeaving(ExerciseWindowKind kind) {
    // The exercise window closes itself right after; the selection window comes back fresh.
    forget(m_exercises[slot(kind)]);
    showSelection();
}

void Shell::endProgram() {
    if (m_ending)
        return;
    m_ending = true;
    if (m_background)
        m_background->close();
    // No window may run its own closing steps now: an exercise window would bring the
    // selection window back.
    QWidget* const others[] = {m_selection,    m_preparedSelection, m_about,       m_exercises[0],
                               m_exercises[1], m_exercises[2],      m_exercises[3]};
    for (QWidget* window : others) {
        if (!window)
            continue;
        disconnect(window, nullptr, this, nullptr);
        window->hide();
        window->deleteLater();
    }
    m_quit(0);
}

} // namespace zol
