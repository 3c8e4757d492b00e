// SPDX-License-Identifier: MIT
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <vector>

namespace zol {

namespace {

// The layout tables name a few dozen colour combinations; beyond this many distinct palettes
// something else is making them, and they are passed through as they are.
constexpr std::size_t kMostPalettes = 512;

// Draws with the shared palette for the option kinds whose drawing the style caches by palette
// (push buttons and scroll bars); other options go through unchanged.
class SharedPaletteStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        withSharedPalette(option, [&](const QStyleOption* shared) {
            QProxyStyle::drawPrimitive(element, shared, painter, widget);
        });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        withSharedPalette(option, [&](const QStyleOption* shared) {
            QProxyStyle::drawControl(element, shared, painter, widget);
        });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        // A complex option comes back as itself or as a copy of its own kind (a slider's).
        withSharedPalette(option, [&](const QStyleOption* shared) {
            QProxyStyle::drawComplexControl(
                control, static_cast<const QStyleOptionComplex*>(shared), painter, widget);
        });
    }

private:
    template <typename Draw>
    static void withSharedPalette(const QStyleOption* option, Draw&& draw) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton copy(*button);
            copy.palette = sharedPalette(button->palette);
            draw(&copy);
        } else if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            QStyleOptionSlider copy(*slider);
            copy.palette = sharedPalette(slider->palette);
            draw(&copy);
        } else {
            draw(option);
        }
    }
};

} // namespace

const QPalette& sharedPalette(const QPalette& palette) {
    static std::vector<QPalette> palettes;
    for (const QPalette& known : palettes) {
        if (known.isCopyOf(palette) || known == palette)
            return known;
    }
    if (palettes.size() >= kMostPalettes)
        return palette;
    palettes.push_back(palette);
    return palettes.back();
}

void installSharedPaletteStyle() {
    QApplication::setStyle(new SharedPaletteStyle);
}

} // namespace zol
