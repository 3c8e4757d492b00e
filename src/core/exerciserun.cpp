// SPDX-License-Identifier: MIT
#include "core/exerciserun.h"

#include "core/textrules.h"

#include <algorithm>

namespace zol {

namespace {

// Keeps the state of one exercise run and judges its answers. start() draws and presents an item,
// assess() compares the answer with it and changes nothing, and accept() then marks the item done
// and presents the next one or ends the run. The comparison uses the label texts stored by
// present(), so assess() depends on what was last presented or cleared. A presented count above
// zero is what marks a run as under way.
bool capitalStepApplies(const QString& beginningLabel) {
    const QString opening = trimSpaces(beginningLabel);
    return opening.isEmpty() || opening == u"\u00A1" || opening == u"\u00BF"; // ¡ ¿
}

} // namespace

ExerciseRun::ExerciseRun(std::vector<CheckItem> items, HistoryRule rule, RandomSource* random)
    : m_items(std::move(items)), m_done(m_items.size(), false), m_rule(rule),
      m_random(random ? random : &defaultRandom()) {}

const CheckItem& ExerciseRun::item(int index) const {
    return m_items.at(static_cast<std::size_t>(index));
}

// An index outside the table counts as not done, whereas item() throws for it through at().
bool ExerciseRun::isDone(int index) const {
    return index >= 0 && index < itemCount() && m_done[static_cast<std::size_t>(index)];
}

void ExerciseRun::reset() {
    std::fill(m_done.begin(), m_done.end(), false);
    m_presented = 0;
    m_beginningLabel.clear();
    m_endingLabel.clear();
}

void ExerciseRun::start(const ItemSet& set) {
    m_checkIsDefault = true;
    if (m_presented < 1) {
        m_current = drawIndex(*m_random, set.first, set.count());
        m_presented = 1;
    }
    present(m_current);
}

void ExerciseRun::present(int index) {
    m_current = index;
    m_beginningLabel = currentItem().beginning + u' ';
    m_endingLabel = u' ' + currentItem().ending;
}

bool ExerciseRun::drawNext(const ItemSet& set) {
    // Every item presented in a run is a different one, so a run that has presented the whole
    // set has none left either; done marks made outside a run can end it sooner.
    const auto done = [this](int index) { return isDone(index); };
    bool itemLeft = false;
    for (int index = set.first; index <= set.last; ++index)
        itemLeft = itemLeft || !done(index);
    if (!itemLeft)
        return false;
    ++m_presented;
    // The check above ensures that the range holds an item still to do, as drawNotDone() requires.
    present(drawNotDone(*m_random, set.first, set.count(), done));
    return true;
}

void ExerciseRun::endRun() {
    reset();
    m_checkIsDefault = false;
}

CheckOutcome ExerciseRun::assess(const QString& answerBoxText) const {
    CheckOutcome outcome;
    outcome.answerText = collapseSpaces(answerBoxText);

    // Labels cleared by reset() count as an empty beginning, so the capital step applies then too.
    if (capitalStepApplies(m_beginningLabel)) {
        outcome.answerText = trimSpaces(outcome.answerText);
        if (outcome.answerText.isEmpty())
            return outcome; // Silent
        const QString capitalised = withCapitalInitial(outcome.answerText);
        outcome.capitalWarning = capitalised != outcome.answerText;
        outcome.answerText = capitalised;
    }

    const QString answer = trimSpaces(outcome.answerText);
    // Both sides are joined without the labels' display spaces: "Yo", "como" and "pan." compare as
    // "Yocomopan.".
    const QString learnerSentence =
        trimTrailingSpaces(m_beginningLabel) + answer + trimLeadingSpaces(m_endingLabel);
    const CheckItem& expected = currentItem();
    const bool right =
        learnerSentence == expected.beginning + expected.firstForm + expected.ending ||
        (!expected.secondForm.isEmpty() &&
         learnerSentence == expected.beginning + expected.secondForm + expected.ending);
    outcome.verdict = right ? CheckOutcome::Verdict::Right : CheckOutcome::Verdict::Wrong;
    if (right)
        outcome.historyPiece = historyPiece(expected, answer);
    return outcome;
}

void ExerciseRun::accept(CheckOutcome& outcome) {
    outcome.next = CheckOutcome::Next::Stay;
    if (outcome.verdict != CheckOutcome::Verdict::Right)
        return;
    // Marked before drawNext() looks for items left, or the item just answered could be drawn
    // again. The mark is set even when no run is under way.
    m_done[static_cast<std::size_t>(m_current)] = true;
    if (m_presented < 1 || !m_selected)
        return;
    if (drawNext(*m_selected)) {
        outcome.next = CheckOutcome::Next::PresentItem;
        return;
    }
    endRun();
    outcome.next = CheckOutcome::Next::EndRun;
}

// The completed sentence takes firstForm from the table, not the typed answer. "Yo", "como",
// "pan." give "Yo como pan. ", while an ending of just "." joins the answer without a space: "Yo
// como. ".
QString ExerciseRun::historyPiece(const CheckItem& item, const QString& answer) const {
    if (m_rule == HistoryRule::LearnerAnswer)
        return u' ' + answer;
    const QString& b = item.beginning;
    const QString& a = item.firstForm;
    const QString& e = item.ending;
    if (e == u"." || e == u"?" || e == u"!")
        return b + u' ' + a + e + u' ';
    if (b == u"\u00BF" || b == u"\u00A1")
        return b + a + u' ' + e + u' ';
    return b + u' ' + a + u' ' + e + u' ';
}

} // namespace zol
