// SPDX-License-Identifier: MIT
#include "resources/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

// The eight sentence-builder scenes. Each shows who gives (green), what is given (yellow) and
// who receives it (brown), with the red arrow from giver to receiver; everything else is
// drawn in greys and blues so that only the three parts of the sentence carry colour.
namespace zol::pictures::detail {

namespace {

using draw::Arm;
using draw::kGiver;
using draw::kInk;
using draw::kReceiver;
using draw::kThing;

constexpr QColor kFloor{232, 224, 196};
constexpr QColor kFurniture{150, 160, 184};
constexpr QColor kFurnitureDark{110, 118, 140};
constexpr QColor kWall{214, 216, 222};
constexpr QColor kGlass{200, 222, 238};
constexpr QColor kGreyHair{150, 150, 150};
// Top edge of the floor band in the 240 x 180 scenes, which leaves 24 units of floor below it.
// Figures standing in the open have their feet at about 166, inside that band. Those behind
// furniture have them at 152 to 156, so they seem farther back.
constexpr qreal kFloorY = 156.0;

// Built on the first call and then reused, so the outlines that use it share one width and one
// join style. Helpers set it again themselves because the painter keeps whatever pen the previous
// shape left.
const QPen& rim() {
    static const QPen pen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// Has to be the first call of a scene, since it fills the whole area and would cover what was
// drawn before. size should match the scene's design size: the floor band takes what is left under
// floorY, for example 167 - 146 = 21 units in the librarian scene.
void background(QPainter& p, const QSizeF& size, qreal floorY = kFloorY) {
    p.setPen(Qt::NoPen);
    p.setBrush(draw::kPaleBackground);
    p.drawRect(QRectF(QPointF(0.0, 0.0), size));
    p.setBrush(kFloor);
    p.drawRect(QRectF(0.0, floorY, size.width(), size.height() - floorY));
    p.setPen(QPen(QColor(200, 190, 160), 1.0));
    p.drawLine(QPointF(0.0, floorY), QPointF(size.width(), floorY));
}

// A table or counter: a top slab and two legs down to the floor.
void table(QPainter& p, const QRectF& top, qreal floorY = kFloorY) {
    // Legs are painted before the slab. They are 5 wide and inset 4 from both ends: a top from x
    // 140 to 236 gets legs at 144..149 and 227..232. They start at the slab's lower edge, so
    // floorY must lie below top.bottom().
    p.setPen(rim());
    p.setBrush(kFurnitureDark);
    p.drawRect(QRectF(top.left() + 4.0, top.bottom(), 5.0, floorY - top.bottom()));
    p.drawRect(QRectF(top.right() - 9.0, top.bottom(), 5.0, floorY - top.bottom()));
    p.setBrush(kFurniture);
    p.drawRect(top);
}

// A counter that hides the legs of whoever stands behind it.
void counter(QPainter& p, const QRectF& front) {
    p.setPen(rim());
    p.setBrush(kFurniture);
    p.drawRect(front);
    p.setBrush(kFurnitureDark);
    // The slab overhangs the front by 2 on both sides. It starts 4 above front.top() and overlaps
    // the front by 1, so no gap shows between them; the visible counter is therefore 4 units
    // higher than the rectangle passed in.
    p.drawRect(QRectF(front.left() - 2.0, front.top() - 4.0, front.width() + 4.0, 5.0));
}

void flower(QPainter& p, const QPointF& centre, qreal r) {
    p.setPen(QPen(QColor(170, 130, 0), 0.7));
    p.setBrush(kThing);
    // Six petals, 60 degrees apart. Their centres lie 0.62 r out and their radius is 0.5 r, so
    // neighbours overlap and the flower reaches 1.12 r from its centre: 6.72 units for r = 6.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * std::numbers::pi / 3.0;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r * 0.62, r * 0.5, r * 0.5);
    }
    // The petals stop 0.12 r short of the centre; this disc of 0.4 r closes the hole and hides
    // their inner outlines, so it must come after them.
    p.setBrush(QColor(230, 120, 0));
    p.drawEllipse(centre, r * 0.4, r * 0.4);
}

// Flowers in a paper cone held at its tip.
void bouquet(QPainter& p, const QPointF& hand) {
    // Painted from back to front: stems, flower heads over the stem ends, then the cone over the
    // lower stems. hand lies inside the cone, 8 units above its tip, so the wrapping appears to be
    // gripped there.
    p.setPen(QPen(QColor(110, 110, 60), 1.2));
    for (const qreal dx : {-7.0, -2.0, 3.0, 8.0})
        p.drawLine(hand + QPointF(0.0, -4.0), hand + QPointF(dx, -19.0));
    flower(p, hand + QPointF(-7.0, -20.0), 5.5);
    flower(p, hand + QPointF(8.0, -21.0), 5.5);
    flower(p, hand + QPointF(0.5, -26.0), 6.0);
    p.setPen(rim());
    p.setBrush(QColor(255, 240, 150));
    p.drawPolygon(QPolygonF(
        {hand + QPointF(-1.0, 8.0), hand + QPointF(-10.0, -13.0), hand + QPointF(10.0, -13.0)}));
}

// A book lying flat, seen from the side: the cover, with the pages showing at one end.
void book(QPainter& p, const QRectF& r, const QColor& cover) {
    p.setPen(rim());
    p.setBrush(cover);
    p.drawRect(r);
    p.setPen(QPen(kInk, 0.6));
    p.setBrush(Qt::white);
    // The page block is inset 1 from the right end and 1.5 from top and bottom, so the cover stays
    // visible around it. A book 7 high shows pages 4 high; the height has to exceed 3 for any
    // pages to remain.
    p.drawRect(QRectF(r.right() - 4.0, r.top() + 1.5, 3.0, r.height() - 3.0));
}

// A book standing on a shelf.
void standingBook(QPainter& p, const QRectF& r, const QColor& cover) {
    p.setPen(rim());
    p.setBrush(cover);
    p.drawRect(r);
    p.setPen(QPen(QColor(235, 235, 240), 0.8));
    p.drawLine(QPointF(r.left() + 1.5, r.top() + 4.0), QPointF(r.right() - 1.5, r.top() + 4.0));
}

// angle is in degrees and turns clockwise when positive, as QPainter::rotate does with y pointing
// down. The shape is built around the origin so that it turns about its own centre, and
// save/restore gives the caller back its transform, pen and brush.
void envelope(QPainter& p, const QPointF& centre, qreal width, qreal angle) {
    const qreal h = width * 0.62;
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(rim());
    p.setBrush(kThing);
    const QRectF r(-width / 2.0, -h / 2.0, width, h);
    p.drawRect(r);
    // An open polyline, so only the two flap edges are stroked. They meet slightly below the
    // middle: for a width of 20 the height is 12.4 and the flap's point lies about 1.5 under the
    // centre.
    p.drawPolyline(QPolygonF({r.topLeft(), QPointF(0.0, h * 0.12), r.topRight()}));
    p.restore();
}

void car(QPainter& p, const QRectF& r) {
    // r spans the car from the roof to the bottom of the wheels; the car faces right.
    const qreal wheelR = r.height() * 0.2;
    // Heights scale with r. For the 58 high car at y 104 the wheel radius is 11.6, the bonnet line
    // lies at about 128.4 and the underside at about 151.6. The wheel centres, at 150.4, sit just
    // inside the body.
    const qreal bodyTop = r.top() + r.height() * 0.42;
    const qreal bodyBottom = r.bottom() - wheelR * 0.9;
    p.setPen(rim());
    p.setBrush(kThing);
    QPainterPath body;
    // The outline runs clockwise from the lower rear corner: boot, rear window, roof, windscreen,
    // bonnet and nose. Corner roundings use fixed offsets such as 8 and 6, so they keep their size
    // when r changes and look best near the present 110 x 58.
    body.moveTo(r.left(), bodyBottom);
    body.lineTo(r.left(), bodyTop + 4.0);
    body.quadTo(r.left(), bodyTop, r.left() + 8.0, bodyTop);
    body.lineTo(r.left() + r.width() * 0.22, bodyTop);
    body.lineTo(r.left() + r.width() * 0.34, r.top());
    body.lineTo(r.left() + r.width() * 0.68, r.top());
    body.lineTo(r.left() + r.width() * 0.8, bodyTop);
    body.lineTo(r.right() - 6.0, bodyTop + 2.0);
    body.quadTo(r.right(), bodyTop + 3.0, r.right(), bodyTop + 10.0);
    body.lineTo(r.right(), bodyBottom);
    body.closeSubpath();
    p.drawPath(body);
    // Windows, door line, lights.
    p.setBrush(kGlass);
    // The windows stay inside the cabin: 4 below the roof and 1 above the body line. The strip
    // from 0.50 to 0.53 of the width is left between them as a pillar, and the door line continues
    // its middle at 0.515.
    const qreal winTop = r.top() + 4.0;
    const qreal winBottom = bodyTop - 1.0;
    p.drawPolygon(QPolygonF({QPointF(r.left() + r.width() * 0.26, winBottom),
                             QPointF(r.left() + r.width() * 0.36, winTop),
                             QPointF(r.left() + r.width() * 0.5, winTop),
                             QPointF(r.left() + r.width() * 0.5, winBottom)}));
    p.drawPolygon(QPolygonF({QPointF(r.left() + r.width() * 0.53, winBottom),
                             QPointF(r.left() + r.width() * 0.53, winTop),
                             QPointF(r.left() + r.width() * 0.66, winTop),
                             QPointF(r.left() + r.width() * 0.75, winBottom)}));
    p.drawLine(QPointF(r.left() + r.width() * 0.515, bodyTop),
               QPointF(r.left() + r.width() * 0.515, bodyBottom - 2.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.right() - 3.0, bodyTop + 8.0), 2.5, 2.0);
    p.setBrush(QColor(230, 120, 0));
    p.drawRect(QRectF(r.left() - 1.0, bodyTop + 5.0, 3.0, 4.0));
    // Wheels.
    for (const qreal fx : {0.2, 0.8}) {
        // Placing the centre one radius above r.bottom() makes the tyre touch that edge, so a
        // caller sets the car on the ground through r alone. Wheels come last because they overlap
        // the lower part of the body.
        const QPointF c(r.left() + r.width() * fx, r.bottom() - wheelR);
        p.setBrush(QColor(45, 45, 50));
        p.drawEllipse(c, wheelR, wheelR);
        p.setBrush(QColor(190, 190, 200));
        p.drawEllipse(c, wheelR * 0.45, wheelR * 0.45);
    }
}

// base is the middle of the bottom edge, so a caller passes the point the bottle stands on. The
// width follows from the height: 22 high gives 6.6 wide.
void bottle(QPainter& p, const QPointF& base, qreal height) {
    const qreal w = height * 0.3;
    QPainterPath b;
    b.moveTo(base.x() - w / 2.0, base.y());
    b.lineTo(base.x() - w / 2.0, base.y() - height * 0.58);
    // The shoulder curves inward between 0.58 and 0.76 of the height, ending at the neck, whose
    // half width is 0.18 w. The curve at line's end is mirrored on the right side, so both must
    // change together to keep the bottle symmetrical.
    b.quadTo(base.x() - w / 2.0, base.y() - height * 0.72, base.x() - w * 0.18,
             base.y() - height * 0.76);
    b.lineTo(base.x() - w * 0.18, base.y() - height);
    b.lineTo(base.x() + w * 0.18, base.y() - height);
    b.lineTo(base.x() + w * 0.18, base.y() - height * 0.76);
    b.quadTo(base.x() + w / 2.0, base.y() - height * 0.72, base.x() + w / 2.0,
             base.y() - height * 0.58);
    b.lineTo(base.x() + w / 2.0, base.y());
    b.closeSubpath();
    p.setPen(rim());
    p.setBrush(kThing);
    p.drawPath(b);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(base.x() - w / 2.0 + 1.0, base.y() - height * 0.45, w - 2.0, height * 0.22));
}

void wineGlass(QPainter& p, const QPointF& base, qreal height) {
    const qreal w = height * 0.55;
    const QRectF bowl(base.x() - w / 2.0, base.y() - height, w, height * 0.55);
    p.setPen(rim());
    p.setBrush(QColor(240, 245, 250));
    // drawChord takes sixteenths of a degree and runs anticlockwise from three o'clock, so 180 to
    // 360 is the lower half of an ellipse. Extending the rectangle upward by its own height puts
    // the ellipse's centre on the rim, and that lower half then fills bowl exactly.
    p.drawChord(bowl.adjusted(0.0, -bowl.height(), 0.0, 0.0), 180 * 16, 180 * 16);
    p.setBrush(kThing);
    // The same half ellipse, inset by 8 % at the sides. The uneven top and bottom shifts put its
    // flat edge 0.13 of the bowl's height below the rim: about 1 unit for a glass 14 high, whose
    // bowl is 7.7 high.
    p.drawChord(bowl.adjusted(w * 0.08, -bowl.height() * 0.7, -w * 0.08, -bowl.height() * 0.04),
                180 * 16, 180 * 16);
    p.drawLine(QPointF(base.x(), bowl.bottom()), base);
    p.drawLine(base - QPointF(w * 0.35, 0.0), base + QPointF(w * 0.35, 0.0));
}

void tray(QPainter& p, const QPointF& hand, qreal width) {
    p.setPen(rim());
    p.setBrush(QColor(185, 185, 195));
    // The plate reaches from 4 above the hand to 1 below it, so it appears to rest on the palm.
    // Things placed on it need a base slightly above hand.y().
    p.drawEllipse(QRectF(hand.x() - width / 2.0, hand.y() - 4.0, width, 5.0));
}

// 1: el jefe da unas flores a la secretaria.
void bossAndSecretary(QPainter& p) {
    background(p, {240.0, 180.0});
    // The secretary works behind her desk, with a typewriter and papers on it.
    draw::scenePerson(p, {.feet = {182.0, 152.0},
                          .height = 100.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .frontArm = Arm::Forward});
    // The desk goes over the secretary to hide her legs. Her feet at 152 lie above the desk's
    // lower edge at 156, so the front panel drawn next covers them too.
    table(p, QRectF(140.0, 112.0, 96.0, 8.0));
    p.setPen(rim());
    p.setBrush(kFurniture);
    // Closes the space between the table legs. It runs from x 148 to 228 and overlaps both legs by
    // 1 unit, so no background shows through.
    p.drawRect(QRectF(148.0, 120.0, 80.0, 36.0));
    p.setBrush(QColor(90, 95, 110));
    // The machine's lower edge at 112 is the desk's top edge, so it stands on the slab. The sheet
    // drawn next overlaps it by 1 and seems to come out of it.
    p.drawRoundedRect(QRectF(196.0, 96.0, 32.0, 16.0), 3.0, 3.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(203.0, 86.0, 18.0, 11.0));
    p.setPen(QPen(kInk, 0.5));
    // Key marks 2 wide at a pitch of 4: seven of them, from x 199 to 225, within the machine's 196
    // to 228.
    for (qreal x = 199.0; x < 226.0; x += 4.0)
        p.drawLine(QPointF(x, 104.0), QPointF(x + 2.0, 104.0));

    // scenePerson returns the hand position, and the gift is placed relative to it rather than at
    // fixed coordinates. The givers leave facingRight at its default while the receivers set it to
    // false. Designated initialisers must follow the order in which the fields are declared.
    const QPointF hand = draw::scenePerson(p, {.feet = {62.0, 165.0},
                                               .height = 118.0,
                                               .clothes = kGiver,
                                               .frontArm = Arm::Forward,
                                               .hair = kGreyHair,
                                               .tie = true,
                                               .moustache = true});
    bouquet(p, hand + QPointF(4.0, 0.0));
    // Drawn last, here and in the other scenes, so that no figure or furniture covers the arrow.
    draw::givingArrow(p, {70.0, 36.0}, {176.0, 48.0}, 26.0);
}

// 2: el bibliotecario presta unos libros a los lectores.
void librarianAndReaders(QPainter& p) {
    // This scene is only 167 high, so it has its own floor line. It shadows nothing but must be
    // passed on explicitly, because the helpers default to kFloorY.
    constexpr qreal floorY = 146.0;
    background(p, {231.0, 167.0}, floorY);
    // The shelf behind the librarian.
    p.setPen(rim());
    p.setBrush(kFurnitureDark);
    p.drawRect(QRectF(4.0, 26.0, 78.0, 106.0));
    constexpr std::array<QColor, 5> covers{QColor(70, 90, 170), QColor(120, 80, 150),
                                           QColor(235, 235, 240), QColor(80, 110, 140),
                                           QColor(170, 170, 190)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Shelf boards at y 58, 92 and 126. With a pitch of 34 and boards 3 thick, 31 units remain
        // for books, and the lowest board ends at 129, inside the case that ends at 132.
        const qreal bottom = 58.0 + shelf * 34.0;
        p.setPen(rim());
        p.setBrush(kFurniture);
        p.drawRect(QRectF(4.0, bottom, 78.0, 3.0));
        qreal x = 8.0;
        // The limit tests a book's left edge, not its right one. With the widths below, the ninth
        // book starts at 72 on all three shelves and ends at 78, 79 or 80, still inside the case
        // edge at 82. Recheck this when changing widths or the limit.
        for (std::size_t i = 0; x < 74.0; ++i) {
            // Shifting by two covers per shelf makes the rows start with covers 0, 2 and 4, so
            // equal colours do not line up in columns.
            const std::size_t c = (i + static_cast<std::size_t>(shelf) * 2) % covers.size();
            // The remainders vary the sizes without random numbers, so the picture is the same on
            // every paint. Widths run from 6 to 9 and heights from 22 to 27; the first shelf
            // begins with widths 6, 9, 8, 7.
            const qreal w = 6.0 + static_cast<qreal>((i * 3 + static_cast<std::size_t>(shelf)) % 4);
            const qreal h = 22.0 + static_cast<qreal>((i * 5) % 6);
            standingBook(p, QRectF(x, bottom - h, w, h), covers[c]);
            x += w + 0.5;
        }
    }

    const QPointF hand = draw::scenePerson(p, {.feet = {72.0, 144.0},
                                               .height = 104.0,
                                               .clothes = kGiver,
                                               .frontArm = Arm::Forward,
                                               .glasses = true});
    // Painted after the librarian to hide his legs, but before the books, which would otherwise be
    // covered where they overlap it.
    counter(p, QRectF(40.0, 108.0, 76.0, floorY - 108.0));
    // The books he hands over, stacked on his hand.
    book(p, QRectF(hand.x() - 10.0, hand.y() - 7.0, 28.0, 7.0), kThing);
    // The step of 7 equals a book's thickness, so the books touch. The differing left offsets and
    // lengths make the pile look uneven.
    book(p, QRectF(hand.x() - 8.0, hand.y() - 14.0, 25.0, 7.0), kThing);
    book(p, QRectF(hand.x() - 11.0, hand.y() - 21.0, 27.0, 7.0), kThing);

    draw::scenePerson(p, {.feet = {160.0, floorY + 4.0},
                          .height = 100.0,
                          .clothes = kReceiver,
                          .facingRight = false,
                          .frontArm = Arm::Forward});
    draw::scenePerson(p, {.feet = {203.0, floorY + 5.0},
                          .height = 96.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .hair = QColor(20, 20, 20)});
    draw::givingArrow(p, {74.0, 24.0}, {180.0, 34.0}, 20.0);
}

// 3: Pablo manda unas cartas a las chicas.
void pabloAndGirls(QPainter& p) {
    background(p, {240.0, 180.0});
    const QPointF hand = draw::scenePerson(
        p, {.feet = {48.0, 166.0}, .height = 112.0, .clothes = kGiver, .frontArm = Arm::Forward});
    envelope(p, hand + QPointF(6.0, -2.0), 20.0, -8.0);
    // The letters on their way.
    envelope(p, {112.0, 92.0}, 20.0, -16.0);
    envelope(p, {138.0, 84.0}, 20.0, 6.0);
    // The dashes suggest flight and occupy the gaps beside the letters: one ends at x 101, where
    // the first letter begins, and the other spans 124 to 127, between the two.
    p.setPen(QPen(QColor(150, 150, 150), 1.0, Qt::DashLine));
    p.drawLine(QPointF(88.0, 100.0), QPointF(101.0, 96.0));
    p.drawLine(QPointF(124.0, 88.0), QPointF(127.0, 87.0));

    draw::scenePerson(p, {.feet = {178.0, 166.0},
                          .height = 100.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .frontArm = Arm::Up});
    draw::scenePerson(p, {.feet = {216.0, 167.0},
                          .height = 104.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .hair = QColor(20, 20, 20)});
    draw::givingArrow(p, {56.0, 36.0}, {196.0, 44.0}, 24.0);
}

// 4: el camarero vende el coche al médico.
void waiterAndDoctor(QPainter& p) {
    background(p, {240.0, 180.0});
    // The car comes before both men, so that their outstretched arms pass in front of it. Its
    // wheels touch y 162, within the floor band.
    car(p, QRectF(64.0, 104.0, 110.0, 58.0));
    const QPointF hand = draw::scenePerson(p, {.feet = {34.0, 166.0},
                                               .height = 108.0,
                                               .clothes = kGiver,
                                               .frontArm = Arm::Forward,
                                               .bowTie = true,
                                               .apron = true});
    // The key to the car he sells.
    p.setPen(QPen(QColor(90, 90, 100), 1.5));
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(hand + QPointF(4.0, -1.0), 3.0, 3.0);
    // The shaft starts at x + 7, where the ring of radius 3 around x + 4 ends, and the bit hangs
    // from it near the far end.
    p.drawLine(hand + QPointF(7.0, -1.0), hand + QPointF(14.0, -1.0));
    p.drawLine(hand + QPointF(12.0, -1.0), hand + QPointF(12.0, 2.0));

    draw::scenePerson(p, {.feet = {208.0, 166.0},
                          .height = 110.0,
                          .clothes = kReceiver,
                          .facingRight = false,
                          .frontArm = Arm::Forward,
                          .hair = kGreyHair,
                          .glasses = true,
                          .stethoscope = true});
    // The doctor's bag, with its cross.
    p.setPen(rim());
    p.setBrush(QColor(60, 60, 70));
    p.drawRoundedRect(QRectF(214.0, 134.0, 20.0, 16.0), 3.0, 3.0);
    // Without a pen the two bars merge into one cross; an outline would show where they overlap.
    // Both are centred on the bag's middle at (224, 142).
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(222.5, 137.0, 3.0, 10.0));
    p.drawRect(QRectF(219.0, 140.5, 10.0, 3.0));
    draw::givingArrow(p, {42.0, 40.0}, {200.0, 40.0}, 26.0);
}

