// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"
#include "ui/fonts.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>

namespace zol {

enum class ControlKind {
    PushButton,
    Label,
    AnswerBox,   // zol::AnswerBox
    HistoryBox,  // read-only multi-line box with a vertical scroll bar (QPlainTextEdit)
    Picture,     // zol::PictureBox
    Frame,       // zol::Frame3D: a bevelled group frame; the row's font is its caption's
    Option,      // zol::Option3D
    Line,        // a drawn line: a plain widget filled with the row's background
    HiddenField, // a single-line work field that the learner never sees (QLineEdit)
    Custom,      // created by the caller, then given its look by applyControlSpec()
};

enum class Align { Left, Centre, Right };

// One row of a window's layout table.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* text = "";
    int left = 0, top = 0, width = 0, height = 0; // twips, relative to the parent control
    FontSpec font{};
    Align align = Align::Left;
    Rgb background = kSystemColour;
    Rgb foreground = kSystemColour;
    bool border = false;
    bool visible = true;
    bool enabled = true;
    const char* parent = nullptr; // object name of the containing control; nullptr: the window
};

// Creates the control of a standard kind (not Custom) under parent and applies the row.
QWidget* createControl(const ControlSpec& row, QWidget* parent);
// Name, geometry, font, colours, alignment, border, text, visibility and enabled state.
void applyControlSpec(QWidget* control, const ControlSpec& row);
// Creates the control of a Custom row under parent and gives it its look (applyControlSpec).
using CustomControlFactory = std::function<QWidget*(const ControlSpec& row, QWidget* parent)>;
// Creates every row under surface in table order, each inside its named parent control; Custom
// rows are made by the factory, or left out without one.
void createControls(std::span<const ControlSpec> rows, QWidget* surface,
                    const CustomControlFactory& custom = {});

// A control that the window's layout table names, so it is always there.
template <typename T> T* requiredControl(const QWidget* surface, const char* name) {
    auto* control = surface->findChild<T*>(QString::fromUtf8(name));
    Q_ASSERT_X(control, "requiredControl", name);
    return control;
}

// The client area that holds every control completely, with a margin of 60 twips. A window is
// sized from its controls, not from a stored outer size, so that no desktop's frame and title
// bar can cut off its bottom row.
QSize clientSizeFor(std::span<const ControlSpec> rows);

} // namespace zol
