// SPDX-License-Identifier: MIT
#include "resources/drawing.h"

#include <QPainter>

#include <array>

namespace zol::pictures::detail {

namespace {

struct PersonFigure {
    int digit;
    bool feminine;
    bool polite;
    bool plural;
};

// Ids 31..46 in order: the person, then the feminine of each masculine; usted and ustedes are
// drawn as the third person with a hat.
constexpr std::array<PersonFigure, 16> kFigures{{
    {1, false, false, false}, // yo (masculino)
    {1, true, false, false},  // yo (femenino)
    {2, false, false, false}, // tú (masculino)
    {2, true, false, false},  // tú (femenino)
    {3, false, false, false}, // él
    {3, true, false, false},  // ella
    {3, false, true, false},  // usted (masculino)
    {3, true, true, false},   // usted (femenino)
    {1, false, false, true},  // nosotros
    {1, true, false, true},   // nosotras
    {2, false, false, true},  // vosotros
    {2, true, false, true},   // vosotras
    {3, false, false, true},  // ellos
    {3, true, false, true},   // ellas
    {3, false, true, true},   // ustedes (masculino)
    {3, true, true, true},    // ustedes (femenino)
}};

constexpr int kFirstId = 31;

} // namespace

void paintPersonFigure(QPainter& p, int id) {
    const auto index = static_cast<std::size_t>(id - kFirstId);
    if (id < kFirstId || index >= kFigures.size())
        return;
    const PersonFigure& f = kFigures[index];
    const draw::StickFigure figure{.digit = f.digit, .skirt = f.feminine, .hat = f.polite};
    // The plural is the same figure twice, side by side, in the same 32 x 32 square.
    if (f.plural) {
        draw::stickFigure(p, QPointF(8.5, 0.0), figure);
        draw::stickFigure(p, QPointF(23.5, 0.0), figure);
    } else {
        draw::stickFigure(p, QPointF(16.0, 0.0), figure);
    }
}

} // namespace zol::pictures::detail