// 5: el cartero trae un paquete a Ana.
void postmanAndAna(QPainter& p) {
    background(p, {240.0, 180.0});
    // Ana opens the door of her house.
    p.setPen(rim());
    p.setBrush(kWall);
    // The wall stops at x 239 so that its right outline still falls inside the 240 wide scene. The
    // door frame and the dark opening follow from back to front, leaving 4 units of frame at the
    // sides and top, and Ana is painted over the opening.
    p.drawRect(QRectF(150.0, 26.0, 89.0, kFloorY - 26.0));
    p.setBrush(QColor(120, 130, 160));
    p.drawRect(QRectF(176.0, 58.0, 50.0, kFloorY - 58.0));
    p.setBrush(QColor(70, 78, 100));
    p.drawRect(QRectF(180.0, 62.0, 42.0, kFloorY - 62.0));
    p.setBrush(kGlass);
    p.drawRect(QRectF(156.0, 40.0, 14.0, 18.0));
    draw::scenePerson(p, {.feet = {200.0, 166.0},
                          .height = 100.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .frontArm = Arm::Forward});

    const QPointF hand = draw::scenePerson(p, {.feet = {74.0, 166.0},
                                               .height = 112.0,
                                               .clothes = kGiver,
                                               .frontArm = Arm::Forward,
                                               .headwear = draw::Headwear::Cap,
                                               .postBag = true});
    // The hand ends up 12 units from the parcel's left edge and 4 above its bottom, so the parcel
    // seems to be held from below.
    draw::parcel(p, QRectF(hand.x() - 12.0, hand.y() - 22.0, 30.0, 26.0));
    draw::givingArrow(p, {78.0, 36.0}, {192.0, 50.0}, 24.0);
}

