// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

// The texts that the widget-free core or more than one window shows. A window's own texts stay
// with the window. Every text is shown exactly as written here, spaces and all.
namespace zol::texts {

// The fill-in and transformation windows' messages.
inline constexpr QStringView kWrongAnswer = u"No es correcto. Vuelva a probarlo.";
inline constexpr QStringView kCapitalWarning = u"¡Atención a las mayúsculas!";
inline constexpr QStringView kEndOfRun =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".";

// Status-line hints of the buttons every exercise window has. "siguente" is the program's own
// spelling, kept on purpose.
inline constexpr QStringView kStartHint = u"Para comenzar/recomenzar el ejercicio, pulse aquí.";
inline constexpr QStringView kCheckHint =
    u"Para comprobar su solución y pasar a la oración siguente pulse aquí.";
inline constexpr QStringView kLeaveHint = u"Para terminar el ejercicio, pulse aquí.";

// Help of the windows whose answer box is yellow (Unit 10 and the transformations).
inline constexpr QStringView kYellowBoxHelpSpanish =
    u"      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
    u"solución (en la casilla amarilla), luego -para comprobar su solución y pasar "
    u"a la oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  "
    u"Para recibir información sobre el uso de las letras acentuadas, en caso de "
    u"necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.";
inline constexpr QStringView kYellowBoxHelpHungarian =
    u"      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a "
    u"megoldását a megfelelõ (sárga) mezõbe, majd nyomja le az \"Enter\" "
    u"billentyût, vagy kattintson a \"Siguiente\" gombra! Ha a megoldása helyes "
    u"volt, továbblép a következõ mondatra, ellenkezõ esetben ki kell javítania, "
    u"mielõtt továbbléphet. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában "
    u"megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
    u"információkat.";

} // namespace zol::texts

// The sentence builder's messages, which its widget-free session decides.
namespace zol::builder::texts {

inline constexpr QStringView kWrongAnswer =
    u"No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!";
inline constexpr QStringView kRefusalTitle = u"ZOL: Pronombres personales";
// "completmento" is the program's own spelling, kept on purpose.
inline constexpr QStringView kRefusal = u"Esto es imposible o carece de lógica. Cambie la persona "
                                        u"del sujeto o del completmento indirecto.";
inline constexpr QStringView kEndOfRunTitle = u"ZOL"; // the program's own title
inline constexpr QStringView kEndOfRun =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\".";

} // namespace zol::builder::texts
