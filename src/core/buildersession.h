// SPDX-License-Identifier: MIT
#pragma once

#include "core/choices.h"
#include "core/messageicon.h"
#include "core/randomsource.h"
#include "core/sentencebuilder.h"
#include "core/texts.h"

#include <QString>

#include <array>
#include <vector>

namespace zol::builder {

// The fourteen options of the sentence builder in their four groups, in the window's order;
// the window pairs each with its option button.
enum class Option {
    Statement,         // Actividad: "&Haga oraciones"
    Question,          //            "&Pregunte"
    Answer,            //            "Con&teste"
    GeneralQuestion,   // Pregunta: General
    PartialIQuestion,  //           Parcial I
    PartialIIQuestion, //           Parcial II
    SubjectFirst,      // Sujeto: 1/11
    SubjectSecond,     //         2/22
    SubjectThird,      //         3/33
    SubjectFormal,     //         Ud.
    IndirectFirst,     // Complemento indirecto: 1/11
    IndirectSecond,    //                        2/22
    IndirectThird,     //                        3/33
    IndirectFormal,    //                        Ud./Uds.
};
// The options are numbered from 0 in order, so the last one's number gives the count (a new
// last option moves it here).
inline constexpr int kOptionCount = static_cast<int>(Option::IndirectFormal) + 1;

struct OptionView {
    bool enabled = true;
    bool selected = false;
};

// What the window shows, control by control; the window copies it onto its controls.
struct BuilderView {
    std::array<OptionView, kOptionCount> options{};

    QString subjectMarker; // the subject marker, shown with its box
    bool subjectMarkerShown = false;
    QString indirectMarker; // the indirect-object marker, shown with its box
    bool indirectMarkerShown = false;
    bool indirectMarkerRecoloured = false; // its box takes the receiver's brown once set

    int pictureId = 0; // the picture; 0 = empty

    QString questionLine; // the question shown, inside its frame
    bool questionLineShown = false;
    QString prompt; // "¿…?", on its coloured box
    bool promptShown = false;
    Rgb promptColour{128, 128, 0};

    QString answerText; // the answer box
    bool answerBoxShown = false;
    bool checkButtonShown = false;    // "Siguient&e"
    bool solutionButtonShown = false; // "Solució&n"

    QString solution1; // first solution line
    bool solution1Shown = false;
    QString solution2; // second solution line
    bool solution2Shown = false;
    QString message; // the wrong-answer line
    bool messageShown = false;

    const OptionView& option(Option which) const {
        return options[static_cast<std::size_t>(which)];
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

    Outcome click(Option button); // also what a selection from code does
    Outcome start();              // "&Comenzar"
    Outcome check();              // "Siguient&e", or Enter while it is shown
    Outcome showSolution();       // "Solució&n"
    Outcome showModel();          // "&Modelo"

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
    OptionView& option(Option button);
    void selectOption(Option button, Outcome& out); // as a click, with its action
    void runClickAction(Option button, Outcome& out);
    void setMarkers(Option button);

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
    IndirectObject m_indirectObject = IndirectObject::Third;

    int m_sentenceIndex = 0;
    int m_runCount = 0;
    std::array<bool, kSentenceCount> m_used{};
    Interrogative m_interrogative = Interrogative::None;
    PreparedSentence m_prepared; // the sentence on show: codes, question, expected forms
};

} // namespace zol::builder
