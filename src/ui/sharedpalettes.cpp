// SPDX-License-Identifier: MIT
#include "ui/sharedpalettes.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <unordered_map>

namespace zol {

namespace {

// The layout tables name a few dozen colour combinations; beyond this many distinct palettes
// something else is making them, and they are passed through as they are.
constexpr std::size_t kMostPalettes = 512;

struct PaletteKeyHash {
    std::size_t operator()(const PaletteKey& key) const noexcept {
        return qHashRange(key.colours.begin(), key.colours.end(), qHash(key.noBrush));
    }
};

// An icon of the toolkit's style that is read only when it is first drawn or measured. Every
// menu bar gives its overflow button (shown only when the bar is too narrow for its menus,
// which the program's never are) the style's arrow icon as it is made, and reading the style's
// icon files then costs the start several milliseconds in the browser.
class DeferredStyleIcon final : public QIconEngine {
public:
    DeferredStyleIcon(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& icon() {
        if (!m_read && m_style)
            m_icon = m_style->standardIcon(m_which);
        m_read = true;
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_read = false;
};

// Draws with the shared palette for the option kinds whose drawing the style caches by palette
// (push buttons and scroll bars); other options go through unchanged.
class SharedPaletteStyle final : public QProxyStyle {
public:
    // Fusion, built into the toolkit, draws push buttons in their palette's colours on every
    // platform; a system theme (Windows' own) would draw them in its colours instead.
    SharedPaletteStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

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

std::optional<PaletteKey> paletteKey(const QPalette& palette) {
    static_assert(PaletteKey::kBrushes <= 64, "one bit of noBrush per brush");
    PaletteKey key;
    std::size_t at = 0;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(static_cast<QPalette::ColorGroup>(group),
                                                static_cast<QPalette::ColorRole>(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return std::nullopt;
            if (brush.style() == Qt::NoBrush)
                key.noBrush |= std::uint64_t{1} << at;
            key.colours[at++] = static_cast<std::uint64_t>(brush.color().rgba64());
        }
    }
    return key;
}

QPalette sharedPalette(const QPalette& palette) {
    // Nodes of an unordered_map stay where they are as it grows; a palette is handed out by
    // value all the same, since a copy shares the stored colours and so keeps the cache key.
    static std::unordered_map<PaletteKey, QPalette, PaletteKeyHash> palettes;
    const std::optional<PaletteKey> key = paletteKey(palette);
    if (!key)
        return palette;
    auto found = palettes.find(*key);
    if (found == palettes.end()) {
        if (palettes.size() >= kMostPalettes)
            return palette;
        found = palettes.emplace(*key, palette).first;
    }
    QPalette shared = found->second;
    // The group to draw with belongs to the control being drawn (disabled, inactive window),
    // not to whichever control stored the colours first.
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

void installSharedPaletteStyle() {
    QApplication::setStyle(new SharedPaletteStyle);
}

} // namespace zol
