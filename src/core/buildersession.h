// SPDX-License-Identifier: MIT
#pragma once

#include "core/choices.h"
#include "core/messageicon.h"
#include "core/sentencebuilder.h"
#include "core/texts.h"
#include "core/randomsource.h"

#include <QString>

#include <array>
#include <vector>

namespace zol::builder {

// The fourteen option buttons of zol_prn3, named as the window names them.
enum class OptionButton {
    Option3D1, // Actividad: statement
    Option3D2, //            question
    Option3D3, //            answer
    Option3D4, // Pregunta: General
    Option3D5, //           Parcial I
    Option3D10, //          Parcial II
    Option3D6, // Sujeto: 1/11
    Option3D7, //         2/22
    Option3D8, //         3/33
    Option3D9, //         Ud.
    D1,        // Complemento indirecto
    D2,
    D3,
    D4,
};
inline constexpr int kOptionButtonCount = 14;

struct OptionView {
    bool enabled = true;
    bool selected = false;
};

// What the window shows, control by control; the window copies it onto its controls.
struct BuilderView {
    std::array<OptionView, kOptionButtonCount> options{};

    QString subjectMarker; // Label1, shown with its box Label6
    bool subjectMarkerShown = false;
    QString indirectMarker; // Label15, shown with its box Label14
    bool indirectMarkerShown = false;
    bool indirectMarkerRecoloured = false; // Label14 takes the receiver's brown once set

    int pictureId = 0; // Image1; 0 = empty

    QString questionLine; // Label7, inside Frame3D5
    bool questionLineShown = false;
    QString prompt; // Label11 "¿…?", on its box Label12
    bool promptShown = false;
    Rgb promptColour{128, 128, 0};

    QString answerText; // Text2
    bool answerBoxShown = false;
    bool checkButtonShown = false;    // Command7
    bool solutionButtonShown = false; // Command1

    QString solution1; // Label3
    bool solution1Shown = false;
    QString solution2; // Label10
    bool solution2Shown = false;
    QString message; // Label4
    bool messageShown = false;

    const OptionView& option(OptionButton button) const {
        return options[static_cast<std::size_t>(button)];
    }
};

// A beep or a modal message, in the order the learner meets them. shown is what the window
// shows behind the message while it is open.
struct Notice {
    enum class Kind { Beep, Message };
    Kind kind = Kind::Beep;
    MessageIcon icon = MessageIcon::None;
    QString title;
    QString text;
    BuilderView shown;
};

// What one action of the learner led to, beyond the new view.
struct Outcome {
    std::vector<Notice> notices;
    bool focusAnswerBox = false;
    bool caretToEnd = false; // after a wrong answer, the learner goes on at the end of it
};

// The sentence builder without its window: the option rules and markers, the run of the eight
// pictures, the presentation of a sentence, the check, the solution and the model. Every
// action returns what the learner hears and sees in order; view() is the state afterwards.
class BuilderSession {
public:
    enum class State { Idle, Presenting, Model };
    static constexpr int kSentenceCount = 8;

    // Opens as the window opens: statement activity, subject 3/33, indirect object 3/33.
    // Without a random source the program's default one is used at every draw.
    explicit BuilderSession(RandomSource* random = nullptr);

    Outcome click(OptionButton button); // also what a selection from code does
    Outcome start();                     // "&Comenzar"
    Outcome check();                     // "Siguient&e", or Enter while it is shown
    Outcome showSolution();              // "Solució&n"
    Outcome showModel();                 // "&Modelo"

    // The answer box as the learner has edited it.
    void setAnswerText(const QString& text) { m_view.answerText = text; }
    // A key typed into the answer box hides the solution lines.
    void typingKeyPressed();

    // The message behind a click on the picture.
    QString wordListText() const;

    const BuilderView& view() const { return m_view; }
    State state() const { return m_state; }
    Activity activity() const { return m_activity; }
    QuestionType questionType() const { return m_questionType; }
    Subject subject() const { return m_subject; }
    IndirectObject indirectObject() const { return m_indirectObject; }
    int sentenceIndex() const { return m_sentenceIndex; }
    int runCount() const { return m_runCount; }
    bool isUsed(int sentenceIndex) const;
    Interrogative interrogative() const { return m_interrogative; }
    // The code of what the learner writes (the answer's code in the answer activity); 0 when
    // nothing is presented.
    int modeCode() const { return m_prepared.codes.expectedCode(); }
    const PreparedSentence& prepared() const { return m_prepared; }

private:
    RandomSource& random() const;
    OptionView& option(OptionButton button);
    void selectOption(OptionButton button, Outcome& out); // as a click, with its action
    void runClickAction(OptionButton button, Outcome& out);
    void setMarkers(OptionButton button);

    enum class Presented { Shown, Refused, Failed }; // Failed: nothing could be built
    Presented newSentence(Outcome& out);
    void drawNextSentence(Outcome& out);
    void accept(Outcome& out);
    void reject(Outcome& out);
    void fillSolutionLines();
    void refuse(Outcome& out); // logica
    void resetBuilder();
    void beep(Outcome& out) const;
    void message(Outcome& out, MessageIcon icon, QStringView title, QStringView text) const;

    RandomSource* m_random = nullptr;
    BuilderView m_view;
    State m_state = State::Idle;

    Activity m_activity = Activity::Statement;
    QuestionType m_questionType = QuestionType::None;
    Subject m_subject = Subject::Third;
    IndirectObject m_indirectObject = IndirectObject::D3;

    int m_sentenceIndex = 0;
    int m_runCount = 0;
    std::array<bool, kSentenceCount> m_used{};
    Interrogative m_interrogative = Interrogative::None;
    PreparedSentence m_prepared; // the sentence on show: codes, question, expected forms
};

} // namespace zol::builder
