// SPDX-License-Identifier: MIT
#include "core/choices.h"
#include "core/sentencebuilder.h"
#include "core/sentencetemplates.h"
#include "core/vocabulary.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <vector>

using namespace Qt::StringLiterals;
using namespace zol::builder;
using zol::Rgb;

namespace {

using A = Activity;
using Q = QuestionType;
using S = Subject;
using D = IndirectObject;
using W = Interrogative;

// Which subjects the option rules enable for each activity, and the question types offered.
bool subjectOffered(Activity activity, Subject subject) {
    switch (activity) {
    case A::Statement: return true;
    case A::Question: return subject != S::First;
    case A::Answer: return subject == S::First || subject == S::Third;
    }
    return false;
}

bool questionTypeOffered(Activity activity, QuestionType type) {
    return activity == A::Statement ? type == Q::None : type != Q::None;
}

// The interrogatives the window may build with: the drawn ones in Parcial II, none elsewhere.
std::vector<Interrogative> interrogativesBuilt(Activity activity, QuestionType type,
                                               Subject subject) {
    const auto choices = interrogativeChoices(activity, type, subject);
    if (type == Q::PartialII)
        return {choices.begin(), choices.end()};
    return {W::None};
}

QString describe(const BuilderChoice& c) {
    static const char* const activities[] = {"statement", "question", "answer"};
    static const char* const types[] = {"-", "General", "Parcial I", "Parcial II"};
    static const char* const subjects[] = {"1/11", "2/22", "3/33", "Ud."};
    static const char* const interrogatives[] = {"-", "Qué", "Quién", "A quién"};
    const auto name = [](const char* const* names, auto value) {
        return QString::fromUtf8(names[static_cast<int>(value)]);
    };
    return u"sentence %1, %2, %3, subject %4, D%5, interrogative %6"_s.arg(c.sentenceIndex + 1)
        .arg(name(activities, c.activity), name(types, c.questionType), name(subjects, c.subject))
        .arg(static_cast<int>(c.indirectObject) + 1)
        .arg(name(interrogatives, c.interrogative));
}

// Every choice the window can make, for every sentence.
std::vector<BuilderChoice> everyOfferedChoice() {
    std::vector<BuilderChoice> result;
    const int sentences = static_cast<int>(vocabulary().size());
    for (int sentence = 0; sentence < sentences; ++sentence)
        for (const Activity activity : kActivities)
            for (const QuestionType type : kQuestionTypes)
                for (const Subject subject : kSubjects) {
                    if (!questionTypeOffered(activity, type) || !subjectOffered(activity, subject))
                        continue;
                    for (const IndirectObject io : kIndirectObjects)
                        for (const Interrogative w : interrogativesBuilt(activity, type, subject))
                            result.push_back({sentence, activity, type, subject, io, w});
                }
    return result;
}

// A form the learner must type exactly: a stray or doubled space would make a right answer fail.
QString spacingFault(const QString& form) {
    if (form.startsWith(u' ') || form.endsWith(u' '))
        return u"leading or trailing space"_s;
    if (form.contains(u"  "_s))
        return u"doubled space"_s;
    for (const QString& mark : {u" ."_s, u" ?"_s, u" ,"_s}) {
        if (form.contains(mark))
            return u"space before a sign"_s;
    }
    if (form.contains(u'{') || form.contains(u'}'))
        return u"token left over"_s;
    return {};
}

class FixedRandom final : public zol::RandomSource {
public:
    explicit FixedRandom(double value) : m_value(value) {}
    void reseedFromClock() override {}
    double next() override { return m_value; }

private:
    double m_value = 0.0;
};

} // namespace

class TestSentenceBuilder : public QObject {
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void refusalRuleAgreesWithRefusedCells();
    void everyOfferedCellIsWellFormed();
    void templateRowsDoNotOverlap();
    void quienTakesTheSingularVerbInQuestionsOnly();
    void quienAnswersMirrorTheQuestionsIndirectObject();
    void derivedSubjects_data();
    void derivedSubjects();
    void interrogativeDraw_data();
    void interrogativeDraw();
    void interrogativeSetsAndColours();
    void inputsOutsideTheTables();
};

