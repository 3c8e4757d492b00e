// SPDX-License-Identifier: MIT
#pragma once

#include "core/buildersession.h"
#include "ui/exercisewindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace zol {

class AnswerBox;
class Frame3D;
class Option3D;
class PictureBox;

// zol_prn3, the sentence builder: for eight pictures the learner writes a statement, a
// question or the answer to a question shown, in the persons chosen with four option groups.
// The flow is a builder::BuilderSession; the window passes the learner's actions to it and
// shows what it decides.
class BuilderWindow : public ExerciseWindow {
    Q_OBJECT
public:
    explicit BuilderWindow(QWidget* parent = nullptr);
    ~BuilderWindow() override;

    const builder::BuilderSession& session() const { return m_session; }
    // The builder's set button is the caption-less Command3, and "Solució&n" (Command1) is the
    // button the selection window enables; it has no exercise label to write.
    void prepareAsChosen(const ExerciseChosen& chosen) override;

protected:
    // Enter checks while "Siguient&e" is on show.
    void onEnter() override;

private:
    void apply(const builder::Outcome& outcome);
    void showView(const builder::BuilderView& view);
    void showHelp();
    void showWordList();

    builder::BuilderSession m_session;
    QWidget* m_surface = nullptr;
    AnswerBox* m_answer = nullptr;
    PictureBox* m_image = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_solution = nullptr;
    QPushButton* m_setButton = nullptr; // Command3
    std::array<Option3D*, builder::kOptionButtonCount> m_options{};
};

} // namespace zol
