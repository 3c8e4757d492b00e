// SPDX-License-Identifier: MIT
#pragma once

#include <QSet>
#include <QStringView>

namespace zol::testing {

// A text the learner sees or must type: a stray space would make a correct answer fail or
// show as a gap in the sentence.
inline bool cleanlySpaced(QStringView s) {
    return !s.startsWith(u' ') && !s.endsWith(u' ') && !s.contains(u"  ");
}

// The item indexes first..last of a table.
inline QSet<int> indexRange(int first, int last) {
    QSet<int> result;
    for (int i = first; i <= last; ++i)
        result.insert(i);
    return result;
}

} // namespace zol::testing
