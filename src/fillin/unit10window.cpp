// SPDX-License-Identifier: MIT
#include "fillin/unit10window.h"

#include "core/texts.h"
#include "core/unit10items.h"
#include "ui/accessibility.h"
#include "ui/itemsetcontrols.h"
#include "ui/picturebox.h"
#include "ui/windowstyle.h"

#include <QLabel>

namespace zol {

namespace {

using namespace style;
using K = ControlKind;

// The set buttons, by their captions.
constexpr char kSet10_5[] = "Command5";
constexpr char kSet10_6[] = "Command6";

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = controls::kStart, .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1215, .height = 495, .font = kButtonFont, .enabled = false},
    {.name = controls::kHelp, .kind = K::PushButton, .text = "&Ayuda", .left = 1200, .top = 0, .width = 975, .height = 495, .font = kButtonFont, .visible = false},
    {.name = controls::kLeave, .kind = K::PushButton, .text = "&Salir", .left = 2160, .top = 0, .width = 855, .height = 495, .font = kButtonFont},
    {.name = "Label4", .kind = K::Label, .text = "Ejercicios:", .left = 4920, .top = 120, .width = 1575, .height = 375, .font = kArial12, .align = Align::Centre, .background = kGrey},
    {.name = kSet10_5, .kind = K::PushButton, .text = "10/&5", .left = 6480, .top = 0, .width = 855, .height = 495, .font = kSetButtonFont},
    {.name = kSet10_6, .kind = K::PushButton, .text = "10/&6", .left = 7320, .top = 0, .width = 855, .height = 495, .font = kSetButtonFont},
    {.name = controls::kSetCode, .kind = K::Label, .text = "", .left = 120, .top = 720, .width = 735, .height = 375, .font = kArial12, .align = Align::Right, .background = kGrey},
    // The instruction the selection window writes for Unit 10 is longer than the window's own
    // text: the label reaches the history box's right edge (stored width 5655) to keep it on one line.
    {.name = controls::kInstruction, .kind = K::Label, .text = "Complete con  la preposición y el pronombre:", .left = 960, .top = 720, .width = 8415, .height = 375, .font = kArial12, .background = kGrey},
    {.name = controls::kHistory, .kind = K::HistoryBox, .text = "", .left = 240, .top = 1080, .width = 9135, .height = 2775, .font = kTimes12, .background = kWhite, .foreground = kBlack},
    {.name = controls::kItemPrompt, .kind = K::Label, .text = "", .left = 2280, .top = 4200, .width = 2055, .height = 375, .font = kTimes12, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = "Image2", .kind = K::Picture, .text = "", .left = 4320, .top = 3960, .width = 975, .height = 615, .border = true},
    {.name = controls::kFigure, .kind = K::Picture, .text = "", .left = 5295, .top = 3960, .width = 735, .height = 615, .border = true},
    {.name = controls::kItemHint, .kind = K::Label, .text = "", .left = 6120, .top = 4200, .width = 1455, .height = 375, .font = kArial135, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kBeginning, .kind = K::Label, .text = "", .left = 120, .top = 4680, .width = 3855, .height = 375, .font = kTimes12, .align = Align::Right, .border = true},
    {.name = controls::kAnswer, .kind = K::AnswerBox, .text = "", .left = 3960, .top = 4680, .width = 2415, .height = 405, .font = kTimes12, .background = rgb(255, 224, 192), .foreground = kBlack},
    {.name = controls::kEnding, .kind = K::Label, .text = "", .left = 6360, .top = 4680, .width = 3015, .height = 375, .font = kTimes12, .border = true},
    {.name = controls::kNext, .kind = K::PushButton, .text = "Si&guiente", .left = 4080, .top = 5160, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = controls::kStatusLine, .kind = K::Label, .text = "", .left = 120, .top = 5760, .width = 9375, .height = 735, .font = kStatusFont, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite, .border = true},
};

constexpr const char* kTabOrder[] = {
    controls::kStart, controls::kAnswer, controls::kHistory, controls::kNext, controls::kLeave,
    controls::kHelp, kSet10_6, kSet10_5,
};

// What the two picture boxes are for: their hints, and their names while they are empty.
constexpr QStringView kFigurePurpose = u"La persona del complemento";
constexpr QStringView kSymbolPurpose = u"El símbolo de la preposición";

