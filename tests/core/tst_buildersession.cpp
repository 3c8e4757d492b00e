// SPDX-License-Identifier: MIT
#include "core/buildersession.h"
#include "core/vocabulary.h"
#include "support/sequencerandom.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using namespace zol::builder;
using zol::MessageIcon;
using zol::testing::SequenceRandom;

namespace {

using B = Option;

// The order matters: optionLine() prints the options in this sequence and finds the group borders
// by position, so an option moved or inserted here shifts each expected string in
// optionRules_data().
constexpr B kAllOptions[] = {B::Statement, B::Question,  B::Answer, B::GeneralQuestion, B::PartialIQuestion,
                             B::PartialIIQuestion, B::SubjectFirst, B::SubjectSecond, B::SubjectThird, B::SubjectFormal,
                             B::IndirectFirst,         B::IndirectSecond,        B::IndirectThird,        B::IndirectFormal};

// The options as one line: '.' disabled, 'o' offered, '*' selected; groups apart by spaces:
// Actividad (3D1 3D2 3D3), Pregunta (3D4 3D5 3D10), Sujeto (3D6..3D9), Complemento (D1..D4).
QString optionLine(const BuilderView& view) {
    QString line;
    for (std::size_t i = 0; i < std::size(kAllOptions); ++i) {
        // The groups hold 3, 3, 4 and 4 options, so new ones begin at indexes 3, 6 and 10. A line
        // therefore has 14 marks and 3 spaces, as in "*oo ... oo*o oo*o".
        if (i == 3 || i == 6 || i == 10)
            line += u' ';
        const OptionView& option = view.option(kAllOptions[i]);
        // Disabled is tested first, so an option that is disabled and still flagged as selected
        // prints as '.' and its selection goes unseen here.
        line += !option.enabled ? u'.' : option.selected ? u'*' : u'o';
    }
    return line;
}

// The clicks are replayed in list order, which counts: choosing an activity can enable, disable or
// reselect options that later clicks rely on.
void clickAll(BuilderSession& session, const QList<int>& clicks) {
    for (int click : clicks)
        session.click(static_cast<B>(click));
}

// The options travel as plain ints because QList<int> works as a test data column without
// registering the enum; clickAll() casts them back.
QList<int> clicks(std::initializer_list<B> buttons) {
    QList<int> result;
    for (B b : buttons)
        result.append(static_cast<int>(b));
    return result;
}

// The order of the notices is kept, so a comparison with {"beep", "message"} also fixes that the
// beep comes first. Whatever is not a beep counts as a message.
QStringList noticeKinds(const Outcome& out) {
    QStringList kinds;
    for (const Notice& notice : out.notices)
        kinds.append(notice.kind == Notice::Kind::Beep ? u"beep"_s : u"message"_s);
    return kinds;
}

// Compared character by character with the notice text, so the wording and spelling here have to
// match what the session produces.
const QString kRefusalText = u"Esto es imposible o carece de lógica. Cambie la persona del "
                             "sujeto o del completmento indirecto."_s;
const QString kWrongAnswer = u"No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!"_s;

// Idle is judged by the screen as well as the state: no answer box, buttons, question line, prompt
// or picture, and a run count of 0. The message and the solution lines are not covered, so tests
// that care about them check them separately.
bool isIdle(const BuilderSession& session) {
    const BuilderView& v = session.view();
    return session.state() == BuilderSession::State::Idle && !v.answerBoxShown &&
           !v.checkButtonShown && !v.solutionButtonShown && !v.questionLineShown &&
           !v.promptShown && v.pictureId == 0 && session.runCount() == 0;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data to supply the rows for
// its namesake. Each test function builds its own session, so no state passes from one row or test
// to the next.
class TestBuilderSession : public QObject {
    Q_OBJECT
private slots:
    void optionRules_data();
    void optionRules();
    void refusals_data();
    void refusals();
    void runPresentsEachPictureOnce();
    void optionClickAbandonsTheRun();
    void comenzarInMidRunShowsTheSamePicture();
    void checks_data();
    void checks();
    void capitalStepThenAcceptance();
    void solutionLines();
    void interrogativePrompt_data();
    void interrogativePrompt();
    void modelOfTheAnswerActivity();
    void runAfterTheModelHasAllEightPictures();
    void wordListBeforeAnyDraw();
};

// Each row gives the clicks made on a fresh session and the resulting option line and person
// markers.
void TestBuilderSession::optionRules_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("subjectMarker"); // "" = hidden
    QTest::addColumn<QString>("indirectMarker");

    // Read by groups: statement is selected, the question types are disabled, and the third person
    // is selected for both subject and indirect object. Other tests rely on these defaults when
    // they click nothing.
    QTest::addRow("as the window opens") << QList<int>() << u"*oo ... oo*o oo*o"_s << u""_s << u""_s;
    // Choosing the question activity selects the general type, disables the first person and moves
    // the subject to the second.
    QTest::addRow("question") << clicks({B::Question}) << u"o*o *oo .*oo oo*o"_s << u"2 / 2 2"_s
                              << u""_s;
    // The answer activity leaves two subjects, first and third, hence "*.o."; the first becomes
    // selected.
    QTest::addRow("answer") << clicks({B::Answer}) << u"oo* *oo *.o. oo*o"_s << u"1 / 1 1"_s
                            << u""_s;
    // The third person would be permitted in the answer activity too, yet the switch resets the
    // subject to the first. Tests that want a third person answer must click it after the
    // activity.
    QTest::addRow("question, 3/33, then answer")
        << clicks({B::Question, B::SubjectThird, B::Answer}) << u"oo* *oo *.o. oo*o"_s
        << u"1 / 1 1"_s << u""_s;
    // Returning to statement disables the question types and enables all four subjects again, but
    // does not restore the third person default.
    QTest::addRow("answer, then statement keeps the subject")
        << clicks({B::Answer, B::PartialIIQuestion, B::Statement}) << u"*oo ... *ooo oo*o"_s
        << u"1 / 1 1"_s << u""_s;
    QTest::addRow("question type Parcial II")
        << clicks({B::Question, B::PartialIIQuestion}) << u"o*o oo* .*oo oo*o"_s << u"2 / 2 2"_s << u""_s;
    QTest::addRow("Ud. subject, D1") << clicks({B::SubjectFormal, B::IndirectFirst}) << u"*oo ... ooo* *ooo"_s
                                     << u"Ud./Uds."_s << u"1 / 1 1"_s;
    QTest::addRow("D2, D4") << clicks({B::IndirectSecond, B::IndirectFormal}) << u"*oo ... oo*o ooo*"_s << u""_s
                            << u"Ud./Uds."_s;
    QTest::addRow("D2, then D3 hides the marker")
        << clicks({B::IndirectSecond, B::IndirectThird}) << u"*oo ... oo*o oo*o"_s << u""_s << u""_s;
    QTest::addRow("1/11, then 3/33 hides the marker")
        << clicks({B::SubjectFirst, B::SubjectThird}) << u"*oo ... oo*o oo*o"_s << u""_s << u""_s;
    // The click on the disabled second person is ignored and the first stays selected. The last
    // click repeats the type already chosen and changes nothing.
    QTest::addRow("a disabled subject cannot be chosen")
        << clicks({B::Answer, B::SubjectSecond, B::GeneralQuestion}) << u"oo* *oo *.o. oo*o"_s
        << u"1 / 1 1"_s << u""_s;
}

void TestBuilderSession::optionRules() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, options);
    QFETCH(QString, subjectMarker);
    QFETCH(QString, indirectMarker);
    BuilderSession session;
    clickAll(session, clicks);
    const BuilderView& view = session.view();
    QCOMPARE(optionLine(view), options);
    QCOMPARE(view.subjectMarker, subjectMarker);
    // The marker's text and its visibility are separate fields; this holds them together, so that
    // an empty text means hidden and any other text means shown.
    QCOMPARE(view.subjectMarkerShown, !subjectMarker.isEmpty());
    QCOMPARE(view.indirectMarker, indirectMarker);
    QCOMPARE(view.indirectMarkerShown, !indirectMarker.isEmpty());
    // Option clicks alone must not start a run or bring up part of the exercise.
    QVERIFY(isIdle(session));
    QVERIFY(!session.view().messageShown);
    if (clicks.isEmpty())
        QCOMPARE(session.view().message, kWrongAnswer); // ready on load, hidden
}

