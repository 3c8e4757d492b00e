// SPDX-License-Identifier: MIT
#include "ui/panel3d.h"

#include <QPainter>

namespace zol {

namespace {

// Draws a raised panel: rings of light and dark lines round the edge, then the caption, clipped to
// the contents rectangle. This constant sets both the number of rings and the margins, so a wider
// bevel also moves the caption inwards. The setters store their value and request a repaint, and
// paintEvent() reads it.
constexpr int kBevel = 2;

} // namespace

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    // Qt fills the face before paintEvent() runs, which therefore draws only bevel and caption.
    setAutoFillBackground(true);
    setContentsMargins(kBevel + 2, kBevel, kBevel + 2, kBevel);
}

void Panel3D::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void Panel3D::setCaptionAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void Panel3D::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Window);
    // Both shades derive from the face, so the bevel follows a palette change; darker(200) halves
    // the brightness.
    const QColor light = face.lighter(160);
    const QColor dark = face.darker(200);
    // Two lines of light above and left, two of shadow below and right: a raised face.
    const QRect r = rect();
    for (int i = 0; i < kBevel; ++i) {
        const QRect ring = r.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(light);
        painter.drawLine(ring.topLeft(), ring.topRight());
        painter.drawLine(ring.topLeft(), ring.bottomLeft());
        // Shadow comes second, so the corners it shares with the light lines end up dark.
        painter.setPen(dark);
        painter.drawLine(ring.bottomLeft(), ring.bottomRight());
        painter.drawLine(ring.topRight(), ring.bottomRight());
    }
    if (m_text.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setClipRect(contentsRect());
    painter.drawText(contentsRect(), static_cast<int>(m_alignment | Qt::TextSingleLine), m_text);
}

} // namespace zol