void TestSentenceBuilder::workedExamples_data() {
    QTest::addColumn<int>("sentence"); // 1..8 as the exercise numbers them
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<QuestionType>("type");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<IndirectObject>("io");
    QTest::addColumn<Interrogative>("interrogative");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("question");     // the question line of the answer activity
    QTest::addColumn<QStringList>("expected"); // main form first, as the learner types them

    QTest::addRow("1 statement 3/33 D3")
        << 1 << A::Statement << Q::None << S::Third << D::Third << W::None << false << QString()
        << QStringList{u"El jefe le da unas flores a la secretaria."_s,
                       u"El jefe da unas flores a la secretaria."_s};
    QTest::addRow("1 statement 1/11 D4")
        << 1 << A::Statement << Q::None << S::First << D::Formal << W::None << false << QString()
        << QStringList{u"Le doy unas flores a usted."_s, u"Le doy unas flores."_s};
    QTest::addRow("1 statement 2/22 D1")
        << 1 << A::Statement << Q::None << S::Second << D::First << W::None << false << QString()
        << QStringList{u"Me das unas flores."_s};
    QTest::addRow("1 statement 2/22 D2 refused")
        << 1 << A::Statement << Q::None << S::Second << D::Second << W::None << true << QString()
        << QStringList{};
    QTest::addRow("1 statement 2/22 D4 refused")
        << 1 << A::Statement << Q::None << S::Second << D::Formal << W::None << true << QString()
        << QStringList{};
    QTest::addRow("1 statement 1/11 D1 refused")
        << 1 << A::Statement << Q::None << S::First << D::First << W::None << true << QString()
        << QStringList{};
    QTest::addRow("1 question General 3/33 D3")
        << 1 << A::Question << Q::General << S::Third << D::Third << W::None << false << QString()
        << QStringList{u"¿Le da el jefe unas flores a la secretaria?"_s,
                       u"¿Da el jefe unas flores a la secretaria?"_s,
                       u"¿Le da el jefe las flores a la secretaria?"_s};
    QTest::addRow("1 answer General 3/33 D3")
        << 1 << A::Answer << Q::General << S::Third << D::Third << W::None << false
        << u"¿Le da el jefe las flores a la secretaria?"_s
        << QStringList{u"Sí, se las da."_s, u"Sí, le da unas flores."_s,
                       u"Sí, le da unas flores a la secretaria."_s};
    QTest::addRow("1 answer General 3/33 D1")
        << 1 << A::Answer << Q::General << S::Third << D::First << W::None << false
        << u"¿Te da el jefe las flores?"_s
        << QStringList{u"Sí, me las da."_s, u"Sí, me da unas flores."_s};
    QTest::addRow("8 statement 3/33 D3")
        << 8 << A::Statement << Q::None << S::Third << D::Third << W::None << false << QString()
        << QStringList{u"Los camareros les sirven vino a los clientes."_s,
                       u"Los camareros sirven vino a los clientes."_s};
    QTest::addRow("8 statement Ud. D3")
        << 8 << A::Statement << Q::None << S::Formal << D::Third << W::None << false << QString()
        << QStringList{u"Ustedes les sirven vino a los clientes."_s,
                       u"Ustedes sirven vino a los clientes."_s};
    QTest::addRow("8 question Parcial I 2/22")
        << 8 << A::Question << Q::PartialI << S::Second << D::Third << W::None << false << QString()
        << QStringList{u"¿Qué hacéis?"_s};
    QTest::addRow("8 question Parcial I 3/33")
        << 8 << A::Question << Q::PartialI << S::Third << D::First << W::None << false << QString()
        << QStringList{u"¿Qué hacen los camareros?"_s};
    QTest::addRow("8 answer Parcial II 3/33 D3 Quién")
        << 8 << A::Answer << Q::PartialII << S::Third << D::Third << W::Quien << false
        << u"¿Quién les sirve el vino a los clientes?"_s
        << QStringList{u"Se lo sirven los camareros."_s};
    QTest::addRow("3 answer Parcial II 3/33 D2 A quién")
        << 3 << A::Answer << Q::PartialII << S::Third << D::Second << W::AQuien << false
        << u"¿A quién le manda Pablo las cartas?"_s << QStringList{u"Os las manda a vosotras."_s};
    QTest::addRow("4 answer Parcial II 1/11 D3 A quién")
        << 4 << A::Answer << Q::PartialII << S::First << D::Third << W::AQuien << false
        << u"¿A quién le vendes el coche?"_s
        << QStringList{u"Se lo vendo al médico."_s, u"Lo vendo al médico."_s};
    QTest::addRow("5 answer Parcial II 1/11 D4 Quién")
        << 5 << A::Answer << Q::PartialII << S::First << D::Formal << W::Quien << false
        << u"¿Quién me trae el paquete?"_s << QStringList{u"Se lo traigo yo."_s};
    QTest::addRow("1 question Parcial II 2/22 D1 Qué")
        << 1 << A::Question << Q::PartialII << S::Second << D::First << W::Que << false << QString()
        << QStringList{u"¿Qué me das?"_s};
    QTest::addRow("1 question Parcial II 2/22 D1 A quién")
        << 1 << A::Question << Q::PartialII << S::Second << D::First << W::AQuien << false
        << QString()
        << QStringList{u"¿A quién le das las flores?"_s, u"¿A quién le das unas flores?"_s,
                       u"¿A quién das unas flores?"_s};
    // The answer activity refuses 1/11 with 1/11 whatever the question type and interrogative.
    QTest::addRow("1 answer General 1/11 D1 refused")
        << 1 << A::Answer << Q::General << S::First << D::First << W::None << true << QString()
        << QStringList{};
    QTest::addRow("1 answer Parcial I 1/11 D1 refused")
        << 1 << A::Answer << Q::PartialI << S::First << D::First << W::None << true << QString()
        << QStringList{};
    for (const Interrogative w : {W::Que, W::Quien, W::AQuien}) {
        QTest::addRow("1 answer Parcial II 1/11 D1 refused, interrogative %d", static_cast<int>(w))
            << 1 << A::Answer << Q::PartialII << S::First << D::First << w << true << QString()
            << QStringList{};
    }
}