// Whether a combination is refused depends on the activity, the question type, the two persons
// and, for Parcial II, the interrogative drawn. The rows pair neighbouring cases so that each
// factor is seen to change the result.
void TestBuilderSession::refusals_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<double>("interrogativeR"); // second number of the random source
    QTest::addColumn<bool>("refused");

    QTest::addRow("statement 1/11 D1") << clicks({B::SubjectFirst, B::IndirectFirst}) << 0.0 << true;
    QTest::addRow("statement 1/11 D2") << clicks({B::SubjectFirst, B::IndirectSecond}) << 0.0 << false;
    QTest::addRow("statement 2/22 D4") << clicks({B::SubjectSecond, B::IndirectFormal}) << 0.0 << true;
    QTest::addRow("statement Ud. D2") << clicks({B::SubjectFormal, B::IndirectSecond}) << 0.0 << true;
    QTest::addRow("statement 3/33 D1") << clicks({B::IndirectFirst}) << 0.0 << false;
    QTest::addRow("question General 2/22 D2") << clicks({B::Question, B::IndirectSecond}) << 0.0 << true;
    QTest::addRow("question General 2/22 D1") << clicks({B::Question, B::IndirectFirst}) << 0.0 << false;
    // Same persons as the refused General row above, 2/22 with D2, but accepted under Parcial I.
    QTest::addRow("question Parcial I 2/22 D2")
        << clicks({B::Question, B::PartialIQuestion, B::IndirectSecond}) << 0.0 << false;
    QTest::addRow("question Parcial II 2/22 D1 Qué")
        << clicks({B::Question, B::PartialIIQuestion, B::IndirectFirst}) << 0.2 << false;
    QTest::addRow("question Parcial II 2/22 D1 A quién")
        << clicks({B::Question, B::PartialIIQuestion, B::IndirectFirst}) << 0.7 << false;
    QTest::addRow("question Parcial II 2/22 D4 Qué")
        << clicks({B::Question, B::PartialIIQuestion, B::IndirectFormal}) << 0.2 << true;
    // This row and the next have identical clicks. A draw of 0.5 gives Quién and is accepted,
    // while 0.9 gives A quién and is refused, so the verdict cannot be known before the draw.
    QTest::addRow("question Parcial II 3/33 D1 Quién")
        << clicks({B::Question, B::PartialIIQuestion, B::SubjectThird, B::IndirectFirst}) << 0.5 << false;
    QTest::addRow("question Parcial II 3/33 D1 A quién")
        << clicks({B::Question, B::PartialIIQuestion, B::SubjectThird, B::IndirectFirst}) << 0.9 << true;
    QTest::addRow("answer General 1/11 D1") << clicks({B::Answer, B::IndirectFirst}) << 0.0 << true;
    QTest::addRow("answer Parcial I 1/11 D1")
        << clicks({B::Answer, B::PartialIQuestion, B::IndirectFirst}) << 0.0 << true;
    QTest::addRow("answer Parcial II 1/11 D1 Quién")
        << clicks({B::Answer, B::PartialIIQuestion, B::IndirectFirst}) << 0.5 << true;
    QTest::addRow("answer General 3/33 D1")
        << clicks({B::Answer, B::SubjectThird, B::IndirectFirst}) << 0.0 << false;
}

