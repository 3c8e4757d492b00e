// SPDX-License-Identifier: MIT
#pragma once

#include "core/choices.h"

#include <optional>
#include <span>
#include <string_view>

namespace zol::builder {

// A template is plain text in which every token in braces is replaced by an entry of the
// current sentence; everything else is taken literally. Because a clitic carries its own
// space, a clitic token stands directly before the next token: "{C3}{V3}" gives "le da".
enum class Token {
    S,  // subjectNoun
    V3, // verb3; verb3Quien in a question asked with "Quién"
    V1, // verb1
    V2, // verb2
    H3, // "hace" / "hacen": "hacer" agreeing with the sentence's subject
    H2, // "haces" / "hacéis"
    Oi, // objectIndef
    Od, // objectDef
    Op, // objectPronoun
    I,  // indirectNoun
    C3, // clitic3
    C2, // clitic2
    C1, // clitic1
    AU, // toUsted
    AT, // toYou
    AM, // toMe
    U,  // formalSubject
    Y,  // firstSubject
    W,  // the interrogative: "Qué", "Quién" or "A quién"
};

struct TokenName {
    std::string_view name;
    Token token;
};

inline constexpr TokenName kTokenNames[] = {
    {"S", Token::S},   {"V3", Token::V3}, {"V1", Token::V1}, {"V2", Token::V2}, {"H3", Token::H3},
    {"H2", Token::H2}, {"Oi", Token::Oi}, {"Od", Token::Od}, {"Op", Token::Op}, {"I", Token::I},
    {"C3", Token::C3}, {"C2", Token::C2}, {"C1", Token::C1}, {"AU", Token::AU}, {"AT", Token::AT},
    {"AM", Token::AM}, {"U", Token::U},   {"Y", Token::Y},   {"W", Token::W},
};

constexpr std::optional<Token> tokenNamed(std::string_view name) {
    for (const TokenName& entry : kTokenNames) {
        if (entry.name == name)
            return entry.token;
    }
    return std::nullopt;
}

// What a refused cell holds in place of its first template: the combination makes no sense.
inline constexpr char kRefused[] = "refused";

// Sets of options one row covers, as bit masks.
using OptionSet = unsigned;

constexpr OptionSet optionBit(IndirectObject option) {
    return 1u << static_cast<unsigned>(option);
}

// No interrogative is in any set: a row keyed by interrogatives never matches None.
constexpr OptionSet optionBit(Interrogative interrogative) {
    return interrogative == Interrogative::None ? 0u
                                                : 1u << (static_cast<unsigned>(interrogative) - 1);
}

// One line of the template tables. In the answer activity one row serves both builds: the
// question build (modeCode) gets the question shown, the answer build (answerCode) the answers.
struct TemplateRow {
    Activity activity;
    int modeCode;             // answer activity: the code of the question shown
    int answerCode;           // answer activity: the code of the answers; 0 elsewhere
    OptionSet interrogatives; // 0: the interrogative plays no part (codes 1 to 13)
    OptionSet indirectObjects;
    const char* question; // answer activity only: the question shown
    const char* answerMain;
    const char* answerAltA; // "" = no alternative
    const char* answerAltB;

    constexpr bool refused() const {
        return std::string_view(question) == kRefused || std::string_view(answerMain) == kRefused;
    }

    constexpr bool covers(Activity buildActivity, int code, Interrogative interrogative,
                          IndirectObject indirectObject) const {
        if (buildActivity != activity)
            return false;
        if (code != modeCode && !(activity == Activity::Answer && code == answerCode))
            return false;
        if (interrogatives != 0 && (interrogatives & optionBit(interrogative)) == 0)
            return false;
        return (indirectObjects & optionBit(indirectObject)) != 0;
    }
};

// Statements, then questions, then answers, in the order of the exercise's tables.
std::span<const TemplateRow> templateRows();

// The templates one build substitutes.
struct TemplateCell {
    bool refused = false;
    bool question = false;              // the forms are questions ("Quién" rule, "?" at the end)
    bool consultsInterrogative = false; // {W} and the "Quién" rule apply
    std::string_view answerMain;
    std::string_view answerAltA;
    std::string_view answerAltB;
};

// No value when no row covers the build: a combination the window does not offer, or a
// Parcial II build without an interrogative the templates know for that subject.
std::optional<TemplateCell> templateCell(Activity activity, int modeCode,
                                         Interrogative interrogative,
                                         IndirectObject indirectObject);

} // namespace zol::builder
