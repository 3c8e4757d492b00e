// SPDX-License-Identifier: MIT
#include "builder/builderwindow.h"

#include "core/contrast.h"
#include "core/texts.h"
#include "ui/accessibility.h"
#include "ui/announcer.h"
#include "ui/answerbox.h"
#include "ui/controlcolours.h"
#include "ui/feedback.h"
#include "ui/fonts.h"
#include "ui/guarded.h"
#include "ui/layouttable.h"
#include "ui/option3d.h"
#include "ui/picturebox.h"
#include "ui/statushints.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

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

// The object names that the window names more than once: its table, tab order, hints and
// look-ups spell each of them here only.
namespace names {
// The buttons.
constexpr char kStart[] = "Command6";
constexpr char kHelp[] = "Command15";
constexpr char kLeave[] = "Command9";
constexpr char kSetButton[] = "Command3";
constexpr char kModel[] = "Command16";
constexpr char kSolution[] = "Command1";
constexpr char kCheck[] = "Command7";
// The picture, the answer box in its frame, the status line.
constexpr char kPictureFrame[] = "Picture1";
constexpr char kImage[] = "Image1";
constexpr char kAnswerFrame[] = "Frame3D4";
constexpr char kAnswer[] = "Text2";
constexpr char kStatusLine[] = "Label8";
// What the session's view shows and hides.
constexpr char kSubjectMarker[] = "Label1";
constexpr char kSubjectMarkerBox[] = "Label6";
constexpr char kIndirectMarker[] = "Label15";
constexpr char kIndirectMarkerBox[] = "Label14";
constexpr char kQuestionFrame[] = "Frame3D5";
constexpr char kQuestionLine[] = "Label7";
constexpr char kPrompt[] = "Label11";
constexpr char kPromptBox[] = "Label12";
constexpr char kFirstSolution[] = "Label3";
constexpr char kSecondSolution[] = "Label10";
constexpr char kMessage[] = "Label4";
// The option frames, the option buttons and the headings over the two "3/33".
constexpr char kActivityFrame[] = "Frame3D1";
constexpr char kQuestionTypeFrame[] = "Frame3D2";
constexpr char kSubjectFrame[] = "Frame3D3";
constexpr char kIndirectFrame[] = "SSFrame1";
constexpr char kStatement[] = "Option3D1";
constexpr char kQuestion[] = "Option3D2";
constexpr char kAnswerOption[] = "Option3D3";
constexpr char kGeneralQuestion[] = "Option3D4";
constexpr char kPartialIQuestion[] = "Option3D5";
constexpr char kPartialIIQuestion[] = "Option3D10";
constexpr char kSubjectFirst[] = "Option3D6";
constexpr char kSubjectSecond[] = "Option3D7";
constexpr char kSubjectThird[] = "Option3D8";
constexpr char kSubjectFormal[] = "Option3D9";
constexpr char kIndirectFirst[] = "D1";
constexpr char kIndirectSecond[] = "D2";
constexpr char kIndirectThird[] = "D3";
constexpr char kIndirectFormal[] = "D4";
constexpr char kSubjectFormalHeading[] = "Label9";
constexpr char kIndirectFormalHeading[] = "Label13";
} // namespace names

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
// The giver's green as a text colour on the grey frames: the same green, dark enough to be
// read (4.5:1; the marker box's green gave 1.35:1).
constexpr Rgb kGiverGreenText = rgb(0, 92, 0);
// The box behind the white ". / ?": the grey of the frames, dark enough for white (4.5:1).
constexpr Rgb kPunctuationGrey = rgb(118, 118, 118);
constexpr Rgb kReceiverBrownDesigned = rgb(128, 64, 0);
constexpr Rgb kReceiverBrown = rgb(184, 136, 99);
constexpr Rgb kPaleYellow = rgb(255, 255, 224);
constexpr Rgb kInterrogativeDesigned = rgb(128, 128, 0);

