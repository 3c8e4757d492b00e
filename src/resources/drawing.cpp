// SPDX-License-Identifier: MIT
#include "resources/drawing.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <initializer_list>
#include <utility>

namespace zol::pictures::draw {

namespace {

constexpr QColor kSkin{250, 212, 178};
constexpr QColor kTrousers{70, 74, 96};
constexpr QColor kShoes{30, 30, 30};
constexpr QColor kDigit{0, 0, 190};
constexpr QColor kSkirt{210, 0, 40};

// Glyphs live in a box 0.6 wide and 1 tall (y downwards); spacing is between glyphs.
constexpr qreal kGlyphWidth = 0.6;
// One glyph therefore advances the pen by 0.82 of the height, whichever sign it is: at height 10
// the next glyph starts 8.2 further right.
constexpr qreal kGlyphSpacing = 0.22;

// Returns bare strokes in the unit glyph box, with no colour or width; strokeText scales and
// places them. Control points such as y = -0.06 or 1.05 lie outside the box, but they only pull
// the curve: the top of the 2 stays just below y = 0.
QPainterPath glyphPath(QChar c) {
    QPainterPath g;
    switch (c.unicode()) {
    case u'1':
        g.moveTo(0.1, 0.22);
        g.lineTo(0.36, 0.0);
        g.lineTo(0.36, 1.0);
        g.moveTo(0.12, 1.0);
        g.lineTo(0.58, 1.0);
        break;
    case u'2':
        g.moveTo(0.04, 0.24);
        g.cubicTo(0.06, -0.06, 0.56, -0.06, 0.56, 0.27);
        g.cubicTo(0.56, 0.5, 0.2, 0.68, 0.03, 1.0);
        g.lineTo(0.6, 1.0);
        break;
    case u'3':
        g.moveTo(0.05, 0.12);
        g.cubicTo(0.22, -0.06, 0.56, 0.0, 0.54, 0.24);
        g.cubicTo(0.52, 0.43, 0.34, 0.47, 0.22, 0.47);
        g.cubicTo(0.48, 0.47, 0.6, 0.6, 0.58, 0.74);
        g.cubicTo(0.56, 1.04, 0.18, 1.05, 0.02, 0.86);
        break;
    case u'4':
        g.moveTo(0.44, 1.0);
        g.lineTo(0.44, 0.0);
        g.lineTo(0.02, 0.68);
        g.lineTo(0.6, 0.68);
        break;
    case u'5':
        g.moveTo(0.54, 0.0);
        g.lineTo(0.1, 0.0);
        g.lineTo(0.06, 0.44);
        g.cubicTo(0.3, 0.34, 0.6, 0.42, 0.58, 0.7);
        g.cubicTo(0.56, 1.04, 0.18, 1.05, 0.02, 0.88);
        break;
    case u'+':
        g.moveTo(0.04, 0.52);
        g.lineTo(0.56, 0.52);
        g.moveTo(0.3, 0.26);
        g.lineTo(0.3, 0.78);
        break;
    case u'-':
        g.moveTo(0.08, 0.52);
        g.lineTo(0.52, 0.52);
        break;
    case u'=':
        g.moveTo(0.05, 0.38);
        g.lineTo(0.55, 0.38);
        g.moveTo(0.05, 0.64);
        g.lineTo(0.55, 0.64);
        break;
    case u'Z':
        g.moveTo(0.03, 0.0);
        g.lineTo(0.57, 0.0);
        g.lineTo(0.03, 1.0);
        g.lineTo(0.59, 1.0);
        break;
    case u'O': g.addEllipse(QPointF(0.3, 0.5), 0.28, 0.5); break;
    case u'L':
        g.moveTo(0.07, 0.0);
        g.lineTo(0.07, 1.0);
        g.lineTo(0.58, 1.0);
        break;
    // The path stays empty here, yet strokeText still advances, so such a character leaves a gap
    // one glyph wide.
    default: // a space, or a sign no picture uses
        break;
    }
    return g;
}

// A path through the given points.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    // The first point has to be a moveTo: a lineTo on an empty path would start the line at (0,
    // 0). An empty list gives an empty path.
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

// Shoulder, elbow and hand of an arm in the figure space, for a figure facing right.
struct ArmPoints {
    QPointF shoulder, elbow, hand;
};

// The back arm is the front arm with x negated, so Forward puts the front hand at (30, -63) and
// the back one at (-30, -63). These are figure coordinates, before scenePerson turns the figure to
// the left. Down leaves the switch and takes the final return.
ArmPoints armPoints(Arm arm, bool front) {
    const qreal side = front ? 1.0 : -1.0;
    const QPointF shoulder(6.0 * side, -73.0);
    switch (arm) {
    case Arm::Forward: return {shoulder, {14.0 * side, -65.0}, {30.0 * side, -63.0}};
    case Arm::Holding: return {shoulder, {12.0 * side, -55.0}, {23.0 * side, -62.0}};
    case Arm::Up: return {shoulder, {15.0 * side, -86.0}, {22.0 * side, -101.0}};
    case Arm::Down: break;
    }
    return {shoulder, {10.0 * side, -59.0}, {11.0 * side, -44.0}};
}

// Draws the sleeve first so that the hand, 7.2 across against the sleeve's 6.5, covers its round
// end. The painter's pen and brush stay changed, so scenePerson sets its own before it goes on.
void drawArm(QPainter& p, Arm arm, bool front, const QColor& sleeve) {
    const ArmPoints a = armPoints(arm, front);
    outlinedStroke(p, polyline({a.shoulder, a.elbow, a.hand}), 6.5, sleeve);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kSkin);
    p.drawEllipse(a.hand, 3.6, 3.6);
}

} // namespace

