// SPDX-License-Identifier: MIT
#pragma once

#include "engine/exercisewindow.h"

namespace zol {

// zol_prn4 (not yet laid out).
class Unit10Window : public ExerciseWindow {
    Q_OBJECT
public:
    explicit Unit10Window(QWidget* parent = nullptr);
};

} // namespace zol
