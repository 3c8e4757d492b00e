// SPDX-License-Identifier: MIT
#include "builder/builderwindow.h"

#include "core/contrast.h"
#include "core/texts.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/answerbox.h"
#include "ui/feedback.h"
#include "ui/forms.h"
#include "ui/frame3d.h"
#include "ui/guarded.h"
#include "ui/option3d.h"
#include "ui/picturebox.h"
#include "ui/statushints.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <string_view>
#include <utility>

namespace zol {

namespace {

using style::kGrey;
using style::kWhite;
using style::kBlack;
using style::kWindowFont;
using style::kStatusBackground;

using builder::Option;
using K = ControlKind;

constexpr FontSpec kButtonFont{"MS Sans Serif", 9.75};
constexpr FontSpec kLargeButtonFont{"MS Sans Serif", 13.5};
constexpr FontSpec kPunctuationFont{"MS Sans Serif", 17.25};
constexpr FontSpec kMarkerFont{"MS Sans Serif", 13.5};
constexpr FontSpec kFrameCaptionFont{"MS Sans Serif", 13.5};
constexpr FontSpec kSans12{"MS Sans Serif", 12};
constexpr FontSpec kTimes135{"Times New Roman", 13.5};
constexpr FontSpec kTimes12{"Times New Roman", 12};

constexpr Rgb kWindowGrey = rgb(224, 224, 224);
constexpr Rgb kGiverGreen = rgb(0, 192, 0);
constexpr Rgb kReceiverBrownDesigned = rgb(128, 64, 0);
constexpr Rgb kReceiverBrown = rgb(184, 136, 99);
constexpr Rgb kPaleYellow = rgb(255, 255, 224);
constexpr Rgb kInterrogativeDesigned = rgb(128, 128, 0);

// Frames, options, lines and work fields are Custom rows: the window makes them itself.
// The answer box is white ("la casilla blanca" of the help text), not the grey of its frame.
// Label5 has no function; it lies behind the status line so that the line stays whole.
// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = "Command6", .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1335, .height = 495, .font = kButtonFont},
    {.name = "Command15", .kind = K::PushButton, .text = "&Ayuda", .left = 1320, .top = 0, .width = 975, .height = 495, .font = kButtonFont},
    {.name = "Command9", .kind = K::PushButton, .text = "&Salir", .left = 2280, .top = 0, .width = 975, .height = 495, .font = kButtonFont},
    {.name = "Command3", .kind = K::PushButton, .text = "", .left = 9600, .top = 0, .width = 495, .height = 495, .font = kLargeButtonFont},
    {.name = "Command16", .kind = K::PushButton, .text = "&Modelo", .left = 8640, .top = 4320, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = "Command1", .kind = K::PushButton, .text = "Solució&n", .left = 8640, .top = 4800, .width = 1095, .height = 495, .font = kButtonFont, .background = kGrey, .visible = false},
    {.name = "Command7", .kind = K::PushButton, .text = "Siguient&e", .left = 2640, .top = 3720, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = "Label2", .kind = K::Label, .text = ". / ?", .left = 6840, .top = 120, .width = 1335, .height = 495, .font = kPunctuationFont, .align = Align::Centre, .background = kGrey, .foreground = kWhite},
    {.name = "Label6", .kind = K::Label, .text = "", .left = 3240, .top = 0, .width = 1695, .height = 735, .background = kGiverGreen, .visible = false},
    {.name = "Label1", .kind = K::Label, .text = "", .left = 3360, .top = 120, .width = 1455, .height = 495, .font = kMarkerFont, .align = Align::Centre, .foreground = kBlack, .visible = false},
    {.name = "Label14", .kind = K::Label, .text = "", .left = 4920, .top = 0, .width = 1695, .height = 735, .background = kReceiverBrownDesigned, .visible = false},
    {.name = "Label15", .kind = K::Label, .text = "", .left = 5040, .top = 120, .width = 1455, .height = 495, .font = kMarkerFont, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .visible = false},
    {.name = "Picture1", .kind = K::Picture, .text = "", .left = 360, .top = 780, .width = 4695, .height = 2865, .background = kPaleYellow},
    {.name = "Image1", .kind = K::Picture, .text = "", .left = 0, .top = 0, .width = 4695, .height = 2895, .parent = "Picture1"},
    {.name = "Line1", .kind = K::Custom, .left = 345, .top = 735, .width = 4740, .height = 45, .background = kBlack},
    {.name = "Line2", .kind = K::Custom, .left = 5025, .top = 735, .width = 45, .height = 2925, .background = kBlack},
    {.name = "Line3", .kind = K::Custom, .left = 345, .top = 735, .width = 45, .height = 2925, .background = kBlack},
    {.name = "Line4", .kind = K::Custom, .left = 345, .top = 3615, .width = 4740, .height = 45, .background = kBlack},
    {.name = "Frame3D1", .kind = K::Custom, .text = "Actividad", .left = 5160, .top = 720, .width = 2055, .height = 1575, .background = kGrey},
    {.name = "Option3D1", .kind = K::Custom, .text = "&Haga oraciones", .left = 120, .top = 480, .width = 1695, .height = 255, .parent = "Frame3D1"},
    {.name = "Option3D2", .kind = K::Custom, .text = "&Pregunte", .left = 120, .top = 840, .width = 1455, .height = 255, .parent = "Frame3D1"},
    {.name = "Option3D3", .kind = K::Custom, .text = "Con&teste", .left = 120, .top = 1200, .width = 1815, .height = 255, .parent = "Frame3D1"},
    {.name = "Frame3D2", .kind = K::Custom, .text = "Pregunta", .left = 7200, .top = 720, .width = 2775, .height = 1575, .background = kGrey},
    {.name = "Option3D4", .kind = K::Custom, .text = "&General (Sí/No)", .left = 120, .top = 480, .width = 1815, .height = 255, .parent = "Frame3D2"},
    {.name = "Option3D5", .kind = K::Custom, .text = "Parcia&l  I. (hacer)", .left = 120, .top = 840, .width = 1815, .height = 255, .parent = "Frame3D2"},
    {.name = "Option3D10", .kind = K::Custom, .text = "Parc&ial II. (¿Quién? Etc.)", .left = 120, .top = 1200, .width = 2415, .height = 255, .parent = "Frame3D2"},
    {.name = "Frame3D3", .kind = K::Custom, .text = "Sujeto", .left = 5160, .top = 2280, .width = 4815, .height = 975, .background = kGrey},
    {.name = "Option3D6", .kind = K::Custom, .text = "&1/11", .left = 240, .top = 480, .width = 735, .height = 375, .foreground = kGiverGreen, .parent = "Frame3D3"},
    {.name = "Option3D7", .kind = K::Custom, .text = "&2/22", .left = 1200, .top = 480, .width = 735, .height = 375, .foreground = kGiverGreen, .parent = "Frame3D3"},
    {.name = "Option3D8", .kind = K::Custom, .text = "&3/33", .left = 2160, .top = 480, .width = 975, .height = 375, .foreground = kGiverGreen, .parent = "Frame3D3"},
    {.name = "Option3D9", .kind = K::Custom, .text = "3&/33", .left = 3480, .top = 480, .width = 1095, .height = 375, .foreground = kGiverGreen, .parent = "Frame3D3"},
    {.name = "Label9", .kind = K::Label, .text = "Ud./Uds.", .left = 3360, .top = 240, .width = 1215, .height = 255, .font = kSans12, .background = kGrey, .foreground = kGiverGreen, .parent = "Frame3D3"},
    {.name = "SSFrame1", .kind = K::Custom, .text = "Complemento indirecto", .left = 5160, .top = 3240, .width = 4815, .height = 975, .background = kGrey},
    {.name = "D1", .kind = K::Custom, .text = "1/11", .left = 240, .top = 480, .width = 975, .height = 375, .foreground = kBlack, .parent = "SSFrame1"},
    {.name = "D2", .kind = K::Custom, .text = "2/22", .left = 1200, .top = 480, .width = 855, .height = 375, .foreground = kBlack, .parent = "SSFrame1"},
    {.name = "D3", .kind = K::Custom, .text = "3/33", .left = 2160, .top = 480, .width = 855, .height = 375, .foreground = kBlack, .parent = "SSFrame1"},
    {.name = "D4", .kind = K::Custom, .text = "3/33", .left = 3480, .top = 480, .width = 1215, .height = 375, .foreground = kBlack, .parent = "SSFrame1"},
    {.name = "Label13", .kind = K::Label, .text = "Ud./Uds.", .left = 3480, .top = 240, .width = 1215, .height = 255, .font = kSans12, .parent = "SSFrame1"},
    {.name = "Label12", .kind = K::Label, .text = "", .left = 480, .top = 3720, .width = 2055, .height = 615, .background = kInterrogativeDesigned, .visible = false},
    {.name = "Label11", .kind = K::Label, .text = "", .left = 600, .top = 3840, .width = 1815, .height = 375, .font = kTimes135, .align = Align::Centre, .visible = false},
    {.name = "Frame3D5", .kind = K::Custom, .text = "", .left = 120, .top = 4320, .width = 8175, .height = 615, .background = kGrey, .visible = false},
    {.name = "Label7", .kind = K::Label, .text = "", .left = 150, .top = 165, .width = 7890, .height = 375, .font = kTimes135, .background = kPaleYellow, .visible = false, .parent = "Frame3D5"},
    {.name = "Frame3D4", .kind = K::Custom, .text = "", .left = 120, .top = 4920, .width = 8175, .height = 735, .background = kGrey},
    {.name = "Text2", .kind = K::AnswerBox, .text = "", .left = 135, .top = 165, .width = 7965, .height = 480, .font = kTimes135, .background = kWhite, .foreground = kBlack, .visible = false, .parent = "Frame3D4"},
    {.name = "Label3", .kind = K::Label, .text = "", .left = 240, .top = 5640, .width = 7695, .height = 375, .font = kTimes135, .background = kWindowGrey, .visible = false},
    {.name = "Label10", .kind = K::Label, .text = "", .left = 240, .top = 6000, .width = 7695, .height = 375, .font = kTimes135, .background = kWindowGrey, .visible = false},
    {.name = "Label4", .kind = K::Label, .text = "", .left = 600, .top = 6360, .width = 8055, .height = 375, .font = kSans12, .background = kWhite, .foreground = kBlack, .visible = false},
    {.name = "Label5", .kind = K::Label, .text = "", .left = 0, .top = 6840, .width = 495, .height = 375, .background = kWindowGrey},
    {.name = "Label8", .kind = K::Label, .text = "", .left = 120, .top = 6720, .width = 9855, .height = 735, .font = kTimes12, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite},
    {.name = "Text1", .kind = K::Custom, .left = 8400, .top = 5280, .width = 1575, .height = 285, .visible = false},
    {.name = "Text3", .kind = K::Custom, .left = 8400, .top = 5520, .width = 1575, .height = 285, .visible = false},
    {.name = "Text4", .kind = K::Custom, .left = 8400, .top = 5760, .width = 1575, .height = 285, .visible = false},
    {.name = "Text5", .kind = K::Custom, .left = 8400, .top = 6000, .width = 1575, .height = 285, .visible = false},
};

// Each option of the session with its option button.
struct OptionName {
    Option option;
    const char* name;
};

constexpr OptionName kOptionNames[] = {
    {Option::Statement, "Option3D1"},        {Option::Question, "Option3D2"},
    {Option::Answer, "Option3D3"},           {Option::GeneralQuestion, "Option3D4"},
    {Option::PartialIQuestion, "Option3D5"}, {Option::PartialIIQuestion, "Option3D10"},
    {Option::SubjectFirst, "Option3D6"},     {Option::SubjectSecond, "Option3D7"},
    {Option::SubjectThird, "Option3D8"},     {Option::SubjectFormal, "Option3D9"},
    {Option::IndirectFirst, "D1"},           {Option::IndirectSecond, "D2"},
    {Option::IndirectThird, "D3"},           {Option::IndirectFormal, "D4"},
};

constexpr const char* kTabOrder[] = {
    "Text2", "Command7", "Command1", "Command16", "Command6", "Command15", "Command9",
    "Option3D1", "Option3D2", "Option3D3", "Option3D4", "Option3D5", "Option3D10",
    "Option3D6", "Option3D7", "Option3D8", "Option3D9", "D1", "D2", "D3", "D4", "Command3",
    "Image1", // last, so that the stored order stays as it was
};

constexpr HintSpec kHints[] = {
    {"Command6", texts::kStartHint},
    {"Command7", u"Para comprobar su solución y pasar a la oración haga clic sobre este botón o pulse \"Enter\"."},
    {"Command1", u"La solución correcta"},
    {"Command16", u"El modelo que se debe seguir al hacer el ejercicio."},
    {"Command15", u"Información sobre el uso del ejercicio"},
    {"Command9", texts::kLeaveHint},
    {"Image1", u"Si hace clic sobre la imagen, verá las palabras que debe utilizar."},
    {"Text2", u"Éste es el espacio donde debe entrar sus soluciones."},
    {"Label7", u"Éste es el espacio donde puede ver las preguntas"},
    {"Label11", u"Comience su pregunta así."},
    {"Label1", u"El sujeto: 1/11 = yo/nosotros; 2/22 = tú/vosotros"},
    {"Label15", u"El complemento indirecto es: 1/11 = me (a mí)/nos (a nosotros); 2/22 = te (a ti)/os (a vosotros)"},
    {"Option3D1", u"Haga oraciones sobre la base de la imagen. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
    {"Option3D2", u"Pregunte. Preste atención al tipo de la pregunta, así como al sujeto y al complemento indirecto (persona, número)."},
    {"Option3D3", u"Conteste a las preguntas. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
    {"Option3D4", u"Pregunta general: cuando se espera una respuesta con \"Sí\" o \"No\". (Por ej.: \"¿Me das unas flores?\")"},
    {"Option3D5", u"Pregunta del tipo: \"¿Qué haces?\""},
    {"Option3D10", u"Pregunta con un pronombre interrogativo: \"¿Quién?\", \"¿Dónde?\", \"¿A quién?\", \"¿Cuándo?\", etc."},
    {"Option3D6", u"El sujeto es: \"yo/nosotros\""},
    {"Option3D7", u"El sujeto es: \"tú/vosotros\""},
    {"Option3D8", u"El sujeto es un nombre en singular o plural: \"Pedro\", \"Las chicas\", etc."},
    {"Option3D9", u"El sujeto es: \"Usted/Ustedes\""},
    {"D1", u"El complemento indirecto es: \"me (a mí)/nos (a nosotros)\""},
    {"D2", u"El complemento indirecto es: \"te (a ti)/os (a vosotros)\""},
    {"D3", u"El complemento indirecto es: \"le (a _ _ _)/les (a _ _ _s)\""},
    {"D4", u"El complemento indirecto es: \"le (a usted)/les (a ustedes)\""},
};

constexpr QStringView kHelpSpanish =
    u"      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su solución (en "
    u"la casilla blanca), luego -para comprobar su solución y pasar a la oración siguiente- pulse "
    u"sobre \"Enter\" o sobre el botón \"Siguiente\".  Si necesita ayuda sobre los elementos de la "
    u"oración (palabras), haga clic sobre el dibujo. Si quiere ver la solución correcta, pulse "
    u"sobre el botón \"Solución\". Para recibir información sobre el uso de las letras "
    u"acentuadas, en caso de necesidad, consulte \"Ayuda/Cómo ...\" en el menú principal.";
constexpr QStringView kHelpHungarian =
    u"      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását az üres "
    u"mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a \"Siguiente\" gombra! Ha a "
    u"megoldása helyes volt, továbblép a következõ mondatra. Ha meg akarja nézni a "
    u"felhasználandó szavakat, kattintson a képre! A helyes megoldást megnézheti, ha a "
    u"\"Solución\" gombra kattint. Szükség esetén a Fõmenü \"Ayuda/Cómo ...\" pontjában "
    u"megtalálja a speciális spanyol betûkre (hangsúly stb.) vonatkozó információkat.";
// clang-format on

// What a screen reader is told besides the texts the window shows.
constexpr QStringView kRightAnswer = u"Correcto.";
constexpr QStringView kSolutionLeadIn = u"La solución correcta: ";
constexpr QStringView kModelLeadIn = u"Modelo: ";
constexpr QStringView kPromptLeadIn = u"Comience su pregunta así: ";

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

QWidget* createCustomControl(const ControlSpec& row, QWidget* parent) {
    const std::string_view name(row.name);
    QWidget* control = nullptr;
    if (name.starts_with("Frame3D") || name == "SSFrame1") {
        auto* frame = new Frame3D(parent);
        frame->setCaption(fromUtf8(row.text));
        if (*row.text)
            frame->setCaptionFont(makeFont(kFrameCaptionFont));
        control = frame;
    } else if (name.starts_with("Line")) {
        control = new QWidget(parent);
        accessibility::setRole(control, QAccessible::Separator); // a drawn line, nothing to read
    } else if (name.starts_with("Text")) {
        control = new QLineEdit(parent); // a work field the learner never sees
    } else {
        control = new Option3D(parent);
    }
    applyControlSpec(control, row);
    return control;
}

} // namespace

BuilderWindow::BuilderWindow(QWidget* parent) : ExerciseWindow(parent) {
    setObjectName(QStringLiteral("zol_prn3"));
    setWindowTitle(
        QStringLiteral("Z O L  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"));
    setFont(makeFont(kWindowFont));

    m_surface = new QWidget(this);
    m_surface->setObjectName(QStringLiteral("surface"));
    setBackground(m_surface, kWindowGrey);
    setCentralWidget(m_surface);
    // In table order, so that the marker texts lie on their boxes and the lines on the picture.
    createControls(kControls, m_surface, createCustomControl);
    m_surface->setFixedSize(clientSizeFor(kControls));

    m_answer = requiredControl<AnswerBox>(m_surface, "Text2");
    m_image = requiredControl<PictureBox>(m_surface, "Image1");
    m_status = requiredControl<QLabel>(m_surface, "Label8");
    m_check = requiredControl<QPushButton>(m_surface, "Command7");
    m_solution = requiredControl<QPushButton>(m_surface, "Command1");
    m_setButton = requiredControl<QPushButton>(m_surface, "Command3");
    for (const OptionName& row : kOptionNames)
        m_options[static_cast<std::size_t>(row.option)] =
            requiredControl<Option3D>(m_surface, row.name);
    m_viewControls = {
        .subjectMarker = requiredControl<QLabel>(m_surface, "Label1"),
        .subjectMarkerBox = requiredControl<QLabel>(m_surface, "Label6"),
        .indirectMarker = requiredControl<QLabel>(m_surface, "Label15"),
        .indirectMarkerBox = requiredControl<QLabel>(m_surface, "Label14"),
        .questionLine = requiredControl<QLabel>(m_surface, "Label7"),
        .questionFrame = requiredControl<QWidget>(m_surface, "Frame3D5"),
        .prompt = requiredControl<QLabel>(m_surface, "Label11"),
        .promptBox = requiredControl<QLabel>(m_surface, "Label12"),
        .firstSolution = requiredControl<QLabel>(m_surface, "Label3"),
        .secondSolution = requiredControl<QLabel>(m_surface, "Label10"),
        .message = requiredControl<QLabel>(m_surface, "Label4"),
    };

    // The lines that appear with a sentence, its solution or a wrong answer; each is hidden
    // when a screen reader may first look at the window.
    for (QWidget* line :
         {m_viewControls.questionFrame, static_cast<QWidget*>(m_viewControls.questionLine),
          static_cast<QWidget*>(m_viewControls.prompt),
          static_cast<QWidget*>(m_viewControls.firstSolution),
          static_cast<QWidget*>(m_viewControls.secondSolution),
          static_cast<QWidget*>(m_viewControls.message)})
        keepInReview(line);

    pressButtonsOnEnter(m_surface);
    new StatusHints(m_surface, m_status,
                    [](const QString& controlName) { return hintIn(kHints, controlName); });
    m_check->setDefault(true);
    // The picture's words are a click away; the keyboard reaches them too.
    m_image->setFocusPolicy(Qt::StrongFocus);
    applyTabOrder(this, kTabOrder);
    // Each group has two "3/33": the second is told apart by the heading above it.
    for (const auto& [option, heading] :
         {std::pair{"Option3D9", "Label9"}, std::pair{"D4", "Label13"}}) {
        auto* control = requiredControl<Option3D>(m_surface, option);
        control->setAccessibleName(accessibility::withoutAccessKey(control->text()) + u" (" +
                                   requiredControl<QLabel>(m_surface, heading)->text() + u')');
    }
    // The caption-less button is the set button of "5/9 +", disabled by the selection window.
    m_setButton->setAccessibleName(QStringLiteral("5/9 +"));

    for (const OptionName& row : kOptionNames) {
        const Option option = row.option;
        onClick(m_options[static_cast<std::size_t>(option)], this,
                [this, option] { apply(m_session.click(option)); });
    }
    onClick(requiredControl<QPushButton>(m_surface, "Command6"), this, [this] { start(); });
    onClick(m_check, this, [this] { check(); });
    onClick(m_solution, this, [this] { showSolution(); });
    onClick(requiredControl<QPushButton>(m_surface, "Command16"), this, [this] { showModel(); });
    onClick(requiredControl<QPushButton>(m_surface, "Command15"), this, [this] { showHelp(); });
    onClick(requiredControl<QPushButton>(m_surface, "Command9"), this, [this] { leave(); });
    onClick(m_image, this, [this] { showWordList(); });

    connect(m_answer, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_session.setAnswerText(text); });
    connect(m_answer, &AnswerBox::typingKeyPressed, this, [this] {
        m_session.typingKeyPressed();
        showView(m_session.view());
    });
    takeEnterFrom(m_answer);

    m_announcer = new Announcer(m_surface);
    showView(m_session.view());
    installOnTopOption({"mnuOpciones", "mnuOnTop", "&OnTop"});
    adjustSize();
}

BuilderWindow::~BuilderWindow() = default;

void BuilderWindow::prepareAsChosen(const ExerciseChosen& chosen) {
    if (chosen.setButton)
        requiredControl<QPushButton>(m_surface, chosen.setButton)->setEnabled(false);
    m_solution->setEnabled(true); // the builder's Command1, as every exercise window's
}

void BuilderWindow::apply(const builder::Outcome& outcome) {
    for (const builder::Notice& notice : outcome.notices) {
        showView(notice.shown);
        if (notice.kind == builder::Notice::Kind::Beep)
            feedback().beep();
        else
            feedback().message(this, notice.icon, notice.title, notice.text);
    }
    showView(m_session.view());
    if (outcome.focusAnswerBox && !m_answer->isHidden())
        m_answer->setFocus();
    if (outcome.caretToEnd)
        m_answer->end(false);
}

void BuilderWindow::start() {
    apply(m_session.start());
    if (m_session.state() == builder::BuilderSession::State::Presenting)
        m_announcer->announce(spokenSentence());
}

void BuilderWindow::check() {
    const int presentedBefore = m_session.runCount();
    const QString answerBefore = m_answer->text();
    const builder::Outcome outcome = m_session.check();
    apply(outcome);
    const builder::BuilderView& view = m_session.view();
    if (m_session.state() != builder::BuilderSession::State::Presenting)
        return; // the end of the run or a refusal: its message box is read
    if (m_session.runCount() > presentedBefore)
        m_announcer->announce(Announcer::sentences({kRightAnswer.toString(), spokenSentence()}));
    else if (outcome.caretToEnd)
        m_announcer->announce(view.message);
    else if (!outcome.notices.empty() && view.answerText != answerBefore)
        // The first letter made a capital; nothing is judged until the learner confirms it.
        m_announcer->announce(
            Announcer::sentences({zol::texts::kCapitalWarning.toString(), view.answerText}));
}

void BuilderWindow::showSolution() {
    apply(m_session.showSolution());
    const builder::BuilderView& view = m_session.view();
    if (!view.solution1Shown)
        return;
    m_announcer->announce(Announcer::sentences(
        {kSolutionLeadIn + view.solution1, view.solution2Shown ? view.solution2 : QString()}));
}

void BuilderWindow::showModel() {
    apply(m_session.showModel());
    if (m_session.state() != builder::BuilderSession::State::Model)
        return;
    const builder::BuilderView& view = m_session.view();
    m_announcer->announce(
        Announcer::sentences({kModelLeadIn + Announcer::shownText(m_image),
                              view.questionLineShown ? view.questionLine : QString(),
                              view.answerText, view.solution2Shown ? view.solution2 : QString()}));
}

QString BuilderWindow::spokenSentence() const {
    const builder::BuilderView& view = m_session.view();
    return Announcer::sentences({Announcer::shownText(m_image),
                                 view.questionLineShown ? view.questionLine : QString(),
                                 view.promptShown ? kPromptLeadIn + view.prompt : QString()});
}

void BuilderWindow::showView(const builder::BuilderView& view) {
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i]->setEnabled(view.options[i].enabled);
        m_options[i]->setChecked(view.options[i].selected); // silent: not a click
    }

    const auto setText = [](QLabel* target, const QString& text) {
        if (target->text() != text)
            target->setText(text);
    };
    const ViewControls& c = m_viewControls;

    setText(c.subjectMarker, view.subjectMarker);
    c.subjectMarkerBox->setVisible(view.subjectMarkerShown);
    c.subjectMarker->setVisible(view.subjectMarkerShown);
    setText(c.indirectMarker, view.indirectMarker);
    setBackground(c.indirectMarkerBox,
                  view.indirectMarkerRecoloured ? kReceiverBrown : kReceiverBrownDesigned);
    c.indirectMarkerBox->setVisible(view.indirectMarkerShown);
    c.indirectMarker->setVisible(view.indirectMarkerShown);

    m_image->setPictureId(view.pictureId);

    setText(c.questionLine, view.questionLine);
    c.questionFrame->setVisible(view.questionLineShown);
    c.questionLine->setVisible(view.questionLineShown);
    setText(c.prompt, view.prompt);
    const Rgb promptBox = view.promptColour;
    setBackground(c.promptBox, promptBox);
    // The prompt has no text colour of its own: it takes black or white, whichever can be
    // read on its box ("¿A quién?" on the dark brown needs white).
    setForeground(c.prompt, contrast::readableTextOn(promptBox));
    c.promptBox->setVisible(view.promptShown);
    c.prompt->setVisible(view.promptShown);

    if (m_answer->text() != view.answerText)
        m_answer->setText(view.answerText);
    m_answer->setVisible(view.answerBoxShown);
    m_check->setVisible(view.checkButtonShown);
    m_solution->setVisible(view.solutionButtonShown);

    setText(c.firstSolution, view.solution1);
    c.firstSolution->setVisible(view.solution1Shown);
    setText(c.secondSolution, view.solution2);
    c.secondSolution->setVisible(view.solution2Shown);
    setText(c.message, view.message);
    c.message->setVisible(view.messageShown);
}

void BuilderWindow::showHelp() {
    feedback().message(this, MessageIcon::Information, QStringLiteral("Ayuda"),
                       kHelpSpanish + u"\r\n\r\n" + kHelpHungarian);
    if (!m_answer->isHidden())
        m_answer->setFocus();
}

void BuilderWindow::showWordList() {
    feedback().message(this, MessageIcon::Information, QStringLiteral("Palabras"),
                       m_session.wordListText());
}

void BuilderWindow::onEnter() {
    if (!m_check->isHidden() && m_check->isEnabled())
        m_check->click();
}

} // namespace zol