// 6: la maestra explica las matemáticas a los niños.
void teacherAndChildren(QPainter& p) {
    background(p, {240.0, 180.0});
    // The blackboard with the sums she explains.
    p.setPen(rim());
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(6.0, 16.0, 96.0, 70.0));
    p.setBrush(QColor(48, 56, 72));
    p.drawRect(QRectF(10.0, 20.0, 88.0, 62.0));
    // The sums take the colour of the thing given, because the explanation itself is the gift here
    // and there is no object to hand over.
    draw::strokeText(p, u"2+3=5", {18.0, 28.0}, 17.0, kThing, 2.4);
    draw::strokeText(p, u"4-1=3", {18.0, 56.0}, 17.0, kThing, 2.4);

    // The returned hand position is ignored, since nothing is placed in her hand. She comes after
    // the blackboard so that her raised arm lies over it.
    draw::scenePerson(p, {.feet = {112.0, 166.0},
                          .height = 112.0,
                          .clothes = kGiver,
                          .female = true,
                          .frontArm = Arm::Forward,
                          .backArm = Arm::Up,
                          .hair = QColor(70, 45, 30)});

    draw::scenePerson(p, {.feet = {162.0, 166.0},
                          .height = 68.0,
                          .clothes = kReceiver,
                          .facingRight = false,
                          .frontArm = Arm::Up});
    draw::scenePerson(p, {.feet = {190.0, 167.0},
                          .height = 64.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .hair = QColor(20, 20, 20)});
    draw::scenePerson(
        p, {.feet = {219.0, 166.0}, .height = 70.0, .clothes = kReceiver, .facingRight = false});
    draw::givingArrow(p, {116.0, 40.0}, {190.0, 84.0}, 26.0);
}

