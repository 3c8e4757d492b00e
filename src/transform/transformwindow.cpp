// SPDX-License-Identifier: MIT
#include "transform/transformwindow.h"

namespace zol {

TransformWindow::TransformWindow(QWidget* parent) : ExerciseWindow(parent) {
    setObjectName(QStringLiteral("zol_prn2"));
    installOnTopOption();
}

} // namespace zol
