// SPDX-License-Identifier: MIT
#include "core/choices.h"

#include <algorithm>
#include <iterator>

namespace zol::builder {

namespace {

using A = Activity;
using Q = QuestionType;
using S = Subject;

struct CombinationRow {
    Activity activity;
    QuestionType questionType; // None in the statement rows: the question type plays no part
    Subject subject;
    Combination codes;
};

// clang-format off
constexpr CombinationRow kCombinations[] = {
    {A::Statement, Q::None,      S::Third,  {1}},
    {A::Statement, Q::None,      S::First,  {2}},
    {A::Statement, Q::None,      S::Second, {3}},
    {A::Statement, Q::None,      S::Formal, {19}},
    {A::Question,  Q::General,   S::Third,  {8}},
    {A::Question,  Q::General,   S::Second, {9}},
    {A::Question,  Q::General,   S::Formal, {12}},
    {A::Question,  Q::PartialI,  S::Third,  {4}},
    {A::Question,  Q::PartialI,  S::Second, {5}},
    {A::Question,  Q::PartialI,  S::Formal, {13}},
    {A::Question,  Q::PartialII, S::Third,  {14}},
    {A::Question,  Q::PartialII, S::Second, {16}},
    {A::Question,  Q::PartialII, S::Formal, {18}},
    {A::Answer,    Q::General,   S::Third,  {8, 10}},
    {A::Answer,    Q::General,   S::First,  {9, 11}},
    {A::Answer,    Q::PartialI,  S::Third,  {4, 6}},
    {A::Answer,    Q::PartialI,  S::First,  {5, 7}},
    {A::Answer,    Q::PartialII, S::Third,  {14, 15}},
    {A::Answer,    Q::PartialII, S::First,  {16, 17}},
};
// clang-format on

constexpr int kQuestionModes[] = {4, 5, 8, 9, 12, 13, 14, 16, 18};

using I = Interrogative;

constexpr Interrogative kQueAQuien[] = {I::Que, I::AQuien};
constexpr Interrogative kAllThree[] = {I::Que, I::Quien, I::AQuien};

} // namespace

std::optional<Combination> combination(Activity activity, QuestionType questionType,
                                       Subject subject) {
    for (const CombinationRow& row : kCombinations) {
        const bool typeMatches =
            activity == Activity::Statement || row.questionType == questionType;
        if (row.activity == activity && typeMatches && row.subject == subject)
            return row.codes;
    }
    return std::nullopt;
}

bool isQuestionMode(Activity activity, int modeCode) {
    return activity == Activity::Question &&
           std::find(std::begin(kQuestionModes), std::end(kQuestionModes), modeCode) !=
               std::end(kQuestionModes);
}

QString interrogativeText(Interrogative interrogative) {
    switch (interrogative) {
    case Interrogative::None: return QString();
    case Interrogative::Que: return QStringLiteral("Qué");
    case Interrogative::Quien: return QStringLiteral("Quién");
    case Interrogative::AQuien: return QStringLiteral("A quién");
    }
    return QString();
}

QString interrogativePrompt(Interrogative interrogative) {
    if (interrogative == Interrogative::None)
        return QString();
    return QStringLiteral("¿") + interrogativeText(interrogative) + QStringLiteral("?");
}

std::span<const Interrogative> interrogativeChoices(Activity activity, QuestionType questionType,
                                                    Subject subject) {
    if (questionType != QuestionType::PartialII)
        return {};
    switch (activity) {
    case Activity::Statement: return {};
    case Activity::Question:
        // Only 2/22 is fixed by the draw of the window; 3/33 and Ud. offer the interrogatives
        // their question templates provide.
        switch (subject) {
        case Subject::Second: return kQueAQuien;
        case Subject::Third: return kAllThree;
        case Subject::Formal: return kQueAQuien;
        case Subject::First: return {};
        }
        return {};
    case Activity::Answer:
        if (subject == Subject::First || subject == Subject::Third)
            return kAllThree;
        return {};
    }
    return {};
}

Interrogative drawInterrogative(Activity activity, QuestionType questionType, Subject subject,
                                RandomSource& random) {
    const std::span<const Interrogative> choices =
        interrogativeChoices(activity, questionType, subject);
    if (choices.empty())
        return Interrogative::None;
    const int k = drawIndex(random, 1, static_cast<int>(choices.size()));
    return choices[static_cast<std::size_t>(k - 1)];
}

Rgb interrogativeColour(Activity activity, Interrogative interrogative) {
    switch (interrogative) {
    case Interrogative::None: return {128, 128, 0};
    case Interrogative::Que: return {255, 255, 0};
    case Interrogative::Quien: return {0, 255, 0};
    case Interrogative::AQuien:
        return activity == Activity::Question ? Rgb{128, 64, 0} : Rgb{184, 136, 99};
    }
    return {128, 128, 0};
}

} // namespace zol::builder
