// SPDX-License-Identifier: MIT
#include "builder/builderwindow.h"

namespace zol {

BuilderWindow::BuilderWindow(QWidget* parent) : ExerciseWindow(parent) {
    setObjectName(QStringLiteral("zol_prn3"));
    installOnTopOption();
}

} // namespace zol
