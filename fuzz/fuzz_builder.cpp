// SPDX-License-Identifier: MIT
// The sentence builder: every combination of choices through the assembly, and any sequence of
// option clicks, "Comenzar", answers, "Solución" and "Modelo" through the session.
#include "fuzzsupport.h"

#include "core/buildersession.h"
#include "core/sentencebuilder.h"

#include <array>

using namespace zol;
using namespace zol::builder;
using zol::fuzzing::fuzzedText;

namespace {

// Taking the array by reference lets the compiler deduce N. The range includes both ends, hence N
// - 1; once the input is used up the provider returns the lower bound, so the first value is
// picked.
template <typename T, std::size_t N> T pick(FuzzedDataProvider& data, const T (&values)[N]) {
    return values[data.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Enumerations are printed as their numbers, enough to rebuild the failing combination by hand.
QString describe(const BuilderChoice& c) {
    return QStringLiteral("sentence %1 activity %2 question %3 subject %4 indirect %5 "
                          "interrogative %6")
        .arg(c.sentenceIndex)
        .arg(static_cast<int>(c.activity))
        .arg(static_cast<int>(c.questionType))
        .arg(static_cast<int>(c.subject))
        .arg(static_cast<int>(c.indirectObject))
        .arg(static_cast<int>(c.interrogative));
}

// A refused combination never yields a sentence; one that is built has something to type.
void checkChoice(const BuilderChoice& choice) {
    // An empty result leaves nothing to check. It has to be allowed for, since the fuzz entry also
    // passes the indexes -1 and kSentenceCount, one step outside each end of the valid range.
    const std::optional<PreparedSentence> prepared = prepareSentence(choice);
    if (!prepared)
        return;
    if (prepared->refused) {
        ZOL_REQUIRE(prepared->expectedForms().isEmpty(), describe(choice));
        ZOL_REQUIRE(prepared->questionShown.isEmpty(), describe(choice));
        return;
    }
    ZOL_REQUIRE(!prepared->expectedMain.isEmpty(), describe(choice));
    for (const QString& form : prepared->expectedForms()) {
        ZOL_REQUIRE(!form.contains(u"  ") && form == form.trimmed(), form);
        // Holds in both directions: a question form without the opening mark fails, and so does a
        // statement form that has one.
        ZOL_REQUIRE(prepared->questionMode == form.startsWith(u'\u00BF'), form);
    }
}

// Covers the valid indexes 0 to kSentenceCount - 1 with every combination of the listed values, so
// the result does not depend on what the fuzzer happens to generate.
void checkEveryChoice() {
    for (int sentence = 0; sentence < BuilderSession::kSentenceCount; ++sentence)
        for (Activity activity : kActivities)
            for (QuestionType questionType : kQuestionTypes)
                for (Subject subject : kSubjects)
                    for (IndirectObject indirect : kIndirectObjects)
                        for (Interrogative interrogative : kInterrogatives)
                            checkChoice({sentence, activity, questionType, subject, indirect,
                                         interrogative});
}

// Recognises a refusal by kind and exact text, so another message in the same outcome is not
// mistaken for it.
bool refusalShown(const Outcome& out) {
    for (const Notice& notice : out.notices) {
        if (notice.kind == Notice::Kind::Message &&
            notice.text == builder::texts::kRefusal.toString())
            return true;
    }
    return false;
}

// Unlike a refusal, this message is looked for in the session's view, not among the notices of an
// outcome.
bool wrongAnswerShown(const BuilderSession& session) {
    return session.view().messageShown &&
           session.view().message == builder::texts::kWrongAnswer.toString();
}

// The options a fuzzed click can hit; one left out of this list is never clicked.
constexpr Option kButtons[] = {
    Option::Statement, Option::Question, Option::Answer,
    Option::GeneralQuestion, Option::PartialIQuestion, Option::PartialIIQuestion,
    Option::SubjectFirst, Option::SubjectSecond, Option::SubjectThird,
    Option::SubjectFormal, Option::IndirectFirst,        Option::IndirectSecond,
    Option::IndirectThird,        Option::IndirectFormal};

} // namespace

// libFuzzer calls this once before the first input, so a broken combination stops the fuzzer at
// once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    checkEveryChoice();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // Values in a braced list are evaluated from left to right, so the bytes are consumed in a
    // fixed order and a saved input replays the same choice.
    checkChoice({data.ConsumeIntegralInRange<int>(-1, BuilderSession::kSentenceCount),
                 pick(data, kActivities), pick(data, kQuestionTypes), pick(data, kSubjects),
                 pick(data, kIndirectObjects), pick(data, kInterrogatives)});

    // Built from the input's own bytes so that a failing sequence can be replayed. It is declared
    // before the session, which holds a pointer to it.
    fuzzing::FuzzedRandom random(data.ConsumeIntegral<std::uint64_t>());
    BuilderSession session(&random);
    std::array<bool, BuilderSession::kSentenceCount> shownInRun{};
    int lastRunCount = 0;

    // Stops after 300 actions or when the bytes run out, whichever comes first.
    for (int action = 0; action < 300 && data.remaining_bytes() > 0; ++action) {
        Outcome out;
        bool typedStored = false;
        // 5 and 6 both fall to the default branch, so the expected answer is typed in two of seven
        // actions and sequences get past the first picture more often.
        switch (data.ConsumeIntegralInRange<int>(0, 6)) {
        case 0: out = session.click(pick(data, kButtons)); break;
        case 1: out = session.start(); break;
        case 2: out = session.showSolution(); break;
        case 3: out = session.showModel(); break;
        case 4: {
            session.typingKeyPressed();
            session.setAnswerText(fuzzedText(data, 120));
            out = session.check();
            break;
        }
        default: {
            // The expected form, typed as the window shows it.
            const QStringList forms = session.prepared().expectedForms();
            // With no expected form, check() still runs on whatever text the box holds, and
            // typedStored stays false.
            if (!forms.isEmpty()) {
                session.setAnswerText(
                    forms[data.ConsumeIntegralInRange<qsizetype>(0, forms.size() - 1)]);
                // Noted before check(), which may change both the state and the view. Only while a
                // sentence is presented with its check button shown must the expected form be
                // accepted.
                typedStored = session.state() == BuilderSession::State::Presenting &&
                              session.view().checkButtonShown;
            }
            out = session.check();
            break;
        }
        }

        const BuilderView& view = session.view();
        if (refusalShown(out)) {
            ZOL_REQUIRE(!view.answerBoxShown && !view.checkButtonShown, QString());
            ZOL_REQUIRE(session.prepared().expectedForms().isEmpty(), QString());
        }
        // The converse of the refusal check: a check button on show means there is a box to type
        // in and at least one form to compare with.
        if (session.state() == BuilderSession::State::Presenting && view.checkButtonShown) {
            ZOL_REQUIRE(!session.prepared().refused, QString());
            ZOL_REQUIRE(!session.prepared().expectedForms().isEmpty(), QString());
            ZOL_REQUIRE(view.answerBoxShown, QString());
        }
        if (typedStored)
            ZOL_REQUIRE(!wrongAnswerShown(session),
                        QStringLiteral("the expected form was refused: ") + view.answerText);

        // Each picture at most once per run.
        const int runCount = session.runCount();
        ZOL_REQUIRE(runCount >= 0 && runCount <= BuilderSession::kSentenceCount,
                    QString::number(runCount));
        // A changed count marks a newly drawn picture. Pictures 1, 0 and then 1 again, at counts
        // 1, 2 and 3, fail at the third; a fall to 0 draws nothing and is passed over.
        if (runCount != lastRunCount && runCount >= 1) {
            if (runCount == 1)
                shownInRun.fill(false); // a new run
            const auto index = static_cast<std::size_t>(session.sentenceIndex());
            ZOL_REQUIRE(!shownInRun[index], QStringLiteral("picture %1 twice in one run").arg(index));
            shownInRun[index] = true;
        }
        // Stored on every action, including a fall to 0, so that the 1 of the next run is seen as
        // a change.
        lastRunCount = runCount;
    }
    return 0;
}
