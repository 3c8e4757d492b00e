// SPDX-License-Identifier: MIT
#pragma once

#include "core/buildersession.h"
#include "ui/exercisewindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace zol {

class Announcer;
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

    // The builder's one exercise, as the selection window names it.
    static constexpr QStringView kExerciseCode = u"5/9 +";

    const builder::BuilderSession& session() const { return m_session; }
    // The exercise's set button (the caption-less Command3) is disabled and Command1, here
    // "Solució&n", enabled; the builder has no exercise label to write.
    void prepareAsChosen(const ExerciseChosen& chosen) override;

protected:
    // Enter checks while "Siguient&e" is on show.
    void onEnter() override;
    // The session's view; behind an open box only the options, as they were when it opened.
    void showState() override;

private:
    void apply(const builder::Outcome& outcome);
    void showView(const builder::BuilderView& view);
    // The learner's actions that change what a learner must read, each followed by what a
    // screen reader is told of the change.
    void choose(builder::Option option);
    void start();
    void check();
    void showSolution();
    void showModel();
    // What a learner reads to write the sentence on show: the picture, the question to answer,
    // the interrogative to begin with.
    QString spokenSentence() const;
    // The subject and the indirect object the options have chosen, in words.
    QString spokenPersons() const;
    void showOptions(const std::array<builder::OptionView, builder::kOptionCount>& options);
    void showHelp();
    void showWordList();
    // The keyboard back to the answer box, while it is on show.
    void focusAnswerBox();

    // The controls a view is shown on besides the answer box, picture and buttons, found once.
    struct ViewControls {
        QLabel* subjectMarker = nullptr;     // Label1
        QLabel* subjectMarkerBox = nullptr;  // Label6
        QLabel* indirectMarker = nullptr;    // Label15
        QLabel* indirectMarkerBox = nullptr; // Label14
        QLabel* questionLine = nullptr;      // Label7
        QWidget* questionFrame = nullptr;    // Frame3D5
        QLabel* prompt = nullptr;            // Label11
        QLabel* promptBox = nullptr;         // Label12
        QLabel* firstSolution = nullptr;     // Label3
        QLabel* secondSolution = nullptr;    // Label10
        QLabel* message = nullptr;           // Label4
    };

    builder::BuilderSession m_session;
    ViewControls m_viewControls;
    PictureBox* m_image = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_solution = nullptr;
    QPushButton* m_setButton = nullptr; // Command3
    std::array<Option3D*, builder::kOptionCount> m_options{};
    // The options as last shown: what an option clicked behind a box is drawn back to.
    std::array<builder::OptionView, builder::kOptionCount> m_shownOptions{};
};

} // namespace zol
