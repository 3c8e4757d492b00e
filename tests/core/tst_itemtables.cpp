// SPDX-License-Identifier: MIT
#include "core/unit10items.h"
#include "core/unit5items.h"
#include "support/tablechecks.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

using zol::testing::cleanlySpaced;
using zol::testing::indexRange;

namespace {

// Narrows the unsigned size to int so that lengths compare with int literals, loop counters and
// set bounds without mixing signs. The argument is taken by value, which is cheap for a span
// because just the view is copied; callers holding a vector wrap it in std::span first so that its
// elements are not copied.
int countOf(auto span) {
    return static_cast<int>(span.size());
}

} // namespace

// Checks the unit 5 and unit 10 exercise tables against expectations written out by hand. Qt Test
// runs each private slot as a test of its own, and a slot ending in _data supplies the rows for
// the slot of the same name. The slots share no state and read the tables afresh, so they can run
// in any order. An item's index is its identity throughout: moving or inserting a row in a table
// means updating the index sets here.
class TestItemTables : public QObject {
    Q_OBJECT

private slots:
    void unit5Sets_data();
    void unit5Sets();
    void unit5SetsTileTheTable();
    void unit5CapitalOnlyWhereTheAnswerStartsTheSentence();
    void unit5PersonCodes();
    void unit5EndingFullStop();
    void unit5ExactTexts();
    void unit5CheckItems();

    void unit10Sets_data();
    void unit10Sets();
    void unit10CapitalOnlyWhereTheAnswerStartsTheSentence();
    void unit10Pictures();
    void unit10Hints();
    void unit10CheckItems();

    void noStraySpaces();
};

// Bounds are inclusive at both ends: 4/a runs from 12 to 18 and so holds seven items, and 4/b
// starts at 19.
void TestItemTables::unit5Sets_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::addRow("3") << 0 << u"5/3."_s << 0 << 11;
    QTest::addRow("4/a") << 1 << u"5/4/a."_s << 12 << 18;
    QTest::addRow("4/b") << 2 << u"5/4/b."_s << 19 << 27;
    QTest::addRow("4/c") << 3 << u"5/4/c."_s << 28 << 41;
    QTest::addRow("7/a") << 4 << u"5/7/a."_s << 42 << 52;
    QTest::addRow("7/b") << 5 << u"5/7/b."_s << 53 << 59;
    // The combined set reuses the items of the six sets above, so its range overlaps theirs on
    // purpose.
    QTest::addRow("3+4+7") << 6 << u"3+4+7."_s << 0 << 59;
}

void TestItemTables::unit5Sets() {
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, last);

    // A failed QCOMPARE returns from the slot, so a table of the wrong size stops here before the
    // index below can run past its end.
    QCOMPARE(countOf(zol::unit5::sets()), 7);
    const zol::ItemSet& set = zol::unit5::sets()[static_cast<std::size_t>(index)];
    QCOMPARE(set.code.toString(), code);
    QCOMPARE(set.first, first);
    QCOMPARE(set.last, last);
    // The prefix stops before the number, which lets it match both "ejercicio 3" and the combined
    // set's plural "ejercicios 3, 4 y 7".
    QVERIFY(set.description.toString().startsWith(u"Unidad 5, ejercicio"_s));
}

