// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QWidget;

// How the program's controls meet a screen reader: the 3-D options as radio buttons with
// their checked state, the 3-D frames and panels as named groups or text, the pictures as
// images named by what they show, the line edits with a text interface that answers at every
// offset, the announcer's notifications, the lines kept in review, and windows whose role the
// toolkit cannot tell (the About window is a dialog). One factory, installed once, makes all
// of them.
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

// A label whose text its window's description already says: a screen reader finds it as an
// unnamed line, and does not read it once more among the window's loose labels.
void setSaidByWindow(QWidget* label);

// A window title as a screen reader should say it: letter-spaced words joined ("A c e r c a
// d e   Z  O  L" is "Acerca de ZOL"), runs of dashes a pause, runs of spaces one space.
// install() names every window and message box so, leaving its visible title as it is; a
// name set on a window by hand stays.
QString spokenTitle(const QString& title);

// A text as a screen reader should say it: Hungarian with its own "ő" and "ű" where the
// program's shown texts write "õ" and "û" (a Hungarian voice reads those as other letters).
// Spanish has neither letter, so any text may pass through.
QString spokenText(const QString& text);

// A control that a review of its window always meets while the window is open, named by its
// text (after leadIn) only while the learner can see it; for the lines a window shows only at
// times (see keepInReview).
void setAlwaysInReview(QWidget* control, const QString& leadIn = {});
bool isAlwaysInReview(const QWidget* control);

// Makes a change without telling the screen reader of it, for a text that the window then
// says in words of its own: otherwise the learner hears it twice (a model put into the answer
// box is read out as the box's new text, then with its lead-in).
void changeUnannounced(const std::function<void()>& change);

} // namespace zol::accessibility
