// SPDX-License-Identifier: MIT
#include "ui/option3d.h"

#include "ui/focusframe.h"
#include "ui/pushbutton.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace zol {

namespace {

constexpr int kIndicator = 13; // diameter of the round indicator in pixels
constexpr int kGap = 5;        // between indicator and caption

} // namespace

Option3D::Option3D(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setAutoExclusive(false); // the group rule here allows a group with none selected
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool selected) {
        if (selected)
            clearOthersInGroup();
    });
}

void Option3D::setValue(bool value) {
    if (value)
        click();
    else
        setChecked(false);
}

bool Option3D::event(QEvent* event) {
    // The toolkit would focus the option and click it 100 ms later, after a screen reader has
    // asked for its state. Here the click follows the focus at once: the screen reader asks
    // when the key has been handled, and the focus has left whatever the click hides.
    return clickOnAccessKey(this, event) || QAbstractButton::event(event);
}

void Option3D::nextCheckState() {
    setChecked(true); // a click selects; only another option of the group clears it
}

void Option3D::clearOthersInGroup() {
    if (!parentWidget())
        return;
    for (Option3D* other : parentWidget()->findChildren<Option3D*>(Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->setChecked(false);
    }
}

QSize Option3D::sizeHint() const {
    const QFontMetrics metrics(font());
    const QSize text = metrics.size(Qt::TextShowMnemonic, this->text());
    return {kIndicator + kGap + text.width() + 4, std::max(kIndicator, text.height()) + 2};
}

void Option3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A sunken ring: shadow above left, light below right, white well, black dot when selected.
    const QRectF ring(0.5, (height() - kIndicator) / 2.0 + 0.5, kIndicator - 1, kIndicator - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(255, 255, 255) : QColor(192, 192, 192));
    painter.drawEllipse(ring);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawArc(ring, 45 * 16, 180 * 16);
    painter.setPen(QPen(QColor(255, 255, 255), 1));
    painter.drawArc(ring, 225 * 16, 180 * 16);
    const QRectF inner = ring.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawArc(inner, 45 * 16, 180 * 16);
    painter.setPen(QPen(QColor(223, 223, 223), 1));
    painter.drawArc(inner, 225 * 16, 180 * 16);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        painter.drawEllipse(ring.center(), 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect textArea = rect().adjusted(kIndicator + kGap, 0, 0, 0);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(textArea, flags, text());
    } else {
        // A disabled caption is engraved (white below right, dark grey on top) and slanted. The
        // grey must stay dark enough to be read on the grey window (4.5:1), which leaves it close
        // to an enabled caption's black; the slant tells the two apart by shape as well.
        QFont slanted = font();
        slanted.setItalic(true);
        painter.setFont(slanted);
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(textArea.translated(1, 1), flags, text());
        painter.setPen(QColor(78, 78, 78));
        painter.drawText(textArea, flags, text());
        painter.setFont(font());
    }

    if (hasFocus()) {
        const QRect used = painter.fontMetrics().boundingRect(textArea, flags, text());
        drawFocusFrame(painter, used.adjusted(-2, -2, 3, 2).intersected(rect()),
                       palette().color(QPalette::Window));
    }
}

} // namespace zol
