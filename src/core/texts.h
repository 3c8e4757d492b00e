// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// The texts that the widget-free core or more than one window shows. A window's own texts stay
// with the window. Every text is shown exactly as written here, spaces and all.
namespace zol::texts {

// The fill-in and transformation windows' messages.
inline constexpr QStringView kWrongAnswer = u"No es correcto. Vuelva a probarlo.";
inline constexpr QStringView kCapitalWarning = u"¡Atención a las mayúsculas!";
// What a screen reader is told after a right answer in every exercise window, before the next
// item or sentence.
inline constexpr QStringView kRightAnswerSpoken = u"Correcto.";
inline constexpr QStringView kEndOfRun =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, haga clic en \"Comenzar\".";

// Status-line hints of the buttons every exercise window has. "siguente" is the program's own
// spelling, kept on purpose.
inline constexpr QStringView kStartHint = u"Para comenzar/recomenzar el ejercicio, pulse aquí.";
inline constexpr QStringView kCheckHint =
    u"Para comprobar su solución y pasar a la oración siguente pulse aquí.";
inline constexpr QStringView kLeaveHint = u"Para terminar el ejercicio, pulse aquí.";

// The help of the fill-in and transformation windows, the same text in each but for the colour
// of the answer box that it names.
struct AnswerBoxColour {
    QStringView spanish;
    QStringView hungarian;
};
inline constexpr AnswerBoxColour kYellowBox{u"amarilla", u"sárga"};
inline constexpr AnswerBoxColour kPinkBox{u"rosa", u"rózsaszín"};

// The help in Spanish, an empty line, and the help in Hungarian.
inline QString answerBoxHelp(const AnswerBoxColour& colour) {
    QString help;
    help += u"      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
            u"solución (en la casilla ";
    help += colour.spanish;
    help += u"), luego -para comprobar su solución y pasar a la oración siguiente- pulse sobre "
            u"\"Enter\" o sobre el botón \"Siguiente\".  Para recibir información sobre el uso de "
            u"las letras acentuadas, en caso de necesidad, consulte \"Ayuda/Cómo ...\" en el menú "
            u"principal.";
    help += u"\r\n\r\n";
    help += u"      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását "
            u"a megfelelõ (";
    help += colour.hungarian;
    help +=
        u") mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a \"Siguiente\" "
        u"gombra! Ha a megoldása helyes volt, továbblép a következõ mondatra, ellenkezõ esetben "
        u"ki kell javítania, mielõtt továbbléphet. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" "
        u"pontjában megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
        u"információkat.";
    return help;
}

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