void TestSentenceBuilder::workedExamples() {
    QFETCH(int, sentence);
    QFETCH(Activity, activity);
    QFETCH(QuestionType, type);
    QFETCH(Subject, subject);
    QFETCH(IndirectObject, io);
    QFETCH(Interrogative, interrogative);
    QFETCH(bool, refused);
    QFETCH(QString, question);
    QFETCH(QStringList, expected);

    const auto prepared =
        prepareSentence({sentence - 1, activity, type, subject, io, interrogative});
    QVERIFY(prepared.has_value());
    QCOMPARE(prepared->refused, refused);
    QCOMPARE(prepared->questionShown, question);
    QCOMPARE(prepared->expectedForms(), expected);
    if (!expected.isEmpty())
        QCOMPARE(prepared->expectedMain, expected.first());
}

namespace {

template <typename E> constexpr unsigned bit(E value) {
    return 1u << static_cast<unsigned>(value);
}
template <typename E, typename... More> constexpr unsigned bit(E value, More... more) {
    return bit(value) | bit(more...);
}

constexpr unsigned kAnyQuestionType = bit(Q::None, Q::General, Q::PartialI, Q::PartialII);
constexpr unsigned kAnyInterrogative = bit(W::None, W::Que, W::Quien, W::AQuien);

struct RefusalRow {
    Activity activity;
    unsigned questionTypes;
    unsigned interrogatives;
    unsigned subjects;
    unsigned indirectObjects;
};

// The refusal rule written out: persons that make no sense together (I give it to myself; tú
// gives it to tú), decided in Parcial II by the drawn interrogative. Everything not listed is
// accepted: subject 3/33 outside "A quién", Parcial I in the question
// activity, the "Quién" questions.
// clang-format off
constexpr RefusalRow kRefusals[] = {
    {A::Statement, kAnyQuestionType,  kAnyInterrogative, bit(S::First),            bit(D::First)},
    {A::Statement, kAnyQuestionType,  kAnyInterrogative, bit(S::Second),           bit(D::Second, D::Formal)},
    {A::Statement, kAnyQuestionType,  kAnyInterrogative, bit(S::Formal),           bit(D::Second, D::Formal)},
    {A::Question,  bit(Q::General),   kAnyInterrogative, bit(S::Second, S::Formal), bit(D::Second, D::Formal)},
    {A::Question,  bit(Q::PartialII), bit(W::Que),       bit(S::Second, S::Formal), bit(D::Second, D::Formal)},
    {A::Question,  bit(Q::PartialII), bit(W::AQuien),    bit(S::Second),           bit(D::Second, D::Formal)},
    {A::Question,  bit(Q::PartialII), bit(W::AQuien),    bit(S::Third, S::Formal),  bit(D::First, D::Second, D::Formal)},
    {A::Answer,    kAnyQuestionType,  kAnyInterrogative, bit(S::First),            bit(D::First)},
};
// clang-format on

bool isRefusedCombination(Activity activity, QuestionType questionType, Subject subject,
                          IndirectObject indirectObject, Interrogative interrogative) {
    return std::any_of(std::begin(kRefusals), std::end(kRefusals), [&](const RefusalRow& row) {
        return row.activity == activity && (row.questionTypes & bit(questionType)) != 0 &&
               (row.interrogatives & bit(interrogative)) != 0 &&
               (row.subjects & bit(subject)) != 0 &&
               (row.indirectObjects & bit(indirectObject)) != 0;
    });
}

} // namespace

