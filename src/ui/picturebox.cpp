// SPDX-License-Identifier: MIT
#include "ui/picturebox.h"

#include "resources/pictures.h"
#include "ui/enterkey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zol {

// Shows a picture chosen by number and reports clicks from mouse and keyboard through one signal.
// Changes of picture, including those from apply() and clear(), go through setPictureId(), which
// stores either kEmpty or a number that exists, and paintEvent() relies on that.
PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {}

void PictureBox::setPictureId(int id) {
    // An unknown number empties the box. This comes before the comparison, so an unknown number
    // given to an empty box changes nothing.
    if (id != kEmpty && !pictures::exists(id))
        id = kEmpty;
    if (id == m_pictureId)
        return;
    m_pictureId = id;
    setAccessibleName(id == kEmpty ? QString() : pictures::accessibleName(id));
    update();
}

void PictureBox::apply(const PictureStep& step) {
    switch (step.kind) {
    case PictureStep::Kind::Show: setPictureId(step.pictureId); break;
    case PictureStep::Kind::Keep: break;
    case PictureStep::Kind::Clear: clear(); break;
    }
}

void PictureBox::setStretched(bool stretched) {
    m_stretched = stretched;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The focus frame comes before the test for an empty box, so that an empty box with the focus
    // still shows it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (m_pictureId == kEmpty)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = contentsRect();
    if (m_stretched) {
        const QSizeF design = pictures::designSize(m_pictureId);
        // An empty design size would make the scale below divide by zero.
        if (design.isEmpty())
            return;
        painter.translate(area.topLeft());
        // The two axes scale separately: a 100 by 50 design in a 200 by 200 area is drawn 2 times
        // as wide and 4 times as high.
        painter.scale(area.width() / design.width(), area.height() / design.height());
        pictures::paint(m_pictureId, painter, QRectF(QPointF(0, 0), design));
    } else {
        // An unstretched picture keeps its design size, centred in the box, so that pictures of
        // one kind look alike in boxes of different sizes; one larger than the box is shrunk.
        const QSizeF design = pictures::designSize(m_pictureId);
        QSizeF size = design;
        // A 200 by 100 design in a 100 by 100 area becomes 100 by 50, with 25 left free above and
        // below.
        if (size.width() > area.width() || size.height() > area.height())
            size.scale(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(area.center());
        pictures::paint(m_pictureId, painter, target);
    }
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is left out so that a held key clicks once. Without a focus policy the key goes
    // on to the base class.
    if (focusPolicy() != Qt::NoFocus && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Space || isEnterKey(event))) {
        event->accept();
        emit clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget where the press began, even if the pointer has left it;
    // letting go outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace zol
