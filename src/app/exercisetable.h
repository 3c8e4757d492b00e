// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <span>

namespace zol {

// The four exercise windows the selection window can open.
enum class ExerciseWindowKind { Unit5, Unit10, Transform, Builder };
inline constexpr int kExerciseWindowKinds = 4;

// Object name of the window of that kind ("zol_prn1", ...).
const char* exerciseWindowName(ExerciseWindowKind kind);

// One selection button of the selection window and what a click on it prepares in the
// exercise window it opens.
struct ExerciseChoice {
    const char* button;    // object name of the selection button
    const char* caption;   // "&" marks the access key
    int left = 0, top = 0; // twips
    int height = 855;      // twips; every button is 855 wide
    int tab = 0;           // place in the focus cycle of the selection window
    int picture = 0;       // picture id
    ExerciseWindowKind window = ExerciseWindowKind::Unit5;
    QStringView exerciseLabel = {}; // Label1; null: Label1 and Label2 are left alone
    QStringView instruction = {};   // Label2
    // The set the window opens with, by its code in the window's item table ("5/3."; the
    // sentence builder's one exercise is "5/9 +"); the window disables that set's button.
    QStringView set = {};
    // The hint line's text while the pointer is over the button; null: the set's description
    // in its window's item table, so that each description is written once (see hintOf()).
    QStringView hint = {};
};

inline constexpr int kSelectionButtonWidth = 855;

// The seventeen selection buttons, in the order of their pictures.
std::span<const ExerciseChoice> exerciseChoices();

// The hint line's text of a selection button: its own hint, or the description of its set.
QStringView hintOf(const ExerciseChoice& choice);

} // namespace zol