void TestBuilderSession::refusals() {
    QFETCH(QList<int>, clicks);
    QFETCH(double, interrogativeR);
    QFETCH(bool, refused);
    // The order of the numbers is the order of the draws. For rows without an interrogative the
    // second number has no bearing on the result and is left at 0.0.
    SequenceRandom random({0.01, interrogativeR}); // sentence 1, then the interrogative
    BuilderSession session(&random);
    clickAll(session, clicks);
    // A copy, not a reference, because start() may change the session's view and the options from
    // before are compared afterwards.
    const BuilderView before = session.view();
    const Outcome out = session.start();
    if (!refused) {
        QVERIFY(out.notices.empty());
        QCOMPARE(session.state(), BuilderSession::State::Presenting);
        QVERIFY(session.view().answerBoxShown);
        // Accepted rows end here; the checks below describe a refusal.
        return;
    }
    QCOMPARE(noticeKinds(out), QStringList{u"message"_s});
    QCOMPARE(out.notices[0].icon, MessageIcon::Warning);
    QCOMPARE(out.notices[0].title, u"ZOL: Pronombres personales"_s);
    QCOMPARE(out.notices[0].text, kRefusalText);
    // The notice carries its own picture of the screen for the moment it appears, which is checked
    // apart from the session's final view.
    QVERIFY(!out.notices[0].shown.answerBoxShown); // nothing more is shown
    QVERIFY(!out.notices[0].shown.questionLineShown);
    QVERIFY(isIdle(session));
    // A refusal must leave the user's choices as they were, so that one person can be changed and
    // the start tried again.
    QCOMPARE(optionLine(session.view()), optionLine(before));
    QCOMPARE(session.view().indirectMarker, before.indirectMarker);
}

