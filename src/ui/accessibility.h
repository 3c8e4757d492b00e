// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// How the program's home-made controls meet a screen reader: the 3-D options as radio
// buttons with their checked state, the 3-D frames and panels as named groups or text, the
// pictures as images named by what they show, and windows whose role the toolkit cannot
// tell (the About window is a dialog).
namespace zol::accessibility {

// Once per program, after the application object exists.
void install();

// What a picture box shows when it shows something ("La persona del complemento").
void setPicturePurpose(QWidget* box, const QString& purpose);

// A caption as a screen reader says it: without the access-key "&", "&&" as one "&".
QString withoutAccessKey(const QString& caption);

// For a window or control whose class says nothing to the toolkit.
void setRole(QWidget* widget, QAccessible::Role role);

} // namespace zol::accessibility
