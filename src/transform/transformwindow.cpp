// SPDX-License-Identifier: MIT
#include "transform/transformwindow.h"

#include "core/texts.h"
#include "core/transformitems.h"
#include "ui/accessibility.h"
#include "ui/answerbox.h"
#include "ui/feedback.h"
#include "ui/guarded.h"
#include "ui/itemsetcontrols.h"
#include "ui/picturebox.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace zol {

namespace {

using namespace style;
using K = ControlKind;

// The set buttons, by their captions, and the buttons that show the solution and the model.
constexpr char kSet9_11[] = "Command5";
constexpr char kSet5_8[] = "Command6";
constexpr char kSet10_7[] = "Command7";
constexpr char kSet10_8[] = "Command8";
constexpr char kSet10_11[] = "Command9";
constexpr char kSet10_10[] = "Command10";
constexpr char kSet11_12[] = "Command11";
constexpr char kSolution[] = "Command12"; // "So&lución"
constexpr char kModel[] = "Command13";    // "&Modelo"

// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = controls::kStart, .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1215, .height = 495, .font = kButtonFont, .enabled = false},
    {.name = controls::kHelp, .kind = K::PushButton, .text = "&Ayuda", .left = 1200, .top = 0, .width = 975, .height = 495, .font = kButtonFont, .visible = false},
    {.name = controls::kLeave, .kind = K::PushButton, .text = "&Salir", .left = 2160, .top = 0, .width = 855, .height = 495, .font = kButtonFont},
    {.name = "Label4", .kind = K::Label, .text = "Ejercicios:", .left = 3960, .top = 120, .width = 1575, .height = 375, .font = kArial12, .align = Align::Centre, .background = kGrey},
    {.name = kSet5_8, .kind = K::PushButton, .text = "&5/8", .left = 5760, .top = 0, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet9_11, .kind = K::PushButton, .text = "9/&11", .left = 6720, .top = 0, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet10_7, .kind = K::PushButton, .text = "10/&7", .left = 7680, .top = 0, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet10_8, .kind = K::PushButton, .text = "10/&8", .left = 8640, .top = 0, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet10_10, .kind = K::PushButton, .text = "1&0/10", .left = 6600, .top = 480, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet10_11, .kind = K::PushButton, .text = "&10/11", .left = 7560, .top = 480, .width = 975, .height = 495, .font = kSetButtonFont},
    {.name = kSet11_12, .kind = K::PushButton, .text = "11/1&2", .left = 8520, .top = 480, .width = 1095, .height = 495, .font = kSetButtonFont},
    {.name = controls::kSetCode, .kind = K::Label, .text = "", .left = 120, .top = 720, .width = 855, .height = 375, .font = kArial12, .align = Align::Right, .background = kGrey},
    {.name = controls::kInstruction, .kind = K::Label, .text = "Transforme la oración según el modelo:", .left = 1080, .top = 720, .width = 4695, .height = 375, .font = kArial12, .background = kGrey},
    {.name = controls::kHistory, .kind = K::HistoryBox, .text = "", .left = 240, .top = 1080, .width = 9135, .height = 2775, .font = kTimes12, .background = kWhite, .foreground = kBlack},
    {.name = controls::kFigure, .kind = K::Picture, .text = "", .left = 2235, .top = 3960, .width = 615, .height = 615, .border = true},
    {.name = controls::kItemHint, .kind = K::Label, .text = "", .left = 360, .top = 4200, .width = 1815, .height = 375, .font = kTimes12, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kItemPrompt, .kind = K::Label, .text = "", .left = 2880, .top = 4200, .width = 6015, .height = 375, .font = kTimes12, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .border = true},
    {.name = controls::kAnswer, .kind = K::AnswerBox, .text = "", .left = 1680, .top = 4680, .width = 5655, .height = 405, .font = kTimes12, .background = rgb(255, 255, 192), .foreground = kBlack},
    {.name = controls::kNext, .kind = K::PushButton, .text = "Si&guiente", .left = 4080, .top = 5160, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = kModel, .kind = K::PushButton, .text = "&Modelo", .left = 6600, .top = 5160, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = kSolution, .kind = K::PushButton, .text = "So&lución", .left = 7800, .top = 5160, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = controls::kStatusLine, .kind = K::Label, .text = "", .left = 120, .top = 5760, .width = 9375, .height = 735, .font = kStatusFont, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite, .border = true},
};

constexpr const char* kTabOrder[] = {
    controls::kStart, controls::kAnswer, controls::kHistory, controls::kNext, controls::kLeave,
    controls::kHelp, kSet5_8, kSet10_7, kSet11_12, kSet9_11, kSet10_8, kSet10_10, kSet10_11,
    kSolution, kModel,
};

// Label1, Label2, Label8 and Image1 depend on the selected set: see kHintsWhileSelected.
constexpr HintSpec kHints[] = {
    {controls::kStart, texts::kStartHint},
    {controls::kNext, texts::kCheckHint},
    {controls::kLeave, texts::kLeaveHint},
    {controls::kHelp, u"Información sobre el uso del ejercicio"},
    {controls::kItemPrompt, u"La oración base."},
    {controls::kAnswer, u"Éste es el espacio donde debe entrar sus soluciones (el pronombre personal y el verbo)."},
    {kSolution, u"La solución correcta."},
    {kModel, u"El modelo que se debe seguir al hacer el ejercicio."},
};

// What Image1 stands for, by set: the pronoun asked for in 10/7 and 10/11, the person
// addressed by the imperative in 11/12; the other sets show none.
constexpr QStringView kComplementFigure = u"La persona gramatical(Complemento)";
constexpr QStringView kSubjectFigure = u"La persona gramatical(Sujeto)";

