// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zol::testing {

// The titles and texts of the item-set windows' message boxes, as the learner reads them. A
// wrong answer's title has one space more after "Pronombres" than a notice's. The Unit 10
// window keeps the Unit 5 titles: they are the program's own.
inline const QString kFillInWrongTitle = QStringLiteral("Pronombres    ---   Unidad 5");
inline const QString kFillInNoticeTitle = QStringLiteral("Pronombres   ---   Unidad 5");
inline const QString kTransformWrongTitle = QStringLiteral("Pronombres    ---   Unidades 5 - 10");
inline const QString kTransformNoticeTitle = QStringLiteral("Pronombres   ---   Unidades 5 - 10");
inline const QString kWrongText = QStringLiteral("No es correcto. Vuelva a probarlo.");
inline const QString kEndText =
    QStringLiteral("El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".");

} // namespace zol::testing
