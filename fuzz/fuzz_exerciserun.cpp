// SPDX-License-Identifier: MIT
// The answer check of the three item-set windows over their real item tables: set changes,
// "Comenzar", checks with the stored answer (padded, doubled spaces, small initial) and with
// arbitrary text, in any order.
#include "fuzzsupport.h"

#include "core/exerciserun.h"
#include "core/textrules.h"
#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"

#include <set>
#include <vector>

using namespace zol;
using zol::fuzzing::fuzzedText;
using Verdict = CheckOutcome::Verdict;
using Next = CheckOutcome::Next;

namespace {

// What one window hands to its ExerciseRun. The sets refer to items by index, so items and sets
// must come from the same unit.
struct Table {
    const char* window;
    std::vector<CheckItem> items;
    std::vector<ItemSet> sets;
    HistoryRule rule;
};

// Built on the first call and kept for the life of the process, so later inputs skip the set-up
// and pointers into the tables stay valid.
const std::vector<Table>& tables() {
    static const std::vector<Table> all = [] {
        std::vector<Table> result;
        const auto unit5 = unit5::sets();
        result.push_back({"zol_prn1",
                          unit5::checkItems(),
                          {unit5.begin(), unit5.end()},
                          HistoryRule::CompletedSentence});
        const auto unit10 = unit10::sets();
        result.push_back({"zol_prn4",
                          unit10::checkItems(),
                          {unit10.begin(), unit10.end()},
                          HistoryRule::CompletedSentence});
        // ExerciseRun works with plain item sets, so only that part of each transform set is kept.
        std::vector<ItemSet> transformSets;
        for (const transform::Set& set : transform::sets())
            transformSets.push_back(set.itemSet);
        result.push_back(
            {"zol_prn2", transform::checkItems(), transformSets, HistoryRule::LearnerAnswer});
        return result;
    }();
    return all;
}

// True when nothing but an opening mark stands before the answer, which then begins the sentence.
// The label ends in a space, hence the trimming: "¿ " becomes "¿" and counts, while a label with a
// word in it does not.
bool capitalStepApplies(const ExerciseRun& run) {
    const QString opening = trimSpaces(run.beginningLabel());
    return opening.isEmpty() || opening == u"\u00A1" || opening == u"\u00BF";
}

// The stored answer as a learner might type it and still be right.
QString typedVariant(const QString& answer, FuzzedDataProvider& data, bool capitalStep) {
    QString typed = answer;
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    // One to five spaces before and three after; "la veo" might become "  la veo   ".
    case 1: typed = QString(data.ConsumeIntegralInRange<int>(1, 5), u' ') + typed + u"   "; break;
    // "la veo" becomes "la  veo"; a form of one word stays as it is.
    case 2: typed.replace(QChar(u' '), QStringLiteral("  ")); break;
    // The initial is lowered only if capitalOf() turns it back into the same character. "La veo"
    // becomes "la veo", while a form already beginning with a small letter is left alone.
    case 3:
        // A small initial costs only a warning where the capital step applies.
        if (capitalStep && !typed.isEmpty() && capitalOf(typed.at(0).toLower()) == typed.at(0))
            typed[0] = typed.at(0).toLower();
        break;
    default: break;
    }
    return typed;
}

// What the window would show: the history box and the items presented in the current run.
struct Model {
    QString history;
    std::set<int> presented;
};

