// SPDX-License-Identifier: MIT
#include "resources/pictures.h"

#include <QHash>

#include "resources/drawing.h"
#include "resources/iconscales.h"

#include <QPainter>
#include <QStringView>

#include <algorithm>
#include <array>

namespace zol::pictures {

namespace {

using Painter = void (*)(QPainter&, int);

struct Picture {
    int id;
    QSize size;
    QStringView name;
    Painter draw;
};

using detail::paintPersonFigure;
using detail::paintPrepositionSymbol;
using detail::paintScene;
using detail::paintSelectionButton;
using detail::paintShellPicture;

// Every picture of the program, in id order, with the name a screen reader says. The persons,
// the preposition symbols and the builder's scenes are named in Hungarian by what they show
// (the digit, the figures, where the ball is): in Spanish their names would be the very
// words the learner must produce. They are only heard, never shown, so they are written with
// Hungarian's own "ő" and "ű": a Hungarian voice reads the "õ" and "û" of the shown texts
// as other letters. The persons' parts are joined by commas: a screen reader says a colon
// aloud.
constexpr std::array kPictures{
    Picture{kProgramIcon, {32, 32}, u"Icono de ZOL", paintShellPicture},
    Picture{2, {240, 180}, u"A főnök virágot ad a titkárnőnek", paintScene},
    Picture{3, {231, 167}, u"A könyvtáros könyveket kölcsönöz az olvasóknak", paintScene},
    Picture{4, {240, 180}, u"Pablo leveleket küld a lányoknak", paintScene},
    Picture{5, {240, 180}, u"A pincér eladja az autót az orvosnak", paintScene},
    Picture{6, {240, 180}, u"A postás csomagot hoz Anának", paintScene},
    Picture{7, {240, 180}, u"A tanítónő matematikát magyaráz a gyerekeknek", paintScene},
    Picture{8, {240, 180}, u"Carmen levelet ír Juannak", paintScene},
    Picture{9, {240, 180}, u"A pincérek bort töltenek a vendégeknek", paintScene},
    Picture{kSelectionWindowIcon,
            {32, 16},
            u"Icono de ZOL: selección de ejercicios",
            paintShellPicture},
    Picture{kAboutFrame1, {32, 32}, u"Animación de ZOL: la Z", paintShellPicture},
    Picture{kAboutFrame2, {32, 32}, u"Animación de ZOL: la O", paintShellPicture},
    Picture{kAboutFrame3, {32, 32}, u"Animación de ZOL: la L", paintShellPicture},
    Picture{kInformationIcon, {32, 32}, u"Más información", paintShellPicture},
    Picture{31, {32, 32}, u"első személy, egy férfi", paintPersonFigure},
    Picture{32, {32, 32}, u"első személy, egy nő", paintPersonFigure},
    Picture{33, {32, 32}, u"második személy, egy férfi", paintPersonFigure},
    Picture{34, {32, 32}, u"második személy, egy nő", paintPersonFigure},
    Picture{35, {32, 32}, u"harmadik személy, egy férfi", paintPersonFigure},
    Picture{36, {32, 32}, u"harmadik személy, egy nő", paintPersonFigure},
    Picture{37, {32, 32}, u"harmadik személy, udvarias forma, egy férfi", paintPersonFigure},
    Picture{38, {32, 32}, u"harmadik személy, udvarias forma, egy nő", paintPersonFigure},
    Picture{39, {32, 32}, u"első személy, két férfi", paintPersonFigure},
    Picture{40, {32, 32}, u"első személy, két nő", paintPersonFigure},
    Picture{41, {32, 32}, u"második személy, két férfi", paintPersonFigure},
    Picture{42, {32, 32}, u"második személy, két nő", paintPersonFigure},
    Picture{43, {32, 32}, u"harmadik személy, két férfi", paintPersonFigure},
    Picture{44, {32, 32}, u"harmadik személy, két nő", paintPersonFigure},
    Picture{45, {32, 32}, u"harmadik személy, udvarias forma, két férfi", paintPersonFigure},
    Picture{46, {32, 32}, u"harmadik személy, udvarias forma, két nő", paintPersonFigure},
    Picture{53, {42, 32}, u"előtt", paintPrepositionSymbol},
    Picture{54, {42, 32}, u"mögött", paintPrepositionSymbol},
    Picture{55, {42, 32}, u"mellett", paintPrepositionSymbol},
    Picture{56, {42, 32}, u"között", paintPrepositionSymbol},
    Picture{57, {52, 32}, u"közel", paintPrepositionSymbol},
    Picture{58, {52, 32}, u"messze", paintPrepositionSymbol},
    Picture{101, {32, 32}, u"5/3: completar la oración", paintSelectionButton},
    Picture{102, {32, 32}, u"5/4/a: completar la respuesta", paintSelectionButton},
    Picture{103, {32, 32}, u"5/4/b: completar la respuesta", paintSelectionButton},
    Picture{104, {32, 32}, u"5/4/c: completar la respuesta", paintSelectionButton},
    Picture{105, {32, 32}, u"5/7/a: completar la respuesta", paintSelectionButton},
    Picture{106, {32, 32}, u"5/7/b: completar la respuesta", paintSelectionButton},
    Picture{107, {32, 32}, u"3+4+7: completar la oración o la respuesta", paintSelectionButton},
    Picture{108, {32, 32}, u"5/8: transformar la oración", paintSelectionButton},
    Picture{109, {50, 46}, u"5/9 +: construir oraciones sobre una imagen", paintSelectionButton},
    Picture{110, {32, 32}, u"9/11: transformar la oración", paintSelectionButton},
    Picture{111, {32, 32}, u"10/5: la preposición y el pronombre", paintSelectionButton},
    Picture{112, {32, 32}, u"10/6: la preposición y el pronombre", paintSelectionButton},
    Picture{113, {32, 32}, u"10/7: transformar la oración", paintSelectionButton},
    Picture{114, {32, 32}, u"10/8: transformar la oración", paintSelectionButton},
    Picture{115, {32, 32}, u"10/10: transformar la oración", paintSelectionButton},
    Picture{116, {32, 32}, u"10/11: transformar la oración", paintSelectionButton},
    Picture{117, {32, 32}, u"11/12: transformar la oración", paintSelectionButton},
};

static_assert(std::is_sorted(kPictures.begin(), kPictures.end(),
                             [](const Picture& a, const Picture& b) { return a.id < b.id; }));

const Picture* find(int id) {
    const auto it = std::lower_bound(kPictures.begin(), kPictures.end(), id,
                                     [](const Picture& p, int key) { return p.id < key; });
    return it != kPictures.end() && it->id == id ? &*it : nullptr;
}

} // namespace

bool exists(int id) {
    return find(id) != nullptr;
}

QSize designSize(int id) {
    const Picture* picture = find(id);
    return picture ? picture->size : QSize();
}

QString accessibleName(int id) {
    const Picture* picture = find(id);
    return picture ? picture->name.toString() : QString();
}

void paint(int id, QPainter& painter, const QRectF& target) {
    const Picture* picture = find(id);
    if (!picture || target.isEmpty())
        return;
    const QSizeF design(picture->size);
    const qreal scale =
        std::min(target.width() / design.width(), target.height() / design.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-design.width() / 2.0, -design.height() / 2.0);
    painter.setClipRect(QRectF(QPointF(0.0, 0.0), design), Qt::IntersectClip);
    picture->draw(painter, id);
    painter.restore();
}

QPixmap pixmap(int id, QSize logicalSize, qreal devicePixelRatio) {
    if (!exists(id))
        return {};
    const QSize logical = logicalSize.isEmpty() ? designSize(id) : logicalSize;
    const qreal ratio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    QPixmap result(QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
    result.setDevicePixelRatio(ratio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    paint(id, painter, QRectF(QPointF(0.0, 0.0), QSizeF(logical)));
    return result;
}

QIcon icon(int id) {
    if (!exists(id))
        return {};
    // Drawn once per picture: every new window asks for its icon again.
    static QHash<int, QIcon> drawn;
    if (const auto known = drawn.constFind(id); known != drawn.constEnd())
        return *known;
    QIcon result;
    const QSize design = designSize(id);
    for (const qreal scale : iconScales())
        result.addPixmap(
            pixmap(id, QSize(qRound(design.width() * scale), qRound(design.height() * scale))));
    drawn.insert(id, result);
    return result;
}

} // namespace zol::pictures
