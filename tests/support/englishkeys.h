// SPDX-License-Identifier: MIT
#pragma once

#include "core/textrules.h"

#include <QString>

namespace zol::testing {

// The keys a learner with an English keyboard presses for a text with Spanish letters: each
// letter of the answer box's key table becomes its key, everything else is typed as it is.
inline QString englishKeys(const QString& text) {
    QString keys;
    keys.reserve(text.size());
    for (const QChar c : text)
        keys += accentedKeyFor(c);
    return keys;
}

} // namespace zol::testing
