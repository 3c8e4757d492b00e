// SPDX-License-Identifier: MIT
#include "core/sentencetemplates.h"

#include <algorithm>
#include <iterator>

namespace zol::builder {

namespace {

constexpr OptionSet kIoFirst = optionBit(IndirectObject::First);
constexpr OptionSet kIoSecond = optionBit(IndirectObject::Second);
constexpr OptionSet kIoThird = optionBit(IndirectObject::Third);
constexpr OptionSet kIoFormal = optionBit(IndirectObject::Formal);
constexpr OptionSet kAnyIo = kIoFirst | kIoSecond | kIoThird | kIoFormal;

constexpr OptionSet kNoW = 0; // "–" in the {W} column: the interrogative plays no part
constexpr OptionSet kQue = optionBit(Interrogative::Que);
constexpr OptionSet kQuien = optionBit(Interrogative::Quien);
constexpr OptionSet kAQuien = optionBit(Interrogative::AQuien);
constexpr OptionSet kAnyW = kQue | kQuien | kAQuien;

// One helper per table, with that table's columns in its order.
constexpr TemplateRow statement(int modeCode, OptionSet io, const char* main,
                                const char* altA = "") {
    return {Activity::Statement, modeCode, 0, kNoW, io, "", main, altA, ""};
}

constexpr TemplateRow question(int modeCode, OptionSet w, OptionSet io, const char* main,
                               const char* altA = "", const char* altB = "") {
    return {Activity::Question, modeCode, 0, w, io, "", main, altA, altB};
}

constexpr TemplateRow answer(int questionCode, int answerCode, OptionSet w, OptionSet io,
                             const char* shown, const char* main = "", const char* altA = "",
                             const char* altB = "") {
    return {Activity::Answer, questionCode, answerCode, w, io, shown, main, altA, altB};
}

// The grammar the exercise teaches lives in these lines: clitics before the verb, "se" for
// "le"/"les" before "lo"/"la"/"los"/"las", the doubled "a usted", the inverted yes/no question.
// In the "A quién" questions "le " is fixed text, also for a plural indirect object.
// clang-format off
constexpr TemplateRow kTemplateRows[] = {
    // Statements; the question type plays no part.
    // 3/33
    statement(1,  kIoFirst, "{S} {C1}{V3} {Oi}."),
    statement(1,  kIoSecond, "{S} {C2}{V3} {Oi}."),
    statement(1,  kIoThird, "{S} {C3}{V3} {Oi} {I}.",  "{S} {V3} {Oi} {I}."),
    statement(1,  kIoFormal, "{S} {C3}{V3} {Oi} {AU}.", "{S} {C3}{V3} {Oi}."),
    // 1/11
    statement(2,  kIoFirst, kRefused),
    statement(2,  kIoSecond, "{C2}{V1} {Oi}."),
    statement(2,  kIoThird, "{C3}{V1} {Oi} {I}.",  "{V1} {Oi} {I}."),
    statement(2,  kIoFormal, "{C3}{V1} {Oi} {AU}.", "{C3}{V1} {Oi}."),
    // 2/22
    statement(3,  kIoFirst,       "{C1}{V2} {Oi}."),
    statement(3,  kIoSecond | kIoFormal, kRefused),
    statement(3,  kIoThird,       "{C3}{V2} {Oi} {I}.", "{V2} {Oi} {I}."),
    // Ud.
    statement(19, kIoFirst,       "{U} {C1}{V3} {Oi}."),
    statement(19, kIoSecond | kIoFormal, kRefused),
    statement(19, kIoThird,       "{U} {C3}{V3} {Oi} {I}.", "{U} {V3} {Oi} {I}."),

    // Questions; the window puts "¿" in front of every form.
    // General, 3/33
    question(8,  kNoW, kIoFirst, "{C1}{V3} {S} {Oi}?",       "{C1}{V3} {S} {Od}?"),
    question(8,  kNoW, kIoSecond, "{C2}{V3} {S} {Oi}?",       "{C2}{V3} {S} {Od}?"),
    question(8,  kNoW, kIoThird, "{C3}{V3} {S} {Oi} {I}?",   "{V3} {S} {Oi} {I}?",   "{C3}{V3} {S} {Od} {I}?"),
    question(8,  kNoW, kIoFormal, "{C3}{V3} {S} {Oi} {AU}?",  "{C3}{V3} {S} {Oi}?",   "{C3}{V3} {S} {Od} {AU}?"),
    // General, 2/22
    question(9,  kNoW, kIoFirst,       "{C1}{V2} {Oi}?",     "{C1}{V2} {Od}?"),
    question(9,  kNoW, kIoThird,       "{C3}{V2} {Oi} {I}?", "{V2} {Oi} {I}?",       "{C3}{V2} {Od} {I}?"),
    question(9,  kNoW, kIoSecond | kIoFormal, kRefused),
    // General, Ud.
    question(12, kNoW, kIoFirst,       "{C1}{V3} {U} {Od}?",     "{C1}{V3} {U} {Oi}?"),
    question(12, kNoW, kIoThird,       "{C3}{V3} {U} {Od} {I}?", "{V3} {U} {Oi} {I}?", "{C3}{V3} {U} {Oi} {I}?"),
    question(12, kNoW, kIoSecond | kIoFormal, kRefused),
    // Parcial I: 3/33, 2/22, Ud. ({H3}, {H2} give "hacen", "hacéis" for sentence 8)
    question(4,  kNoW, kAnyIo, "Qué {H3} {S}?"),
    question(5,  kNoW, kAnyIo, "Qué {H2}?"),
    question(13, kNoW, kAnyIo, "Qué {H3} {U}?"),
    // Parcial II, 3/33
    question(14, kQue,    kIoFirst, "{W} {C1}{V3} {S}?"),
    question(14, kQue,    kIoSecond, "{W} {C2}{V3} {S}?"),
    question(14, kQue,    kIoThird, "{W} {C3}{V3} {S} {I}?",    "{W} {V3} {S} {I}?"),
    question(14, kQue,    kIoFormal, "{W} {C3}{V3} {S} {AU}?",   "{W} {C3}{V3} {S}?"),
    question(14, kQuien,  kIoFirst, "{W} {C1}{V3} {Od}?",       "{W} {C1}{V3} {Oi}?"),
    question(14, kQuien,  kIoSecond, "{W} {C2}{V3} {Od}?",       "{W} {C2}{V3} {Oi}?"),
    question(14, kQuien,  kIoThird, "{W} {C3}{V3} {Od} {I}?",   "{W} {V3} {Oi} {I}?",        "{W} {C3}{V3} {Oi} {I}?"),
    question(14, kQuien,  kIoFormal, "{W} {C3}{V3} {Od} {AU}?",  "{W} {C3}{V3} {Oi} {AU}?",   "{W} {C3}{V3} {Oi}?"),
    question(14, kAQuien, kIoThird, "{W} le {V3} {S} {Od}?",    "{W} le {V3} {S} {Oi}?",     "{W} {V3} {S} {Oi}?"),
    question(14, kAQuien, kIoFirst | kIoSecond | kIoFormal, kRefused),
    // Parcial II, 2/22
    question(16, kQue,    kIoFirst,       "{W} {C1}{V2}?"),
    question(16, kQue,    kIoThird,       "{W} {C3}{V2} {I}?",      "{W} {V2} {I}?"),
    question(16, kQue,    kIoSecond | kIoFormal, kRefused),
    question(16, kAQuien, kIoFirst | kIoThird, "{W} le {V2} {Od}?",      "{W} le {V2} {Oi}?",         "{W} {V2} {Oi}?"),
    question(16, kAQuien, kIoSecond | kIoFormal, kRefused),
    // Parcial II, Ud.
    question(18, kQue,    kIoFirst,       "{W} {C1}{V3} {U}?"),
    question(18, kQue,    kIoThird,       "{W} {C3}{V3} {U} {I}?",  "{W} {V3} {U} {I}?"),
    question(18, kQue,    kIoSecond | kIoFormal, kRefused),
    question(18, kAQuien, kIoThird,       "{W} le {V3} {U} {Od}?",  "{W} le {V3} {U} {Oi}?",     "{W} {V3} {U} {Oi}?"),
    question(18, kAQuien, kIoFirst | kIoSecond | kIoFormal, kRefused),

    // Answers: question code, answer code, then the question shown and the answers.
    // The question addresses the learner, so its indirect object mirrors the answer's.
    // General, 3/33
    answer(8, 10,  kNoW, kIoFirst, "{C2}{V3} {S} {Od}?",     "Sí, {C1}{Op} {V3}.", "Sí, {C1}{V3} {Oi}."),
    answer(8, 10,  kNoW, kIoSecond, "{C1}{V3} {S} {Od}?",     "Sí, {C2}{Op} {V3}.", "Sí, {C2}{V3} {Oi}."),
    answer(8, 10,  kNoW, kIoThird, "{C3}{V3} {S} {Od} {I}?", "Sí, se {Op} {V3}.",  "Sí, {C3}{V3} {Oi}.", "Sí, {C3}{V3} {Oi} {I}."),
    answer(8, 10,  kNoW, kIoFormal, "{C1}{V3} {S} {Od}?",     "Sí, se {Op} {V3}.",  "Sí, {C3}{V3} {Oi}.", "Sí, {C3}{V3} {Oi} {AU}."),
    // General, 1/11
    answer(9, 11,  kNoW, kIoFirst, kRefused),
    answer(9, 11,  kNoW, kIoSecond, "{C1}{V2} {Od}?",         "Sí, {C2}{Op} {V1}.", "Sí, {C2}{V1} {Oi}."),
    answer(9, 11,  kNoW, kIoThird, "{C3}{V2} {Od} {I}?",     "Sí, se {Op} {V1}.",  "Sí, {C3}{V1} {Oi}.", "Sí, {C3}{V1} {Oi} {I}."),
    answer(9, 11,  kNoW, kIoFormal, "{C1}{V3} {U} {Od}?",     "Sí, se {Op} {V1}.",  "Sí, {C3}{V1} {Oi}.", "Sí, {C3}{V1} {Oi} {AU}."),
    // Parcial I, 3/33
    answer(4, 6,   kNoW, kIoFirst, "Qué {H3} {S}?",          "{C1}{V3} {Oi}."),
    answer(4, 6,   kNoW, kIoSecond, "Qué {H3} {S}?",          "{C2}{V3} {Oi}."),
    answer(4, 6,   kNoW, kIoThird, "Qué {H3} {S}?",          "{C3}{V3} {Oi} {I}.",  "{V3} {Oi} {I}."),
    answer(4, 6,   kNoW, kIoFormal, "Qué {H3} {S}?",          "{C3}{V3} {Oi} {AU}.", "{C3}{V3} {Oi}."),
    // Parcial I, 1/11
    answer(5, 7,   kNoW, kIoFirst, kRefused),
    answer(5, 7,   kNoW, kIoSecond, "Qué {H2}?",              "{C2}{V1} {Oi}."),
    answer(5, 7,   kNoW, kIoThird, "Qué {H2}?",              "{C3}{V1} {Oi} {I}.",  "{V1} {Oi} {I}."),
    answer(5, 7,   kNoW, kIoFormal, "Qué {H3} {U}?",          "{C3}{V1} {Oi} {AU}.", "{C3}{V1} {Oi}."),
    // Parcial II, 3/33
    answer(14, 15, kQue,    kIoFirst, "{W} {C2}{V3} {S}?",      "{C1}{V3} {Oi}."),
    answer(14, 15, kQue,    kIoSecond, "{W} {C1}{V3} {S}?",      "{C2}{V3} {Oi}."),
    answer(14, 15, kQue,    kIoThird, "{W} {C3}{V3} {S} {I}?",  "{C3}{V3} {Oi}."),
    answer(14, 15, kQue,    kIoFormal, "{W} {C1}{V3} {S}?",      "{C3}{V3} {Oi}."),
    answer(14, 15, kQuien,  kIoFirst, "{W} {C2}{V3} {Od}?",     "{C1}{Op} {V3} {S}."),
    answer(14, 15, kQuien,  kIoSecond, "{W} {C1}{V3} {Od}?",     "{C2}{Op} {V3} {S}."),
    answer(14, 15, kQuien,  kIoThird, "{W} {C3}{V3} {Od} {I}?", "Se {Op} {V3} {S}."),
    answer(14, 15, kQuien,  kIoFormal, "{W} {C1}{V3} {Od}?",     "Se {Op} {V3} {S}."),
    answer(14, 15, kAQuien, kIoFirst, "{W} le {V3} {S} {Od}?",  "{C1}{Op} {V3} {AM}."),
    answer(14, 15, kAQuien, kIoSecond, "{W} le {V3} {S} {Od}?",  "{C2}{Op} {V3} {AT}."),
    answer(14, 15, kAQuien, kIoThird, "{W} le {V3} {S} {Od}?",  "Se {Op} {V3} {I}."),
    answer(14, 15, kAQuien, kIoFormal, "{W} le {V3} {S} {Od}?",  "Se {Op} {V3} {AU}."),
    // Parcial II, 1/11
    answer(16, 17, kAnyW,   kIoFirst, kRefused),
    answer(16, 17, kQue,    kIoSecond, "{W} {C1}{V2}?",          "{C2}{V1} {Oi}."),
    answer(16, 17, kQue,    kIoThird, "{W} {C3}{V2} {I}?",      "{C3}{V1} {Oi}."),
    answer(16, 17, kQue,    kIoFormal, "{W} {C1}{V3} {U}?",      "{C3}{V1} {Oi}."),
    answer(16, 17, kQuien,  kIoSecond, "{W} {C1}{V3} {Od}?",     "{C2}{Op} {V1} {Y}."),
    answer(16, 17, kQuien,  kIoThird, "{W} {C3}{V3} {Od} {I}?", "Se {Op} {V1} {Y}."),
    answer(16, 17, kQuien,  kIoFormal, "{W} {C1}{V3} {Od}?",     "Se {Op} {V1} {Y}."),
    answer(16, 17, kAQuien, kIoSecond, "{W} le {V2} {Od}?",      "{C2}{Op} {V1} {AT}."),
    answer(16, 17, kAQuien, kIoThird, "{W} le {V2} {Od}?",      "Se {Op} {V1} {I}.",    "{Op} {V1} {I}."),
    answer(16, 17, kAQuien, kIoFormal, "{W} le {V3} {U} {Od}?",  "Se {Op} {V1} {AU}."),
};
// clang-format on

// Every brace pair names a known token and no brace stands alone.
constexpr bool tokensKnown(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '}')
            return false;
        if (text[pos] != '{') {
            ++pos;
            continue;
        }
        const std::size_t close = text.find('}', pos);
        if (close == std::string_view::npos || !tokenNamed(text.substr(pos + 1, close - pos - 1)))
            return false;
        pos = close + 1;
    }
    return true;
}

