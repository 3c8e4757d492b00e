// SPDX-License-Identifier: MIT
#pragma once

// The object names that the item-set windows' layout tables share: the shared window finds its
// controls by them, and each window's table, tab order, hints and own look-ups name them by
// these constants too. The names themselves are the controls' public names.
namespace zol::controls {

inline constexpr char kStart[] = "Command1";     // "&Comenzar"
inline constexpr char kNext[] = "Command2";      // "Si&guiente": checks the answer
inline constexpr char kLeave[] = "Command3";     // "&Salir"
inline constexpr char kHelp[] = "Command4";      // "&Ayuda"
inline constexpr char kAnswer[] = "Text2";       // the answer box
inline constexpr char kHistory[] = "Text5";      // the history box of right answers
inline constexpr char kSetCode[] = "Label1";     // the selected exercise's code, "5/7/a:"
inline constexpr char kInstruction[] = "Label2"; // the selected exercise's instruction
inline constexpr char kStatusLine[] = "Label3";  // the status line with the hints
inline constexpr char kBeginning[] = "Label6";   // the sentence before the gap (fill-in)
inline constexpr char kEnding[] = "Label7";      // the sentence after the gap (fill-in)
inline constexpr char kItemHint[] = "Label8";    // the item's person code or hint
inline constexpr char kItemPrompt[] = "Label9";  // the item's base sentence or preposition
inline constexpr char kFigure[] = "Image1";      // the person figure (Unit 10, transformation)

} // namespace zol::controls
