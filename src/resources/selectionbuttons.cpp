// SPDX-License-Identifier: MIT
#include "resources/drawing.h"
#include "resources/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>

// The pictures of the seventeen selection buttons. Each kind of exercise has its motif: a
// sheet with a gap for the Unit 5 fill-in sets, a sentence turning into another for the
// transformation sets, the ball and bars for Unit 10's prepositions, and a small giving scene
// for the sentence builder. Within a kind the gaps and the moving pronoun differ per exercise.
namespace zol::pictures::detail {

namespace {

enum class Kind { FillIn, Transformation, Preposition, Builder };

// Where the gaps are on a fill-in sheet (row 0..2, column 0..2; a row of -1 means none), or
// where the pronoun stands before and after a transformation (0..1 of the strip's width),
// or which preposition symbol a Unit 10 button shows.
struct ButtonPicture {
    Kind kind;
    std::array<int, 4> gaps{-1, -1, -1, -1};
    qreal pronounBefore = 0.0;
    qreal pronounAfter = 0.0;
    bool doubled = false;     // the pronoun appears a second time (redundant use)
    bool exclamation = false; // the result is a command
    int symbol = 0;
};

constexpr std::array<ButtonPicture, 17> kButtons{{
    {.kind = Kind::FillIn, .gaps = {1, 2, -1, -1}}, // 5/3
    {.kind = Kind::FillIn, .gaps = {1, 0, -1, -1}}, // 5/4/a
    {.kind = Kind::FillIn, .gaps = {1, 1, -1, -1}}, // 5/4/b
    {.kind = Kind::FillIn, .gaps = {2, 0, -1, -1}}, // 5/4/c
    {.kind = Kind::FillIn, .gaps = {0, 1, -1, -1}}, // 5/7/a
    {.kind = Kind::FillIn, .gaps = {2, 1, -1, -1}}, // 5/7/b
    {.kind = Kind::FillIn, .gaps = {0, 0, 2, 2}},   // 3+4+7
    {.kind = Kind::Transformation,
     .pronounBefore = 0.15,
     .pronounAfter = 0.15,
     .doubled = true},                                                         // 5/8
    {.kind = Kind::Builder},                                                   // 5/9 +
    {.kind = Kind::Transformation, .pronounBefore = 0.1, .pronounAfter = 0.8}, // 9/11
    {.kind = Kind::Preposition, .symbol = 53},                                 // 10/5
    {.kind = Kind::Preposition, .symbol = 56},                                 // 10/6
    {.kind = Kind::Transformation, .pronounBefore = 0.5, .pronounAfter = 0.1}, // 10/7
    {.kind = Kind::Transformation, .pronounBefore = 0.7, .pronounAfter = 0.3}, // 10/8
    {.kind = Kind::Transformation,
     .pronounBefore = 0.1,
     .pronounAfter = 0.55,
     .doubled = true},                                                           // 10/10
    {.kind = Kind::Transformation, .pronounBefore = 0.35, .pronounAfter = 0.75}, // 10/11
    {.kind = Kind::Transformation,
     .pronounBefore = 0.1,
     .pronounAfter = 0.6,
     .exclamation = true}, // 11/12
}};

constexpr QColor kTextGrey{130, 130, 140};
constexpr QColor kPronoun{0, 90, 200};

void gapBox(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(200, 110, 40), 0.9));
    p.setBrush(draw::kAnswerBox);
    p.drawRect(r);
    p.setPen(QPen(draw::kInk, 0.9));
    p.drawLine(QPointF(r.left() + 2.0, r.top() + 1.2), QPointF(r.left() + 2.0, r.bottom() - 1.2));
}

void fillInSheet(QPainter& p, const ButtonPicture& b) {
    p.setPen(QPen(QColor(120, 120, 120), 0.9));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(3.5, 2.5), QPointF(23.5, 2.5), QPointF(28.5, 7.5),
                             QPointF(28.5, 29.5), QPointF(3.5, 29.5)}));
    p.drawPolyline(QPolygonF({QPointF(23.5, 2.5), QPointF(23.5, 7.5), QPointF(28.5, 7.5)}));
    for (int row = 0; row < 3; ++row) {
        const qreal y = 10.0 + row * 7.0;
        const auto gapAt = [&](int column) {
            return (b.gaps[0] == row && b.gaps[1] == column) ||
                   (b.gaps[2] == row && b.gaps[3] == column);
        };
        p.setPen(QPen(kTextGrey, 2.0, Qt::SolidLine, Qt::RoundCap));
        // Three words a row, any of which may be the gap.
        constexpr std::array<qreal, 4> edges{7.0, 13.5, 19.5, 25.5};
        for (int column = 0; column < 3; ++column) {
            const auto c = static_cast<std::size_t>(column);
            if (gapAt(column))
                gapBox(p, QRectF(edges[c] - 1.0, y - 3.0, edges[c + 1] - edges[c] + 0.5, 6.0));
            else
                p.drawLine(QPointF(edges[c], y), QPointF(edges[c + 1] - 1.5, y));
            p.setPen(QPen(kTextGrey, 2.0, Qt::SolidLine, Qt::RoundCap));
        }
    }
}