void TestBuilderSession::runPresentsEachPictureOnce() {
    BuilderSession session; // the clock's random numbers
    session.click(B::Question);
    session.click(B::PartialIQuestion); // Parcial I: never refused
    const QString optionsBefore = optionLine(session.view());
    // The second round shows that a finished run can be started again with all the sentences
    // available.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(session.start().notices.empty());
        std::set<int> pictures;
        for (int answered = 0; answered < BuilderSession::kSentenceCount; ++answered) {
            // The count is one-based: it is 1 while the first picture is on show and 8 at the
            // last.
            QCOMPARE(session.runCount(), answered + 1);
            // insert() reports false in second for an id already in the set, so a repeated picture
            // fails at once.
            QVERIFY(pictures.insert(session.view().pictureId).second);
            QCOMPARE(session.view().pictureId,
                     vocabulary()[static_cast<std::size_t>(session.sentenceIndex())].pictureId);
            QVERIFY(session.view().answerText.isEmpty());
            // Feeding back the session's own main solution moves the run on without tying the test
            // to the sentence drawn.
            session.setAnswerText(session.prepared().expectedMain);
            const Outcome out = session.check();
            // Seven accepted answers lead quietly to the next picture; the eighth ends the run
            // with a beep followed by the closing message.
            if (answered < BuilderSession::kSentenceCount - 1) {
                QVERIFY(out.notices.empty());
                QVERIFY(out.focusAnswerBox);
            } else {
                QCOMPARE(noticeKinds(out), QStringList({u"beep"_s, u"message"_s}));
                QCOMPARE(out.notices[1].icon, MessageIcon::None);
                QCOMPARE(out.notices[1].title, u"ZOL"_s);
                QCOMPARE(out.notices[1].text,
                         u"El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre "
                         "\"Comenzar\"."_s);
            }
        }
        QCOMPARE(pictures.size(), std::size_t{8});
        QVERIFY(isIdle(session));
        QCOMPARE(optionLine(session.view()), optionsBefore);
        // The used marks must be cleared at the end of the run, or the next round would have no
        // sentences to draw.
        for (int i = 0; i < BuilderSession::kSentenceCount; ++i)
            QVERIFY(!session.isUsed(i));
    }
}

void TestBuilderSession::optionClickAbandonsTheRun() {
    BuilderSession session;
    session.start();
    session.setAnswerText(session.prepared().expectedMain);
    session.check();
    QCOMPARE(session.runCount(), 2);
    // The third person is the default indirect object, so this click alters no option and still
    // ends the run.
    session.click(B::IndirectThird); // even the option already selected
    QVERIFY(isIdle(session));
    for (int i = 0; i < BuilderSession::kSentenceCount; ++i)
        QVERIFY(!session.isUsed(i));
    // check() in the idle state must do nothing: no beep, no message.
    QVERIFY(session.check().notices.empty()); // nothing on show to check
    session.start();
    QCOMPARE(session.runCount(), 1);
}

void TestBuilderSession::comenzarInMidRunShowsTheSamePicture() {
    // One number for the first picture and one for the picture after the accepted answer. Starting
    // again in mid-run must not move on to another sentence.
    SequenceRandom random({0.3, 0.8});
    BuilderSession session(&random);
    session.start();
    session.setAnswerText(session.prepared().expectedMain);
    session.check();
    const int index = session.sentenceIndex();
    // Unfinished text is put in the box to show that starting again discards it while the picture
    // and count stay.
    session.setAnswerText(u"algo"_s);
    session.start();
    QCOMPARE(session.sentenceIndex(), index);
    QCOMPARE(session.runCount(), 2);
    QCOMPARE(session.view().answerText, QString()); // the answer box is emptied
}