// One row per set button: its set, by the set's code in transform::kSets, and what Image1 stands
// for while the set is selected.
struct SetButtonRow {
    const char* name;
    QStringView code;
    QStringView figureHint;
};

constexpr SetButtonRow kSetButtonRows[] = {
    {kSet9_11, u"9/11.", u""},
    {kSet5_8, u"5/8.", u""},
    {kSet10_7, u"10/7.", kComplementFigure},
    {kSet10_8, u"10/8.", u""},
    {kSet10_11, u"10/11.", kComplementFigure},
    {kSet10_10, u"10/10.", u""},
    {kSet11_12, u"11/12.", kSubjectFigure},
};
constexpr HintSpec kHintsWithoutSet[] = {{controls::kFigure, u""}};
// The base sentence, the hint beside it, the person its figure shows.
constexpr SpokenPart kSpokenItem[] = {
    {controls::kItemPrompt}, {controls::kItemHint}, {controls::kFigure, u"La persona gramatical es "},
};
// clang-format on

constexpr std::size_t kSetCount = std::size(kSetButtonRows);
using SelectedSetHints = std::array<HintSpec, 4>;

// While a set is selected, the hints of the exercise label, the instruction, the hint box and
// the figure: the texts of its transformation set, so that each is written once.
constexpr std::array<SelectedSetHints, kSetCount> kHintsWhileSelected = [] {
    std::array<SelectedSetHints, kSetCount> result{};
    for (std::size_t index = 0; index < kSetCount; ++index) {
        const transform::Set& set = setWithCode(transform::sets(), kSetButtonRows[index].code);
        result[index] = {{{controls::kSetCode, set.labelDescription()},
                          {controls::kInstruction, set.labelDescription()},
                          {controls::kItemHint, set.hintDescription},
                          {controls::kFigure, kSetButtonRows[index].figureHint}}};
    }
    return result;
}();

constexpr std::array<SetButtonSpec, kSetCount> kSetButtons = [] {
    std::array<SetButtonSpec, kSetCount> result{};
    for (std::size_t index = 0; index < kSetCount; ++index) {
        const SetButtonRow& row = kSetButtonRows[index];
        result[index] = {row.name, &setWithCode(transform::sets(), row.code).itemSet,
                         kHintsWhileSelected[index]};
    }
    return result;
}();
static_assert(oneButtonPerSet(kSetButtons, transform::sets().size()),
              "every set of transform::kSets needs one row in kSetButtonRows");

constexpr ItemSetWindowProfile kProfile{
    .objectName = "zol_prn2",
    .caption = u" Ejercicios gramaticales:   Pronombres personales  ---   Unidades   5  -  11",
    .background = kGrey,
    .defaultFont = kWindowFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .setButtons = kSetButtons,
    .hints = kHints,
    .hintsWithoutSet = kHintsWithoutSet,
    .wrongAnswerTitle = u"Pronombres    ---   Unidades 5 - 10",
    .noticeTitle = u"Pronombres   ---   Unidades 5 - 10",
    .answerBoxColour = texts::kYellowBox,
    .historyRule = HistoryRule::LearnerAnswer,
    .spokenItem = kSpokenItem,
};

} // namespace

const ItemSetWindowProfile& TransformWindow::profile() {
    return kProfile;
}

TransformWindow::TransformWindow(QWidget* parent)
    : ItemSetWindow(profile(), transform::checkItems(), parent) {
    m_figure = requiredControl<PictureBox>(surface(), controls::kFigure);
    m_figure->setStretched(true);
    accessibility::setPicturePurpose(m_figure, QStringLiteral("La persona gramatical"));
    m_baseSentence = requiredControl<QLabel>(surface(), controls::kItemPrompt);
    m_hint = requiredControl<QLabel>(surface(), controls::kItemHint);
    m_model = requiredControl<QPushButton>(surface(), kModel);
    m_solution = requiredControl<QPushButton>(surface(), kSolution);
    onClick(m_model, this, [this] { showModel(); });
    onClick(m_solution, this, [this] { showSolution(); });
}

const transform::Set* TransformWindow::selectedTransformSet() const {
    const ItemSet* selected = selectedSet();
    return selected ? findSet(transform::sets(), selected->code) : nullptr;
}

void TransformWindow::showItemDetails(int index) {
    const transform::Item& item = transform::items()[static_cast<std::size_t>(index)];
    // Sets without figures leave the box as it is; item 42 clears it although its set has them.
    m_figure->apply(item.figure);
    m_baseSentence->setText(item.baseSentence.toString());
    m_hint->setText(item.hint.toString());
}

void TransformWindow::onReset() {
    m_solution->hide();
    m_model->hide();
    m_figure->clear();
}

void TransformWindow::onSetSelected(const ItemSet& set) {
    Q_UNUSED(set) // its button is the disabled one now
    if (const transform::Set* chosen = selectedTransformSet())
        instructionLabel()->setText(chosen->instruction.toString());
}

void TransformWindow::onRunStarting(const ItemSet& set) {
    Q_UNUSED(set)
    m_solution->show();
    m_model->show();
    showModel();
}

void TransformWindow::onRunEnded() {
    m_figure->clear();
}

void TransformWindow::showModel() {
    const transform::Set* set = selectedTransformSet();
    if (!set)
        return;
    feedback().message(this, MessageIcon::Information, QStringLiteral("Modelo"),
                       transform::modelText(*set));
    // Back to the answer during a run, so that the learner can type on after the look.
    if (run().isRunning())
        answerBox()->setFocus();
}

void TransformWindow::showSolution() {
    const transform::Item& item =
        transform::items()[static_cast<std::size_t>(run().currentIndex())];
    feedback().message(this, MessageIcon::Warning, QStringLiteral("Solución"),
                       transform::acceptedForms(item));
    answerBox()->setFocus();
}

} // namespace zol