// One sentence strip with its pronoun (a blue word) at position 0..1.
void sentenceStrip(QPainter& p, const QRectF& r, const QColor& paper, qreal pronoun, bool doubled) {
    p.setPen(QPen(QColor(120, 120, 120), 0.9));
    p.setBrush(paper);
    p.drawRoundedRect(r, 1.5, 1.5);
    const qreal y = r.center().y();
    const qreal left = r.left() + 3.0;
    const qreal width = r.width() - 6.0;
    p.setPen(QPen(kTextGrey, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
    p.setPen(QPen(kPronoun, 2.6, Qt::SolidLine, Qt::RoundCap));
    const qreal x = left + pronoun * (width - 5.0);
    p.drawLine(QPointF(x, y), QPointF(x + 5.0, y));
    if (doubled) {
        const qreal second = x + 8.0 <= left + width - 5.0 ? x + 8.0 : x - 8.0;
        p.drawLine(QPointF(second, y), QPointF(second + 5.0, y));
    }
}

void transformation(QPainter& p, const ButtonPicture& b) {
    sentenceStrip(p, QRectF(2.5, 2.5, 27.0, 9.0), Qt::white, b.pronounBefore, false);
    sentenceStrip(p, QRectF(2.5, 20.5, b.exclamation ? 22.0 : 27.0, 9.0), draw::kAnswerBox,
                  b.pronounAfter, b.doubled);
    // The turn from one sentence to the other.
    QPainterPath turn(QPointF(9.0, 12.5));
    turn.cubicTo(QPointF(9.0, 17.5), QPointF(16.0, 15.0), QPointF(19.5, 16.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(draw::kArrow, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(turn);
    p.setPen(Qt::NoPen);
    p.setBrush(draw::kArrow);
    p.drawPolygon(QPolygonF({QPointF(23.5, 17.5), QPointF(18.2, 19.0), QPointF(19.8, 13.6)}));
    if (b.exclamation) {
        p.setPen(QPen(draw::kArrow, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28.0, 20.5), QPointF(28.0, 26.0));
        p.drawPoint(QPointF(28.0, 29.2));
    }
}

void preposition(QPainter& p, const ButtonPicture& b) {
    // The symbol in the upper part, the gap for the answer under it.
    p.save();
    p.translate(1.0, 1.0);
    p.scale(30.0 / 42.0, 30.0 / 42.0);
    paintPrepositionSymbol(p, b.symbol);
    p.restore();
    gapBox(p, QRectF(6.0, 25.0, 20.0, 5.5));
}

void builder(QPainter& p) {
    const QPointF hand = draw::scenePerson(p, {.feet = {11.0, 45.0},
                                               .height = 34.0,
                                               .clothes = draw::kGiver,
                                               .frontArm = draw::Arm::Forward});
    draw::scenePerson(p, {.feet = {39.0, 45.0},
                          .height = 32.0,
                          .clothes = draw::kReceiver,
                          .female = true,
                          .facingRight = false,
                          .frontArm = draw::Arm::Forward});
    draw::parcel(p, QRectF(hand.x() - 1.0, hand.y() - 8.0, 11.0, 9.0));
    draw::givingArrow(p, {11.0, 8.0}, {39.0, 9.0}, 7.0, 2.0);
}

} // namespace

void paintSelectionButton(QPainter& p, int id) {
    const auto index = static_cast<std::size_t>(id - kSelectionButtonFirst);
    if (id < kSelectionButtonFirst || index >= kButtons.size())
        return;
    const ButtonPicture& b = kButtons[index];
    switch (b.kind) {
    case Kind::FillIn: fillInSheet(p, b); break;
    case Kind::Transformation: transformation(p, b); break;
    case Kind::Preposition: preposition(p, b); break;
    case Kind::Builder: builder(p); break;
    }
}

} // namespace zol::pictures::detail