// The program refuses a combination by the refused cells of its templates alone; they must
// agree with the refusal rule written out above for every combination the window builds.
void TestSentenceBuilder::refusalRuleAgreesWithRefusedCells() {
    const int sentences = static_cast<int>(vocabulary().size());
    int compared = 0;
    for (int sentence = 0; sentence < sentences; ++sentence)
        for (const Activity activity : kActivities)
            for (const QuestionType type : kQuestionTypes)
                for (const Subject subject : kSubjects)
                    for (const IndirectObject io : kIndirectObjects)
                        for (const Interrogative w : kInterrogatives) {
                            const BuilderChoice choice{sentence, activity, type, subject, io, w};
                            const auto prepared = prepareSentence(choice);
                            if (!prepared)
                                continue; // no cell: not a combination the window builds
                            ++compared;
                            QVERIFY2(prepared->refused ==
                                         isRefusedCombination(activity, type, subject, io, w),
                                     qPrintable(describe(choice)));
                        }
    QVERIFY(compared > 0);
}

void TestSentenceBuilder::everyOfferedCellIsWellFormed() {
    for (const BuilderChoice& choice : everyOfferedChoice()) {
        const QString where = describe(choice);
        const auto prepared = prepareSentence(choice);
        QVERIFY2(prepared.has_value(), qPrintable(u"no cell: "_s + where));
        QCOMPARE(prepared->questionMode, choice.activity == A::Question);
        if (prepared->refused) {
            QVERIFY2(prepared->expectedForms().isEmpty(), qPrintable(where));
            QVERIFY2(prepared->questionShown.isEmpty(), qPrintable(where));
            continue;
        }
        QVERIFY2(!prepared->forms.answerMain.isEmpty(), qPrintable(where));
        QVERIFY2(prepared->forms.answerAltB.isEmpty() || !prepared->forms.answerAltA.isEmpty(),
                 qPrintable(where));

        const bool answering = choice.activity == A::Answer;
        QCOMPARE(prepared->questionShown.isEmpty(), !answering);
        if (answering) {
            QVERIFY2(prepared->questionShown.startsWith(u'¿'), qPrintable(where));
            QVERIFY2(prepared->questionShown.endsWith(u'?'), qPrintable(where));
            const QString fault = spacingFault(prepared->questionShown);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + u": "_s + prepared->questionShown));
        }
        const QStringList forms = prepared->expectedForms();
        for (const QString& form : forms) {
            const QString fault = spacingFault(form);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + u": "_s + form + u" — "_s + where));
            // Only questions carry "¿"; a form ending in "." never does.
            if (prepared->questionMode) {
                QVERIFY2(form.startsWith(u'¿') && form.endsWith(u'?'), qPrintable(form));
                QVERIFY2(form.at(1).isUpper(), qPrintable(form));
            } else {
                QVERIFY2(!form.contains(u'¿') && form.endsWith(u'.'), qPrintable(form));
                QVERIFY2(form.at(0).isUpper(), qPrintable(form));
            }
        }
    }
}

