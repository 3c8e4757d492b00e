// SPDX-License-Identifier: MIT
#include "ui/frame3d.h"

#include <QFontMetrics>
#include <QPainter>

namespace zol {

namespace {

// Paints a group frame as a grey and white groove around the widget's edge, with the caption set
// over its top line. The setters store a value and ask for a repaint; painting works from the
// stored values, groove first, then a background patch that breaks it, then the text.
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
constexpr int kCaptionIndent = 6;

} // namespace

// The caption font starts as a copy of the widget's font at construction, so a later setFont()
// leaves it alone.
Frame3D::Frame3D(QWidget* parent) : QWidget(parent), m_captionFont(font()) {}

void Frame3D::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void Frame3D::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    update();
}

void Frame3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(m_captionFont);
    // With a caption the groove runs through the middle of the caption line.
    const int grooveTop = m_caption.isEmpty() ? 0 : metrics.height() / 2;
    const int right = width() - 1;
    const int bottom = height() - 1;

    // An etched groove: a shadow line with a highlight line just inside and below it.
    painter.setPen(kShadow);
    painter.drawRect(QRect(QPoint(0, grooveTop), QPoint(right - 1, bottom - 1)));
    painter.setPen(kHighlight);
    painter.drawLine(QPoint(1, grooveTop + 1), QPoint(right - 2, grooveTop + 1));
    painter.drawLine(QPoint(1, grooveTop + 1), QPoint(1, bottom - 2));
    painter.drawLine(QPoint(0, bottom), QPoint(right, bottom));
    painter.drawLine(QPoint(right, grooveTop), QPoint(right, bottom));

    if (m_caption.isEmpty())
        return;
    painter.setFont(m_captionFont);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    QRect captionRect = metrics.boundingRect(QRect(0, 0, width(), height()), flags, m_caption);
    captionRect.moveTopLeft(QPoint(kCaptionIndent, 0));
    captionRect.adjust(-2, 0, 2, 0);
    // Wipes out the groove behind the caption, so it comes after the lines and before the text.
    // The patch starts at 6 - 2 = 4 pixels.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                     m_caption);
}

} // namespace zol
