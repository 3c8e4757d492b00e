// SPDX-License-Identifier: MIT
#pragma once

#include "engine/exercisewindow.h"

namespace zol {

// zol_prn2 (not yet laid out).
class TransformWindow : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TransformWindow(QWidget* parent = nullptr);
};

} // namespace zol
