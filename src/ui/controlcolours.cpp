// SPDX-License-Identifier: MIT
#include "ui/controlcolours.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace zol {

namespace {

QColor toColour(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

void setBackground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    QPalette palette = widget->palette();
    const QColor c = toColour(colour);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Button, c);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    QPalette palette = widget->palette();
    const QColor c = toColour(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    widget->setPalette(palette);
}

} // namespace zol
