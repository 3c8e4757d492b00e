// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"

#include <QStringView>

#include <span>
#include <vector>

namespace zol::unit5 {

// One reply sentence of the Unit 5 fill-in window: the learner types the pronoun(s) with the
// verb form between beginning and ending. The base sentence and the person code are only shown.
struct Item {
    QStringView baseSentence; // the base sentence the reply answers
    QStringView beginning;    // before the gap; empty when the answer starts the sentence
    QStringView answer;       // the one accepted text for the gap
    QStringView ending;       // after the gap
    QStringView personCode;   // the grammatical person: "1 1", "2 2", "2" or empty
};

// The 60 items, index 0 to 59.
std::span<const Item> items();

// The seven sets, 5/3 to 5/7/b in book order; the last one, 3+4+7, is the combined set over the
// whole table. The window finds each set by its code while compiling.
// clang-format off
inline constexpr ItemSet kSets[] = {
    {u"5/3.", 0, 11,
     u"Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)"},
    {u"5/4/a.", 12, 18,
     u"Unidad 5, ejercicio 4/a: Pronombres personales átonos, complemento directo y complemento indirecto, 3ra persona (lo/la, los/las; le/les)"},
    {u"5/4/b.", 19, 27,
     u"Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"},
    {u"5/4/c.", 28, 41,
     u"Unidad 5, ejercicio 4/c: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"},
    {u"5/7/a.", 42, 52,
     u"Unidad 5, ejercicio 7/a: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"},
    {u"5/7/b.", 53, 59,
     u"Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"},
    {u"3+4+7.", 0, 59,
     u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres"},
};
// clang-format on
constexpr std::span<const ItemSet> sets() {
    return kSets;
}

// What the check needs of each item, index for index with items().
std::vector<CheckItem> checkItems();

} // namespace zol::unit5