// The answer box is white ("la casilla blanca" of the help text), not the grey of its frame.
// Label5 has no function; it lies behind the status line so that the line stays whole.
// clang-format off
constexpr ControlSpec kControls[] = {
    {.name = names::kStart, .kind = K::PushButton, .text = "&Comenzar", .left = 0, .top = 0, .width = 1335, .height = 495, .font = kButtonFont},
    {.name = names::kHelp, .kind = K::PushButton, .text = "&Ayuda", .left = 1320, .top = 0, .width = 975, .height = 495, .font = kButtonFont},
    {.name = names::kLeave, .kind = K::PushButton, .text = "&Salir", .left = 2280, .top = 0, .width = 975, .height = 495, .font = kButtonFont},
    {.name = names::kSetButton, .kind = K::PushButton, .text = "", .left = 9600, .top = 0, .width = 495, .height = 495, .font = kLargeButtonFont},
    {.name = names::kModel, .kind = K::PushButton, .text = "&Modelo", .left = 8640, .top = 4320, .width = 1095, .height = 495, .font = kButtonFont},
    {.name = names::kSolution, .kind = K::PushButton, .text = "Solució&n", .left = 8640, .top = 4800, .width = 1095, .height = 495, .font = kButtonFont, .background = kGrey, .visible = false},
    {.name = names::kCheck, .kind = K::PushButton, .text = "Siguient&e", .left = 2640, .top = 3720, .width = 1215, .height = 495, .font = kButtonFont, .visible = false},
    {.name = "Label2", .kind = K::Label, .text = ". / ?", .left = 6840, .top = 120, .width = 1335, .height = 495, .font = kPunctuationFont, .align = Align::Centre, .background = kPunctuationGrey, .foreground = kWhite},
    {.name = names::kSubjectMarkerBox, .kind = K::Label, .text = "", .left = 3240, .top = 0, .width = 1695, .height = 735, .background = kGiverGreen, .visible = false},
    {.name = names::kSubjectMarker, .kind = K::Label, .text = "", .left = 3360, .top = 120, .width = 1455, .height = 495, .font = kMarkerFont, .align = Align::Centre, .foreground = kBlack, .visible = false},
    {.name = names::kIndirectMarkerBox, .kind = K::Label, .text = "", .left = 4920, .top = 0, .width = 1695, .height = 735, .background = kReceiverBrownDesigned, .visible = false},
    {.name = names::kIndirectMarker, .kind = K::Label, .text = "", .left = 5040, .top = 120, .width = 1455, .height = 495, .font = kMarkerFont, .align = Align::Centre, .background = kWhite, .foreground = kBlack, .visible = false},
    {.name = names::kPictureFrame, .kind = K::Picture, .text = "", .left = 360, .top = 780, .width = 4695, .height = 2865, .background = kPaleYellow},
    {.name = names::kImage, .kind = K::Picture, .text = "", .left = 0, .top = 0, .width = 4695, .height = 2895, .parent = names::kPictureFrame},
    {.name = "Line1", .kind = K::Line, .left = 345, .top = 735, .width = 4740, .height = 45, .background = kBlack},
    {.name = "Line2", .kind = K::Line, .left = 5025, .top = 735, .width = 45, .height = 2925, .background = kBlack},
    {.name = "Line3", .kind = K::Line, .left = 345, .top = 735, .width = 45, .height = 2925, .background = kBlack},
    {.name = "Line4", .kind = K::Line, .left = 345, .top = 3615, .width = 4740, .height = 45, .background = kBlack},
    {.name = names::kActivityFrame, .kind = K::Frame, .text = "Actividad", .left = 5160, .top = 720, .width = 2055, .height = 1575, .font = kFrameCaptionFont, .background = kGrey},
    {.name = names::kStatement, .kind = K::Option, .text = "&Haga oraciones", .left = 120, .top = 480, .width = 1695, .height = 255, .parent = names::kActivityFrame},
    {.name = names::kQuestion, .kind = K::Option, .text = "&Pregunte", .left = 120, .top = 840, .width = 1455, .height = 255, .parent = names::kActivityFrame},
    {.name = names::kAnswerOption, .kind = K::Option, .text = "Con&teste", .left = 120, .top = 1200, .width = 1815, .height = 255, .parent = names::kActivityFrame},
    {.name = names::kQuestionTypeFrame, .kind = K::Frame, .text = "Pregunta", .left = 7200, .top = 720, .width = 2775, .height = 1575, .font = kFrameCaptionFont, .background = kGrey},
    {.name = names::kGeneralQuestion, .kind = K::Option, .text = "&General (Sí/No)", .left = 120, .top = 480, .width = 1815, .height = 255, .parent = names::kQuestionTypeFrame},
    {.name = names::kPartialIQuestion, .kind = K::Option, .text = "Parcia&l  I. (hacer)", .left = 120, .top = 840, .width = 1815, .height = 255, .parent = names::kQuestionTypeFrame},
    {.name = names::kPartialIIQuestion, .kind = K::Option, .text = "Parc&ial II. (¿Quién? Etc.)", .left = 120, .top = 1200, .width = 2415, .height = 255, .parent = names::kQuestionTypeFrame},
    {.name = names::kSubjectFrame, .kind = K::Frame, .text = "Sujeto", .left = 5160, .top = 2280, .width = 4815, .height = 975, .font = kFrameCaptionFont, .background = kGrey},
    {.name = names::kSubjectFirst, .kind = K::Option, .text = "&1/11", .left = 240, .top = 480, .width = 735, .height = 375, .foreground = kGiverGreenText, .parent = names::kSubjectFrame},
    {.name = names::kSubjectSecond, .kind = K::Option, .text = "&2/22", .left = 1200, .top = 480, .width = 735, .height = 375, .foreground = kGiverGreenText, .parent = names::kSubjectFrame},
    {.name = names::kSubjectThird, .kind = K::Option, .text = "&3/33", .left = 2160, .top = 480, .width = 975, .height = 375, .foreground = kGiverGreenText, .parent = names::kSubjectFrame},
    {.name = names::kSubjectFormal, .kind = K::Option, .text = "3&/33", .left = 3480, .top = 480, .width = 1095, .height = 375, .foreground = kGiverGreenText, .parent = names::kSubjectFrame},
    {.name = names::kSubjectFormalHeading, .kind = K::Label, .text = "Ud./Uds.", .left = 3360, .top = 240, .width = 1215, .height = 255, .font = kSans12, .background = kGrey, .foreground = kGiverGreenText, .parent = names::kSubjectFrame},
    {.name = names::kIndirectFrame, .kind = K::Frame, .text = "Complemento indirecto", .left = 5160, .top = 3240, .width = 4815, .height = 975, .font = kFrameCaptionFont, .background = kGrey},
    {.name = names::kIndirectFirst, .kind = K::Option, .text = "1/11", .left = 240, .top = 480, .width = 975, .height = 375, .foreground = kBlack, .parent = names::kIndirectFrame},
    {.name = names::kIndirectSecond, .kind = K::Option, .text = "2/22", .left = 1200, .top = 480, .width = 855, .height = 375, .foreground = kBlack, .parent = names::kIndirectFrame},
    {.name = names::kIndirectThird, .kind = K::Option, .text = "3/33", .left = 2160, .top = 480, .width = 855, .height = 375, .foreground = kBlack, .parent = names::kIndirectFrame},
    {.name = names::kIndirectFormal, .kind = K::Option, .text = "3/33", .left = 3480, .top = 480, .width = 1215, .height = 375, .foreground = kBlack, .parent = names::kIndirectFrame},
    {.name = names::kIndirectFormalHeading, .kind = K::Label, .text = "Ud./Uds.", .left = 3480, .top = 240, .width = 1215, .height = 255, .font = kSans12, .parent = names::kIndirectFrame},
    {.name = names::kPromptBox, .kind = K::Label, .text = "", .left = 480, .top = 3720, .width = 2055, .height = 615, .background = kInterrogativeDesigned, .visible = false},
    {.name = names::kPrompt, .kind = K::Label, .text = "", .left = 600, .top = 3840, .width = 1815, .height = 375, .font = kTimes135, .align = Align::Centre, .visible = false},
    {.name = names::kQuestionFrame, .kind = K::Frame, .text = "", .left = 120, .top = 4320, .width = 8175, .height = 615, .background = kGrey, .visible = false},
    {.name = names::kQuestionLine, .kind = K::Label, .text = "", .left = 150, .top = 165, .width = 7890, .height = 375, .font = kTimes135, .background = kPaleYellow, .visible = false, .parent = names::kQuestionFrame},
    {.name = names::kAnswerFrame, .kind = K::Frame, .text = "", .left = 120, .top = 4920, .width = 8175, .height = 735, .background = kGrey},
    {.name = names::kAnswer, .kind = K::AnswerBox, .text = "", .left = 135, .top = 165, .width = 7965, .height = 480, .font = kTimes135, .background = kWhite, .foreground = kBlack, .visible = false, .parent = names::kAnswerFrame},
    {.name = names::kFirstSolution, .kind = K::Label, .text = "", .left = 240, .top = 5640, .width = 7695, .height = 375, .font = kTimes135, .background = kWindowGrey, .visible = false},
    {.name = names::kSecondSolution, .kind = K::Label, .text = "", .left = 240, .top = 6000, .width = 7695, .height = 375, .font = kTimes135, .background = kWindowGrey, .visible = false},
    {.name = names::kMessage, .kind = K::Label, .text = "", .left = 600, .top = 6360, .width = 8055, .height = 375, .font = kSans12, .background = kWhite, .foreground = kBlack, .visible = false},
    {.name = "Label5", .kind = K::Label, .text = "", .left = 0, .top = 6840, .width = 495, .height = 375, .background = kWindowGrey},
    {.name = names::kStatusLine, .kind = K::Label, .text = "", .left = 120, .top = 6720, .width = 9855, .height = 735, .font = kTimes12, .align = Align::Centre, .background = kStatusBackground, .foreground = kWhite},
    {.name = "Text1", .kind = K::HiddenField, .left = 8400, .top = 5280, .width = 1575, .height = 285, .visible = false},
    {.name = "Text3", .kind = K::HiddenField, .left = 8400, .top = 5520, .width = 1575, .height = 285, .visible = false},
    {.name = "Text4", .kind = K::HiddenField, .left = 8400, .top = 5760, .width = 1575, .height = 285, .visible = false},
    {.name = "Text5", .kind = K::HiddenField, .left = 8400, .top = 6000, .width = 1575, .height = 285, .visible = false},
};