// Checks what has to follow a right answer and brings the model up to date. It must be called
// after accept(), with wasRunning taken before it, because accept() may end the run.
void afterRight(const Table& table, const ExerciseRun& run, const CheckOutcome& outcome,
                const ItemSet* selected, bool wasRunning, Model& model) {
    // Holds outside a run as well: any right answer adds to the history.
    ZOL_REQUIRE(!outcome.historyPiece.isEmpty(), QString::fromUtf8(table.window));
    model.history += outcome.historyPiece;
    // With no run under way or no set chosen there is nothing to draw from, so the item must stay.
    if (!wasRunning || !selected) {
        ZOL_REQUIRE(outcome.next == Next::Stay, QString::fromUtf8(table.window));
        return;
    }
    if (outcome.next == Next::PresentItem) {
        const int index = run.currentIndex();
        ZOL_REQUIRE(selected->contains(index), QString::number(index));
        // Has to come before the insert below, after which the index would always be found.
        ZOL_REQUIRE(!model.presented.contains(index),
                    QStringLiteral("item %1 presented twice in one run of %2")
                        .arg(index)
                        .arg(QString::fromUtf8(table.window)));
        ZOL_REQUIRE(!run.isDone(index), QString::number(index));
        model.presented.insert(index);
        // The run's own count must match the model: when the third item appears, both stand at 3.
        ZOL_REQUIRE(run.presentedCount() == static_cast<int>(model.presented.size()),
                    QString::number(run.presentedCount()));
    } else {
        ZOL_REQUIRE(outcome.next == Next::EndRun, QString::fromUtf8(table.window));
        ZOL_REQUIRE(!run.isRunning(), QString::fromUtf8(table.window));
        // Emptied here because the run is over; the next "Comenzar" puts its first item in.
        model.presented.clear();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const Table& table = tables()[data.ConsumeIntegralInRange<std::size_t>(0, tables().size() - 1)];
    fuzzing::FuzzedRandom random(data.ConsumeIntegral<std::uint64_t>());
    ExerciseRun run(table.items, table.rule, &random);
    // The selection window mostly opens the window with one set chosen; nullptr stands for
    // none chosen, in which a check draws nothing and "Comenzar" runs nothing.
    const ItemSet* selected =
        data.ConsumeIntegralInRange<int>(0, 7) == 0
            ? nullptr
            : &table.sets[data.ConsumeIntegralInRange<std::size_t>(0, table.sets.size() - 1)];
    if (selected)
        run.select(*selected);
    Model model;

    for (int action = 0; action < 400 && data.remaining_bytes() > 0; ++action) {
        // Taken before the action, so that a wrong answer or a set change can be shown to leave
        // the item where it was.
        const int previousIndex = run.currentIndex();
        const int previousCount = run.presentedCount();
        // 2 to 5 all fall to the default branch, so four in six actions are checks and runs have a
        // chance to reach their end.
        switch (data.ConsumeIntegralInRange<int>(0, 5)) {
        case 0: // a set button
            selected =
                &table.sets[data.ConsumeIntegralInRange<std::size_t>(0, table.sets.size() - 1)];
            run.select(*selected);
            // Changing the set ends the run but leaves the current item in place until "Comenzar",
            // as the check below requires.
            run.reset();
            model = {};
            ZOL_REQUIRE(!run.isRunning() && run.currentIndex() == previousIndex, QString());
            break;
        case 1: { // "Comenzar"
            if (!selected)
                break;
            // "Comenzar" during a run clears the history but not the model's presented items, so
            // the next right answer still has to agree with the items counted before it.
            const bool wasRunning = run.isRunning();
            run.start(*selected);
            model.history.clear();
            ZOL_REQUIRE(run.isRunning(), QString());
            if (!wasRunning) {
                model.presented = {run.currentIndex()};
                ZOL_REQUIRE(selected->contains(run.currentIndex()),
                            QString::number(run.currentIndex()));
            }
            // Exactly one space follows the beginning, even an empty one; capitalStepApplies()
            // trims it off again.
            ZOL_REQUIRE(run.beginningLabel() == run.currentItem().beginning + u' ', QString());
            break;
        }
        default: { // a check: the stored answer, its second form, or any text
            // This and the capital step describe the item being answered, so both are read before
            // accept() can move on.
            const bool wasRunning = run.isRunning();
            const bool capitalStep = capitalStepApplies(run);
            const CheckItem& item = run.currentItem();
            // Kind 1 on an item without a second form falls through to arbitrary text and is then
            // not counted as stored.
            const int kind = data.ConsumeIntegralInRange<int>(0, 2);
            QString answer;
            if (kind == 0)
                answer = typedVariant(item.firstForm, data, capitalStep);
            else if (kind == 1 && !item.secondForm.isEmpty())
                answer = typedVariant(item.secondForm, data, capitalStep);
            else
                answer = fuzzedText(data, 200);
            const bool stored = kind == 0 || (kind == 1 && !item.secondForm.isEmpty());
            const std::size_t historyBefore = static_cast<std::size_t>(model.history.size());
            // The two steps of the window's check.
            CheckOutcome outcome = run.assess(answer);
            // historyPiece and next are examined only after this call, when both steps are
            // complete.
            run.accept(outcome);

            // Required whatever the verdict: the text handed back for the box has its runs of
            // spaces collapsed.
            ZOL_REQUIRE(!outcome.answerText.contains(u"  "), outcome.answerText);
            // Acceptance is demanded only during a run; outside one, the stored form may get
            // another verdict.
            if (wasRunning && stored)
                ZOL_REQUIRE(outcome.verdict == Verdict::Right,
                            QStringLiteral("%1 refused its own answer \"%2\" (typed \"%3\")")
                                .arg(QString::fromUtf8(table.window), item.firstForm, answer));
            // Silence is reserved for a blank answer at the start of a sentence. A blank after a
            // label with words in it must get a different verdict.
            if (outcome.verdict == Verdict::Silent)
                ZOL_REQUIRE(capitalStep && trimSpaces(answer).isEmpty(), answer);
            if (outcome.verdict == Verdict::Right) {
                afterRight(table, run, outcome, selected, wasRunning, model);
            } else {
                // Wrong or silent: the item stays, the history does not grow.
                ZOL_REQUIRE(outcome.historyPiece.isEmpty(), outcome.historyPiece);
                ZOL_REQUIRE(outcome.next == Next::Stay, answer);
                // Neither the item nor the count may move, or a wrong answer would use up an item
                // of the set.
                ZOL_REQUIRE(run.currentIndex() == previousIndex &&
                                run.presentedCount() == previousCount,
                            answer);
                ZOL_REQUIRE(static_cast<std::size_t>(model.history.size()) == historyBefore,
                            answer);
            }
            break;
        }
        }
        // The test for a running run comes first, so selected is not dereferenced while no set is
        // chosen; a run starts only with one.
        ZOL_REQUIRE(!run.isRunning() || run.presentedCount() <= selected->count(), QString());
    }
    return 0;
}