void TestItemTables::unit5SetsTileTheTable() {
    const auto items = zol::unit5::items();
    const auto sets = zol::unit5::sets();
    QCOMPARE(countOf(items), 60);

    // The six textbook sets follow one another without gap or overlap; the combined set spans
    // them all, so a run of it presents every item.
    int next = 0;
    // Leaves out the last entry, the combined set. Writing i + 1 < size rather than i < size - 1
    // keeps an empty span from wrapping round to a huge unsigned bound.
    for (std::size_t i = 0; i + 1 < sets.size(); ++i) {
        QCOMPARE(sets[i].first, next);
        QVERIFY(sets[i].last >= sets[i].first);
        // After 5/3, which ends at 11, the next set must start at 12. A start of 13 would be a gap
        // and 11 an overlap.
        next = sets[i].last + 1;
    }
    QCOMPARE(next, countOf(items));
    // back() needs a non-empty span. That holds here, because without sets next would still be 0
    // and the comparison above would have failed.
    const zol::ItemSet& combined = sets.back();
    QCOMPARE(combined.count(), countOf(items));
    // Tries both inclusive ends, then the first index past them.
    QVERIFY(combined.contains(0) && combined.contains(59));
    QVERIFY(!combined.contains(60));
    QCOMPARE(
        combined.description.toString(),
        u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres"_s);
    QCOMPARE(
        sets[0].description.toString(),
        u"Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)"_s);
}

void TestItemTables::unit5CapitalOnlyWhereTheAnswerStartsTheSentence() {
    // The capital-letter step turns the first letter into a capital only for an empty
    // beginning; any other answer with a capital could never be typed right.
    const QSet<int> emptyBeginning = indexRange(28, 41) + indexRange(53, 59);
    const auto items = zol::unit5::items();
    for (int i = 0; i < countOf(items); ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        const QString answer = item.answer.toString();
        // Must come before answer.front(), which may not be called on an empty string. The index
        // is the failure message because the loop gives no other hint of the item.
        QVERIFY2(!answer.isEmpty(), qPrintable(QString::number(i)));
        // Both properties are compared with the same index set, so an unexpected capital fails
        // just as a missing one does. The ranges are those of sets 4/c and 7/b.
        QCOMPARE(item.beginning.toString().isEmpty(), emptyBeginning.contains(i));
        QCOMPARE(answer.front().isUpper(), emptyBeginning.contains(i));
    }
}

// QHash::value() gives an empty string for an index that is not listed, so one comparison checks
// the five codes and also that the remaining items have none.
void TestItemTables::unit5PersonCodes() {
    const QHash<int, QString> codes{
        {20, u"2 2"_s}, {26, u"2 2"_s}, {33, u"1 1"_s}, {36, u"2 2"_s}, {37, u"2"_s}};
    const auto items = zol::unit5::items();
    for (int i = 0; i < countOf(items); ++i)
        QCOMPARE(items[static_cast<std::size_t>(i)].personCode.toString(), codes.value(i));
}

void TestItemTables::unit5EndingFullStop() {
    // The history box joins the answer and a bare "." without a space; these are the items
    // whose reply ends right after the verb.
    const QSet<int> fullStopOnly =
        indexRange(0, 11) + QSet<int>{15, 16} + indexRange(23, 27) + indexRange(42, 52);
    const auto items = zol::unit5::items();
    // Compares two truth values, so the set is exact in both directions: item 0 ends in a bare "."
    // and is listed, while item 12 ends in "de la fábrica." and must not be.
    for (int i = 0; i < countOf(items); ++i)
        QCOMPARE(items[static_cast<std::size_t>(i)].ending.toString() == u"."_s,
                 fullStopOnly.contains(i));
}

void TestItemTables::unit5ExactTexts() {
    const auto items = zol::unit5::items();
    // Gathers an item's four texts in reading order, so that one comparison covers the whole row.
    // The index is used unchecked; the highest one asked for below is 59.
    const auto row = [&](std::size_t i) {
        const auto& it = items[i];
        return QStringList{it.baseSentence.toString(), it.beginning.toString(),
                           it.answer.toString(), it.ending.toString()};
    };
    // The samples include the first items of 5/3, 4/a and 4/c and the last item of the table, so a
    // shifted row shows up at a set's edge. For items 28 and 59 the null QString() compares equal
    // to an empty beginning.
    QCOMPARE(row(0), (QStringList{u"Pedro ve a Carmen."_s, u"Yo también"_s, u"la veo"_s, u"."_s}));
    QCOMPARE(row(12), (QStringList{u"¿Hablas a los extranjeros de la fábrica?"_s, u"Sí,"_s,
                                   u"les hablo"_s, u"de la fábrica."_s}));
    QCOMPARE(row(28), (QStringList{u"¿Dónde esperáis el taxi?"_s, QString(), u"Lo esperamos"_s,
                                   u"en la calle."_s}));
    QCOMPARE(row(43), (QStringList{u"¿Explica la maestra la lección a los niños?"_s, u"No"_s,
                                   u"se la explica"_s, u"."_s}));
    QCOMPARE(row(59), (QStringList{u"¿Qué banco presta el dinero al señor Gómez?"_s, QString(),
                                   u"Se lo presta"_s, u"el Banco de España."_s}));
}

void TestItemTables::unit5CheckItems() {
    const std::vector<zol::CheckItem> check = zol::unit5::checkItems();
    // Check items are parallel to the table: check[i] belongs to items()[i], which the samples
    // below rely on.
    QCOMPARE(countOf(std::span(check)), countOf(zol::unit5::items()));
    // Decoded as UTF-8: the accented letters must survive for the exact comparison.
    QCOMPARE(check[1].beginning, u"Tú también"_s);
    QCOMPARE(check[1].firstForm, u"lo buscas"_s);
    QCOMPARE(check[1].ending, u"."_s);
    QCOMPARE(check[9].firstForm, u"los miráis"_s);
    QCOMPARE(check[55].beginning, QString());
    QCOMPARE(check[55].firstForm, u"Se las entregamos"_s);
    // all_of is true for an empty vector, but the size comparison and the samples above come
    // first. No unit 5 item may offer a second accepted form.
    QVERIFY(std::all_of(check.begin(), check.end(),
                        [](const zol::CheckItem& c) { return c.secondForm.isEmpty(); }));
}

// Unlike the unit 5 rows, these carry the full description, which is then compared whole and not
// just by its prefix.
void TestItemTables::unit10Sets_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("description");

    QTest::addRow("10/5")
        << 0 << u"10/5."_s << 0 << 15
        << u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s;
    QTest::addRow("10/6")
        << 1 << u"10/6."_s << 16 << 28
        << u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"_s;
}

