// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <QStringView>

#include <span>
#include <vector>

namespace zol {

// What the check needs of one item. A fill-in item has text before and after the gap and one
// accepted answer; a transformation item has no gap texts and one or two accepted forms.
struct CheckItem {
    QString beginning;
    QString firstForm;
    QString ending;
    QString secondForm; // empty when the item has a single accepted form
};

// The check items of a fill-in table, whose rows hold beginning, answer and ending texts.
template <typename Row> std::vector<CheckItem> gapCheckItems(std::span<const Row> rows) {
    std::vector<CheckItem> result;
    result.reserve(rows.size());
    for (const Row& row : rows) {
        result.push_back({row.beginning.toString(), row.answer.toString(),
                          row.ending.toString(), QString()});
    }
    return result;
}

// A contiguous index range of a window's item table, bound to one set button.
struct SetButton {
    const char* buttonName;  // object name of the set button, e.g. "Command5"
    QStringView code;        // written into Label1 by the set button
    int first;
    int last;
    QStringView description; // status-line hint of the button (and of Label1 while selected)

    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int index) const { return index >= first && index <= last; }
};

} // namespace zol
