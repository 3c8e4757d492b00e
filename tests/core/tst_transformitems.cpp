// SPDX-License-Identifier: MIT
#include "core/transformitems.h"
#include "support/tablechecks.h"
#include "support/transformmodels.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using zol::kClearPicture;
using zol::kKeepPicture;

using zol::testing::cleanlySpaced;
using zol::testing::indexRange;

namespace {

// Checks the table of transformation exercises: one flat list of items, and seven sets that each
// own a stretch of it through a first and a last index. The tests pin the set borders first, then
// use fixed item numbers to say which stretches have hints, figures or a second accepted form.
// Inserting or removing an item therefore shifts the numbers in nearly every test below. The small
// helpers here take int indexes, as the test columns and loops do, and convert them for the
// containers.
const zol::transform::Item& item(int index) {
    return zol::transform::items()[static_cast<std::size_t>(index)];
}

// The index is a position in the table, 0 to 6, not an exercise number, and it is not checked
// here: a negative one would turn into a huge std::size_t.
const zol::transform::Set& set(int index) {
    return zol::transform::sets()[static_cast<std::size_t>(index)];
}

// The cast lets the size be compared with int loop counters and set borders without mixing signed
// and unsigned values.
int itemCount() {
    return static_cast<int>(zol::transform::items().size());
}

} // namespace

class TestTransformItems : public QObject {
    Q_OBJECT

private slots:
    void sets_data();
    void sets();
    void setsTileTheTable();
    void statusLineTexts();
    void singleFormItems();
    void hints();
    void figures();
    void exactForms();
    void checkItems();
    void modelText_data();
    void modelText();
    void noStraySpaces();
};

void TestTransformItems::sets_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("instruction");

    const QString transforme = u"Transforme la oración según el modelo:"_s;
    const QString conteste = u"Conteste según el modelo:"_s;
    // Both borders are inclusive: 0 to 14 is 15 items, and the next set begins at 15. The seven
    // sets hold 15, 11, 9, 5, 8, 9 and 15 items, 72 together.
    QTest::addRow("9/11") << 0 << u"9/11."_s << 0 << 14 << transforme;
    QTest::addRow("5/8") << 1 << u"5/8."_s << 15 << 25 << transforme;
    QTest::addRow("10/7") << 2 << u"10/7."_s << 26 << 34 << conteste;
    QTest::addRow("10/8") << 3 << u"10/8."_s << 35 << 39 << conteste;
    QTest::addRow("10/11") << 4 << u"10/11."_s << 40 << 47 << conteste;
    // Table order is not exercise order: 10/10 comes after 10/11, so its index is 5. The index
    // tests below rely on that.
    QTest::addRow("10/10") << 5 << u"10/10."_s << 48 << 56 << conteste;
    QTest::addRow("11/12") << 6 << u"11/12."_s << 57 << 71 << conteste;
}

void TestTransformItems::sets() {
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, instruction);

    // A failed QCOMPARE leaves the function, so set(index) is not reached when the table has
    // another size.
    QCOMPARE(zol::transform::sets().size(), std::size_t{7});
    const zol::transform::Set& s = set(index);
    QCOMPARE(s.itemSet.code.toString(), code);
    QCOMPARE(s.itemSet.first, first);
    QCOMPARE(s.itemSet.last, last);
    QCOMPARE(s.instruction.toString(), instruction);
}

void TestTransformItems::setsTileTheTable() {
    QCOMPARE(itemCount(), 72);
    // Holds the index at which the next set must begin: 0, then 15 after 9/11, 26 after 5/8, and
    // so on to 72. A gap or an overlap shows up as a first that differs from it.
    int next = 0;
    for (const zol::transform::Set& s : zol::transform::sets()) {
        QCOMPARE(s.itemSet.first, next);
        // A set with last = first - 1 would leave next unchanged and slip through the border
        // comparison.
        QVERIFY(s.itemSet.count() > 0);
        next = s.itemSet.last + 1;
    }
    QCOMPARE(next, itemCount());
}

