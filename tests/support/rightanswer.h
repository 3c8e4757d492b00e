// SPDX-License-Identifier: MIT
#pragma once

#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>

namespace zol::testing {

// The book's answer to an item of the window with that object name: zol_prn1 the Unit 5
// items, zol_prn4 the Unit 10 ones, zol_prn2 the transformations, where secondForm asks for
// an item's second form if it has one. Empty for a window without an item table.
inline QString rightAnswer(QByteArrayView window, int index, bool secondForm = false) {
    const auto at = static_cast<std::size_t>(index);
    if (window == "zol_prn1")
        return unit5::items()[at].answer.toString();
    if (window == "zol_prn4")
        return unit10::items()[at].answer.toString();
    if (window == "zol_prn2") {
        const transform::Item& item = transform::items()[at];
        return secondForm && !item.secondForm.isEmpty() ? item.secondForm.toString()
                                                        : item.firstForm.toString();
    }
    return {};
}

} // namespace zol::testing
