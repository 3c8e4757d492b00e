// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QPainter;
class QRect;

namespace zol {

// Shows which control has the keyboard: a solid one-pixel frame along the inside of area, in
// black or white, whichever stands out more from the face it is drawn on (on the program's
// faces at least 3:1, most often far more). The toolkit's own sign is a faint tint, and on a
// push button it is the default button's outline, so "Si&guiente" would show nothing more when
// the keyboard comes to it.
void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& face);

} // namespace zol
