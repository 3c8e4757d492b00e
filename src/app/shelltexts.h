// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The fixed texts of the selection window and the About window.
namespace zol::shelltexts {

// Hint line of the selection window while the pointer is over its bare surface: what the
// numbers on the buttons refer to.
QString selectionSurfaceHint();
// "&Cerrar" of the selection window.
QString closeHint();

QString informationTitle(); // "Mi ez?"
// What the program is, in Hungarian, with the contact lines; parts joined by CR LF.
QString informationText();

QString accentHelpTitle(); // "Cómo ..."
// The ten lines on typing the Spanish letters with an English keyboard, joined by CR LF.
QString accentHelpText();
// The same help as a screen reader reads it: each key named in words as well, one line each.
QString accentHelpSpokenText();

} // namespace zol::shelltexts
