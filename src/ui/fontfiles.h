// SPDX-License-Identifier: MIT
#pragma once

namespace zol {

// Gives the toolkit the font files the windows are drawn in where the system offers none (in
// the browser: the Liberation fonts built into the program); on a desktop the installed fonts
// serve and this does nothing. Called once, right after the application object is made; a font
// that cannot be loaded is reported on the program's error output.
void registerFontFiles();

} // namespace zol