void TestItemTables::unit10Sets() {
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, description);

    // With 29 items and the bounds 0 to 15 and 16 to 28, the two sets cover the table as 16 plus
    // 13. Both sizes are checked for each data row, before the set is indexed.
    QCOMPARE(countOf(zol::unit10::items()), 29);
    QCOMPARE(countOf(zol::unit10::sets()), 2);
    const zol::ItemSet& set = zol::unit10::sets()[static_cast<std::size_t>(index)];
    QCOMPARE(set.code.toString(), code);
    QCOMPARE(set.first, first);
    QCOMPARE(set.last, last);
    QCOMPARE(set.description.toString(), description);
}

void TestItemTables::unit10CapitalOnlyWhereTheAnswerStartsTheSentence() {
    // Items 4, 8 and 12 lie in set 10/5, and 20 and 25 in 10/6. As in unit 5, the empty beginning
    // and the capital must go together for each index.
    const QSet<int> emptyBeginning{4, 8, 12, 20, 25};
    const auto items = zol::unit10::items();
    for (int i = 0; i < countOf(items); ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        const QString answer = item.answer.toString();
        QVERIFY2(!answer.isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(item.beginning.toString().isEmpty(), emptyBeginning.contains(i));
        QCOMPARE(answer.front().isUpper(), emptyBeginning.contains(i));
    }
}

void TestItemTables::unit10Pictures() {
    using zol::kClearPicture;
    using zol::kKeepPicture;
    // Set 10/6 replaces the written preposition by a symbol where one exists; 10/5 has none.
    const QHash<int, int> symbols{{16, 54}, {18, 53}, {19, 55}, {20, 56},
                                  {23, 53}, {25, 57}, {28, 58}};
    // The symbol rule splits at index 16. From there on, contains() has to be asked before
    // value(), which would return 0 for an unlisted index; items 17, 21, 22, 24, 26 and 27 must
    // clear the box instead.
    const auto items = zol::unit10::items();
    for (int i = 0; i < countOf(items); ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        // 10/5 keeps the symbol box as it is; 10/6 shows a symbol or empties the box.
        QCOMPARE(item.symbol, i < 16                ? kKeepPicture
                              : symbols.contains(i) ? zol::PictureStep(symbols.value(i))
                                                    : kClearPicture);
        // Item 9 is the one item without a figure, and unit10Hints expects its person hint in the
        // same place. The two exceptions have to move together if the table is reordered.
        if (i == 9)
            QCOMPARE(item.figure, kClearPicture); // "Pedro ... para sí": the hint names the person
        else
            QVERIFY2(item.figure.kind == zol::PictureStep::Kind::Show &&
                         item.figure.pictureId >= 31 && item.figure.pictureId <= 46,
                     qPrintable(QString::number(i)));
    }
    QCOMPARE(items[0].figure, 33);
    QCOMPARE(items[16].figure, 41);
    QCOMPARE(items[28].figure, 31);
}

void TestItemTables::unit10Hints() {
    const auto items = zol::unit10::items();
    for (int i = 0; i < countOf(items); ++i) {
        const auto& item = items[static_cast<std::size_t>(i)];
        // Item 9 must name Pedro, and for the other items the hint must be empty, so a name added
        // elsewhere fails too.
        QCOMPARE(item.personHint.toString(), i == 9 ? u"Pedro"_s : QString());
        // Set 10/6 shows only the placeholder, so the preposition is not given away.
        QCOMPARE(item.prepositionHint.toString() == u"."_s, i >= 16);
    }
    // The hint's capital does not follow from the answer's position: items 4 and 12 both open
    // their sentence, yet the hint is "A la derecha de" for one and "frente a" for the other.
    QCOMPARE(items[4].prepositionHint.toString(), u"A la derecha de"_s);
    QCOMPARE(items[12].prepositionHint.toString(), u"frente a"_s);
    QCOMPARE(items[14].prepositionHint.toString(), u"cerca de"_s);
}

void TestItemTables::unit10CheckItems() {
    const std::vector<zol::CheckItem> check = zol::unit10::checkItems();
    QCOMPARE(countOf(std::span(check)), countOf(zol::unit10::items()));
    QCOMPARE(check[4].beginning, QString());
    QCOMPARE(check[4].firstForm, u"A la derecha de usted"_s);
    QCOMPARE(check[4].ending, u"hay una puerta."_s);
    // Item 16 shows just "." as its preposition hint, but its check item holds the whole answer,
    // preposition included.
    QCOMPARE(check[16].beginning, u"El perro corre"_s);
    QCOMPARE(check[16].firstForm, u"detrás de vosotros"_s);
    QCOMPARE(check[26].ending, u"pocas cartas."_s);
    QVERIFY(std::all_of(check.begin(), check.end(),
                        [](const zol::CheckItem& c) { return c.secondForm.isEmpty(); }));
}

// Runs the text fields of both tables and the set labels through cleanlySpaced(). A new text field
// in an item type has to be added to these lists by hand, or it goes unchecked.
void TestItemTables::noStraySpaces() {
    for (const auto& it : zol::unit5::items()) {
        for (const QStringView text :
             {it.baseSentence, it.beginning, it.answer, it.ending, it.personCode})
            QVERIFY2(cleanlySpaced(text), qPrintable(text.toString()));
    }
    for (const auto& it : zol::unit10::items()) {
        for (const QStringView text :
             {it.beginning, it.answer, it.ending, it.prepositionHint, it.personHint})
            QVERIFY2(cleanlySpaced(text), qPrintable(text.toString()));
    }
    // Both calls must return the same type, since the braced list is deduced as a single
    // initializer_list.
    for (const auto sets : {zol::unit5::sets(), zol::unit10::sets()}) {
        for (const zol::ItemSet& set : sets) {
            QVERIFY2(cleanlySpaced(set.description), qPrintable(set.description.toString()));
            QVERIFY2(cleanlySpaced(set.code), qPrintable(set.code.toString()));
        }
    }
}

// Supplies main() with a QCoreApplication, so the test needs no display. The .moc include after it
// is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestItemTables)
#include "tst_itemtables.moc"
