// SPDX-License-Identifier: MIT
#include "fillin/unit5window.h"

#include "core/texts.h"
#include "core/unit5items.h"
#include "ui/itemsetcontrols.h"
#include "ui/windowstyle.h"

#include <QLabel>

namespace zol {

namespace {

using namespace style;
using K = ControlKind;

// The answer's red, dark enough to be read on the pink box (4.5:1; the pure red gave 2.7:1).
constexpr Rgb kPink = rgb(255, 192, 255);
constexpr Rgb kAnswerRed = rgb(188, 0, 0);

// The set buttons, by their captions.
constexpr char kSet3[] = "Command5";
constexpr char kSet4a[] = "Command6";
constexpr char kSet4b[] = "Command7";
constexpr char kSet4c[] = "Command8";
constexpr char kSet7a[] = "Command9";
constexpr char kSet7b[] = "Command10";
constexpr char kSet3to7[] = "Command11"; // "3&+4+7": the three exercises in one run

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = controls::kStart, .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1455, .height = 495, .font = kButtonFont, .enabled = false},
    {.name = controls::kHelp, .kind = K::PushButton, .text = "&Ayuda", .left = 1440, .top = 0, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = controls::kLeave, .kind = K::PushButton, .text = "&Salir", .left = 2520, .top = 0, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = "Label4", .kind = K::Label, .text = "Ejercicios:", .left = 3600, .top = 120, .width = 1575, .height = 375, .font = kArial12, .align = Align::Centre, .background = kGrey},
    {.name = kSet3, .kind = K::PushButton, .text = "&3", .left = 5280, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet4a, .kind = K::PushButton, .text = "4/&a", .left = 6000, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet4b, .kind = K::PushButton, .text = "&4/b", .left = 6720, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet4c, .kind = K::PushButton, .text = "4/&c", .left = 7440, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet7a, .kind = K::PushButton, .text = "&7/a", .left = 8160, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet7b, .kind = K::PushButton, .text = "7/&b", .left = 8880, .top = 0, .width = 735, .height = 495, .font = kSetButtonFont},
    {.name = kSet3to7, .kind = K::PushButton, .text = "3&+4+7", .left = 8520, .top = 480, .width = 1095, .height = 495, .font = kSetButtonFont},
    {.name = controls::kSetCode, .kind = K::Label, .text = "", .left = 120, .top = 600, .width = 855, .height = 375, .font = kArial12, .align = Align::Right, .background = kGrey},
    {.name = controls::kInstruction, .kind = K::Label, .text = "Complete con  el pronombre y la forma adecuada del verbo:", .left = 1080, .top = 600, .width = 6975, .height = 375, .font = kArial12, .background = kGrey},
    {.name = controls::kHistory, .kind = K::HistoryBox, .text = "", .left = 240, .top = 960, .width = 9135, .height = 3135, .font = kTimes12, .background = kWhite, .foreground = kBlack},
    {.name = controls::kItemHint, .kind = K::Label, .text = "", .left = 1440, .top = 4200, .width = 495, .height = 495, .font = kArial135, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kItemPrompt, .kind = K::Label, .text = "", .left = 2160, .top = 4320, .width = 5175, .height = 375, .font = kTimes12, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kBeginning, .kind = K::Label, .text = "", .left = 120, .top = 4800, .width = 3135, .height = 375, .font = kTimes12, .align = Align::Right, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kAnswer, .kind = K::AnswerBox, .text = "", .left = 3240, .top = 4800, .width = 2295, .height = 405, .font = kTimes12, .background = kPink, .foreground = kAnswerRed},
    {.name = controls::kEnding, .kind = K::Label, .text = "", .left = 5520, .top = 4800, .width = 3855, .height = 375, .font = kTimes12, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kNext, .kind = K::PushButton, .text = "Si&guiente", .left = 4080, .top = 5280, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = controls::kStatusLine, .kind = K::Label, .text = "", .left = 120, .top = 5760, .width = 9375, .height = 735, .font = kStatusFont, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite, .border = true},
};

constexpr const char* kTabOrder[] = {
    controls::kStart, controls::kAnswer, controls::kHistory, controls::kNext, controls::kLeave,
    controls::kHelp, kSet4a, kSet4b, kSet3to7, kSet3, kSet4c, kSet7b, kSet7a,
};

constexpr HintSpec kHints[] = {
    {controls::kStart, texts::kStartHint},
    {controls::kNext, texts::kCheckHint},
    {controls::kLeave, texts::kLeaveHint},
    {controls::kHelp, u"Información sobre el uso del ejercicio."},
    {controls::kInstruction, u"Información sobre el uso del ejercicio."},
    {controls::kItemHint, u"La persona gramatical: 1 = (yo, me, mí), 11 = (nosotros/as, nos), 2 = (tú, te, ti), 22 = (vosotros/as, os), etc."},
    {controls::kItemPrompt, u"La oración base."},
    {controls::kAnswer, u"Éste es el espacio donde debe entrar sus soluciones (el pronombre personal y el verbo)."},
};
constexpr const ItemSet* setWithCode(QStringView code) {
    return &zol::setWithCode(unit5::sets(), code);
}
// Each button with its set, by the set's code in unit5::kSets.
constexpr SetButtonSpec kSetButtons[] = {
    {kSet3, setWithCode(u"5/3.")},
    {kSet4a, setWithCode(u"5/4/a.")},
    {kSet4b, setWithCode(u"5/4/b.")},
    {kSet4c, setWithCode(u"5/4/c.")},
    {kSet7a, setWithCode(u"5/7/a.")},
    {kSet7b, setWithCode(u"5/7/b.")},
    {kSet3to7, setWithCode(u"3+4+7.")},
};
static_assert(oneButtonPerSet(kSetButtons, unit5::sets().size()),
              "every set of unit5::kSets needs one button in kSetButtons");
constexpr const char* kDescribedBySet[] = {controls::kSetCode};
// The base sentence, the reply with its gap, the person code.
constexpr SpokenPart kSpokenItem[] = {
    {controls::kItemPrompt}, {}, {controls::kItemHint, u"La persona gramatical es "},
};
// clang-format on

constexpr ItemSetWindowProfile kProfile{
    .objectName = "zol_prn1",
    // "ZOLrcicios" is the program's own spelling of the title, kept on purpose.
    .caption = u"        ZOLrcicios gramaticales:   Pronombres personales   ---   Unidad  5",
    .background = kGrey,
    .defaultFont = kWindowFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .setButtons = kSetButtons,
    .hints = kHints,
    .describedBySet = kDescribedBySet,
    .wrongAnswerTitle = u"Pronombres    ---   Unidad 5",
    .noticeTitle = u"Pronombres   ---   Unidad 5",
    .answerBoxColour = texts::kPinkBox,
    .historyRule = HistoryRule::CompletedSentence,
    .spokenItem = kSpokenItem,
};

} // namespace

const ItemSetWindowProfile& Unit5Window::profile() {
    return kProfile;
}

Unit5Window::Unit5Window(QWidget* parent)
    : ItemSetWindow(profile(), unit5::checkItems(), parent),
      m_baseSentence(requiredControl<QLabel>(surface(), controls::kItemPrompt)),
      m_personCode(requiredControl<QLabel>(surface(), controls::kItemHint)) {}

void Unit5Window::showItemDetails(int index) {
    const unit5::Item& item = unit5::items()[static_cast<std::size_t>(index)];
    m_baseSentence->setText(item.baseSentence.toString());
    m_personCode->setText(item.personCode.toString());
}

} // namespace zol
