// SPDX-License-Identifier: MIT
#include "resources/drawing.h"
#include "resources/pictures.h"

#include <QPainter>

// The pictures of the program's frame: its icon, the selection window's icon, the About
// window's animation and its information icon.
namespace zol::pictures::detail {

namespace {

constexpr QColor kFlagRed{198, 12, 48};
constexpr QColor kFlagYellow{255, 196, 0};
constexpr QColor kLetters{90, 0, 20};

// "ZOL" on the red and yellow bands of the Spanish flag, filling rect.
void zolMark(QPainter& p, const QRectF& rect) {
    const qreal h = rect.height();
    p.setPen(QPen(QColor(110, 0, 25), h / 32.0));
    p.setBrush(kFlagRed);
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), h * 0.16, h * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(kFlagYellow);
    p.drawRect(QRectF(rect.left() + 1.0, rect.top() + h * 0.25, rect.width() - 2.0, h * 0.5));
    const qreal letterHeight = h * 0.36;
    // The letters must fit the width too: the 32 x 16 icon is twice as wide as high.
    const qreal fit = (rect.width() - 6.0) / draw::strokeTextWidth(u"ZOL", 1.0);
    const qreal lh = std::min(letterHeight, fit);
    draw::strokeTextCentred(p, u"ZOL", rect.center(), lh, kLetters, std::max(1.2, lh * 0.2));
}

// One frame of the About window's animation: the letters of "ZOL" come forward in turn,
// and the dots below count the frames.
void aboutFrame(QPainter& p, int frame) {
    static constexpr QStringView letters[] = {u"Z", u"O", u"L"};
    static constexpr QColor colours[] = {kFlagRed, QColor(0, 90, 190), QColor(0, 140, 0)};
    p.setPen(QPen(QColor(80, 80, 80), 1.0));
    p.setBrush(QColor(255, 255, 224));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29.0, 29.0), 5.0, 5.0);
    // The letter of the frame, large, with the two others small behind it.
    const auto f = static_cast<std::size_t>(frame);
    const qreal shift = 0.0;
    draw::strokeTextCentred(p, letters[f], QPointF(8.0 + shift, 14.0), 18.0, colours[f], 3.2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == frame ? colours[f] : QColor(190, 190, 190));
        p.drawEllipse(QPointF(10.0 + i * 6.0, 27.0), 2.0, 2.0);
    }
}

void informationIcon(QPainter& p) {
    p.setPen(QPen(QColor(0, 40, 120), 1.2));
    p.setBrush(QColor(0, 90, 210));
    p.drawEllipse(QPointF(16.0, 16.0), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16.0, 8.6), 2.7, 2.7);
    p.drawRoundedRect(QRectF(13.8, 13.0, 4.4, 12.0), 1.0, 1.0);
    p.drawRect(QRectF(11.8, 13.0, 4.0, 2.2));
    p.drawRoundedRect(QRectF(11.5, 23.3, 9.0, 2.4), 0.8, 0.8);
}

} // namespace

void paintShellPicture(QPainter& p, int id) {
    switch (id) {
    case kProgramIcon: zolMark(p, QRectF(0.0, 0.0, 32.0, 32.0)); break;
    case kSelectionWindowIcon: zolMark(p, QRectF(0.0, 0.0, 32.0, 16.0)); break;
    case kAboutFrame1:
    case kAboutFrame2:
    case kAboutFrame3: aboutFrame(p, id - kAboutFrame1); break;
    case kInformationIcon: informationIcon(p); break;
    default: break;
    }
}

} // namespace zol::pictures::detail