// Each option of the session with its option button.
struct OptionName {
    Option option;
    const char* name;
};

constexpr OptionName kOptionNames[] = {
    {Option::Statement, names::kStatement},
    {Option::Question, names::kQuestion},
    {Option::Answer, names::kAnswerOption},
    {Option::GeneralQuestion, names::kGeneralQuestion},
    {Option::PartialIQuestion, names::kPartialIQuestion},
    {Option::PartialIIQuestion, names::kPartialIIQuestion},
    {Option::SubjectFirst, names::kSubjectFirst},
    {Option::SubjectSecond, names::kSubjectSecond},
    {Option::SubjectThird, names::kSubjectThird},
    {Option::SubjectFormal, names::kSubjectFormal},
    {Option::IndirectFirst, names::kIndirectFirst},
    {Option::IndirectSecond, names::kIndirectSecond},
    {Option::IndirectThird, names::kIndirectThird},
    {Option::IndirectFormal, names::kIndirectFormal},
};

constexpr const char* kTabOrder[] = {
    names::kAnswer, names::kCheck, names::kSolution, names::kModel, names::kStart, names::kHelp,
    names::kLeave, names::kStatement, names::kQuestion, names::kAnswerOption,
    names::kGeneralQuestion, names::kPartialIQuestion, names::kPartialIIQuestion,
    names::kSubjectFirst, names::kSubjectSecond, names::kSubjectThird, names::kSubjectFormal,
    names::kIndirectFirst, names::kIndirectSecond, names::kIndirectThird, names::kIndirectFormal,
    names::kSetButton,
    // Last, so that the stored order stays as it was. The picture's words are a click away,
    // and Tab reaches them too; a click shows the words and leaves the keyboard in the answer
    // box.
    names::kImage,
};

