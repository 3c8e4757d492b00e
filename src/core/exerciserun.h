// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"
#include "core/randomsource.h"

#include <QString>

#include <optional>
#include <vector>

namespace zol {

// How a correct answer is written into the history box.
enum class HistoryRule {
    CompletedSentence, // fill-in windows: beginning, answer and ending by the punctuation rule
    LearnerAnswer,     // transformation window: one space and the learner's corrected answer
};

// What one check decided; the window applies it to its controls in the order of the fields.
struct CheckOutcome {
    enum class Verdict {
        Silent, // blank answer where the capital step applies: nothing is shown
        Wrong,  // beep and the wrong-answer message; the item stays
        Right,  // the item is done and its sentence goes into the history box
    };
    enum class Next {
        Stay,        // no run under way: nothing further is drawn
        PresentItem, // the next item of the set is on show (currentIndex())
        EndRun,      // every item of the set was answered
    };

    QString answerText;          // the answer box after the space collapse and the capital step
    bool capitalWarning = false; // a lower-case initial was corrected: beep and the warning first
    Verdict verdict = Verdict::Silent;
    QString historyPiece;   // appended to the history box on Right
    Next next = Next::Stay; // set by ExerciseRun::accept()
};

// The run of one window's item table: the item on show, how many items of the current run have
// been presented, which items are done, and what the beginning and ending labels show (the
// check reads those labels, so after a set switch in mid-run it compares with empty labels).
// No widget is involved; the window is a view of this state.
class ExerciseRun {
public:
    ExerciseRun(std::vector<CheckItem> items, HistoryRule rule, RandomSource* random = nullptr);

    int itemCount() const { return static_cast<int>(m_items.size()); }
    const CheckItem& item(int index) const;
    const CheckItem& currentItem() const { return item(m_current); }

    int currentIndex() const { return m_current; }
    int presentedCount() const { return m_presented; }
    bool isRunning() const { return m_presented > 0; }
    bool isDone(int index) const;

    const QString& beginningLabel() const { return m_beginningLabel; }
    const QString& endingLabel() const { return m_endingLabel; }

    // "Si&guiente" is the default button, so Enter in the answer box checks: from the start of
    // a run to its end. A set button in mid-run leaves it so.
    bool checkIsDefault() const { return m_checkIsDefault; }

    // The selected set: chosen by the selection window or a set button, shown by the disabled
    // set button; nullptr until one is chosen.
    const ItemSet* selectedSet() const { return m_selected ? &*m_selected : nullptr; }
    void select(const ItemSet& set) { m_selected = set; }

    // A set button was clicked: done marks and the presented count go; the item labels are
    // cleared; the current index stays.
    void reset();

    // "Comenzar": draws the first item unless a run is already under way, then presents the
    // item at the current index.
    void start(const ItemSet& set);

    // "Siguiente" or Enter, in two steps so that the window can show the capital warning while
    // the item it concerns is still the one on show:
    // what the answer box text earns, without changing anything (next is Stay) ...
    CheckOutcome assess(const QString& answerBoxText) const;
    // ... and then what the outcome leads to: for a right answer its done mark and the next item
    // of the selected set (none while no set is chosen), written into outcome.next; any other
    // verdict changes nothing and leaves next Stay.
    void accept(CheckOutcome& outcome);

private:
    void present(int index);
    bool drawNext(const ItemSet& set);
    void endRun();
    QString historyPiece(const CheckItem& item, const QString& answer) const;

    std::vector<CheckItem> m_items;
    std::vector<bool> m_done;
    HistoryRule m_rule;
    RandomSource* m_random;
    int m_current = 0;
    int m_presented = 0;
    bool m_checkIsDefault = false;
    std::optional<ItemSet> m_selected; // a value: a set is its code and range, not its place
    QString m_beginningLabel;
    QString m_endingLabel;
};

} // namespace zol