// Draws the path twice, first in ink and 2 units wider, then in the fill colour, which leaves a
// rim of 1 unit on either side. A 6.5 sleeve lies on an 8.5 ink stroke. Without NoBrush the bent,
// open path would be filled as an area. Pen and brush are not put back.
void outlinedStroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Three glyphs at height 10 give 10 * (3 * 0.6 + 2 * 0.22) = 22.4. Empty text needs its own
// answer, because n - 1 would make the width negative. The pen's thickness is not counted, so
// strokes can reach half a pen width beyond this.
qreal strokeTextWidth(QStringView text, qreal height) {
    if (text.isEmpty())
        return 0.0;
    const auto n = static_cast<qreal>(text.size());
    return height * (n * kGlyphWidth + (n - 1.0) * kGlyphSpacing);
}

void strokeText(QPainter& p, QStringView text, const QPointF& topLeft, qreal height,
                const QColor& colour, qreal penWidth) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    qreal x = topLeft.x();
    for (const QChar c : text) {
        // The scaling is applied to the path and not to the painter, so penWidth stays in the
        // caller's units whatever the height. A point is scaled first and then moved: with height
        // 10, x = 20 and top 5, the glyph corner (0.6, 1.0) lands on (26, 15).
        QTransform t;
        t.translate(x, topLeft.y());
        t.scale(height, height);
        p.drawPath(t.map(glyphPath(c)));
        x += height * (kGlyphWidth + kGlyphSpacing);
    }
    p.restore();
}

void strokeTextCentred(QPainter& p, QStringView text, const QPointF& centre, qreal height,
                       const QColor& colour, qreal penWidth) {
    // Centres the glyph boxes, not the ink. The digit of a stick figure, 7.4 high around (0, 9.8),
    // is 4.44 wide and so starts at (-2.22, 6.1).
    const qreal w = strokeTextWidth(text, height);
    strokeText(p, text, centre - QPointF(w / 2.0, height / 2.0), height, colour, penWidth);
}

// After the translation the origin is the top centre of the cell. The parts are stacked to fit its
// 32 units: digit from 6.1 to 13.5, head from 14.5 to 19.3, body down to 25.4 and feet at 31.2,
// where half the 1.4 pen still fits. The scale also multiplies the pen widths.
void stickFigure(QPainter& p, const QPointF& top, const StickFigure& figure, qreal scale) {
    p.save();
    p.translate(top);
    p.scale(scale, scale);

    if (figure.hat) {
        // A bowler over the digit: brim and crown.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Qt counts angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
        // ellipse. Its flat side lies at y = 4.6, inside the brim's 4.0 to 5.5, so no gap shows
        // between them.
        p.drawChord(QRectF(-3.8, 0.3, 7.6, 8.6), 0, 180 * 16);
        p.drawRoundedRect(QRectF(-6.0, 4.0, 12.0, 1.5), 0.7, 0.7);
    }
    strokeTextCentred(p, QString::number(figure.digit), QPointF(0.0, 9.8), 7.4, kDigit, 1.5);

    const QPen ink(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.0, 16.9), 2.4, 2.4);
    p.drawLine(QPointF(0.0, 19.3), QPointF(0.0, 25.4));
    p.drawPolyline(QPolygonF({QPointF(-5.0, 24.6), QPointF(0.0, 20.9), QPointF(5.0, 24.6)}));
    p.drawPolyline(QPolygonF({QPointF(-4.2, 31.2), QPointF(0.0, 25.4), QPointF(4.2, 31.2)}));
    // Comes after the body and legs so that it covers the hips; the legs show again below y = 28.
    if (figure.skirt) {
        p.setPen(QPen(kInk, 0.6));
        p.setBrush(kSkirt);
        p.drawPolygon(QPolygonF(
            {QPointF(-1.5, 22.4), QPointF(1.5, 22.4), QPointF(4.4, 28.0), QPointF(-4.4, 28.0)}));
    }
    p.restore();
}