// The hints that never depend on the selected set.
constexpr HintSpec kHints[] = {
    {controls::kStart, texts::kStartHint},
    {controls::kNext, texts::kCheckHint},
    {controls::kLeave, texts::kLeaveHint},
    {controls::kHelp, u"Información sobre el uso del ejercicio"},
    {controls::kFigure, kFigurePurpose},
    {controls::kAnswer, u"Éste es el espacio donde debe entrar sus soluciones (la preposición y el pronombre personal)."},
};

// Set 10/5 writes the preposition in Label9; set 10/6 shows its symbol in Image2. An empty
// text empties the status line; Label8 of 10/6 leaves it as it is.
constexpr HintSpec kWrittenSetHints[] = {
    {controls::kItemHint, u"(La persona del complemento)"},
    {controls::kItemPrompt, u"La preposición"},
    {"Image2", u""},
};
constexpr HintSpec kSymbolSetHints[] = {
    {controls::kItemPrompt, u""},
    {"Image2", kSymbolPurpose},
};
constexpr HintSpec kHintsWithoutSet[] = {
    {controls::kItemPrompt, u""},
    {"Image2", u""},
};

constexpr const ItemSet& kWrittenSet = setWithCode(unit10::sets(), u"10/5.");
constexpr const ItemSet& kSymbolSet = setWithCode(unit10::sets(), u"10/6.");
// Each button with its set, by the set's code in unit10::kSets.
constexpr SetButtonSpec kSetButtons[] = {
    {kSet10_5, &kWrittenSet, kWrittenSetHints},
    {kSet10_6, &kSymbolSet, kSymbolSetHints},
};
static_assert(oneButtonPerSet(kSetButtons, unit10::sets().size()),
              "every set of unit10::kSets needs one button in kSetButtons");
constexpr const char* kDescribedBySet[] = {controls::kSetCode, controls::kInstruction};
// The sentence with its gap, then what the row above it shows: the written preposition (10/5),
// its symbol (10/6), the person of the complement as a figure or in words.
constexpr SpokenPart kSpokenItem[] = {
    {},
    {controls::kItemPrompt, u"La preposición es "},
    {"Image2", u"El símbolo de la preposición es "},
    {controls::kFigure, u"La persona del complemento es "},
    {controls::kItemHint, u"La persona del complemento es "},
};
// clang-format on

constexpr ItemSetWindowProfile kProfile{
    .objectName = "zol_prn4",
    .caption = u"        Ejercicios gramaticales:   Pronombres personales  ---   Unidad 10",
    .background = kGrey,
    .defaultFont = kWindowFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .setButtons = kSetButtons,
    .hints = kHints,
    .describedBySet = kDescribedBySet,
    .hintsWithoutSet = kHintsWithoutSet,
    // The titles name Unit 5 in this Unit 10 window too: the program's own, kept on purpose.
    .wrongAnswerTitle = u"Pronombres    ---   Unidad 5",
    .noticeTitle = u"Pronombres   ---   Unidad 5",
    .answerBoxColour = texts::kYellowBox,
    .historyRule = HistoryRule::CompletedSentence,
    .spokenItem = kSpokenItem,
};

} // namespace

const ItemSetWindowProfile& Unit10Window::profile() {
    return kProfile;
}

Unit10Window::Unit10Window(QWidget* parent)
    : ItemSetWindow(profile(), unit10::checkItems(), parent) {
    m_figure = requiredControl<PictureBox>(surface(), controls::kFigure);
    m_symbol = requiredControl<PictureBox>(surface(), "Image2");
    m_preposition = requiredControl<QLabel>(surface(), controls::kItemPrompt);
    m_personHint = requiredControl<QLabel>(surface(), controls::kItemHint);
    accessibility::setPicturePurpose(m_figure, kFigurePurpose.toString());
    accessibility::setPicturePurpose(m_symbol, kSymbolPurpose.toString());
}

void Unit10Window::showItemDetails(int index) {
    const unit10::Item& item = unit10::items()[static_cast<std::size_t>(index)];
    m_preposition->setText(item.prepositionHint.toString());
    m_personHint->setText(item.personHint.toString());
    m_figure->apply(item.figure);
    // The items of set 10/5 keep the symbol box, which the set button has emptied before a run.
    m_symbol->apply(item.symbol);
}

void Unit10Window::onReset() {
    m_preposition->show();
    m_symbol->clear(); // the person figure stays until the next item replaces it
}

void Unit10Window::onRunStarting(const ItemSet& set) {
    // In set 10/6 the learner finds the preposition from the symbol or the sentence alone.
    if (set == kSymbolSet)
        m_preposition->hide();
}

} // namespace zol
