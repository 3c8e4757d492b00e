// SPDX-License-Identifier: MIT
#include "core/exerciserun.h"
#include "core/textrules.h"
#include "core/unit5items.h"
#include "support/sequencerandom.h"

#include <QTest>

#include <set>

using namespace zol;
using namespace Qt::StringLiterals;
using Verdict = CheckOutcome::Verdict;
using Next = CheckOutcome::Next;

namespace {

// The result refers to an element of the list from unit5::sets(), not to a copy. An unknown code
// aborts the whole test program through qFatal, so callers need no check.
const ItemSet& unit5Set(const char* code) {
    for (const ItemSet& set : unit5::sets()) {
        if (set.code.toUtf8() == code)
            return set;
    }
    qFatal("no set %s", code);
}

// Starts a run whose first draw lands on the given item of the set.
ExerciseRun runAt(RandomSource& random, const ItemSet& set) {
    // The run keeps the address of the random source and draws from it again after later answers.
    // The caller's source must therefore outlive the returned run.
    ExerciseRun run(unit5::checkItems(), HistoryRule::CompletedSentence, &random);
    run.select(set);
    run.start(set);
    return run;
}

// Returned by value, so the text stays good when the answer it is used for moves the run to
// another item.
QString answerOf(const ExerciseRun& run) {
    return run.currentItem().firstForm;
}

// A check in the window's two steps: the assessment, then what it leads to.
CheckOutcome checkAnswer(ExerciseRun& run, const QString& typed) {
    // After a right answer the run may already stand on the next item when this returns. Callers
    // that need the answered item must note its index beforehand; the outcome still describes the
    // answered one.
    CheckOutcome outcome = run.assess(typed);
    run.accept(outcome);
    return outcome;
}

} // namespace

// Most tests script the draws through SequenceRandom, so that a chosen item comes up first, and
// then feed answers through checkAnswer. Tests that pass no source must hold for whatever order
// comes up.
class TestExerciseRun : public QObject {
    Q_OBJECT
private slots:
    void fullRunPresentsEachItemOnce_data();
    void fullRunPresentsEachItemOnce();
    void everyItemCanComeFirst();
    void check_data();
    void check();
    void historyPieces_data();
    void historyPieces();
    void setSwitchInMidRunComparesWithEmptyLabels();
    void doneMarksOutsideARunEndTheRunInsteadOfHanging();
    void brokenRandomSourceStillEnds();
    void secondFormIsAccepted();
    void openingMarkAloneAsBeginning_data();
    void openingMarkAloneAsBeginning();
    void clockRandomDiffersWithinOneTick();
};

void TestExerciseRun::fullRunPresentsEachItemOnce_data() {
    QTest::addColumn<QByteArray>("code");
    for (const ItemSet& set : unit5::sets())
        QTest::addRow("%s", set.code.toUtf8().constData()) << set.code.toUtf8();
}

void TestExerciseRun::fullRunPresentsEachItemOnce() {
    QFETCH(QByteArray, code);
    const ItemSet& set = unit5Set(code.constData());
    // No random source is passed, so the order of items is not known here and the checks below
    // rely only on the set of indexes seen.
    ExerciseRun run(unit5::checkItems(), HistoryRule::CompletedSentence);
    run.select(set);
    for (int round = 0; round < 2; ++round) { // "Comenzar" again repeats the set in full
        run.start(set);
        // start() has already presented one item, so it is recorded before any answer is given.
        std::set<int> presented{run.currentIndex()};
        CheckOutcome outcome;
        for (int answered = 1; answered <= set.count(); ++answered) {
            QVERIFY(set.contains(run.currentIndex()));
            outcome = checkAnswer(run, answerOf(run));
            QCOMPARE(outcome.verdict, Verdict::Right);
            // The last answer has no successor. With three items the outcomes are PresentItem,
            // PresentItem, EndRun, and the two inserts plus the starting item give three indexes.
            if (answered < set.count()) {
                QCOMPARE(outcome.next, Next::PresentItem);
                QVERIFY2(presented.insert(run.currentIndex()).second, "an item came twice");
            }
        }
        QCOMPARE(outcome.next, Next::EndRun);
        QCOMPARE(int(presented.size()), set.count());
        QVERIFY(!run.isRunning());
        QVERIFY(run.beginningLabel().isEmpty());
        // Ending a run clears its done marks, which is why the second round can present the full
        // set again.
        for (int index = set.first; index <= set.last; ++index)
            QVERIFY(!run.isDone(index));
    }
}