constexpr bool endsWith(std::string_view text, char last) {
    return !text.empty() && text.back() == last;
}

// A form present ends with its sentence mark; an absent one is "".
constexpr bool formShape(std::string_view text, char last) {
    return text.empty() || (endsWith(text, last) && tokensKnown(text));
}

constexpr bool rowShape(const TemplateRow& row) {
    if (row.indirectObjects == 0 || (row.indirectObjects & ~kAnyIo) != 0)
        return false;
    // Only the Parcial II codes 14 to 18 are keyed by the interrogative.
    if ((row.interrogatives != 0) != (row.modeCode >= 14 && row.modeCode <= 18))
        return false;
    const std::string_view shown = row.question;
    const std::string_view main = row.answerMain;
    const std::string_view altA = row.answerAltA;
    const std::string_view altB = row.answerAltB;
    if (row.refused()) {
        const std::string_view first = row.activity == Activity::Answer ? shown : main;
        return first == kRefused && (row.activity == Activity::Answer ? main.empty() : true) &&
               altA.empty() && altB.empty();
    }
    if (main.empty() || (altA.empty() && !altB.empty()))
        return false;
    switch (row.activity) {
    case Activity::Statement:
        return shown.empty() && altB.empty() && formShape(main, '.') && formShape(altA, '.');
    case Activity::Question:
        return shown.empty() && formShape(main, '?') && formShape(altA, '?') &&
               formShape(altB, '?');
    case Activity::Answer:
        return row.answerCode != 0 && !shown.empty() && formShape(shown, '?') &&
               formShape(main, '.') && formShape(altA, '.') && formShape(altB, '.');
    }
    return false;
}

