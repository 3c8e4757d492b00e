// SPDX-License-Identifier: MIT
#include "fillin/unit5window.h"

#include "core/texts.h"
#include "core/unit5items.h"
#include "ui/windowstyle.h"

#include <QLabel>

namespace zol {

namespace {

using namespace style;
using K = ControlKind;

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "Command1", .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1455, .height = 495, .font = kButtonFont, .enabled = false},
    {.name = "Command4", .kind = K::PushButton, .text = "&Ayuda", .left = 1440, .top = 0, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = "Command3", .kind = K::PushButton, .text = "&Salir", .left = 2520, .top = 0, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = "Label4", .kind = K::Label, .text = "Ejercicios:", .left = 3600, .top = 120, .width = 1575, .height = 375, .font = kArial12, .align = Align::Centre, .background = kGrey},
    {.name = "Command5", .kind = K::PushButton, .text = "&3", .left = 5280, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command6", .kind = K::PushButton, .text = "4/&a", .left = 6000, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command7", .kind = K::PushButton, .text = "&4/b", .left = 6720, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command8", .kind = K::PushButton, .text = "4/&c", .left = 7440, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command9", .kind = K::PushButton, .text = "&7/a", .left = 8160, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command10", .kind = K::PushButton, .text = "7/&b", .left = 8880, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = "Command11", .kind = K::PushButton, .text = "3&+4+7", .left = 8520, .top = 480, .width = 1095, .height = 495, .font = kSetButtonFont},
    {.name = "Label1", .kind = K::Label, .text = "", .left = 120, .top = 600, .width = 855, .height = 375, .font = kArial12, .align = Align::Right, .background = kGrey},
    {.name = "Label2", .kind = K::Label, .text = "Complete con  el pronombre y la forma adecuada del verbo:", .left = 1080, .top = 600, .width = 6975, .height = 375, .font = kArial12, .background = kGrey},
    {.name = "Text5", .kind = K::HistoryBox, .text = "", .left = 240, .top = 960, .width = 9135, .height = 3135, .font = kTimes12, .background = kWhite, .foreground = kBlack},
    {.name = "Label8", .kind = K::Label, .text = "", .left = 1440, .top = 4200, .width = 495, .height = 495, .font = kArial135, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = "Label9", .kind = K::Label, .text = "", .left = 2160, .top = 4320, .width = 5175, .height = 375, .font = kTimes12, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = "Label6", .kind = K::Label, .text = "", .left = 120, .top = 4800, .width = 3135, .height = 375, .font = kTimes12, .align = Align::Right, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = "Text2", .kind = K::AnswerBox, .text = "", .left = 3240, .top = 4800, .width = 2295, .height = 405, .font = kTimes12, .background = rgb(255, 192, 255), .foreground = rgb(255, 0, 0)},
    {.name = "Label7", .kind = K::Label, .text = "", .left = 5520, .top = 4800, .width = 3855, .height = 375, .font = kTimes12, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = "Command2", .kind = K::PushButton, .text = "Si&guiente", .left = 4080, .top = 5280, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = "Label3", .kind = K::Label, .text = "", .left = 120, .top = 5760, .width = 9375, .height = 735, .font = kStatusFont, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite, .border = true},
};

constexpr const char* kTabOrder[] = {
    "Command1", "Text2", "Text5", "Command2", "Command3", "Command4", "Command6",
    "Command7", "Command11", "Command5", "Command8", "Command10", "Command9",
};

constexpr HintSpec kHints[] = {
    {"Command1", texts::kStartHint},
    {"Command2", texts::kCheckHint},
    {"Command3", texts::kLeaveHint},
    {"Command4", u"Información sobre el uso del ejercicio."},
    {"Label2", u"Información sobre el uso del ejercicio."},
    {"Label8", u"La persona gramatical: 1 = (yo, me, mí), 11 = (nosotros/as, nos), 2 = (tú, te, ti), 22 = (vosotros/as, os), etc."},
    {"Label9", u"La oración base."},
    {"Text2", u"Éste es el espacio donde debe entrar sus soluciones (el pronombre personal y el verbo)."},
};
// Index for index with unit5::sets().
constexpr SetButtonSpec kSetButtons[] = {
    {"Command5"}, {"Command6"}, {"Command7"}, {"Command8"}, {"Command9"}, {"Command10"}, {"Command11"},
};
constexpr const char* kDescribedBySet[] = {"Label1"};
// The base sentence, the reply with its gap, the person code.
constexpr SpokenPart kSpokenItem[] = {
    {"Label9"}, {}, {"Label8", u"La persona gramatical: "},
};
// clang-format on

} // namespace

const ItemSetWindowProfile& Unit5Window::profile() {
    static const ItemSetWindowProfile unit5{
        .objectName = "zol_prn1",
        // "ZOLrcicios" is the program's own spelling of the title, kept on purpose.
        .caption = u"        ZOLrcicios gramaticales:   Pronombres personales   ---   Unidad  5",
        .background = kGrey,
        .defaultFont = kWindowFont,
        .controls = kControls,
        .tabOrder = kTabOrder,
        .sets = unit5::sets(),
        .setButtons = kSetButtons,
        .hints = kHints,
        .describedBySet = kDescribedBySet,
        .wrongAnswerTitle = u"Pronombres    ---   Unidad 5",
        .noticeTitle = u"Pronombres   ---   Unidad 5",
        .helpSpanish =
            u"      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su "
            u"solución (en la casilla rosa), luego -para comprobar su solución y pasar a la "
            u"oración siguiente- pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  Para "
            u"recibir información sobre el uso de las letras acentuadas, en caso de "
            u"necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.",
        .helpHungarian =
            u"      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a "
            u"megoldását a megfelelõ (rózsaszín) mezõbe, majd nyomja le az \"Enter\" "
            u"billentyût, vagy kattintson a \"Siguiente\" gombra! Ha a megoldása helyes "
            u"volt, továbblép a következõ mondatra, ellenkezõ esetben ki kell javítania, "
            u"mielõtt továbbléphet. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában "
            u"megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó "
            u"információkat.",
        .historyRule = HistoryRule::CompletedSentence,
        .spokenItem = kSpokenItem,
    };
    return unit5;
}

Unit5Window::Unit5Window(QWidget* parent)
    : ItemSetWindow(profile(), unit5::checkItems(), parent),
      m_baseSentence(requiredControl<QLabel>(surface(), "Label9")),
      m_personCode(requiredControl<QLabel>(surface(), "Label8")) {}

void Unit5Window::showItemDetails(int index) {
    const unit5::Item& item = unit5::items()[static_cast<std::size_t>(index)];
    m_baseSentence->setText(item.baseSentence.toString());
    m_personCode->setText(item.personCode.toString());
}

} // namespace zol
