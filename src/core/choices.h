// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"
#include "core/randomsource.h"

#include <QString>

#include <optional>
#include <span>

namespace zol::builder {

// The four option groups of the sentence builder, each value named after its option.
enum class Activity {
    Statement, // "&Haga oraciones"
    Question,  // "&Pregunte"
    Answer,    // "Con&teste"
};

enum class QuestionType {
    None,      // the statement activity selects no question type
    General,   // yes/no question
    PartialI,  // "Qué hace …?"
    PartialII, // question with a drawn interrogative
};

enum class Subject {
    First,  // 1/11: yo / nosotros
    Second, // 2/22: tú / vosotros
    Third,  // 3/33: the person of the picture
    Formal, // Ud./Uds.
};

enum class IndirectObject {
    First,  // 1/11: me / nos
    Second, // 2/22: te / os
    Third,  // 3/33: le / les and the person of the picture
    Formal, // Ud./Uds.: le / les a usted / a ustedes
};

enum class Interrogative { None, Que, Quien, AQuien };

inline constexpr Activity kActivities[] = {Activity::Statement, Activity::Question,
                                           Activity::Answer};
inline constexpr QuestionType kQuestionTypes[] = {QuestionType::None, QuestionType::General,
                                                  QuestionType::PartialI, QuestionType::PartialII};
inline constexpr Subject kSubjects[] = {Subject::First, Subject::Second, Subject::Third,
                                        Subject::Formal};
inline constexpr IndirectObject kIndirectObjects[] = {IndirectObject::First, IndirectObject::Second,
                                                      IndirectObject::Third, IndirectObject::Formal};
inline constexpr Interrogative kInterrogatives[] = {Interrogative::None, Interrogative::Que,
                                                    Interrogative::Quien, Interrogative::AQuien};

// The codes of one combination. modeCode is what the first build uses: the statement, the
// question, or in the answer activity the question the window shows; answerCode is the code
// of the expected answer in the answer activity and 0 elsewhere.
struct Combination {
    int modeCode = 0;
    int answerCode = 0;

    // The code whose forms the learner has to write.
    constexpr int expectedCode() const { return answerCode != 0 ? answerCode : modeCode; }
    friend constexpr bool operator==(const Combination&, const Combination&) = default;
};

// The combination table. No value for a combination the window does not offer (a question
// with subject 1/11, an answer with 2/22 or Ud., a question or answer without question type).
// In the statement activity the question type plays no part.
std::optional<Combination> combination(Activity activity, QuestionType questionType,
                                       Subject subject);

// The codes 4, 5, 8, 9, 12, 13, 14, 16 and 18 built in the question activity expect a
// question: the check then skips the capital step and every expected form begins with "¿".
bool isQuestionMode(Activity activity, int modeCode);

// "Qué", "Quién", "A quién"; "" for None.
QString interrogativeText(Interrogative interrogative);

// What the prompt label shows in the question activity: "¿A quién?"; "" for None.
QString interrogativePrompt(Interrogative interrogative);

// The interrogatives one may draw for Parcial II, in the order of the draw (k = 1, 2, 3).
// Empty outside Parcial II and for a subject the activity does not offer. The question activity
// with 3/33 and Ud. offers the interrogatives that have question templates for that subject.
std::span<const Interrogative> interrogativeChoices(Activity activity, QuestionType questionType,
                                                    Subject subject);

// Draws from interrogativeChoices() with k = Int(n × r) + 1 after re-seeding; None when there
// is nothing to draw.
Interrogative drawInterrogative(Activity activity, QuestionType questionType, Subject subject,
                                RandomSource& random);

// Background of the interrogative box, by the colour code of the pictures: yellow
// for the thing given, green for the giver, brown for the receiver. The brown of "A quién" is
// darker in the question activity. None gives the box's designed colour.
Rgb interrogativeColour(Activity activity, Interrogative interrogative);

} // namespace zol::builder
