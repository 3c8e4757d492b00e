// SPDX-License-Identifier: MIT
// The system's font configuration has the Liberation fonts: the program brings none of its own.
#include "ui/shippedfonts.h"

namespace zol {

QStringList registerShippedFonts() {
    return {};
}

} // namespace zol
