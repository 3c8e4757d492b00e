// SPDX-License-Identifier: MIT
#include "ui/picturebutton.h"

#include "ui/focusframe.h"

#include "resources/pictures.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zol {

namespace {

constexpr int kInset = 3; // keeps picture and caption off the bevel

} // namespace

PictureButton::PictureButton(QWidget* parent) : PushButton(parent) {
    setAutoDefault(false);
    setMouseTracking(true);
}

void PictureButton::setPictureId(int id) {
    if (id == m_pictureId)
        return;
    m_pictureId = id;
    update();
}

QSize PictureButton::sizeHint() const {
    const QSize picture = pictures::designSize(m_pictureId);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return {std::max(picture.width(), caption.width()) + 2 * kInset,
            picture.height() + caption.height() + 2 * kInset};
}

QRect PictureButton::pictureArea() const {
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    return {inner.topLeft(),
            QSize(inner.width(), std::max(1, inner.height() - fontMetrics().height()))};
}

QFont PictureButton::captionFont() const {
    QFont caption = font();
    const int room = width() - 2 * kInset;
    while (QFontMetrics(caption).size(Qt::TextShowMnemonic, text()).width() > room &&
           caption.pointSizeF() > 8)
        caption.setPointSizeF(caption.pointSizeF() - 0.25);
    return caption;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // Enter presses a focused picture button, which makes it the default button for as long as
    // it has the focus; its face stays the face of its palette all the same, and the focus
    // frame alone shows where the keyboard is.
    option.features &= ~QStyleOptionButton::DefaultButton;
    // The toolkit's focus outline is faint on the window's grey; the program's frame (below)
    // shows the keyboard instead.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // A pressed button moves its picture and caption one pixel down and right, so the press
    // shows.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const int captionHeight = fontMetrics().height();
    const QRect captionRect(inner.left(), inner.bottom() - captionHeight + 1, inner.width(),
                            captionHeight);

    if (pictures::exists(m_pictureId)) {
        const QSize design = pictures::designSize(m_pictureId);
        QSizeF size = design;
        const QRect area = pictureArea();
        const QSizeF room = area.size();
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room, Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(QPointF(area.center().x() + 0.5, area.top() + room.height() / 2.0));
        target.translate(shift);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isEnabled() ? 1.0 : 0.4);
        pictures::paint(m_pictureId, painter, target);
        painter.setOpacity(1.0);
    }

    painter.setFont(captionFont());
    painter.drawItemText(captionRect.translated(shift),
                         Qt::AlignHCenter | Qt::AlignBottom | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus())
        drawFocusFrame(painter,
                       rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                       palette().color(QPalette::Button));
}

} // namespace zol
