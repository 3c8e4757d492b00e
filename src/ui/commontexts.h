// SPDX-License-Identifier: MIT
#pragma once

// Messages and status-line texts that more than one exercise window shows.
namespace zol::texts {
inline constexpr const char* kWrongAnswer = "No es correcto. Vuelva a probarlo.";
inline constexpr const char* kCapitalWarning = "\u00A1Atenci\u00F3n a las may\u00FAsculas!";
inline constexpr const char* kEndOfRun =
    "El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".";
inline constexpr const char* kStartHint = "Para comenzar/recomenzar el ejercicio, pulse aqu\u00ED.";
inline constexpr const char* kCheckHint =
    "Para comprobar su soluci\u00F3n y pasar a la oraci\u00F3n siguente pulse aqu\u00ED.";
inline constexpr const char* kLeaveHint = "Para terminar el ejercicio, pulse aqu\u00ED.";
// Help of the windows whose answer box is yellow (Unit 10 and the transformations).
inline constexpr const char* kYellowBoxHelpSpanish =
    "      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
    "solución (en la casilla amarilla), luego -para comprobar su solución y pasar "
    "a la oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  "
    "Para recibir información sobre el uso de las letras acentuadas, en caso de "
    "necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.";
inline constexpr const char* kYellowBoxHelpHungarian =
    "      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a "
    "megoldását a megfelelõ (sárga) mezõbe, majd nyomja le az \"Enter\" "
    "billentyût, vagy kattintson a \"Siguiente\" gombra! Ha a megoldása helyes "
    "volt, továbblép a következõ mondatra, ellenkezõ esetben ki kell javítania, "
    "mielõtt továbbléphet. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában "
    "megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
    "információkat.";
} // namespace zol::texts