// 7: Carmen escribe una carta a Juan.
void carmenAndJuan(QPainter& p) {
    background(p, {240.0, 180.0});
    // Carmen sits at her desk: the back of her chair shows behind her, the desk hides her
    // from the waist down.
    p.setPen(rim());
    p.setBrush(kFurnitureDark);
    // Must precede Carmen, so that she covers the chair back where they overlap.
    p.drawRoundedRect(QRectF(22.0, 92.0, 9.0, 40.0), 3.0, 3.0);
    const QPointF hand = draw::scenePerson(p, {.feet = {50.0, 153.0},
                                               .height = 90.0,
                                               .clothes = kGiver,
                                               .female = true,
                                               .frontArm = Arm::Holding});
    // Covers her lower body and therefore comes after her; the letter and pen come after the table
    // for the same reason. Her hand position is kept from before, to place the pen.
    table(p, QRectF(10.0, 120.0, 110.0, 8.0));
    p.setPen(rim());
    p.setBrush(kFurniture);
    p.drawRect(QRectF(16.0, 128.0, 98.0, 28.0));
    // The letter on the table, and her pen on it.
    p.setPen(rim());
    p.setBrush(kThing);
    // The letter's near edge lies on the slab's top edge at y 120, and its far edge is shifted
    // right to suggest a sheet lying in perspective.
    p.drawPolygon(QPolygonF(
        {QPointF(62.0, 120.0), QPointF(70.0, 108.0), QPointF(102.0, 108.0), QPointF(96.0, 120.0)}));
    p.setPen(QPen(QColor(150, 110, 0), 0.8));
    for (int line = 0; line < 3; ++line) {
        // The lines move 2 left for every 3 down, matching the slope of the sheet's left edge (8
        // across in 12 down). They start at 70, 68 and 66, which keeps a margin of 2 throughout.
        const qreal y = 111.0 + line * 3.0;
        p.drawLine(QPointF(70.0 - line * 2.0, y), QPointF(97.0 - line * 2.0, y));
    }
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(hand.x() + 1.0, hand.y() + 2.0), QPointF(hand.x() + 9.0, hand.y() - 8.0));

    draw::scenePerson(p, {.feet = {196.0, 166.0},
                          .height = 114.0,
                          .clothes = kReceiver,
                          .facingRight = false,
                          .frontArm = Arm::Holding});
    draw::givingArrow(p, {54.0, 56.0}, {188.0, 38.0}, 26.0);
}

