// SPDX-License-Identifier: MIT
#include "core/sentencebuilder.h"

#include "core/sentencetemplates.h"
#include "core/textrules.h"
#include "core/vocabulary.h"

#include <string_view>

namespace zol::builder {

namespace {

// Turns a choice of sentence, activity and options into the texts shown to the learner and
// expected from them. prepareSentence() looks up the codes, lets buildSentence() build the
// question, if one is shown, and then the expected forms, and passes the results through
// learnerForm(). buildSentence() pairs a vocabulary row with a template cell, and substitute()
// fills in the tokens. Two outcomes stay apart throughout: no value means that the combination is
// not covered, refused means that it is covered but turned down.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// How the current build reads the sentence's entries.
struct Substitution {
    // Refers to the vocabulary row without owning it, so a Substitution is meant for use within
    // one build.
    const SentenceWords& words;
    Interrogative interrogative; // None unless the cell is keyed by the interrogative
    // Taken from the cell, not the activity, since the question shown in the answer activity
    // counts as well.
    bool question;
};

QString tokenText(Token token, const Substitution& s) {
    const SentenceWords& w = s.words;
    switch (token) {
    case Token::S: return w.subjectNoun.toString();
    // Both conditions matter: an answer to "Quién" names the subject again, as in "{C1}{Op} {V3}
    // {S}.", so it keeps verb3.
    case Token::V3:
        // "Quién" is singular: "Quién les sirve el vino?" even where the subject is plural.
        return (s.question && s.interrogative == Interrogative::Quien ? w.verb3Quien : w.verb3)
            .toString();
    case Token::V1: return w.verb1.toString();
    case Token::V2: return w.verb2.toString();
    case Token::H3: return w.hacer3.toString();
    case Token::H2: return w.hacer2.toString();
    case Token::Oi: return w.objectIndef.toString();
    case Token::Od: return w.objectDef.toString();
    case Token::Op: return w.objectPronoun.toString();
    case Token::I: return w.indirectNoun.toString();
    case Token::C3: return w.clitic3.toString();
    case Token::C2: return w.clitic2.toString();
    case Token::C1: return w.clitic1.toString();
    case Token::AU: return w.toUsted.toString();
    case Token::AT: return w.toYou.toString();
    case Token::AM: return w.toMe.toString();
    case Token::U: return w.formalSubject.toString();
    case Token::Y: return w.firstSubject.toString();
    case Token::W: return interrogativeText(s.interrogative);
    }
    return QString();
}

// The one substitution routine: tokens in braces become entries, everything else stays. The
// table is checked at compile time, so every brace pair names a token.
QString substitute(std::string_view templ, const Substitution& s) {
    QString result;
    std::size_t pos = 0;
    while (pos < templ.size()) {
        const std::size_t open = templ.find('{', pos);
        // A missing opening brace is passed on as npos, so the one test below covers both no token
        // left and an unclosed brace; the rest is then copied as it stands.
        const std::size_t close = open == std::string_view::npos ? open : templ.find('}', open);
        if (close == std::string_view::npos) {
            result += utf8(templ.substr(pos));
            break;
        }
        // No space is added here. In "{C1}{V3} {Oi}." the space before {Oi} is copied from the
        // template, but one between {C1} and {V3} can come only from the vocabulary entries.
        result += utf8(templ.substr(pos, open - pos));
        if (const std::optional<Token> token = tokenNamed(templ.substr(open + 1, close - open - 1)))
            result += tokenText(*token, s);
        pos = close + 1;
    }
    return result;
}

} // namespace

std::optional<SentenceForms> buildSentence(int sentenceIndex, int modeCode, Activity activity,
                                           IndirectObject indirectObject,
                                           Interrogative interrogative) {
    const std::span<const SentenceWords> sentences = vocabulary();
    if (sentenceIndex < 0 || static_cast<std::size_t>(sentenceIndex) >= sentences.size())
        return std::nullopt;
    const std::optional<TemplateCell> cell =
        templateCell(activity, modeCode, interrogative, indirectObject);
    if (!cell)
        return std::nullopt;

    const SentenceWords& words = sentences[static_cast<std::size_t>(sentenceIndex)];
    SentenceForms forms;
    // Filled in before the refusal is tested, so a refused result still carries both subjects
    // while its answer forms stay empty.
    forms.formalSubject = words.formalSubject.toString();
    forms.firstSubject = words.firstSubject.toString();
    if (cell->refused) {
        forms.refused = true;
        return forms;
    }
    // An interrogative left over from Parcial II must not reach a General or Parcial I build.
    const Substitution s{words, cell->consultsInterrogative ? interrogative : Interrogative::None,
                         cell->question};
    forms.answerMain = substitute(cell->answerMain, s);
    forms.answerAltA = substitute(cell->answerAltA, s);
    forms.answerAltB = substitute(cell->answerAltB, s);
    return forms;
}

QString learnerForm(const QString& form, bool question) {
    if (form.isEmpty())
        return QString();
    // The capital is set before the mark goes in front, so that it falls on the first letter: "me
    // sirve el vino?" becomes "¿Me sirve el vino?".
    const QString capitalised = withCapitalInitial(form);
    return question ? QStringLiteral("¿") + capitalised : capitalised;
}

QStringList PreparedSentence::expectedForms() const {
    QStringList result;
    for (const QString* form : {&expectedMain, &expectedAltA, &expectedAltB}) {
        // An absent alternative is left out, or a blank answer could equal it.
        if (!form->isEmpty())
            result.append(*form);
    }
    return result;
}

std::optional<PreparedSentence> prepareSentence(const BuilderChoice& choice) {
    const std::optional<Combination> codes =
        combination(choice.activity, choice.questionType, choice.subject);
    if (!codes)
        return std::nullopt;

    PreparedSentence prepared;
    prepared.codes = *codes;
    // Judged by the code of the sentence the learner writes, not by that of the question shown.
    prepared.questionMode = isQuestionMode(choice.activity, codes->expectedCode());

    const auto build = [&](int modeCode) {
        return buildSentence(choice.sentenceIndex, modeCode, choice.activity, choice.indirectObject,
                             choice.interrogative);
    };

    if (choice.activity == Activity::Answer) {
        // The question's code selects the question column of the template row, and the expected
        // code below selects the answers of the same row, for example 8 and then 10.
        const std::optional<SentenceForms> asked = build(codes->modeCode);
        if (!asked)
            return std::nullopt;
        if (asked->refused) {
            prepared.refused = true;
            return prepared;
        }
        prepared.questionText = asked->answerMain;
        prepared.questionShown = learnerForm(prepared.questionText, true);
    }

    const std::optional<SentenceForms> expected = build(codes->expectedCode());
    if (!expected)
        return std::nullopt;
    if (expected->refused) {
        // Starts from a fresh object so that the question texts already stored in prepared do not
        // reach a refused result.
        PreparedSentence refused;
        refused.refused = true;
        refused.codes = *codes;
        refused.questionMode = prepared.questionMode;
        return refused;
    }
    prepared.forms = *expected;
    prepared.expectedMain = learnerForm(expected->answerMain, prepared.questionMode);
    prepared.expectedAltA = learnerForm(expected->answerAltA, prepared.questionMode);
    prepared.expectedAltB = learnerForm(expected->answerAltB, prepared.questionMode);
    return prepared;
}

} // namespace zol::builder
