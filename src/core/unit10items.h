// SPDX-License-Identifier: MIT
#pragma once

#include "core/itemset.h"

#include <QStringView>

#include <span>
#include <vector>

namespace zol::unit10 {

// Resource id meaning "no picture": the item shows an empty person figure or symbol box.
inline constexpr int kNoPicture = 0;

// One sentence of the Unit 10 fill-in window: the learner types the preposition with the
// pronoun between beginning and ending.
struct Item {
    QStringView beginning;       // Label6; empty when the answer starts the sentence
    QStringView answer;          // the one accepted text for the gap
    QStringView ending;          // Label7
    QStringView prepositionHint; // Label9: the written preposition in set 10/5, "." in set 10/6
    QStringView personHint;      // Label8: empty for all but one item
    int figure;                  // person figure 31 to 46 for Image1, or kNoPicture
    int symbol;                  // preposition symbol 53 to 58 for Image2 (set 10/6), or kNoPicture
};

// The 29 items, index 0 to 28.
std::span<const Item> items();

// The two sets, in the order the window examines its set buttons (Command5 first).
std::span<const SetButton> sets();

// What the check needs of each item, index for index with items().
std::vector<CheckItem> checkItems();

} // namespace zol::unit10