// Four outcomes are told apart: silent leaves all as it was, capital corrects the initial and
// waits, accepted moves on, and rejected shows the message. The last column is the box content
// after the check.
void TestBuilderSession::checks_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("result"); // silent, capital, accepted, rejected
    QTest::addColumn<QString>("boxAfter");

    // No clicks means the defaults: statement, third person subject and third person indirect
    // object.
    const QList<int> statement;
    const QList<int> question = clicks({B::Question, B::SubjectThird}); // General, 3/33, D3
    // The subject is clicked after the activity because choosing the answer activity selects the
    // first person.
    const QList<int> answer = clicks({B::Answer, B::SubjectThird});
    QTest::addRow("statement, empty") << statement << u""_s << u"silent"_s << u""_s;
    QTest::addRow("statement, spaces only") << statement << u"   "_s << u"silent"_s << u""_s;
    // Spaces at the ends are dropped and inner runs reduced to one before comparing, so this
    // untidy input equals the main form.
    QTest::addRow("statement, main form")
        << statement << u"  El jefe le da   unas flores a la secretaria. "_s << u"accepted"_s
        << u""_s;
    QTest::addRow("statement, alternative")
        << statement << u"El jefe da unas flores a la secretaria."_s << u"accepted"_s << u""_s;
    // Punctuation counts: the missing full stop alone causes the rejection, and the text stays in
    // the box to be corrected.
    QTest::addRow("statement, without the full stop")
        << statement << u"El jefe le da unas flores a la secretaria"_s << u"rejected"_s
        << u"El jefe le da unas flores a la secretaria"_s;
    // The initial is corrected in the box with a beep and no message, which differs from a
    // rejection.
    QTest::addRow("statement, lower-case initial")
        << statement << u"el jefe da flores."_s << u"capital"_s << u"El jefe da flores."_s;
    QTest::addRow("answer, empty") << answer << u" "_s << u"silent"_s << u""_s;
    QTest::addRow("answer, pronouns") << answer << u"Sí, se las da."_s << u"accepted"_s << u""_s;
    QTest::addRow("answer, second alternative")
        << answer << u"Sí, le da unas flores a la secretaria."_s << u"accepted"_s << u""_s;
    // An empty box is rejected in the question activity, whereas the statement and answer
    // activities pass over it silently.
    QTest::addRow("question, empty") << question << u""_s << u"rejected"_s << u""_s;
    QTest::addRow("question, ¿ alone") << question << u"¿"_s << u"rejected"_s << u"¿"_s;
    QTest::addRow("question, without ¿")
        << question << u"Le da el jefe las flores a la secretaria?"_s << u"rejected"_s
        << u"Le da el jefe las flores a la secretaria?"_s;
    // The capital step does not apply to questions, so a lower case letter after the opening mark
    // is a plain error and the text is left unchanged.
    QTest::addRow("question, lower case is not corrected")
        << question << u"¿le da el jefe las flores a la secretaria?"_s << u"rejected"_s
        << u"¿le da el jefe las flores a la secretaria?"_s;
    QTest::addRow("question, definite article")
        << question << u"¿Le da el jefe las flores a la secretaria?"_s << u"accepted"_s << u""_s;
}

void TestBuilderSession::checks() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, answer);
    QFETCH(QString, result);
    QFETCH(QString, boxAfter);
    // With 0.01 the run opens on index 0, and an accepted answer then draws 0.2 and lands on index
    // 1, which the accepted branch verifies.
    SequenceRandom random({0.01, 0.2}); // sentence 1, then sentence 2
    BuilderSession session(&random);
    clickAll(session, clicks);
    session.start();
    QCOMPARE(session.sentenceIndex(), 0);
    session.setAnswerText(answer);
    const Outcome out = session.check();
    // For an accepted answer this is already the emptied box of the next picture; in the other
    // cases it is the text left for the user.
    QCOMPARE(session.view().answerText, boxAfter);
    if (result == u"silent") {
        QVERIFY(out.notices.empty());
        QCOMPARE(session.runCount(), 1);
        QVERIFY(!session.view().messageShown);
    } else if (result == u"capital") {
        QCOMPARE(noticeKinds(out), QStringList{u"beep"_s});
        QCOMPARE(session.runCount(), 1);
        QVERIFY(!session.view().messageShown);
    } else if (result == u"accepted") {
        QVERIFY(out.notices.empty());
        QCOMPARE(session.runCount(), 2);
        QCOMPARE(session.sentenceIndex(), 1);
    } else {
        // Any result name other than the three above ends up here, so a misspelt name in the table
        // would be tested as a rejection.
        QCOMPARE(noticeKinds(out), QStringList{u"beep"_s});
        QVERIFY(session.view().messageShown);
        QCOMPARE(session.view().message, kWrongAnswer);
        QVERIFY(out.caretToEnd);
        QCOMPARE(session.runCount(), 1);
    }
}