constexpr HintSpec kHints[] = {
    {names::kStart, texts::kStartHint},
    {names::kCheck, u"Para comprobar su solución y pasar a la oración haga clic sobre este botón o pulse \"Enter\"."},
    {names::kSolution, u"La solución correcta"},
    {names::kModel, u"El modelo que se debe seguir al hacer el ejercicio."},
    {names::kHelp, u"Información sobre el uso del ejercicio"},
    {names::kLeave, texts::kLeaveHint},
    {names::kImage, u"Si hace clic sobre la imagen, verá las palabras que debe utilizar."},
    {names::kAnswer, u"Éste es el espacio donde debe entrar sus soluciones."},
    {names::kQuestionLine, u"Éste es el espacio donde puede ver las preguntas"},
    {names::kPrompt, u"Comience su pregunta así."},
    {names::kSubjectMarker, u"El sujeto: 1/11 = yo/nosotros; 2/22 = tú/vosotros"},
    {names::kIndirectMarker, u"El complemento indirecto es: 1/11 = me (a mí)/nos (a nosotros); 2/22 = te (a ti)/os (a vosotros)"},
    {names::kStatement, u"Haga oraciones sobre la base de la imagen. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
    {names::kQuestion, u"Pregunte. Preste atención al tipo de la pregunta, así como al sujeto y al complemento indirecto (persona, número)."},
    {names::kAnswerOption, u"Conteste a las preguntas. Preste atención al sujeto y al complemento indirecto (persona, número), así como al uso de los pronombres átonos."},
    {names::kGeneralQuestion, u"Pregunta general: cuando se espera una respuesta con \"Sí\" o \"No\". (Por ej.: \"¿Me das unas flores?\")"},
    {names::kPartialIQuestion, u"Pregunta del tipo: \"¿Qué haces?\""},
    {names::kPartialIIQuestion, u"Pregunta con un pronombre interrogativo: \"¿Quién?\", \"¿Dónde?\", \"¿A quién?\", \"¿Cuándo?\", etc."},
    {names::kSubjectFirst, u"El sujeto es: \"yo/nosotros\""},
    {names::kSubjectSecond, u"El sujeto es: \"tú/vosotros\""},
    {names::kSubjectThird, u"El sujeto es un nombre en singular o plural: \"Pedro\", \"Las chicas\", etc."},
    {names::kSubjectFormal, u"El sujeto es: \"Usted/Ustedes\""},
    {names::kIndirectFirst, u"El complemento indirecto es: \"me (a mí)/nos (a nosotros)\""},
    {names::kIndirectSecond, u"El complemento indirecto es: \"te (a ti)/os (a vosotros)\""},
    {names::kIndirectThird, u"El complemento indirecto es: \"le (a _ _ _)/les (a _ _ _s)\""},
    {names::kIndirectFormal, u"El complemento indirecto es: \"le (a usted)/les (a ustedes)\""},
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
// Each a sentence of its own or one with the text it leads in: a colon would be said aloud.
constexpr QStringView kSolutionLeadIn = u"La solución correcta";
constexpr QStringView kModelLeadIn = u"Modelo";
constexpr QStringView kPromptLeadIn = u"Comience su pregunta con ";
// The persons the options choose, in words: the markers and captions ("2 / 2 2", "&2/22")
// are a code a sighted learner reads from colour and place.
struct SpokenPerson {
    Option option;
    QStringView said;
};
constexpr SpokenPerson kSpokenPersons[] = {
    {Option::SubjectFirst, u"El sujeto es yo o nosotros"},
    {Option::SubjectSecond, u"El sujeto es tú o vosotros"},
    {Option::SubjectThird, u"El sujeto es un nombre en singular o plural"},
    {Option::SubjectFormal, u"El sujeto es usted o ustedes"},
    {Option::IndirectFirst, u"El complemento indirecto es me o nos, a mí o a nosotros"},
    {Option::IndirectSecond, u"El complemento indirecto es te u os, a ti o a vosotros"},
    {Option::IndirectThird, u"El complemento indirecto es le o les"},
    {Option::IndirectFormal, u"El complemento indirecto es le o les, a usted o a ustedes"},
};
// What a review of the window reads before each marker.
constexpr QStringView kSubjectMarkerLeadIn = u"Sujeto: ";
constexpr QStringView kIndirectMarkerLeadIn = u"Complemento indirecto: ";

// In table order, so that the marker texts lie on their boxes and the lines on the picture.
constexpr ExerciseWindowFrame kFrame{
    .objectName = "zol_prn3",
    .caption = u"Z O L  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)",
    .background = kWindowGrey,
    .defaultFont = kWindowFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .answerBox = names::kAnswer,
    .statusLine = names::kStatusLine,
    .leaveButton = names::kLeave,
    .onTopNames = {"mnuOpciones", "mnuOnTop", "&OnTop"},
};

} // namespace

BuilderWindow::BuilderWindow(QWidget* parent) : ExerciseWindow(kFrame, parent) {
    m_image = requiredControl<PictureBox>(surface(), names::kImage);
    m_check = requiredControl<QPushButton>(surface(), names::kCheck);
    m_solution = requiredControl<QPushButton>(surface(), names::kSolution);
    m_setButton = requiredControl<QPushButton>(surface(), names::kSetButton);
    for (const OptionName& row : kOptionNames)
        m_options[static_cast<std::size_t>(row.option)] =
            requiredControl<Option3D>(surface(), row.name);
    m_viewControls = {
        .subjectMarker = requiredControl<QLabel>(surface(), names::kSubjectMarker),
        .subjectMarkerBox = requiredControl<QLabel>(surface(), names::kSubjectMarkerBox),
        .indirectMarker = requiredControl<QLabel>(surface(), names::kIndirectMarker),
        .indirectMarkerBox = requiredControl<QLabel>(surface(), names::kIndirectMarkerBox),
        .questionLine = requiredControl<QLabel>(surface(), names::kQuestionLine),
        .questionFrame = requiredControl<QWidget>(surface(), names::kQuestionFrame),
        .prompt = requiredControl<QLabel>(surface(), names::kPrompt),
        .promptBox = requiredControl<QLabel>(surface(), names::kPromptBox),
        .firstSolution = requiredControl<QLabel>(surface(), names::kFirstSolution),
        .secondSolution = requiredControl<QLabel>(surface(), names::kSecondSolution),
        .message = requiredControl<QLabel>(surface(), names::kMessage),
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
    keepInReview(m_viewControls.subjectMarker, kSubjectMarkerLeadIn.toString());
    keepInReview(m_viewControls.indirectMarker, kIndirectMarkerLeadIn.toString());

    showHints([](const QString& controlName) { return hintIn(kHints, controlName); });
    m_check->setDefault(true);
    // Each group has two "3/33": the second is told apart by the heading above it.
    for (const auto& [option, heading] :
         {std::pair{names::kSubjectFormal, names::kSubjectFormalHeading},
          std::pair{names::kIndirectFormal, names::kIndirectFormalHeading}}) {
        auto* control = requiredControl<Option3D>(surface(), option);
        control->setAccessibleName(accessibility::withoutAccessKey(control->text()) + u" (" +
                                   requiredControl<QLabel>(surface(), heading)->text() + u')');
    }
    // The caption-less button is the set button of "5/9 +", disabled by the selection window.
    m_setButton->setAccessibleName(kExerciseCode.toString());

    for (const OptionName& row : kOptionNames) {
        const Option option = row.option;
        onClick(m_options[static_cast<std::size_t>(option)], this,
                [this, option] { choose(option); });
    }
    onClick(requiredControl<QPushButton>(surface(), names::kStart), this, [this] { start(); });
    onClick(m_check, this, [this] { check(); });
    onClick(m_solution, this, [this] { showSolution(); });
    onClick(requiredControl<QPushButton>(surface(), names::kModel), this, [this] { showModel(); });
    onClick(requiredControl<QPushButton>(surface(), names::kHelp), this, [this] { showHelp(); });
    onClick(m_image, this, [this] { showWordList(); });

    connect(answerBox(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_session.setAnswerText(text); });
    connect(answerBox(), &AnswerBox::typingKeyPressed, this, [this] {
        m_session.typingKeyPressed();
        showView(m_session.view());
    });
    showView(m_session.view());
}

BuilderWindow::~BuilderWindow() = default;

void BuilderWindow::prepareAsChosen(const ExerciseChosen& chosen) {
    if (chosen.set == kExerciseCode)
        m_setButton->setEnabled(false);
    else if (!chosen.set.isNull())
        reportFailure(this, QStringLiteral("prepareAsChosen"),
                      u"no exercise \"" + chosen.set.toString() + u"\" in this window");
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
    if (outcome.focusAnswerBox)
        focusAnswerBox();
    if (outcome.caretToEnd)
        answerBox()->end(false);
}

void BuilderWindow::choose(Option option) {
    const QString personsBefore = spokenPersons();
    apply(m_session.click(option));
    // An option may choose other persons than the one clicked (Pregunte addresses tú).
    const QString persons = spokenPersons();
    if (persons != personsBefore)
        announcer()->announce(persons);
}

QString BuilderWindow::spokenPersons() const {
    QStringList said;
    for (const SpokenPerson& person : kSpokenPersons) {
        if (m_session.view().options[static_cast<std::size_t>(person.option)].selected)
            said.append(person.said.toString());
    }
    return Announcer::sentences(said);
}

void BuilderWindow::start() {
    apply(m_session.start());
    if (m_session.state() == builder::BuilderSession::State::Presenting)
        announcer()->announce(spokenSentence());
}

void BuilderWindow::check() {
    const int presentedBefore = m_session.runCount();
    const QString answerBefore = answerBox()->text();
    const builder::Outcome outcome = m_session.check();
    apply(outcome);
    const builder::BuilderView& view = m_session.view();
    if (m_session.state() != builder::BuilderSession::State::Presenting)
        return; // the end of the run or a refusal: its message box is read
    if (m_session.runCount() > presentedBefore)
        announcer()->announce(
            Announcer::sentences({texts::kRightAnswerSpoken.toString(), spokenSentence()}));
    else if (outcome.caretToEnd)
        announcer()->announce(view.message);
    else if (!outcome.notices.empty() && view.answerText != answerBefore)
        // The first letter made a capital; nothing is judged until the learner confirms it.
        announcer()->announce(
            Announcer::sentences({zol::texts::kCapitalWarning.toString(), view.answerText}));
}

void BuilderWindow::showSolution() {
    apply(m_session.showSolution());
    const builder::BuilderView& view = m_session.view();
    if (!view.solution1Shown)
        return;
    announcer()->announce(Announcer::sentences({kSolutionLeadIn.toString(), view.solution1,
                                                view.solution2Shown ? view.solution2 : QString()}));
}

void BuilderWindow::showModel() {
    apply(m_session.showModel());
    if (m_session.state() != builder::BuilderSession::State::Model)
        return;
    const builder::BuilderView& view = m_session.view();
    announcer()->announce(
        Announcer::sentences({kModelLeadIn.toString(), Announcer::shownText(m_image),
                              view.questionLineShown ? view.questionLine : QString(),
                              view.answerText, view.solution2Shown ? view.solution2 : QString()}));
}

QString BuilderWindow::spokenSentence() const {
    const builder::BuilderView& view = m_session.view();
    return Announcer::sentences({Announcer::shownText(m_image), spokenPersons(),
                                 view.questionLineShown ? view.questionLine : QString(),
                                 view.promptShown ? kPromptLeadIn + view.prompt : QString()});
}

void BuilderWindow::showOptions(
    const std::array<builder::OptionView, builder::kOptionCount>& options) {
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        m_options[i]->setEnabled(options[i].enabled);
        m_options[i]->setChecked(options[i].selected); // silent: not a click
    }
    m_shownOptions = options;
}

void BuilderWindow::showState() {
    // The view behind a box is the one its notice showed; the answer box may hold text typed
    // since, which the session has and the shown view has not.
    if (isMessageBoxOpen())
        showOptions(m_shownOptions);
    else
        showView(m_session.view());
}

void BuilderWindow::showView(const builder::BuilderView& view) {
    showOptions(view.options);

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

    if (answerBox()->text() != view.answerText) {
        // The model is said once, with its lead-in, by showModel().
        if (m_session.state() == builder::BuilderSession::State::Model)
            accessibility::changeUnannounced([&] { answerBox()->setText(view.answerText); });
        else
            answerBox()->setText(view.answerText);
    }
    answerBox()->setVisible(view.answerBoxShown);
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
    focusAnswerBox();
}

void BuilderWindow::showWordList() {
    feedback().message(this, MessageIcon::Information, QStringLiteral("Palabras"),
                       m_session.wordListText());
    // As after the window's other boxes: the learner goes on typing the sentence.
    focusAnswerBox();
}

void BuilderWindow::focusAnswerBox() {
    if (!answerBox()->isHidden())
        answerBox()->setFocus();
}

void BuilderWindow::onEnter() {
    if (!m_check->isHidden() && m_check->isEnabled())
        m_check->click();
}

} // namespace zol
