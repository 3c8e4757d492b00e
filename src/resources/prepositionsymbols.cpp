// SPDX-License-Identifier: MIT
#include "resources/drawing.h"

#include <QPainter>

namespace zol::pictures::detail {

namespace {

constexpr QColor kMeasure{40, 40, 40};

} // namespace

// The ball stands for the thing placed, the bars for the reference point of the preposition.
void paintPrepositionSymbol(QPainter& p, int id) {
    switch (id) {
    case 53: // delante de: the ball covers the middle of the bar
        draw::bar(p, QRectF(3.0, 13.0, 36.0, 7.0));
        draw::ball(p, QPointF(21.0, 16.5), 8.0);
        break;
    case 54: // detrás de: the bar hides the ball but for its top
        draw::ball(p, QPointF(21.0, 15.0), 8.0);
        draw::bar(p, QRectF(3.0, 12.0, 36.0, 14.0));
        break;
    case 55: // junto a: the ball touches the bar's side
        draw::bar(p, QRectF(13.0, 2.0, 7.0, 28.0));
        draw::ball(p, QPointF(28.0, 22.0), 8.0);
        break;
    case 56: // entre: the ball stands between two bars
        draw::bar(p, QRectF(4.0, 2.0, 6.0, 28.0));
        draw::bar(p, QRectF(32.0, 2.0, 6.0, 28.0));
        draw::ball(p, QPointF(21.0, 22.0), 7.5);
        break;
    case 57: // cerca de: a short distance between bar and ball
        draw::bar(p, QRectF(4.0, 2.0, 7.0, 28.0));
        draw::doubleArrow(p, QPointF(14.0, 22.0), QPointF(30.0, 22.0), 5.0, kMeasure, 1.6);
        draw::ball(p, QPointF(40.0, 22.0), 8.0);
        break;
    case 58: // lejos de: a long distance, and the far ball looks small
        draw::bar(p, QRectF(3.0, 14.0, 6.0, 16.0));
        draw::doubleArrow(p, QPointF(12.0, 25.0), QPointF(41.0, 25.0), 5.0, kMeasure, 1.6);
        draw::ball(p, QPointF(47.0, 25.0), 4.0);
        break;
    default: break;
    }
}

} // namespace zol::pictures::detail