void TestBuilderSession::capitalStepThenAcceptance() {
    SequenceRandom random({0.01, 0.2});
    BuilderSession session(&random);
    session.start();
    // Three flaws at once: lower case initial, double space and trailing space. The first check
    // tidies all of them in the box but does not accept the sentence.
    session.setAnswerText(u"el jefe le da  unas flores a la secretaria. "_s);
    QCOMPARE(noticeKinds(session.check()), QStringList{u"beep"_s});
    QCOMPARE(session.view().answerText, u"El jefe le da unas flores a la secretaria."_s);
    QCOMPARE(session.runCount(), 1);
    // The corrected text is submitted unchanged, showing that acceptance takes a second check and
    // that the count rises from 1 to 2 only then.
    QVERIFY(session.check().notices.empty());
    QCOMPARE(session.runCount(), 2);
}

void TestBuilderSession::solutionLines() {
    SequenceRandom random({0.01});
    BuilderSession session(&random);
    session.click(B::Answer);
    session.click(B::SubjectThird);
    session.start();
    QVERIFY(!session.view().solution1Shown);
    QCOMPARE(session.view().solution1, u"Sí, se las da."_s); // filled, still hidden
    const Outcome out = session.showSolution();
    QVERIFY(out.focusAnswerBox);
    QVERIFY(session.view().solution1Shown);
    QVERIFY(session.view().solution2Shown);
    QCOMPARE(session.view().solution2, u"Sí, le da unas flores a la secretaria."_s);
    QVERIFY(session.view().messageShown);

    // Typing hides both solution lines, so they cannot be copied while on view, but the message
    // remains.
    session.typingKeyPressed();
    QVERIFY(!session.view().solution1Shown);
    QVERIFY(!session.view().solution2Shown);
    QVERIFY(session.view().messageShown);

    // In the question activity the first line is a question; there is no second line.
    session.click(B::Question);
    // The question activity has just put the subject on the second person, so the third must be
    // chosen again.
    session.click(B::SubjectThird);
    session.start();
    session.showSolution();
    QCOMPARE(session.view().solution1, u"¿Le da el jefe unas flores a la secretaria?"_s);
    QVERIFY(session.view().solution1Shown);
    QVERIFY(!session.view().solution2Shown);
    // The message left standing by the first half must be gone, and showing a single solution line
    // does not bring it back.
    QVERIFY(!session.view().messageShown);
}

void TestBuilderSession::interrogativePrompt_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("colour"); // 0xRRGGBB
    QTest::addColumn<QString>("expected");

    // No subject click is needed, since the question activity selects the second person by itself.
    const QList<int> second = clicks({B::Question, B::PartialIIQuestion, B::IndirectFirst});
    QTest::addRow("2/22 Qué") << second << 0.2 << u"¿Qué?"_s << 0xFFFF00 << u"¿Qué me das?"_s;
    // Same clicks as the row above; only the draw differs. The expected sentence has "le" although
    // D1 is chosen, because here the indirect object is what is being asked for.
    QTest::addRow("2/22 A quién") << second << 0.7 << u"¿A quién?"_s << 0x804000
                                  << u"¿A quién le das las flores?"_s;
    QTest::addRow("3/33 Quién") << clicks({B::Question, B::PartialIIQuestion, B::SubjectThird}) << 0.5
                                << u"¿Quién?"_s << 0x00FF00
                                << u"¿Quién le da las flores a la secretaria?"_s;
}

