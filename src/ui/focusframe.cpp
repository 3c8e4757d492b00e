// SPDX-License-Identifier: MIT
#include "ui/focusframe.h"

#include "core/contrast.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace zol {

void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& face) {
    const Rgb line = contrast::readableTextOn(rgb(face.red(), face.green(), face.blue()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false); // a crisp line, one colour
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(line.red, line.green, line.blue), 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace zol