void ball(QPainter& p, const QPointF& centre, qreal radius) {
    // The light spot sits up and to the left of the centre. The opposite edge is about 1.53 radii
    // from it, beyond the gradient's 1.3, so that part of the rim keeps the darkest green.
    QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    shade.setColorAt(0.0, QColor(170, 240, 160));
    shade.setColorAt(0.45, kBall);
    shade.setColorAt(1.0, QColor(0, 80, 0));
    p.setPen(QPen(QColor(0, 60, 0), 0.8));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

void bar(QPainter& p, const QRectF& rect) {
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.setBrush(kBar);
    p.drawRect(rect);
    // A lighter edge along the long side gives the bar its thickness.
    const bool upright = rect.height() > rect.width();
    // An upright bar gets the strip on its left, any other, a square included, along its top. The
    // 0.8 inset keeps the strip off the outline: a 6 x 20 bar gets one 1.8 wide and 18.4 tall.
    const QRectF edge =
        upright
            ? QRectF(rect.left() + 0.8, rect.top() + 0.8, rect.width() * 0.3, rect.height() - 1.6)
            : QRectF(rect.left() + 0.8, rect.top() + 0.8, rect.width() - 1.6, rect.height() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(195, 140, 85));
    p.drawRect(edge);
}

void doubleArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal headSize,
                 const QColor& colour, qreal penWidth) {
    const QLineF line(from, to);
    // from and to must be distinct points, since the direction is their difference divided by its
    // length.
    const QPointF unit = (to - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 0.8 of a head short of either tip, so it runs a little way under the heads
    // but never shows beside their points. For a 40-unit arrow with heads of 5 it runs from 4 to
    // 36, and the heads' bases lie at 5 and 35.
    p.drawLine(from + unit * headSize * 0.8, to - unit * headSize * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The second value of a pair points from the tip back into the shaft, so one body serves both
    // ends.
    for (const auto& [tip, back] : {std::pair{to, -unit}, std::pair{from, unit}}) {
        const QPointF base = tip + back * headSize;
        p.drawPolygon(
            QPolygonF({tip, base + normal * headSize * 0.55, base - normal * headSize * 0.55}));
    }
}

void givingArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal bend, qreal penWidth) {
    // y grows downwards, so subtracting bend lifts the control point. The curve itself rises only
    // about half as far: from (0, 0) to (100, 0) with a bend of 40 it peaks near y = -20.
    const QPointF control = (from + to) / 2.0 - QPointF(0.0, bend);
    const qreal head = penWidth * 3.4;
    // The head points along the curve's last tangent, from the control point to the tip.
    const QLineF tangent(control, to);
    const QPointF unit = (to - control) / tangent.length();
    const QPointF normal(-unit.y(), unit.x());
    // The base lies on the line from the control point to the tip, so a curve ending there still
    // arrives in the direction of the head. Running it 0.5 further hides the joint under the head.
    const QPointF base = to - unit * head;

    QPainterPath curve(from);
    curve.quadTo(control, base + unit * 0.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kArrow, penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
    p.setPen(QPen(kArrow, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kArrow);
    p.drawPolygon(QPolygonF({to, base + normal * head * 0.55, base - normal * head * 0.55}));
}

// Draws from back to front in a space with the feet at the origin and the body at negative y, so
// the order of the blocks decides what covers what. The painter's state is saved and restored
// around it.
QPointF scenePerson(QPainter& p, const ScenePerson& person) {
    QTransform place;
    place.translate(person.feet.x(), person.feet.y());
    const qreal s = person.height / 100.0;
    // A negative x scale mirrors the whole figure, so the parts below are written for a figure
    // facing right only. With height 110, feet at (50, 170) and facing left, a Forward hand at
    // (30, -63) lands on (17, 100.7).
    place.scale(person.facingRight ? s : -s, s);

    p.save();
    // The true combines this with the transform already set; without it the caller's scaling to
    // the target would be lost.
    p.setTransform(place, true);
    const QPen rim(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Behind the body: the back arm and long hair.
    drawArm(p, person.backArm, false, person.clothes);
    if (person.female) {
        p.setPen(rim);
        p.setBrush(person.hair);
        p.drawRoundedRect(QRectF(-13.0, -96.0, 13.0, 24.0), 5.0, 5.0);
    }

    // Legs and shoes.
    if (person.female) {
        // The legs start above the hem at y = -28, so the dress drawn later hides their upper
        // ends. The trousers likewise start at -46, under a jacket that ends at -41.
        outlinedStroke(p, polyline({{-5.0, -34.0}, {-6.0, -4.0}}), 4.5, kSkin);
        outlinedStroke(p, polyline({{5.0, -34.0}, {6.0, -4.0}}), 4.5, kSkin);
    } else {
        outlinedStroke(p, polyline({{-5.5, -46.0}, {-7.0, -4.0}}), 8.0, kTrousers);
        outlinedStroke(p, polyline({{5.5, -46.0}, {7.0, -4.0}}), 8.0, kTrousers);
    }
    p.setPen(rim);
    p.setBrush(kShoes);
    // Both shoes are centred ahead of their legs, which points the toes the way the figure faces.
    p.drawEllipse(QPointF(-5.0, -2.5), 6.5, 3.0);
    p.drawEllipse(QPointF(9.5, -2.5), 6.5, 3.0);

    // Body: a jacket, or a dress with its skirt.
    p.setPen(rim);
    p.setBrush(person.clothes);
    if (person.female) {
        QPainterPath dress;
        dress.addRoundedRect(QRectF(-11.0, -78.0, 22.0, 26.0), 6.0, 6.0);
        dress.addPolygon(QPolygonF({QPointF(-10.0, -56.0), QPointF(10.0, -56.0),
                                    QPointF(19.0, -28.0), QPointF(-19.0, -28.0)}));
        // Bodice and skirt overlap from y = -56 to -52. The winding rule keeps that band filled,
        // and simplified() merges the two into one outline, so no seam is drawn across the waist.
        dress.setFillRule(Qt::WindingFill);
        p.drawPath(dress.simplified());
    } else {
        p.drawRoundedRect(QRectF(-13.0, -78.0, 26.0, 37.0), 6.0, 6.0);
    }
    if (person.apron) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-1.0, -60.0, 15.0, 34.0), 2.0, 2.0);
    }
    if (person.postBag) {
        p.setPen(QPen(QColor(60, 60, 60), 2.2));
        p.drawLine(QPointF(6.0, -77.0), QPointF(-9.0, -50.0));
        // Puts the rim pen back after the strap; the tie and bow tie below set only a brush and
        // rely on it.
        p.setPen(rim);
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(-18.0, -54.0, 15.0, 13.0), 2.0, 2.0);
    }
    if (person.tie) {
        p.setBrush(QColor(30, 40, 120));
        p.drawPolygon(QPolygonF(
            {QPointF(4.0, -77.0), QPointF(1.5, -73.0), QPointF(4.0, -58.0), QPointF(6.5, -73.0)}));
    }
    if (person.bowTie) {
        p.setBrush(kInk);
        // The edge from (-1, -73) to (9, -79) passes through the starting point (4, -76), so this
        // single polygon makes two triangles that meet at the knot.
        p.drawPolygon(QPolygonF({QPointF(4.0, -76.0), QPointF(-1.0, -79.0), QPointF(-1.0, -73.0),
                                 QPointF(9.0, -79.0), QPointF(9.0, -73.0)}));
    }
    if (person.stethoscope) {
        QPainterPath tube;
        tube.moveTo(-6.0, -78.0);
        tube.cubicTo(-6.0, -62.0, 10.0, -62.0, 10.0, -78.0);
        // (2, -66) is the lowest point of the loop above, so the tube hangs from it without a gap.
        // The disc drawn afterwards covers the tube's lower end.
        tube.moveTo(2.0, -66.0);
        tube.cubicTo(2.0, -60.0, 6.0, -58.0, 7.0, -55.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(70, 70, 80), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(tube);
        p.setPen(rim);
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(QPointF(7.0, -53.0), 2.6, 2.6);
    }

    // Neck and head.
    p.setPen(rim);
    p.setBrush(kSkin);
    p.drawRect(QRectF(-3.0, -83.0, 6.0, 6.0));
    p.drawEllipse(QPointF(0.0, -90.0), 10.5, 10.5);
    // Hair over the top and the back of the head.
    QPainterPath skull;
    // The hair circle is slightly larger than the head, 11.3 against 10.5, so hair shows past its
    // edge. Two rectangles, one across the top and one down the back, choose which part of it is
    // kept. They overlap at the back of the crown, where the winding rule prevents a hole.
    skull.addEllipse(QPointF(0.0, -90.5), 11.3, 11.3);
    QPainterPath cover;
    cover.addRect(QRectF(-12.0, -102.0, 24.0, 9.0));
    cover.addRect(QRectF(-12.0, -102.0, 8.0, person.female ? 20.0 : 15.0));
    cover.setFillRule(Qt::WindingFill);
    p.setBrush(person.hair);
    p.drawPath(skull.intersected(cover.simplified()));
    // Face, turned three-quarters towards where the person looks.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(2.5, -91.0), 1.2, 1.4);
    p.drawEllipse(QPointF(7.5, -91.0), 1.2, 1.4);
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 200 degrees and spans 140, ending at 340: the lower part of the ellipse, which
    // makes a smile.
    p.drawArc(QRectF(2.0, -88.0, 6.0, 4.0), 200 * 16, 140 * 16);
    if (person.moustache) {
        p.setPen(QPen(person.hair, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, -86.2), QPointF(8.0, -86.2));
    }
    if (person.glasses) {
        p.setPen(QPen(kInk, 0.9));
        p.drawEllipse(QPointF(2.5, -91.0), 2.6, 2.6);
        p.drawEllipse(QPointF(7.7, -91.0), 2.6, 2.6);
        // The side piece of the glasses runs from the rear lens's edge back over the hair.
        p.drawLine(QPointF(-0.1, -91.5), QPointF(-8.0, -92.5));
    }
    if (person.headwear == Headwear::Cap) {
        p.setPen(rim);
        p.setBrush(person.clothes);
        p.drawRoundedRect(QRectF(-11.0, -106.0, 21.0, 10.0), 3.0, 3.0);
        p.setBrush(kInk);
        // The peak reaches x = 17, well beyond the face's edge at 10.5, on the side the person
        // looks to.
        p.drawRoundedRect(QRectF(2.0, -98.0, 15.0, 3.0), 1.5, 1.5);
        p.setBrush(kThing);
        p.drawEllipse(QPointF(0.0, -101.0), 2.0, 2.0);
    }

    // The front arm last, so that what it holds is in front of the body.
    drawArm(p, person.frontArm, true, person.clothes);
    p.restore();

    // Uses place alone, without the painter's own transform, so the point is in the caller's
    // coordinates. It reads the same table as drawArm, so a changed arm pose moves the returned
    // point too.
    return place.map(armPoints(person.frontArm, true).hand);
}

void parcel(QPainter& p, const QRectF& box) {
    const QPen rim(kInk, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // The box bounds the whole parcel, including the top and side faces, which take depth off the
    // front. A 40 x 30 box has depth 9 and a front face of 31 x 21. The width must exceed 0.3 of
    // the height for a front face to remain.
    const qreal depth = box.height() * 0.3;
    p.setPen(rim);
    // Front face, then the top seen slightly from above.
    p.setBrush(kThing);
    p.drawRect(QRectF(box.left(), box.top() + depth, box.width() - depth, box.height() - depth));
    p.setBrush(QColor(255, 235, 120));
    p.drawPolygon(
        QPolygonF({box.topLeft() + QPointF(0.0, depth), box.topLeft() + QPointF(depth, 0.0),
                   box.topRight(), box.topRight() + QPointF(-depth, depth)}));
    p.setBrush(QColor(215, 175, 0));
    p.drawPolygon(QPolygonF({box.topRight() + QPointF(-depth, depth), box.topRight(),
                             box.bottomRight() + QPointF(0.0, -depth),
                             box.bottomRight() + QPointF(-depth, 0.0)}));
    // The string around it.
    p.setPen(QPen(QColor(120, 60, 60), 1.1));
    const qreal midX = box.left() + (box.width() - depth) / 2.0;
    p.drawLine(QPointF(midX, box.top() + depth), QPointF(midX, box.bottom()));
    const qreal midY = box.top() + depth + (box.height() - depth) / 2.0;
    p.drawLine(QPointF(box.left(), midY), QPointF(box.right() - depth, midY));
    // Carries the upright string on over the top, with the same slant as that face's side edges.
    p.drawLine(QPointF(midX, box.top() + depth), QPointF(midX + depth, box.top()));
}

} // namespace zol::pictures::draw
