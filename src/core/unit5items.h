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
// whole table.
std::span<const ItemSet> sets();

// What the check needs of each item, index for index with items().
std::vector<CheckItem> checkItems();

} // namespace zol::unit5
