// SPDX-License-Identifier: MIT
#pragma once

#include "core/colour.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <QWidget>

#include <functional>
#include <span>
#include <thread>

class QKeyEvent;
class QLabel;

namespace zol {

// Window layouts are stored in twips (1/1440 inch): 15 twips are one pixel at 96 dpi; Qt
// scales the pixels for high-resolution screens.
constexpr int kTwipsPerPixel = 15;
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

struct FontSpec {
    const char* family = nullptr; // nullptr: the window's default font
    double points = 0;
    bool bold = true;
};
QFont makeFont(const FontSpec& font);

// The fonts the windows name are mapped onto metric-compatible ones installed with the program.
void installFontSubstitutes();

// Reads the system's font configuration (fontconfig's XML files and font caches, several
// milliseconds) on a thread of its own, to be joined before the first text is measured. An
// empty thread where the toolkit does without fontconfig.
std::jthread readFontConfigurationAside();

enum class ControlKind {
    PushButton,
    Label,
    AnswerBox,  // zol::AnswerBox
    HistoryBox, // read-only multi-line box with a vertical scroll bar (QPlainTextEdit)
    Picture,    // zol::PictureBox
    Custom,     // created by the caller, then given its look by applyControlSpec()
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

// The label's text keeps to one line: its design font gives way in quarter points, down to
// 8 pt, where the text would otherwise wrap out of sight.
void fitOnOneLine(QLabel* label, const FontSpec& designFont);

void setBackground(QWidget* widget, Rgb colour);
void setForeground(QWidget* widget, Rgb colour);

// Centres by the window's outer (frame) size, so that the window with its title bar sits in the
// middle of the screen: top = screen height / 2 - outer height / 2, left likewise.
void centreOnScreen(QWidget* window);
// Centres and shows the window, and centres it again once the window manager has framed it
// (the frame's size is known only after the window is mapped).
void showCentred(QWidget* window);

// Focus order, in the listed sequence of object names found under window.
void applyTabOrder(QWidget* window, std::span<const char* const> names);

// Enter on either key: the main keyboard's Return or the keypad's Enter.
bool isEnterKey(const QKeyEvent* event);

// Enter on a focused push button under surface presses it, as Space does, once per press of
// the key: held down, its repeats press nothing further.
void pressButtonsOnEnter(QWidget* surface);

} // namespace zol