void TestBuilderSession::interrogativePrompt() {
    QFETCH(QList<int>, clicks);
    QFETCH(double, r);
    QFETCH(QString, prompt);
    QFETCH(int, colour);
    QFETCH(QString, expected);
    SequenceRandom random({0.01, r});
    BuilderSession session(&random);
    clickAll(session, clicks);
    session.start();
    const BuilderView& view = session.view();
    QVERIFY(view.promptShown);
    QCOMPARE(view.prompt, prompt);
    // The three channels are packed into one number for comparison: red 0x80, green 0x40 and blue
    // 0x00 give 0x800000 | 0x4000 = 0x804000.
    QCOMPARE((view.promptColour.red << 16) | (view.promptColour.green << 8) |
                 view.promptColour.blue,
             colour);
    QCOMPARE(session.prepared().expectedMain, expected);
    QVERIFY(!view.questionLineShown);
}

void TestBuilderSession::modelOfTheAnswerActivity() {
    BuilderSession session;
    session.click(B::Answer);
    session.click(B::SubjectThird);
    // The model needs no run: it is called straight from the idle state and leaves the run count
    // at 0.
    const Outcome out = session.showModel();
    QVERIFY(out.notices.empty());
    const BuilderView& view = session.view();
    QCOMPARE(session.state(), BuilderSession::State::Model);
    QVERIFY(view.questionLineShown);
    QCOMPARE(view.questionLine, u"¿Le da el jefe las flores a la secretaria?"_s);
    QVERIFY(view.answerBoxShown);
    QCOMPARE(view.answerText, u"Sí, se las da."_s);
    QCOMPARE(view.solution1, u"Sí, se las da."_s);
    // The first solution is filled but hidden, as the answer box already displays the same
    // sentence.
    QVERIFY(!view.solution1Shown);
    QCOMPARE(view.solution2, u"Sí, le da unas flores."_s);
    QVERIFY(view.solution2Shown);
    QVERIFY(!view.checkButtonShown);
    QVERIFY(!view.solutionButtonShown);
    // The model uses the first vocabulary entry rather than a random one, which lets the sentences
    // above be written out without a fixed random source.
    QCOMPARE(view.pictureId, vocabulary()[0].pictureId);
    QCOMPARE(session.runCount(), 0);
    QVERIFY(session.check().notices.empty()); // no Siguiente in the model
    QCOMPARE(session.state(), BuilderSession::State::Model);

    // The model of a refused combination is refused as well.
    session.click(B::SubjectFirst);
    // The answer activity is still selected, so this gives 1/11 with D1, one of the refused
    // combinations in refusals_data().
    session.click(B::IndirectFirst);
    QCOMPARE(noticeKinds(session.showModel()), QStringList{u"message"_s});
    // The refusal also takes down the earlier model instead of leaving it on the screen.
    QVERIFY(isIdle(session));
}

void TestBuilderSession::runAfterTheModelHasAllEightPictures() {
    BuilderSession session;
    session.start();
    // Three accepted answers leave three sentences used and a fourth on show, so leftovers from
    // this run would surface as a short or repeating run below.
    for (int answered = 0; answered < 3; ++answered) {
        session.setAnswerText(session.prepared().expectedMain);
        session.check();
    }
    session.showModel();
    session.start();
    std::set<int> sentences;
    for (int answered = 0; answered < BuilderSession::kSentenceCount; ++answered) {
        QVERIFY(sentences.insert(session.sentenceIndex()).second);
        session.setAnswerText(session.prepared().expectedMain);
        const Outcome out = session.check();
        // Two notices, beep and message, are due after the eighth answer and none before; an
        // earlier ending would show up as a wrong count.
        QCOMPARE(out.notices.size(),
                 std::size_t{answered == BuilderSession::kSentenceCount - 1 ? 2u : 0u});
    }
    QCOMPARE(sentences.size(), std::size_t{8});
}

void TestBuilderSession::wordListBeforeAnyDraw() {
    BuilderSession session;
    // Before a draw the list belongs to the first sentence. The words stand in their base form,
    // "dar" and "flor" for "da" and "flores", and the line break is a carriage return plus line
    // feed.
    QCOMPARE(session.wordListText(),
             u"Las palabras de la oración son:\r\n         dar, jefe, secretaria, flor"_s);
}

// Creates a main() with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBuilderSession)
#include "tst_buildersession.moc"
