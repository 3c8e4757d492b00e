// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QString>

namespace zol {

QFont makeFont(const FontSpec& font) {
    QFont result(QString::fromUtf8(font.family));
    result.setPointSizeF(font.points);
    result.setBold(font.bold);
    return result;
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("Times New Roman")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif")});
}

void fitOnOneLine(QLabel* label, const FontSpec& designFont) {
    QFont font = makeFont(designFont);
    const qreal room = label->contentsRect().width() - 2 * label->margin() - 2;
    while (QFontMetricsF(font).horizontalAdvance(label->text()) > room && font.pointSizeF() > 8)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}

} // namespace zol
