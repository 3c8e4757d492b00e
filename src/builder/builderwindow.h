// SPDX-License-Identifier: MIT
#pragma once

#include "engine/exercisewindow.h"

namespace zol {

// zol_prn3 (not yet laid out).
class BuilderWindow : public ExerciseWindow {
    Q_OBJECT
public:
    explicit BuilderWindow(QWidget* parent = nullptr);
};

} // namespace zol
