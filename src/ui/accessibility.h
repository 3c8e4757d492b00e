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

// For a window or control whose class says nothing to the toolkit. A picture box keeps its
// name and its press action in any role (the About window's information picture is a button).
void setRole(QWidget* widget, QAccessible::Role role);

// A window title as a screen reader should say it: letter-spaced words joined ("A c e r c a
// d e   Z  O  L" is "Acerca de ZOL"), runs of dashes a pause, runs of spaces one space.
// install() names every window and message box so, leaving its visible title as it is; a
// name set on a window by hand stays.
QString spokenTitle(const QString& title);

// A message box showing `shown` is read as `spoken`: the same text with what a screen reader
// would skip (single punctuation keys) put into words.
void setSpokenMessage(const QString& shown, const QString& spoken);

} // namespace zol::accessibility