void TestTransformItems::statusLineTexts() {
    // Every set but 10/10 shows its button description also over Label1 and Label2.
    for (int i = 0; i < 7; ++i) {
        const zol::transform::Set& s = set(i);
        // Index 5 is 10/10; its two differing texts are spelled out after the loop.
        if (i != 5)
            QCOMPARE(s.labelDescription().toString(), s.itemSet.description.toString());
    }
    QCOMPARE(
        set(5).itemSet.description.toString(),
        u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso con preposiciones (me ... a mí mismo, de mí mismo, etc.)"_s);
    QCOMPARE(
        set(5).labelDescription().toString(),
        u"Unidad 10, ejercicio 10: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s);
    QCOMPARE(
        set(0).itemSet.description.toString(),
        u"Unidad 9, ejercicio 11: Pronombres personales átonos con infinitivo o gerundio (Lo quiero leer./Quiero leerlo.)"_s);

    // In table order, one text per set. An empty entry means the set has no description for the
    // hint.
    const QStringList hintDescriptions{u"El verbo auxiliar (estar, ir, tener que, etc.)"_s,
                                       u"El complemento directo o el complemento indirecto."_s,
                                       QString(),
                                       u"El complemento directo o el complemento indirecto."_s,
                                       QString(),
                                       QString(),
                                       QString()};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(set(i).hintDescription.toString(), hintDescriptions.at(i));
}

void TestTransformItems::singleFormItems() {
    // Only these items accept a single form; every other one accepts two.
    const QSet<int> single = indexRange(15, 39) + QSet<int>{48, 53, 54};
    for (int i = 0; i < itemCount(); ++i) {
        // The first form is required for every item; the message names the index, since the loop
        // would not show it.
        QVERIFY2(!item(i).firstForm.isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(item(i).secondForm.isEmpty(), single.contains(i));
    }
}

void TestTransformItems::hints() {
    // Hints exist in 9/11 (auxiliary verb), 5/8 ("!! " and the word that moves to the front)
    // and 10/8 (the two persons); the other sets leave Label8 empty.
    for (int i = 0; i < itemCount(); ++i) {
        const QString hint = item(i).hint.toString();
        // 0 to 25 covers 9/11 and 5/8 together, 35 to 39 is 10/8. The comparison works both ways,
        // so a stray hint in another set fails as well.
        const bool expected = i <= 25 || (i >= 35 && i <= 39);
        QCOMPARE(!hint.isEmpty(), expected);
        if (i >= 15 && i <= 25)
            QVERIFY2(hint.startsWith(u"!! "_s), qPrintable(hint));
        if (i >= 35 && i <= 39)
            QVERIFY2(hint.contains(u" / "_s), qPrintable(hint));
    }
    QCOMPARE(item(0).hint.toString(), u"estar"_s);
    QCOMPARE(item(5).hint.toString(), u"tener que"_s);
    QCOMPARE(item(19).hint.toString(), u"!! extranjeros"_s);
    QCOMPARE(item(36).hint.toString(), u"nosotros / ellos"_s);
}

void TestTransformItems::figures() {
    // Sets 10/7, 10/11 and 11/12 show the person asked for; the others set no figure.
    const QSet<int> withFigure = indexRange(26, 34) + indexRange(40, 47) + indexRange(57, 71);
    for (int i = 0; i < itemCount(); ++i) {
        const zol::PictureStep figure = item(i).figure;
        // Item 42, the third of 10/11, must be tested before the range, which contains it: it
        // clears the picture instead of showing one.
        if (i == 42)
            QCOMPARE(figure, kClearPicture);
        else if (withFigure.contains(i))
            QVERIFY2(figure.kind == zol::PictureStep::Kind::Show && figure.pictureId >= 31 &&
                         figure.pictureId <= 46,
                     qPrintable(QString::number(i)));
        else
            QCOMPARE(figure, kKeepPicture);
    }
    // Spot checks at the edges of the stretches: the first item of 10/7, the first and last of
    // 10/11, and the last of the table.
    QCOMPARE(item(26).figure, 33);
    QCOMPARE(item(40).figure, 37);
    QCOMPARE(item(47).figure, 45);
    QCOMPARE(item(71).figure, 45);
}

void TestTransformItems::exactForms() {
    // Gathers the three texts of an item in the order base sentence, first form, second form, so
    // that one comparison covers them and a swap of the two forms is noticed.
    const auto forms = [](int i) {
        return QStringList{item(i).baseSentence.toString(), item(i).firstForm.toString(),
                           item(i).secondForm.toString()};
    };
    // The parentheses around the list are needed: the preprocessor would otherwise split the macro
    // arguments at the commas inside the braces.
    QCOMPARE(forms(12), (QStringList{u"Os escribo una carta."_s, u"Estoy escribiéndoosla."_s,
                                     u"Os la estoy escribiendo."_s}));
    QCOMPARE(forms(23), (QStringList{u"Le entrego la carta al director."_s,
                                     u"La carta se la entrego al director."_s, QString()}));
    // One of the three items of 10/10 with a single form, hence the empty third text.
    QCOMPARE(forms(48), (QStringList{u"¿Preparas el té para tu marido?"_s,
                                     u"¿Para él? No. Lo preparo para mí misma."_s, QString()}));
    QCOMPARE(forms(56), (QStringList{u"¿Está Mercedes enfadada conmigo?"_s,
                                     u"¿Contigo? No. Está enfadada consigo misma."_s,
                                     u"¿Con usted? No. Está enfadada consigo misma."_s}));
    QCOMPARE(forms(71), (QStringList{u"Nuestro hijo nos pide la grabadora. ¿Se la dejamos?"_s,
                                     u"Déjensela."_s, u"No se la dejen."_s}));
}

void TestTransformItems::checkItems() {
    const std::vector<zol::CheckItem> check = zol::transform::checkItems();
    // Comes before the fixed subscripts below, which std::vector does not check.
    QCOMPARE(static_cast<int>(check.size()), itemCount());
    // The forms here are whole sentences, so no item has text to put before or after the answer.
    QVERIFY(std::all_of(check.begin(), check.end(), [](const zol::CheckItem& c) {
        return c.beginning.isEmpty() && c.ending.isEmpty();
    }));
    QCOMPARE(check[0].firstForm, u"Estamos estudiándolo."_s);
    QCOMPARE(check[0].secondForm, u"Lo estamos estudiando."_s);
    QCOMPARE(check[53].firstForm, u"¿A ellos? No. Se defiende a sí mismo."_s);
    // A missing second form arrives as an empty text; the entry itself is not dropped.
    QCOMPARE(check[53].secondForm, QString());
}

void TestTransformItems::modelText_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    int index = 0;
    for (const zol::testing::TransformModel& model : zol::testing::transformModels())
        QTest::addRow("%s", model.set) << index++ << model.text;
}

void TestTransformItems::modelText() {
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(zol::transform::modelText(set(index)), expected);
}

void TestTransformItems::noStraySpaces() {
    for (const auto& it : zol::transform::items()) {
        // cleanlySpaced has to accept empty texts, since many items have no hint or no second
        // form.
        for (const QStringView text : {it.baseSentence, it.hint, it.firstForm, it.secondForm})
            QVERIFY2(cleanlySpaced(text), qPrintable(text.toString()));
    }
    for (const auto& s : zol::transform::sets()) {
        for (const QStringView text : {s.itemSet.description, s.itemSet.code, s.instruction,
                                       s.labelDescription(), s.hintDescription})
            QVERIFY2(cleanlySpaced(text), qPrintable(text.toString()));
    }
}

QTEST_GUILESS_MAIN(TestTransformItems)
#include "tst_transformitems.moc"