void TestExerciseRun::everyItemCanComeFirst() {
    for (const ItemSet& set : unit5::sets()) {
        for (int k = 0; k < set.count(); ++k) {
            // The draw is the middle of the k-th of count equal slices of 0..1, away from edges
            // where rounding could pick a neighbour. With ten items, k = 3 gives 0.35 and lands on
            // the fourth item.
            testing::SequenceRandom random({(k + 0.5) / set.count()});
            const ExerciseRun run = runAt(random, set);
            QCOMPARE(run.currentIndex(), set.first + k);
            QCOMPARE(run.presentedCount(), 1);
            // Starting a run reseeds the source exactly once.
            QCOMPARE(random.reseeds(), 1);
        }
    }
}

void TestExerciseRun::check_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<bool>("capitalWarning");
    // What the answer field should hold after the check, which can differ from what was typed.
    QTest::addColumn<QString>("answerBox");

    QTest::addRow("item 0 exact") << 0 << u"la veo"_s << Verdict::Right << false << u"la veo"_s;
    QTest::addRow("item 0 capital initial")
        << 0 << u"La veo"_s << Verdict::Wrong << false << u"La veo"_s;
    QTest::addRow("item 0 with full stop")
        << 0 << u"la veo."_s << Verdict::Wrong << false << u"la veo."_s;
    // Runs of spaces shrink to one, but an item with a beginning keeps one space at either end of
    // the box. The answer still counts as right.
    QTest::addRow("item 0 spaces are forgiven")
        << 0 << u"  la   veo "_s << Verdict::Right << false << u" la veo "_s;
    QTest::addRow("item 0 tab is not a space")
        << 0 << u"la\tveo"_s << Verdict::Wrong << false << u"la\tveo"_s;
    QTest::addRow("Sí, exact") << 12 << u"les hablo"_s << Verdict::Right << false << u"les hablo"_s;
    QTest::addRow("Sí, capital initial is wrong")
        << 12 << u"Les hablo"_s << Verdict::Wrong << false << u"Les hablo"_s;
    QTest::addRow("plain letter for accented one is wrong")
        << 9 << u"los mirais"_s << Verdict::Wrong << false << u"los mirais"_s;
    QTest::addRow("Sí, extra word")
        << 12 << u"les hablo mucho"_s << Verdict::Wrong << false << u"les hablo mucho"_s;
    QTest::addRow("Sí, empty answer is wrong")
        << 12 << QString() << Verdict::Wrong << false << QString();
    // After a non-empty beginning a blank answer is a real, wrong attempt. The same input on item
    // 28, whose beginning is empty, is passed over silently.
    QTest::addRow("Sí, blank answer is wrong")
        << 12 << u"   "_s << Verdict::Wrong << false << u" "_s;
    // Here the answer opens the sentence, so a small initial is raised in the box and only warned
    // about. On item 0 or 12 a wrong case is simply wrong.
    QTest::addRow("empty beginning, small initial")
        << 28 << u"lo esperamos"_s << Verdict::Right << true << u"Lo esperamos"_s;
    QTest::addRow("empty beginning, capital typed")
        << 28 << u"Lo esperamos"_s << Verdict::Right << false << u"Lo esperamos"_s;
    // The first character is the mark, not a letter, so nothing is capitalised and no warning is
    // given.
    QTest::addRow("empty beginning, opening question mark")
        << 28 << u"¿lo esperamos"_s << Verdict::Wrong << false << u"¿lo esperamos"_s;
    QTest::addRow("empty beginning, blank is silent")
        << 28 << u"    "_s << Verdict::Silent << false << QString();
    QTest::addRow("empty beginning, lone ¿") << 28 << u"¿"_s << Verdict::Wrong << false << u"¿"_s;
    // With an empty beginning the outer spaces go entirely, unlike item 0 above. Trimming has to
    // come first, or the initial to capitalise would be a space.
    QTest::addRow("empty beginning, trimmed before capital")
        << 28 << u"  lo  esperamos  "_s << Verdict::Right << true << u"Lo esperamos"_s;
    QTest::addRow("outside the character set")
        << 28 << u"Lo esperamos 😀"_s << Verdict::Wrong << false << u"Lo esperamos 😀"_s;
}

void TestExerciseRun::check() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(bool, capitalWarning);
    QFETCH(QString, answerBox);

    const ItemSet& all = unit5Set("3+4+7.");
    testing::SequenceRandom random({(item + 0.5) / all.count()});
    ExerciseRun run = runAt(random, all);
    // The draw picks an offset within the set while the table names an index, so the two agree
    // only as long as this set starts at index 0. This line guards that.
    QCOMPARE(run.currentIndex(), item);

    const CheckOutcome outcome = checkAnswer(run, typed);
    QCOMPARE(outcome.verdict, verdict);
    QCOMPARE(outcome.capitalWarning, capitalWarning);
    QCOMPARE(outcome.answerText, answerBox);
    // The mark is still there after a right answer because the set has other items left. In a set
    // of one item the run would end and clear it.
    QCOMPARE(run.isDone(item), verdict == Verdict::Right);
    if (verdict != Verdict::Right)
        QCOMPARE(run.currentIndex(), item); // the item stays for another attempt
}

