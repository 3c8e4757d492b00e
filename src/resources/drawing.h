// SPDX-License-Identifier: MIT
#pragma once

// Building blocks shared by the pictures. Everything here draws in the caller's design
// coordinates; pictures.cpp has already scaled the painter to the target.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QStringView>

class QPainter;
class QPainterPath;

namespace zol::pictures::draw {

// The sentence builder's colour code, repeated by its window's markers and prompts: the giver
// is green, the thing given yellow, the receiver brown, the giving itself a red arrow.
inline constexpr QColor kGiver{0, 170, 0};
inline constexpr QColor kThing{255, 215, 0};
inline constexpr QColor kReceiver{160, 96, 40};
inline constexpr QColor kArrow{220, 0, 0};

inline constexpr QColor kInk{40, 40, 40}; // outlines and stick figures
inline constexpr QColor kPaleBackground{255, 255, 224};
inline constexpr QColor kAnswerBox{255, 224, 192}; // the answer boxes of the exercise windows
inline constexpr QColor kBall{0, 150, 0};          // preposition symbols
inline constexpr QColor kBar{150, 90, 40};

// A thick line with a dark rim: sleeves, legs, trays.
void outlinedStroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill);

// Digits, signs and the letters of "ZOL" drawn as strokes, so that a digit above a
// 32-pixel figure reads the same on every system, whatever fonts it has.
qreal strokeTextWidth(QStringView text, qreal height);
void strokeText(QPainter& p, QStringView text, const QPointF& topLeft, qreal height,
                const QColor& colour, qreal penWidth);
void strokeTextCentred(QPainter& p, QStringView text, const QPointF& centre, qreal height,
                       const QColor& colour, qreal penWidth);

// One stick figure of the person pictures, standing in a 15 x 32 cell whose top centre is
// top: a digit for the person above the head, a hat over the digit for the polite form, a
// skirt for the feminine.
struct StickFigure {
    int digit = 1;
    bool skirt = false;
    bool hat = false;
};
void stickFigure(QPainter& p, const QPointF& top, const StickFigure& figure, qreal scale = 1.0);

// The preposition symbols' pieces: a shaded green ball and a brown bar.
void ball(QPainter& p, const QPointF& centre, qreal radius);
void bar(QPainter& p, const QRectF& rect);
// A straight arrow with a head at both ends ("how far").
void doubleArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal headSize,
                 const QColor& colour, qreal penWidth);

// The red arrow of the colour code: it bends upwards from the giver to the receiver.
void givingArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal bend,
                 qreal penWidth = 3.5);

// A person of the sentence-builder scenes, standing with the feet at feet and drawn in a
// 100-unit-tall figure space scaled to height. The clothes carry the colour code.
enum class Arm { Down, Forward, Holding, Up };
enum class Headwear { None, Cap };
struct ScenePerson {
    QPointF feet;
    qreal height = 110.0;
    QColor clothes = kGiver;
    bool female = false;
    bool facingRight = true;
    Arm frontArm = Arm::Down;
    Arm backArm = Arm::Down;
    Headwear headwear = Headwear::None;
    QColor hair{50, 40, 35};
    bool tie = false;
    bool bowTie = false;
    bool apron = false;
    bool glasses = false;
    bool stethoscope = false;
    bool moustache = false;
    bool postBag = false;
};
// Returns where the front hand is, in the caller's coordinates, to put the thing given there.
QPointF scenePerson(QPainter& p, const ScenePerson& person);

// A parcel tied with string, used by a scene and by the sentence builder's button.
void parcel(QPainter& p, const QRectF& box);

} // namespace zol::pictures::draw

// The painters of the picture families, each drawing one id in its design space.
namespace zol::pictures::detail {
void paintPersonFigure(QPainter& p, int id);
void paintPrepositionSymbol(QPainter& p, int id);
void paintScene(QPainter& p, int id);
void paintShellPicture(QPainter& p, int id);
void paintSelectionButton(QPainter& p, int id);
} // namespace zol::pictures::detail
