// SPDX-License-Identifier: MIT
#include "ui/controlcolours.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace zol {

namespace {

// The colour in the given roles of the widget's palette.
void setRoles(QWidget* widget, Rgb colour, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette palette = widget->palette();
    const QColor c(colour.red, colour.green, colour.blue);
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, c);
    widget->setPalette(palette);
}

} // namespace

void setBackground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    setRoles(widget, colour, {QPalette::Window, QPalette::Base, QPalette::Button});
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, Rgb colour) {
    if (colour == kSystemColour)
        return;
    setRoles(widget, colour, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

} // namespace zol