void TestExerciseRun::historyPieces_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("piece");
    // Pieces under this rule end in a space so that they can be strung together. An ending that is
    // a bare full stop is joined to the answer without a space, while ending words get one.
    QTest::addRow("ending full stop") << 0 << u"Yo también la veo. "_s;
    QTest::addRow("ending words") << 12 << u"Sí, les hablo de la fábrica. "_s;
    // The empty beginning still contributes its separating space, hence the leading blank.
    QTest::addRow("empty beginning starts with a space") << 28 << u" Lo esperamos en la calle. "_s;
    QTest::addRow("No without comma") << 43 << u"No se la explica. "_s;
}

void TestExerciseRun::historyPieces() {
    QFETCH(int, item);
    QFETCH(QString, piece);
    const ItemSet& all = unit5Set("3+4+7.");
    testing::SequenceRandom random({(item + 0.5) / all.count()});
    ExerciseRun run = runAt(random, all);
    QCOMPARE(checkAnswer(run, answerOf(run)).historyPiece, piece);
}

void TestExerciseRun::setSwitchInMidRunComparesWithEmptyLabels() {
    const ItemSet& set3 = unit5Set("5/3.");
    testing::SequenceRandom random({0.01}); // item 0: "Yo también" + "la veo" + "."
    ExerciseRun run = runAt(random, set3);
    run.select(unit5Set("5/4/c.")); // a set button: another set, and the run reset
    // Resetting in mid-run empties the labels but leaves a current item that can still be checked,
    // and the rest of the test works on that state.
    run.reset();
    QVERIFY(run.beginningLabel().isEmpty());
    QCOMPARE(run.currentIndex(), 0);

    // The labels are empty now, so the bare answer no longer makes the sentence.
    const CheckOutcome wrong = checkAnswer(run, u"la veo"_s);
    QCOMPARE(wrong.verdict, Verdict::Wrong);
    // With an empty beginning label the answer is taken as the start of a sentence, so its small
    // initial draws the warning even though the verdict is wrong.
    QCOMPARE(wrong.capitalWarning, true);

    // The whole sentence does, and then nothing is drawn: no run is under way.
    const CheckOutcome right = checkAnswer(run, u"Yo tambiénla veo."_s);
    QCOMPARE(right.verdict, Verdict::Right);
    QCOMPARE(right.next, Next::Stay);
    QCOMPARE(run.presentedCount(), 0);
}

void TestExerciseRun::doneMarksOutsideARunEndTheRunInsteadOfHanging() {
    const ItemSet& set3 = unit5Set("5/3.");
    testing::SequenceRandom random({0.01, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99});
    ExerciseRun run(unit5::checkItems(), HistoryRule::CompletedSentence, &random);
    run.select(set3);
    run.start(set3);
    run.reset();
    // The reset above left item 0 current with empty labels, so only the glued sentence marks it
    // done.
    checkAnswer(run, u"Yo tambiénla veo."_s); // item 0 done outside a run
    QVERIFY(run.isDone(0));

    run.start(set3); // first draw ignores done marks
    int answered = 0;
    CheckOutcome outcome;
    do {
        outcome = checkAnswer(run, answerOf(run));
        QCOMPARE(outcome.verdict, Verdict::Right);
        // This bound turns an endless run into a failure. Fewer answers than the set has items are
        // accepted, since item 0 was marked before the run began.
        QVERIFY(++answered <= set3.count());
    } while (outcome.next == Next::PresentItem);
    QCOMPARE(outcome.next, Next::EndRun);
}

void TestExerciseRun::brokenRandomSourceStillEnds() {
    const ItemSet& set3 = unit5Set("5/3.");
    // Drawing again until an unanswered item turns up would never finish with this source. The run
    // must still reach each item once and then end.
    testing::SequenceRandom stuck({0.0}); // always the first item
    ExerciseRun run(unit5::checkItems(), HistoryRule::CompletedSentence, &stuck);
    run.select(set3);
    run.start(set3);
    std::set<int> presented{run.currentIndex()};
    CheckOutcome outcome = checkAnswer(run, answerOf(run));
    while (outcome.next == Next::PresentItem) {
        // A repeated item fails here and leaves the test, so the loop cannot spin forever.
        QVERIFY(presented.insert(run.currentIndex()).second);
        outcome = checkAnswer(run, answerOf(run));
    }
    QCOMPARE(outcome.next, Next::EndRun);
    QCOMPARE(int(presented.size()), set3.count());
}