constexpr bool tableShape() {
    return std::all_of(std::begin(kTemplateRows), std::end(kTemplateRows),
                       [](const TemplateRow& row) { return rowShape(row); });
}
static_assert(tableShape(), "a template row is malformed");

} // namespace

std::span<const TemplateRow> templateRows() {
    return kTemplateRows;
}

std::optional<TemplateCell> templateCell(Activity activity, int modeCode,
                                         Interrogative interrogative,
                                         IndirectObject indirectObject) {
    const auto row = std::find_if(
        std::begin(kTemplateRows), std::end(kTemplateRows), [&](const TemplateRow& candidate) {
            return candidate.covers(activity, modeCode, interrogative, indirectObject);
        });
    if (row == std::end(kTemplateRows))
        return std::nullopt;

    TemplateCell cell;
    cell.refused = row->refused();
    cell.consultsInterrogative = row->interrogatives != 0;
    const bool questionShown = activity == Activity::Answer && modeCode == row->modeCode;
    cell.question = activity == Activity::Question || questionShown;
    if (cell.refused)
        return cell;
    if (questionShown) {
        cell.answerMain = row->question;
        return cell;
    }
    cell.answerMain = row->answerMain;
    cell.answerAltA = row->answerAltA;
    cell.answerAltB = row->answerAltB;
    return cell;
}

} // namespace zol::builder
