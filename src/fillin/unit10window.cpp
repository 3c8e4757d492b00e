// SPDX-License-Identifier: MIT
#include "fillin/unit10window.h"

namespace zol {

Unit10Window::Unit10Window(QWidget* parent) : ExerciseWindow(parent) {
    setObjectName(QStringLiteral("zol_prn4"));
    installOnTopOption();
}

} // namespace zol