// 8: los camareros sirven vino a los clientes.
void waitersAndCustomers(QPainter& p) {
    background(p, {240.0, 180.0});
    // The customers sit behind their table; its cloth hides their legs.
    draw::scenePerson(p, {.feet = {168.0, 156.0},
                          .height = 90.0,
                          .clothes = kReceiver,
                          .facingRight = false,
                          .frontArm = Arm::Holding});
    draw::scenePerson(p, {.feet = {212.0, 156.0},
                          .height = 86.0,
                          .clothes = kReceiver,
                          .female = true,
                          .facingRight = false,
                          .frontArm = Arm::Holding,
                          .hair = QColor(20, 20, 20)});
    p.setPen(rim());
    p.setBrush(QColor(236, 238, 246));
    // Painted over the seated customers. The cloth ends at 158, below their feet at 156, and
    // widens slightly downward; the table top drawn next overlaps its upper edge by 1.
    p.drawPolygon(QPolygonF({QPointF(138.0, 122.0), QPointF(238.0, 122.0), QPointF(240.0, 158.0),
                             QPointF(136.0, 158.0)}));
    p.setBrush(kFurniture);
    p.drawRect(QRectF(136.0, 119.0, 104.0, 4.0));
    // The base at y 119 is the table top's upper edge, so the glasses stand on it.
    wineGlass(p, {154.0, 119.0}, 14.0);
    wineGlass(p, {196.0, 119.0}, 14.0);

    for (const qreal x : {30.0, 82.0}) {
        const QPointF hand = draw::scenePerson(p, {.feet = {x, 166.0},
                                                   .height = 106.0,
                                                   .clothes = kGiver,
                                                   .frontArm = Arm::Forward,
                                                   .bowTie = true,
                                                   .apron = true});
        // The tray goes first because the bottle and glass stand on it. It spans x -7 to 15 around
        // the hand, while the bottle takes about -4 to 2 and the glass about 7 to 13, so both fit
        // without touching.
        tray(p, hand + QPointF(4.0, -3.0), 22.0);
        bottle(p, hand + QPointF(-1.0, -6.0), 22.0);
        wineGlass(p, hand + QPointF(10.0, -6.0), 12.0);
    }
    draw::givingArrow(p, {58.0, 38.0}, {190.0, 48.0}, 24.0);
}

using ScenePainter = void (*)(QPainter&);
// The position decides the id: entry 0 is id 2 and entry 7 is id 9. Reordering changes which
// sentence gets which picture, and a ninth entry would claim id 10, which belongs to the selection
// window's icon. All entries must be filled, as a null pointer would pass the range check in
// paintScene.
constexpr std::array<ScenePainter, 8> kScenes{
    bossAndSecretary, librarianAndReaders, pabloAndGirls, waiterAndDoctor,
    postmanAndAna,    teacherAndChildren,  carmenAndJuan, waitersAndCustomers};
constexpr int kFirstId = 2;

} // namespace

// Draws in design units at the painter's current origin and scale, so the caller sets up any
// scaling first. The scenes leave their last pen and brush set; a caller that needs its own must
// save and restore them.
void paintScene(QPainter& p, int id) {
    const auto index = static_cast<std::size_t>(id - kFirstId);
    // Id 5 gives index 3, the waiter and the doctor; id 10 gives 8 and is refused. An id below 2
    // wraps to a huge index in the cast, but the array is not touched until both tests have
    // passed.
    if (id < kFirstId || index >= kScenes.size())
        return;
    kScenes[index](p);
}

} // namespace zol::pictures::detail
