// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"

#include <QStringView>

#include <span>
#include <vector>

namespace zol::unit10 {

// One sentence of the Unit 10 fill-in window: the learner types the preposition with the
// pronoun between beginning and ending.
struct Item {
    QStringView beginning;       // before the gap; empty when the answer starts the sentence
    QStringView answer;          // the one accepted text for the gap
    QStringView ending;          // after the gap
    QStringView prepositionHint; // the written preposition in set 10/5, "." in set 10/6
    QStringView personHint;      // the person in words: empty for all but one item
    PictureStep figure; // person figure 31 to 46, or cleared where the hint names the person
    PictureStep symbol; // set 10/6: preposition symbol 53 to 58 or cleared; 10/5: kept
};

// The 29 items, index 0 to 28.
std::span<const Item> items();

// The two sets, 10/5 and 10/6. The window finds each set by its code while compiling.
// clang-format off
inline constexpr ItemSet kSets[] = {
    {u"10/5.", 0, 15,
     u"Unidad 10, ejercicio 5: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"},
    {u"10/6.", 16, 28,
     u"Unidad 10, ejercicio 6: Pronombres personales tónicos, uso con preposiciones (para mí, delante de ti, etc.)"},
};
// clang-format on
constexpr std::span<const ItemSet> sets() {
    return kSets;
}

// What the check needs of each item, index for index with items().
std::vector<CheckItem> checkItems();

} // namespace zol::unit10
