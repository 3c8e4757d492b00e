// SPDX-License-Identifier: MIT
#pragma once

#include "core/choices.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zol::builder {

// What one build gives. The forms are as the templates give them: lower-case initial where the
// template begins with a lower-case word, no "¿". "" = no such alternative.
struct SentenceForms {
    bool refused = false; // the window calls logica and shows nothing more
    QString answerMain;
    QString answerAltA;
    QString answerAltB;
    QString formalSubject; // "usted" or "ustedes"
    QString firstSubject;  // "yo" or "nosotros"
};

// Builds sentence sentenceIndex (0..7) for modeCode in the given activity. In the answer
// activity the question's code gives the question shown (in answerMain) and the answer's code
// the expected answers. The interrogative counts only for the Parcial II codes 14 to 18.
// No value when the sentence index is out of range or no template covers the combination.
// A refused cell gives refused with empty forms.
std::optional<SentenceForms> buildSentence(int sentenceIndex, int modeCode, Activity activity,
                                           IndirectObject indirectObject,
                                           Interrogative interrogative);

// A form as the learner sees and types it: first letter in upper case (Windows-1252 terms) and,
// for a question, "¿" in front. An absent form stays "", so it never matches a bare "¿".
QString learnerForm(const QString& form, bool question);

// The options selected in the window and the sentence on show.
struct BuilderChoice {
    int sentenceIndex = 0;
    Activity activity = Activity::Statement;
    QuestionType questionType = QuestionType::None;
    Subject subject = Subject::Third;
    IndirectObject indirectObject = IndirectObject::Third;
    Interrogative interrogative = Interrogative::None; // drawn beforehand in Parcial II
};

// Everything the window needs to present one sentence.
struct PreparedSentence {
    bool refused = false;      // nothing else is set
    Combination codes;         // modeCode, and the answer's code in the answer activity
    bool questionMode = false; // the learner writes a question: no capital step, "¿" expected
    QString questionText;      // answer activity: the question as built; "" elsewhere
    QString questionShown;     // answer activity: the question line, with "¿" and capital
    SentenceForms forms;       // the expected forms as built
    QString expectedMain;      // the expected forms as the learner must type them; "" = none
    QString expectedAltA;
    QString expectedAltB;

    // The forms an answer may equal, main form first.
    QStringList expectedForms() const;
};

// Runs the combination table and the build(s): in the answer activity the question first
// (a refusal there refuses all), then the answers. No value for a combination the window does
// not offer or a Parcial II choice without a suitable interrogative.
std::optional<PreparedSentence> prepareSentence(const BuilderChoice& choice);

} // namespace zol::builder