void TestExerciseRun::secondFormIsAccepted() {
    // First and last are both 0, so the set holds one item and a right answer ends the run.
    const ItemSet set{u"x.", 0, 0, u""};
    // The parts of an item are, in order, beginning, first form, ending and second form. The full
    // stops belong to the forms here because the ending is empty.
    const std::vector<CheckItem> items{
        {{}, u"Llámalo."_s, {}, u"No lo llames."_s},
    };
    for (const QString& typed : {u"llámalo."_s, u"No lo llames."_s}) {
        ExerciseRun run(items, HistoryRule::LearnerAnswer);
        run.select(set);
        run.start(set);
        const CheckOutcome outcome = checkAnswer(run, typed);
        QCOMPARE(outcome.verdict, Verdict::Right);
        // LearnerAnswer records the form that was typed, with its initial raised, and not the
        // first form. Typing the second form gives " No lo llames.", with a leading space and none
        // at the end.
        QCOMPARE(outcome.historyPiece, u' ' + withCapitalInitial(typed));
    }
    ExerciseRun run(items, HistoryRule::LearnerAnswer);
    run.select(set);
    run.start(set);
    // A wrong answer leaves the item in place, so one run serves both attempts. The first lacks
    // the full stop that is part of the form; the second has a mark in front that is not forgiven.
    QCOMPARE(checkAnswer(run, u"Llámalo"_s).verdict, Verdict::Wrong);
    QCOMPARE(checkAnswer(run, u"¿llámalo."_s).verdict, Verdict::Wrong);
}

void TestExerciseRun::openingMarkAloneAsBeginning_data() {
    QTest::addColumn<QString>("beginning");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("capitalWarning");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("history");
    const int right = int(Verdict::Right);
    // The label shows the mark followed by a space, yet the history closes that gap: "¿ " and "Lo
    // quieres" become "¿Lo quieres tú? ".
    QTest::addRow("¿ small initial")
        << u"¿"_s << u"tú?"_s << u"lo quieres"_s << true << right << u"¿Lo quieres tú? "_s;
    QTest::addRow("¡ small initial")
        << u"¡"_s << u"todos!"_s << u"lo quieres"_s << true << right << u"¡Lo quieres todos! "_s;
    QTest::addRow("¡ capital initial")
        << u"¡"_s << u"todos!"_s << u"Lo quieres"_s << false << right << u"¡Lo quieres todos! "_s;
    // A bare mark as the ending comes first: the answer is glued to it, not to the opening mark.
    QTest::addRow("¿ with bare ?")
        << u"¿"_s << u"?"_s << u"lo quieres"_s << true << right << u"¿ Lo quieres? "_s;
    QTest::addRow("¡ with bare !")
        << u"¡"_s << u"!"_s << u"lo quieres"_s << true << right << u"¡ Lo quieres! "_s;
    // A beginning that is only an opening mark acts like an empty one, so a blank answer gets no
    // verdict, no warning and no history.
    QTest::addRow("¿ blank answer")
        << u"¿"_s << u"tú?"_s << u"   "_s << false << int(Verdict::Silent) << QString();
    QTest::addRow("¡ blank answer")
        << u"¡"_s << u"todos!"_s << QString() << false << int(Verdict::Silent) << QString();
}

// No table item begins with a bare "¡" or "¿"; the capital step and the history rule treat such
// a beginning as the start of the sentence.
void TestExerciseRun::openingMarkAloneAsBeginning() {
    QFETCH(QString, beginning);
    QFETCH(QString, ending);
    QFETCH(QString, typed);
    QFETCH(bool, capitalWarning);
    QFETCH(int, verdict);
    QFETCH(QString, history);
    const ItemSet set{u"x.", 0, 0, u""};
    ExerciseRun run({{beginning, u"Lo quieres"_s, ending, {}}}, HistoryRule::CompletedSentence);
    run.select(set);
    run.start(set);
    // The separating space is added to the label even after a bare mark, so closing the gap is
    // left to the history rule.
    QCOMPARE(run.beginningLabel(), beginning + u' ');
    const CheckOutcome outcome = checkAnswer(run, typed);
    QCOMPARE(outcome.capitalWarning, capitalWarning);
    QCOMPARE(int(outcome.verdict), verdict);
    QCOMPARE(outcome.historyPiece, history);
    // Small or capital initial, the box ends up with the capital form.
    if (outcome.verdict == Verdict::Right)
        QCOMPARE(outcome.answerText, u"Lo quieres"_s);
}

void TestExerciseRun::clockRandomDiffersWithinOneTick() {
    // Reseeding from this clock gives the same reading each time, so a seed made from the time
    // alone would repeat the same number on every pass.
    ClockRandom random([] { return std::uint64_t{42}; }); // a clock that never moves
    std::set<double> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        random.reseedFromClock();
        const double r = random.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        seen.insert(r);
    }
    // The set drops equal values, so a full 1000 means that no two draws matched.
    QCOMPARE(int(seen.size()), 1000);
}

// The tests need no window system, so a plain core application is enough. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExerciseRun)
#include "tst_exerciserun.moc"
