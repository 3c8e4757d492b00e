// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <QStringView>

#include <cstddef>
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
        result.push_back(
            {row.beginning.toString(), row.answer.toString(), row.ending.toString(), QString()});
    }
    return result;
}

// One exercise of a window's item table: a contiguous index range that a run draws from, chosen
// with a set button (which button is the window's business, see its set-button table).
struct ItemSet {
    QStringView code; // the exercise label the set button writes, e.g. "5/3."
    int first;
    int last;
    QStringView description; // status-line hint of its set button and of the exercise label

    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int index) const { return index >= first && index <= last; }
    friend bool operator==(const ItemSet&, const ItemSet&) = default;
};

// Whether two set codes are the same, also while compiling (QStringView's own comparison is not
// constexpr).
constexpr bool sameCode(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype index = 0; index < a.size(); ++index) {
        if (a[index] != b[index])
            return false;
    }
    return true;
}

// The item set of a row of an item table: the row itself. A table whose rows hold more than
// the set (the transformation sets) gives an itemSetOf() of its own beside its row type.
constexpr const ItemSet& itemSetOf(const ItemSet& set) {
    return set;
}

// The place of the set with that code in a table; the table's size for a code not in it. No
// address is compared with null on the way, so that it also works while compiling: the
// compiler's checks for undefined behaviour would make such a comparison a run-time one.
template <typename Set>
constexpr std::size_t placeOfCode(std::span<const Set> sets, QStringView code) {
    for (std::size_t place = 0; place < sets.size(); ++place) {
        if (sameCode(itemSetOf(sets[place]).code, code))
            return place;
    }
    return sets.size();
}

// The set with that code; nullptr for a code not in the table.
template <typename Set> constexpr const Set* findSet(std::span<const Set> sets, QStringView code) {
    const std::size_t place = placeOfCode(sets, code);
    return place < sets.size() ? &sets[place] : nullptr;
}

// The same for the tables a window is built from while compiling: a code not in the table
// stops the build there.
struct NoSetWithThatCode {};
template <typename Set>
constexpr const Set& setWithCode(std::span<const Set> sets, QStringView code) {
    const std::size_t place = placeOfCode(sets, code);
    if (place == sets.size())
        throw NoSetWithThatCode{};
    return sets[place];
}

// What presenting an item does to a picture box: show a picture, keep what the box shows, or
// empty it. The item tables give a picture by its number and the other two by name.
struct PictureStep {
    enum class Kind { Show, Keep, Clear };
    Kind kind = Kind::Keep;
    int pictureId = 0; // with Show

    constexpr PictureStep(int id)
        : kind(Kind::Show), pictureId(id) {} // NOLINT: tables read as numbers
    constexpr explicit PictureStep(Kind step) : kind(step) {}
    friend constexpr bool operator==(const PictureStep&, const PictureStep&) = default;
};
inline constexpr PictureStep kKeepPicture{PictureStep::Kind::Keep};
inline constexpr PictureStep kClearPicture{PictureStep::Kind::Clear};

} // namespace zol
