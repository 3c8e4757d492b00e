// SPDX-License-Identifier: MIT
#include "ui/fontfiles.h"

namespace zol {

void registerFontFiles() {}

} // namespace zol
