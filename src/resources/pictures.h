// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Every picture of the program, addressed by number and drawn in code in a fixed logical
// design space, so that it stays crisp at any size and scale factor.
namespace zol::pictures {

// Picture ids. 2..9 scenes of the sentence builder (sentence 1..8), 31..46 person figures,
// 53..58 preposition symbols, and the shell's own pictures.

// Application icon and icon of every window that has one.
inline constexpr int kProgramIcon = 1;
// 32 x 16 window icon of the selection window.
inline constexpr int kSelectionWindowIcon = 10;
// 32 x 32 animation frames of the About window.
inline constexpr int kAboutFrame1 = 11, kAboutFrame2 = 12, kAboutFrame3 = 13;
// 32 x 32 clickable "i" icon of the About window.
inline constexpr int kInformationIcon = 14;
// 101..117: one picture per selection button, in this order: AniButton9 5/3, AniButton1 5/4/a,
// AniButton3 5/4/b, AniButton10 5/4/c, AniButton11 5/7/a, AniButton4 5/7/b, AniButton5 3+4+7,
// AniButton15 5/8, AniButton12 5/9 + (50 x 46), AniButton14 9/11, AniPushButton1 10/5,
// AniPushButton2 10/6, AniButton13 10/7, AniButton16 10/8, AniButton6 10/10, AniButton2 10/11,
// AniButton7 11/12.
inline constexpr int kSelectionButtonFirst = 101;

bool exists(int id);
// Logical pixels: 32x32 figures, 42x32 / 52x32 symbols, ~240x180 scenes (231x167 for id 3), ...
QSize designSize(int id);
// Spanish, says what it shows: "yo (masculino)", "usted (femenino)", "delante de",
// "El jefe da unas flores a la secretaria", ...
QString accessibleName(int id);
// Draws scaled into target (keeping the aspect, centred); an unknown id draws nothing.
void paint(int id, QPainter& painter, const QRectF& target);
// {} = designSize; transparent background unless the picture has its own; sets the pixmap's
// devicePixelRatio.
QPixmap pixmap(int id, QSize logicalSize = {}, qreal devicePixelRatio = 1.0);
// Multi-size icon (for window icons), crisp at scale factor 2.
QIcon icon(int id);

} // namespace zol::pictures