// A key covered by two rows would silently take the first; the table must not depend on order.
void TestSentenceBuilder::templateRowsDoNotOverlap() {
    for (const Activity activity : kActivities)
        for (int code = 1; code <= 19; ++code)
            for (const Interrogative w : kInterrogatives)
                for (const IndirectObject io : kIndirectObjects) {
                    int covering = 0;
                    for (const TemplateRow& row : templateRows())
                        covering += row.covers(activity, code, w, io) ? 1 : 0;
                    QVERIFY2(covering <= 1, qPrintable(u"activity %1 code %2 interrogative %3 D%4"_s
                                                           .arg(static_cast<int>(activity))
                                                           .arg(code)
                                                           .arg(static_cast<int>(w))
                                                           .arg(static_cast<int>(io) + 1)));
                }
}

// "¿Quién te da …?" is put to the learner, who answers "Me … da …": the answer's indirect object
// is the question's seen from the other side. For every sentence, both answering subjects and
// every indirect object, the question's clitic and the answer's are the pair the indirect
// object asks for.
void TestSentenceBuilder::quienAnswersMirrorTheQuestionsIndirectObject() {
    const QString quien = u"¿Quién "_s;
    const QString se = u"se "_s;
    int checked = 0;
    for (std::size_t index = 0; index < vocabulary().size(); ++index) {
        const SentenceWords& words = vocabulary()[index];
        const QString c1 = words.clitic1.toString(), c2 = words.clitic2.toString(),
                      c3 = words.clitic3.toString();
        for (const Subject subject : {S::Third, S::First}) {
            for (const IndirectObject io : kIndirectObjects) {
                const auto answered = prepareSentence(
                    {static_cast<int>(index), A::Answer, Q::PartialII, subject, io, W::Quien});
                QVERIFY(answered);
                if (answered->refused)
                    continue;
                const auto [asked, answering] = [&]() -> std::pair<QString, QString> {
                    switch (io) {
                    case D::First: return {c2, c1};
                    case D::Second: return {c1, c2};
                    case D::Third: return {c3, se};
                    case D::Formal: return {c1, se};
                    }
                    return {};
                }();
                const QString where = u"sentence %1, subject %2, indirect object %3: "_s.arg(index)
                                          .arg(int(subject))
                                          .arg(int(io)) +
                                      answered->questionShown;
                QVERIFY2(answered->questionShown.startsWith(quien + asked), qPrintable(where));
                QVERIFY(!answered->expectedForms().isEmpty());
                for (const QString& form : answered->expectedForms())
                    QVERIFY2(form.toLower().startsWith(answering),
                             qPrintable(where + u" -> "_s + form));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 0);
}

void TestSentenceBuilder::quienTakesTheSingularVerbInQuestionsOnly() {
    constexpr int kCamareros = 7;
    // Questions asked with "Quién": the verb agrees with "Quién", never with the plural subject.
    for (const IndirectObject io : kIndirectObjects) {
        const auto asked =
            prepareSentence({kCamareros, A::Question, Q::PartialII, S::Third, io, W::Quien});
        QVERIFY(asked && !asked->refused);
        for (const QString& form : asked->expectedForms()) {
            QVERIFY2(form.contains(u"sirve "_s), qPrintable(form));
            QVERIFY2(!form.contains(u"sirven"_s), qPrintable(form));
        }
    }
    for (const Subject subject : {S::Third, S::First}) {
        for (const IndirectObject io : kIndirectObjects) {
            const auto answered =
                prepareSentence({kCamareros, A::Answer, Q::PartialII, subject, io, W::Quien});
            QVERIFY(answered);
            if (answered->refused)
                continue;
            QVERIFY2(answered->questionShown.contains(u"sirve "_s),
                     qPrintable(answered->questionShown));
            QVERIFY2(!answered->questionShown.contains(u"sirven"_s),
                     qPrintable(answered->questionShown));
            // The answer keeps the subject's own number.
            for (const QString& form : answered->expectedForms())
                QVERIFY2(!form.contains(u"sirve "_s), qPrintable(form));
        }
    }
    QCOMPARE(prepareSentence({kCamareros, A::Answer, Q::PartialII, S::First, D::Second, W::Quien})
                 ->questionShown,
             u"¿Quién nos sirve el vino?"_s);
    QCOMPARE(prepareSentence({kCamareros, A::Answer, Q::PartialII, S::First, D::Second, W::Quien})
                 ->expectedMain,
             u"Os lo servimos nosotros."_s);
    // Outside Parcial II an interrogative left over from an earlier draw plays no part.
    QCOMPARE(prepareSentence({kCamareros, A::Question, Q::General, S::Third, D::Third, W::Quien})
                 ->expectedMain,
             u"¿Les sirven los camareros vino a los clientes?"_s);
    // Singular subjects keep their verb.
    QCOMPARE(
        prepareSentence({0, A::Question, Q::PartialII, S::Third, D::Third, W::Quien})->expectedMain,
        u"¿Quién le da las flores a la secretaria?"_s);
}

void TestSentenceBuilder::derivedSubjects_data() {
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("formal");
    QTest::addColumn<QString>("first");
    for (int sentence = 1; sentence <= 7; ++sentence)
        QTest::addRow("sentence %d", sentence) << sentence << u"usted"_s << u"yo"_s;
    QTest::addRow("sentence 8") << 8 << u"ustedes"_s << u"nosotros"_s;
}

void TestSentenceBuilder::derivedSubjects() {
    QFETCH(int, sentence);
    QFETCH(QString, formal);
    QFETCH(QString, first);
    const int index = sentence - 1;

    const auto statement = buildSentence(index, 19, A::Statement, D::Third, W::None);
    QVERIFY(statement && !statement->refused);
    QCOMPARE(statement->formalSubject, formal);
    QCOMPARE(statement->firstSubject, first);
    QVERIFY(statement->answerMain.startsWith(formal + u' '));

    const auto answer = buildSentence(index, 17, A::Answer, D::Formal, W::Quien);
    QVERIFY(answer && !answer->refused);
    QVERIFY2(answer->answerMain.endsWith(u' ' + first + u'.'), qPrintable(answer->answerMain));

    const auto asked = buildSentence(index, 13, A::Question, D::First, W::None);
    QVERIFY(asked);
    QVERIFY2(asked->answerMain.endsWith(u' ' + formal + u'?'), qPrintable(asked->answerMain));
}

void TestSentenceBuilder::interrogativeDraw_data() {
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<double>("r");
    QTest::addColumn<Interrogative>("drawn");

    // k = Int(2 r) + 1 in the question activity with 2/22, Int(3 r) + 1 in the answer activity.
    QTest::addRow("question 2/22 r=0") << A::Question << S::Second << 0.0 << W::Que;
    QTest::addRow("question 2/22 r=0.49") << A::Question << S::Second << 0.49 << W::Que;
    QTest::addRow("question 2/22 r=0.5") << A::Question << S::Second << 0.5 << W::AQuien;
    QTest::addRow("question 2/22 r=0.999") << A::Question << S::Second << 0.999 << W::AQuien;
    QTest::addRow("answer 1/11 r=0.33") << A::Answer << S::First << 0.33 << W::Que;
    QTest::addRow("answer 1/11 r=0.34") << A::Answer << S::First << 0.34 << W::Quien;
    QTest::addRow("answer 3/33 r=0.67") << A::Answer << S::Third << 0.67 << W::AQuien;
    QTest::addRow("question 3/33 r=0.5") << A::Question << S::Third << 0.5 << W::Quien;
    QTest::addRow("question Ud. r=0.7") << A::Question << S::Formal << 0.7 << W::AQuien;
}

void TestSentenceBuilder::interrogativeDraw() {
    QFETCH(Activity, activity);
    QFETCH(Subject, subject);
    QFETCH(double, r);
    QFETCH(Interrogative, drawn);
    FixedRandom random(r);
    QCOMPARE(drawInterrogative(activity, Q::PartialII, subject, random), drawn);
    // Only Parcial II draws.
    QCOMPARE(drawInterrogative(activity, Q::General, subject, random), W::None);
}

void TestSentenceBuilder::interrogativeSetsAndColours() {
    const auto set = [](Activity activity, Subject subject) {
        const auto choices = interrogativeChoices(activity, Q::PartialII, subject);
        return std::vector<Interrogative>(choices.begin(), choices.end());
    };
    using Set = std::vector<Interrogative>;
    QCOMPARE(set(A::Question, S::Second), (Set{W::Que, W::AQuien}));
    QCOMPARE(set(A::Question, S::Third), (Set{W::Que, W::Quien, W::AQuien}));
    QCOMPARE(set(A::Question, S::Formal), (Set{W::Que, W::AQuien}));
    QCOMPARE(set(A::Answer, S::First), (Set{W::Que, W::Quien, W::AQuien}));
    QCOMPARE(set(A::Answer, S::Third), (Set{W::Que, W::Quien, W::AQuien}));
    QVERIFY(set(A::Question, S::First).empty());
    QVERIFY(set(A::Statement, S::Third).empty());

    QCOMPARE(interrogativeColour(A::Question, W::Que), (Rgb{255, 255, 0}));
    QCOMPARE(interrogativeColour(A::Answer, W::Quien), (Rgb{0, 255, 0}));
    QCOMPARE(interrogativeColour(A::Question, W::AQuien), (Rgb{128, 64, 0}));
    QCOMPARE(interrogativeColour(A::Answer, W::AQuien), (Rgb{184, 136, 99}));
    QCOMPARE(interrogativePrompt(W::AQuien), u"¿A quién?"_s);
}

void TestSentenceBuilder::inputsOutsideTheTables() {
    // Combinations the option rules never enable have no code.
    QVERIFY(!combination(A::Question, Q::General, S::First));
    QVERIFY(!combination(A::Answer, Q::PartialI, S::Second));
    QVERIFY(!combination(A::Answer, Q::General, S::Formal));
    QVERIFY(!combination(A::Question, Q::None, S::Third));
    QCOMPARE(combination(A::Statement, Q::General, S::Formal), (Combination{19, 0}));
    QCOMPARE(combination(A::Answer, Q::PartialII, S::First), (Combination{16, 17}));
    // Parcial II cannot be built before an interrogative is drawn, nor with one the subject
    // has no templates for.
    QVERIFY(!prepareSentence({0, A::Question, Q::PartialII, S::Third, D::Third, W::None}));
    QVERIFY(!prepareSentence({0, A::Question, Q::PartialII, S::Second, D::Third, W::Quien}));
    QVERIFY(!buildSentence(8, 1, A::Statement, D::Third, W::None));
    QVERIFY(!buildSentence(-1, 1, A::Statement, D::Third, W::None));
    // A missing alternative never turns into a bare "¿" that an empty answer could match.
    QCOMPARE(learnerForm(QString(), true), QString());
    QCOMPARE(learnerForm(u"él lo da."_s, false), u"Él lo da."_s);
}

QTEST_GUILESS_MAIN(TestSentenceBuilder)
#include "tst_sentencebuilder.moc"
