// SPDX-License-Identifier: MIT
#include "builder/builderwindow.h"
#include "core/vocabulary.h"
#include "support/announcements.h"
#include "support/builderoptions.h"
#include "support/interleaving.h"
#include "support/windowtest.h"
#include "ui/frame3d.h"
#include "ui/guarded.h"
#include "ui/keepontop.h"
#include "ui/option3d.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::Announcements;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

const QString kWrongAnswer = u"No es correcto. Pruébelo otra vez. ¡Atención a la ortografía!"_s;
// The persons of a statement as the window opens: those of the picture.
const QString kPictureSubject = u"El sujeto es un nombre en singular o plural."_s;
const QString kPictureIndirect = u"El complemento indirecto es le o les."_s;
const QString kEndText =
    u"El ejercicio ha terminado. Si quiere recomenzarlo, pulse sobre \"Comenzar\"."_s;

// The window as the selection window leaves it: Command3 disabled, Command1 enabled.
std::unique_ptr<BuilderWindow> openWindow() {
    return testing::openAsChosen<BuilderWindow>("Command3", std::nullopt);
}

Option3D* option(const WindowDriver& driver, const char* name) {
    return driver.find<Option3D>(name);
}

void clickOption(const WindowDriver& driver, const char* name) {
    QTest::mouseClick(option(driver, name), Qt::LeftButton);
}

// The options of a table row, clicked one by one.
void clickOptions(const WindowDriver& driver, const QStringList& names) {
    for (const QString& name : names)
        clickOption(driver, name.toLatin1().constData());
}

bool shown(const WindowDriver& driver, const char* name) {
    return driver.find(name)->isVisible();
}

QString pictureOnShow(const WindowDriver& driver) {
    return QString::number(driver.find<PictureBox>("Image1")->pictureId());
}

QAccessibleInterface* interfaceOf(const WindowDriver& driver, const char* name) {
    return QAccessible::queryAccessibleInterface(driver.find(name));
}

// "{Image1}" stands for the name a screen reader has for the picture on show.
QString withPictureName(QString text, const WindowDriver& driver) {
    return text.replace(u"{Image1}"_s, interfaceOf(driver, "Image1")->text(QAccessible::Name));
}

} // namespace

class TestBuilderWindow : public testing::WindowTest {
    Q_OBJECT
private slots:
    void opensLaidOutAndOnTop();
    void activityClicksSetTheOffer();
    void selectionFromCodeIsAClick();
    void refusalShowsOnceAndStaysIdle();
    void runOfEightPicturesTypedKeyByKey();
    void optionClickInMidRunAbandonsIt();
    void capitalStepBeepsThenAcceptsOnSecondEnter();
    void questionWithoutOpeningMarkIsRejected();
    void solutionLinesAndTyping();
    void interrogativePromptIsShown();
    void modelOfTheAnswerActivity();
    void wordListBeforeAnyDraw();
    void keyboardStaysInTheAnswerBoxAroundTheWords_data();
    void keyboardStaysInTheAnswerBoxAroundTheWords();
    void enterChecksOnlyWhileSiguienteIsShown();
    void hintsAndHelp();
    void keepOnTopAndLeaving();
    void enterChecksAfterFocusCameBack();
    void keysRightAfterStartByAccessKeyGoIntoTheAnswerBox();
    void actionsWaitForTheOpenBox_data();
    void actionsWaitForTheOpenBox();
    void optionClickBehindABoxLeavesTheOptions_data();
    void optionClickBehindABoxLeavesTheOptions();
    void aFailedActionLeavesTheWindowAsTheSessionHasIt();
    void learnerHearsVerdictsAndTheNextPicture();
    void learnerHearsWhatToAnswer_data();
    void learnerHearsWhatToAnswer();
    void questionAndPromptStayInReview();
    void personsAreSaidAsTheOptionsChooseThem_data();
    void personsAreSaidAsTheOptionsChooseThem();
    void accessKeyChoosesBeforeTheOptionIsNamed();
};

void TestBuilderWindow::opensLaidOutAndOnTop() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    QCOMPARE(window->objectName(), u"zol_prn3"_s);
    QCOMPARE(window->windowTitle(),
             u"Z O L  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"_s);
    QCOMPARE(driver.find<Frame3D>("Frame3D1")->caption(), u"Actividad"_s);
    QCOMPARE(driver.find<Frame3D>("SSFrame1")->caption(), u"Complemento indirecto"_s);
    QCOMPARE(option(driver, "Option3D10")->text(), u"Parc&ial II. (¿Quién? Etc.)"_s);
    QCOMPARE(driver.text("Label2"), u". / ?"_s);

    // As it opens: statement activity, subject 3/33, indirect object 3/33, nothing presented.
    QVERIFY(option(driver, "Option3D1")->value());
    QVERIFY(option(driver, "Option3D8")->value());
    QVERIFY(option(driver, "D3")->value());
    for (const char* name : {"Option3D4", "Option3D5", "Option3D10"}) {
        QVERIFY(!option(driver, name)->isEnabled());
        QVERIFY(!option(driver, name)->value());
    }
    for (const char* name : {"Text2", "Command7", "Command1", "Label3", "Label10", "Label4",
                             "Label6", "Label1", "Label14", "Label15", "Label11", "Label12",
                             "Frame3D5", "Label7", "Text1", "Text3", "Text4", "Text5"})
        QVERIFY2(!shown(driver, name), name);
    QCOMPARE(driver.text("Label4"), kWrongAnswer);
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());

    QVERIFY(window->findChild<QAction*>(u"mnuOnTop"_s)->isChecked());
    QVERIFY(isKeptOnTop(window.get()));

    // Every control lies fully inside the client area, every option inside its frame.
    const QRect client = window->centralWidget()->rect();
    for (QWidget* control :
         window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    for (Frame3D* frame : window->findChildren<Frame3D*>()) {
        for (QWidget* inside : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(frame->rect().contains(inside->geometry()), qPrintable(inside->objectName()));
    }
}

void TestBuilderWindow::activityClicksSetTheOffer() {
    auto window = openWindow();
    WindowDriver driver(window.get());

    clickOption(driver, "Option3D2");
    QVERIFY(option(driver, "Option3D2")->value());
    QVERIFY(!option(driver, "Option3D1")->value());
    QVERIFY(option(driver, "Option3D4")->isEnabled() && option(driver, "Option3D4")->value());
    QVERIFY(option(driver, "Option3D10")->isEnabled());
    QVERIFY(!option(driver, "Option3D6")->isEnabled());
    QVERIFY(option(driver, "Option3D7")->value());
    QVERIFY(!option(driver, "Option3D8")->value());
    QVERIFY(shown(driver, "Label6") && shown(driver, "Label1"));
    QCOMPARE(driver.text("Label1"), u"2 / 2 2"_s);

    clickOption(driver, "Option3D3");
    QVERIFY(option(driver, "Option3D6")->isEnabled() && option(driver, "Option3D6")->value());
    QVERIFY(!option(driver, "Option3D7")->isEnabled() && !option(driver, "Option3D7")->value());
    QVERIFY(!option(driver, "Option3D9")->isEnabled());
    QCOMPARE(driver.text("Label1"), u"1 / 1 1"_s);
    clickOption(driver, "Option3D9"); // disabled: nothing happens
    QVERIFY(option(driver, "Option3D6")->value());

    clickOption(driver, "D4");
    QVERIFY(shown(driver, "Label14") && shown(driver, "Label15"));
    QCOMPARE(driver.text("Label15"), u"Ud./Uds."_s);
    QCOMPARE(driver.find("Label14")->palette().color(QPalette::Window), QColor(184, 136, 99));
    clickOption(driver, "D3");
    QVERIFY(!shown(driver, "Label14") && !shown(driver, "Label15"));
    QCOMPARE(driver.text("Label15"), QString());

    clickOption(driver, "Option3D1");
    for (const char* name : {"Option3D4", "Option3D5", "Option3D10"})
        QVERIFY(!option(driver, name)->isEnabled() && !option(driver, name)->value());
    for (const char* name : {"Option3D6", "Option3D7", "Option3D8", "Option3D9"})
        QVERIFY(option(driver, name)->isEnabled());
    QVERIFY(option(driver, "Option3D6")->value());
    QVERIFY(feedback().events().isEmpty());
}

void TestBuilderWindow::selectionFromCodeIsAClick() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    option(driver, "Option3D3")->setValue(true);
    QVERIFY(option(driver, "Option3D6")->value()); // the activity's rule ran
    QCOMPARE(driver.text("Label1"), u"1 / 1 1"_s);
    QVERIFY(!option(driver, "Option3D1")->value());
    QCOMPARE(window->session().activity(), builder::Activity::Answer);
}

void TestBuilderWindow::refusalShowsOnceAndStaysIdle() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    clickOption(driver, "Option3D6");
    clickOption(driver, "D1");
    driver.click("Command6");
    QCOMPARE(feedback().events(), QStringList{u"message"_s});
    const RecordingFeedback::Message& refusal = feedback().messages().front();
    QCOMPARE(refusal.icon, MessageIcon::Warning);
    QCOMPARE(refusal.title, u"ZOL: Pronombres personales"_s);
    QCOMPARE(refusal.text, u"Esto es imposible o carece de lógica. Cambie la persona del sujeto "
                           "o del completmento indirecto."_s);
    for (const char* name : {"Text2", "Command7", "Command1", "Frame3D5", "Label3", "Label4"})
        QVERIFY2(!shown(driver, name), name);
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());
    QVERIFY(option(driver, "Option3D6")->value() && option(driver, "D1")->value());
}

void TestBuilderWindow::runOfEightPicturesTypedKeyByKey() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    clickOption(driver, "Option3D3"); // answer activity, General, 1/11, D3
    QString backgroundAtEnd;
    feedback().setOnMessage(
        [&](const RecordingFeedback::Message&) { backgroundAtEnd = pictureOnShow(driver); });
    driver.click("Command6");
    std::set<QString> pictures;
    QString lastPicture;
    for (int answered = 0; answered < 8; ++answered) {
        QVERIFY(shown(driver, "Text2") && shown(driver, "Command7") && shown(driver, "Command1"));
        QVERIFY(shown(driver, "Label7"));
        QCOMPARE(driver.text("Label7"), window->session().prepared().questionShown);
        QCOMPARE(window->focusWidget(), driver.find("Text2"));
        QCOMPARE(driver.answer(), QString());
        lastPicture = pictureOnShow(driver);
        QVERIFY(pictures.insert(lastPicture).second);
        driver.type(window->session().prepared().expectedMain);
        driver.enter();
    }
    QCOMPARE(pictures.size(), std::size_t{8});
    QCOMPARE(feedback().events(), QStringList({u"beep"_s, u"message"_s}));
    QCOMPARE(feedback().messages().front().title, u"ZOL"_s);
    QCOMPARE(feedback().messages().front().icon, MessageIcon::None);
    QCOMPARE(feedback().lastText(), kEndText);
    QCOMPARE(backgroundAtEnd, lastPicture); // the last picture is still there behind the box
    QVERIFY(!shown(driver, "Text2") && !shown(driver, "Command7") && !shown(driver, "Frame3D5"));
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());
    QVERIFY(option(driver, "Option3D3")->value() && option(driver, "Option3D6")->value());
}

void TestBuilderWindow::optionClickInMidRunAbandonsIt() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.click("Command6");
    driver.type(window->session().prepared().expectedMain);
    driver.enter();
    QCOMPARE(window->session().runCount(), 2);
    clickOption(driver, "Option3D9");
    QCOMPARE(window->session().runCount(), 0);
    QVERIFY(!shown(driver, "Text2") && !shown(driver, "Command7"));
    QVERIFY(driver.find<PictureBox>("Image1")->isEmpty());
    QCOMPARE(driver.text("Label1"), u"Ud./Uds."_s);
    driver.click("Command6");
    QCOMPARE(window->session().runCount(), 1);
}

void TestBuilderWindow::capitalStepBeepsThenAcceptsOnSecondEnter() {
    drawNumbers({0.01, 0.2}); // sentence 1, then sentence 2
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.click("Command6");
    QCOMPARE(pictureOnShow(driver), u"2"_s);
    driver.type(u"el jefe le da  unas flores a la secretaria. "_s);
    driver.enter();
    QCOMPARE(feedback().events(), QStringList{u"beep"_s});
    QCOMPARE(driver.answer(), u"El jefe le da unas flores a la secretaria."_s);
    QVERIFY(!shown(driver, "Label4"));
    QCOMPARE(pictureOnShow(driver), u"2"_s);
    driver.enter();
    QCOMPARE(feedback().events(), QStringList{u"beep"_s}); // no message for a correct answer
    QCOMPARE(pictureOnShow(driver), u"3"_s);
    QCOMPARE(driver.answer(), QString());
}

void TestBuilderWindow::questionWithoutOpeningMarkIsRejected() {
    drawNumbers({0.01, 0.2});
    auto window = openWindow();
    WindowDriver driver(window.get());
    clickOption(driver, "Option3D2");
    clickOption(driver, "Option3D8"); // General, 3/33, D3
    driver.click("Command6");
    driver.type(u"Le da el jefe las flores a la secretaria?"_s);
    driver.enter();
    QCOMPARE(feedback().events(), QStringList{u"beep"_s});
    QVERIFY(shown(driver, "Label4"));
    QCOMPARE(driver.text("Label4"), kWrongAnswer);
    QCOMPARE(driver.answer(), u"Le da el jefe las flores a la secretaria?"_s);
    QCOMPARE(driver.find<AnswerBox>("Text2")->cursorPosition(), int(driver.answer().size()));

    driver.find<AnswerBox>("Text2")->clear();
    driver.type(u"#Le da el jefe las flores a la secretaria?"_s); // '#' gives the "¿"
    driver.enter();
    QCOMPARE(pictureOnShow(driver), u"3"_s);
    QVERIFY(!shown(driver, "Label4"));
}

void TestBuilderWindow::solutionLinesAndTyping() {
    drawNumbers({0.01});
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.click("Command6");
    driver.type(u"El jefe"_s);
    driver.enter(); // wrong: the message line shows
    driver.click("Command1");
    QVERIFY(shown(driver, "Label3"));
    QCOMPARE(driver.text("Label3"), u"El jefe le da unas flores a la secretaria."_s);
    QVERIFY(!shown(driver, "Label10")); // statements have no second line
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    driver.type(u"x"_s);
    QVERIFY(!shown(driver, "Label3"));
    QVERIFY(shown(driver, "Label4")); // the message line stays

    clickOption(driver, "Option3D3");
    clickOption(driver, "Option3D8");
    driver.click("Command6");
    driver.click("Command1");
    QVERIFY(shown(driver, "Label3") && shown(driver, "Label10") && shown(driver, "Label4"));
    QCOMPARE(driver.text("Label3"), u"Sí, se las da."_s);
    QCOMPARE(driver.text("Label10"), u"Sí, le da unas flores a la secretaria."_s);
}

void TestBuilderWindow::interrogativePromptIsShown() {
    drawNumbers({0.01, 0.7}); // sentence 1, "A quién"
    auto window = openWindow();
    WindowDriver driver(window.get());
    clickOption(driver, "Option3D2");
    clickOption(driver, "Option3D10");
    clickOption(driver, "D1");
    driver.click("Command6");
    QVERIFY(shown(driver, "Label11") && shown(driver, "Label12"));
    QCOMPARE(driver.text("Label11"), u"¿A quién?"_s);
    QCOMPARE(driver.find("Label12")->palette().color(QPalette::Window), QColor(128, 64, 0));
    driver.type(u"#A qui;n le das las flores?"_s);
    driver.enter();
    QVERIFY(feedback().events().isEmpty());
    QCOMPARE(window->session().runCount(), 2);
}

void TestBuilderWindow::modelOfTheAnswerActivity() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    clickOption(driver, "Option3D3");
    clickOption(driver, "Option3D4");
    clickOption(driver, "Option3D8");
    clickOption(driver, "D3");
    driver.click("Command16");
    QVERIFY(feedback().events().isEmpty());
    QVERIFY(shown(driver, "Label7"));
    QCOMPARE(driver.text("Label7"), u"¿Le da el jefe las flores a la secretaria?"_s);
    QCOMPARE(driver.answer(), u"Sí, se las da."_s);
    QVERIFY(shown(driver, "Label10"));
    QCOMPARE(driver.text("Label10"), u"Sí, le da unas flores."_s);
    QVERIFY(!shown(driver, "Command7") && !shown(driver, "Command1"));
    QCOMPARE(pictureOnShow(driver), u"2"_s);
    driver.enter(); // nothing to check in the model
    QVERIFY(feedback().events().isEmpty());
}

void TestBuilderWindow::wordListBeforeAnyDraw() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    QTest::mouseClick(driver.find("Image1"), Qt::LeftButton);
    QCOMPARE(feedback().events(), QStringList{u"message"_s});
    QCOMPARE(feedback().messages().front().icon, MessageIcon::Information);
    QCOMPARE(feedback().messages().front().title, u"Palabras"_s);
    QCOMPARE(feedback().lastText(),
             u"Las palabras de la oración son:\r\n         dar, jefe, secretaria, flor"_s);
}

// The picture is reached by Tab, but a click on it leaves the keyboard where it was; once the
// real words box is closed, what the learner types goes into the answer box.
void TestBuilderWindow::keyboardStaysInTheAnswerBoxAroundTheWords_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("mouse click") << false;
    QTest::addRow("Shift+Tab, then Space") << true;
}

void TestBuilderWindow::keyboardStaysInTheAnswerBoxAroundTheWords() {
    QFETCH(bool, byKeyboard);
    useRealMessageBoxes();
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    driver.click("Command6");
    QWidget* answer = driver.find("Text2");
    QWidget* picture = driver.find("Image1");
    QCOMPARE(QApplication::focusWidget(), answer);
    QString seenTitle;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seenTitle = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
    if (byKeyboard) {
        QTest::keyClick(answer, Qt::Key_Backtab); // the picture is last in the cycle
        QCOMPARE(QApplication::focusWidget(), picture);
        QTest::keyClick(picture, Qt::Key_Space);
    } else {
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    }
    QCOMPARE(seenTitle, u"Palabras"_s);
    QVERIFY(QTest::qWaitForWindowActive(window.get())); // back from the box
    QCOMPARE(QApplication::focusWidget(), answer);
    QTest::keyClicks(QApplication::focusWidget(), u"el"_s);
    QCOMPARE(driver.answer(), u"el"_s);
}

void TestBuilderWindow::enterChecksOnlyWhileSiguienteIsShown() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.type(u"el jefe"_s); // into the box before any run

    driver.enter();
    QVERIFY(feedback().events().isEmpty());
    QCOMPARE(driver.answer(), u"el jefe"_s);

    driver.click("Command6");
    clickOption(driver, "Option3D7"); // focus on an option; Siguiente is gone with the run
    QTest::keyClick(option(driver, "Option3D7"), Qt::Key_Return);
    QVERIFY(feedback().events().isEmpty());
}

void TestBuilderWindow::hintsAndHelp() {
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.hover("Option3D5");
    QCOMPARE(driver.text("Label8"), u"Pregunta del tipo: \"¿Qué haces?\""_s);
    driver.hover("Frame3D2"); // no hint of its own: the status line stays
    QCOMPARE(driver.text("Label8"), u"Pregunta del tipo: \"¿Qué haces?\""_s);
    driver.hover("Image1");
    QCOMPARE(driver.text("Label8"),
             u"Si hace clic sobre la imagen, verá las palabras que debe utilizar."_s);
    driver.hover("D3");
    QCOMPARE(driver.text("Label8"),
             u"El complemento indirecto es: \"le (a _ _ _)/les (a _ _ _s)\""_s);
    driver.hoverSurface({3, 400}); // left of every control
    QCOMPARE(driver.text("Label8"), QString());

    driver.click("Command6");
    driver.click("Command15");
    const RecordingFeedback::Message& help = feedback().messages().front();
    QCOMPARE(help.title, u"Ayuda"_s);
    QCOMPARE(help.icon, MessageIcon::Information);
    QVERIFY(help.text.startsWith(u"      Para comenzar el ejercicio, pulse sobre el botón "
                                 "\"Comenzar\" . Ponga su solución (en la casilla blanca)"_s));
    QVERIFY(help.text.contains(u"\"Siguiente\".  Si necesita ayuda"_s));
    QVERIFY(help.text.contains(u" en el menú principal.\r\n\r\n      A \"Comenzar\" gombra"_s));
    QVERIFY(help.text.endsWith(u"(hangsúly stb.) vonatkozó információkat."_s));
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
}

void TestBuilderWindow::keepOnTopAndLeaving() {
    auto window = openWindow();
    auto* menu = window->findChild<QMenu*>(u"mnuOpciones"_s);
    QVERIFY(menu);
    QCOMPARE(menu->title(), u"&Opciones"_s);
    auto* item = window->findChild<QAction*>(u"mnuOnTop"_s);
    QCOMPARE(item->text(), u"&OnTop"_s);
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!isKeptOnTop(window.get()));
    item->trigger();
    QVERIFY(isKeptOnTop(window.get()));

    int leaves = 0;
    connect(window.get(), &ExerciseWindow::leaveRequested, this, [&] { ++leaves; });
    window->close();
    QCOMPARE(leaves, 1);
    auto second = openWindow();
    connect(second.get(), &ExerciseWindow::leaveRequested, this, [&] { ++leaves; });
    WindowDriver(second.get()).click("Command9");
    QCOMPARE(leaves, 2);
    QVERIFY(!second->isVisible());
}

void TestBuilderWindow::enterChecksAfterFocusCameBack() {
    drawNumbers({0.01});
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.click("Command6");
    driver.type(u"El jefe"_s);
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QVERIFY(window->focusWidget() != driver.find("Text2"));
    QTest::mouseClick(driver.find("Text2"), Qt::LeftButton);
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    QCOMPARE(feedback().events(), QStringList{u"beep"_s});
    QVERIFY(shown(driver, "Label4"));
    QCOMPARE(driver.answer(), u"El jefe"_s);
}

// "&Comenzar" starts the run while its access key is handled: the keys typed right after it,
// in the same turn of the event loop, all go into the answer box the run has opened.
void TestBuilderWindow::keysRightAfterStartByAccessKeyGoIntoTheAnswerBox() {
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    testing::playAtOnce(window.get(), {u"alt+c"_s, u"keys:El"_s, u"keys: jefe"_s});
    QCOMPARE(window->focusWidget(), driver.find("Text2"));
    QCOMPARE(driver.answer(), u"El jefe"_s);
    QCOMPARE(feedback().events(), QStringList());
}

void TestBuilderWindow::actionsWaitForTheOpenBox_data() {
    QTest::addColumn<QStringList>("options"); // clicked first, one by one
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("shownAfter");
    const QStringList message{u"message"_s};
    // Command9 is "&Salir", Command15 "&Ayuda", Command6 "&Comenzar", Command7 "Siguient&e".
    QTest::addRow("leave by a late click, then help")
        << QStringList{} << QStringList{u"late:Command9"_s, u"click:Command15"_s}
        << QStringList{u"Ayuda"_s} << message << QStringList{};
    QTest::addRow("help by a late click, then the word list")
        << QStringList{} << QStringList{u"late:Command15"_s, u"picture:Image1"_s}
        << QStringList{u"Palabras"_s} << message << QStringList{};
    QTest::addRow("leave by a late click behind the refusal")
        << QStringList{u"Option3D6"_s, u"D1"_s}
        << QStringList{u"late:Command9"_s, u"click:Command6"_s}
        << QStringList{u"ZOL: Pronombres personales"_s} << message << QStringList{};
    // No box waits here: both access keys click, the activity first, and the run takes it.
    QTest::addRow("an activity, then start, by access keys")
        << QStringList{} << QStringList{u"alt+t"_s, u"alt+c"_s} << QStringList{} << QStringList{}
        << QStringList{u"Text2"_s, u"Label7"_s};
    // The second late click finds Siguiente still down: one check (the capital step's beep); a
    // second would beep again over the wrong answer.
    QTest::addRow("a wrong answer checked twice by late clicks")
        << QStringList{}
        << QStringList{u"click:Command6"_s, u"type:x"_s, u"late:Command7"_s, u"late:Command7"_s}
        << QStringList{} << QStringList{u"beep"_s} << QStringList{u"Text2"_s};
}

void TestBuilderWindow::actionsWaitForTheOpenBox() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, events);
    QFETCH(QStringList, shownAfter);
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    clickOptions(driver, options);
    int leaves = 0;
    connect(window.get(), &ExerciseWindow::leaveRequested, this, [&] { ++leaves; });
    testing::runEventsWhileOpen(feedback());
    testing::playAtOnce(window.get(), steps);
    QCOMPARE(testing::messageTitles(feedback()), titles);
    QCOMPARE(feedback().events(), events);
    QCOMPARE(leaves, 0);
    QVERIFY(window->isVisible());
    for (const QString& name : shownAfter)
        QVERIFY2(shown(driver, name.toUtf8().constData()), qPrintable(name));
}

void TestBuilderWindow::optionClickBehindABoxLeavesTheOptions_data() {
    QTest::addColumn<QStringList>("options"); // clicked first, one by one
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("chosen"); // by the access key
    const QString help = u"click:Command15"_s;
    QTest::addRow("Con&teste, then help")
        << QStringList{} << QStringList{u"alt+t"_s, help} << QByteArray("Option3D3");
    QTest::addRow("&Pregunte, then the word list")
        << QStringList{} << QStringList{u"alt+p"_s, u"picture:Image1"_s} << QByteArray("Option3D2");
    QTest::addRow("Parcia&l, then help")
        << QStringList{u"Option3D2"_s} << QStringList{u"alt+l"_s, help} << QByteArray("Option3D5");
    QTest::addRow("&1/11, then help")
        << QStringList{} << QStringList{u"alt+1"_s, help} << QByteArray("Option3D6");
    QTest::addRow("3&/33, then help")
        << QStringList{} << QStringList{u"alt+/"_s, help} << QByteArray("Option3D9");
}

// An option's access key chooses it at once, before a box that a step right after it opens:
// nothing of the choice is left to arrive behind the box, and the options show what the session
// holds, the key's choice included.
void TestBuilderWindow::optionClickBehindABoxLeavesTheOptions() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, chosen);
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    clickOptions(driver, options);
    testing::runEventsWhileOpen(feedback());
    testing::playAtOnce(window.get(), steps);
    QCOMPARE(feedback().messages().size(), std::size_t(1));
    QVERIFY(option(driver, chosen.constData())->value());
    QCOMPARE(testing::optionsDifferFromSession(*window), QString());
}

// A statement from the first Comenzar to the next picture, as a blind learner hears it.
void TestBuilderWindow::learnerHearsVerdictsAndTheNextPicture() {
    drawNumbers({0.01, 0.3}); // sentence 1, then sentence 3
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get())); // a text waits for the keyboard
    WindowDriver driver(window.get());
    Announcements heard(window.get());
    driver.click("Command6");
    QCOMPARE(heard.last(),
             withPictureName(u"{Image1}. "_s + kPictureSubject + u' ' + kPictureIndirect, driver));

    driver.type(u"el jefe le da unas flores a la secretaria."_s);
    driver.enter(); // the capital is made and shown, nothing judged yet
    QCOMPARE(heard.last(),
             u"¡Atención a las mayúsculas! El jefe le da unas flores a la secretaria."_s);
    driver.answerWith(u"El jefe"_s);
    QCOMPARE(heard.last(), kWrongAnswer);
    driver.enter(); // the same wrong answer again is said again
    QCOMPARE(heard.said().size(), 4);
    QCOMPARE(heard.last(), kWrongAnswer);
    driver.click("Command1");
    QCOMPARE(heard.last(), u"La solución correcta. El jefe le da unas flores a la secretaria."_s);

    driver.answerWith(u"El jefe le da unas flores a la secretaria."_s);
    QCOMPARE(pictureOnShow(driver), u"4"_s);
    QCOMPARE(heard.last(),
             withPictureName(u"Correcto. {Image1}. "_s + kPictureSubject + u' ' + kPictureIndirect,
                             driver));
    QCOMPARE(heard.said().size(), 6);
}

// What a learner must read to answer, said as it appears: the question of the answer activity,
// the interrogative to begin with, the solution, the model. A refusal says nothing of its own:
// its message box is read.
void TestBuilderWindow::learnerHearsWhatToAnswer_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("answer activity: the question")
        << QStringList{u"Option3D3"_s} << std::vector<double>{0.01} << QStringList{u"Command6"_s}
        << QStringList{u"{Image1}. El sujeto es yo o nosotros. "_s + kPictureIndirect +
                       u" ¿Le das las flores a la secretaria?"_s};
    QTest::addRow("answer activity: the solution")
        << QStringList{u"Option3D3"_s} << std::vector<double>{0.01}
        << QStringList{u"Command6"_s, u"Command1"_s}
        << QStringList{
               u"{Image1}. El sujeto es yo o nosotros. "_s + kPictureIndirect +
                   u" ¿Le das las flores a la secretaria?"_s,
               u"La solución correcta. Sí, se las doy. Sí, le doy unas flores a la secretaria."_s};
    QTest::addRow("question, Parcial II: the interrogative")
        << QStringList{u"Option3D2"_s, u"Option3D10"_s, u"D1"_s} << std::vector<double>{0.01, 0.7}
        << QStringList{u"Command6"_s}
        << QStringList{u"{Image1}. El sujeto es tú o vosotros. El complemento indirecto es me "
                       u"o nos, a mí o a nosotros. Comience su pregunta con ¿A quién?"_s};
    QTest::addRow("model of the answer activity")
        << QStringList{u"Option3D3"_s, u"Option3D4"_s, u"Option3D8"_s, u"D3"_s}
        << std::vector<double>{} << QStringList{u"Command16"_s}
        << QStringList{
               u"Modelo. {Image1}. ¿Le da el jefe las flores a la secretaria? Sí, se las da. Sí, le da unas flores."_s};
    QTest::addRow("refusal") << QStringList{u"Option3D6"_s, u"D1"_s} << std::vector<double>{0.01}
                             << QStringList{u"Command6"_s} << QStringList{};
}

void TestBuilderWindow::learnerHearsWhatToAnswer() {
    QFETCH(QStringList, options);
    QFETCH(std::vector<double>, draws);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, said);
    if (!draws.empty())
        drawNumbers(draws);
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    clickOptions(driver, options);
    Announcements heard(window.get());
    for (const QString& name : buttons)
        driver.click(name.toLatin1().constData());
    for (QString& text : said)
        text = withPictureName(text, driver);
    QCOMPARE(heard.said(), said);
}

// The question line and the prompt are hidden when a screen reader first looks at the window;
// it must still find them in a review once they show, and find nothing of them before.
void TestBuilderWindow::questionAndPromptStayInReview() {
    drawNumbers({0.01, 0.7});
    auto window = openWindow();
    WindowDriver driver(window.get());
    for (const char* name : {"Frame3D5", "Label7", "Label11", "Label1", "Label15"}) {
        QVERIFY2(!interfaceOf(driver, name)->state().invisible, name);
        QVERIFY2(interfaceOf(driver, name)->text(QAccessible::Name).isEmpty(), name);
    }
    clickOption(driver, "Option3D3");
    driver.click("Command6");
    QCOMPARE(interfaceOf(driver, "Label7")->text(QAccessible::Name),
             u"¿Le das las flores a la secretaria?"_s);
    clickOption(driver, "Option3D2");
    // The marker a sighted learner sees, with what it marks.
    QCOMPARE(interfaceOf(driver, "Label1")->text(QAccessible::Name), u"Sujeto: 2 / 2 2"_s);
    clickOption(driver, "Option3D10");
    QVERIFY(interfaceOf(driver, "Label7")->text(QAccessible::Name).isEmpty());
    driver.click("Command6");
    QVERIFY(!shown(driver, "Label7"));
    QCOMPARE(interfaceOf(driver, "Label11")->text(QAccessible::Name), u"¿Qué?"_s);
}

// The persons a sentence must have are said whenever an option changes them, the one clicked
// or another that it chooses with it; an option that leaves them as they are adds nothing to
// what the option itself says.
void TestBuilderWindow::personsAreSaidAsTheOptionsChooseThem_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("said");
    QTest::addRow("a subject") << QStringList{} << QStringList{u"Option3D7"_s}
                               << QStringList{u"El sujeto es tú o vosotros. "_s + kPictureIndirect};
    QTest::addRow("an indirect object")
        << QStringList{} << QStringList{u"D4"_s}
        << QStringList{kPictureSubject +
                       u" El complemento indirecto es le o les, a usted o a ustedes."_s};
    // "&Pregunte" addresses tú: the learner asks "¿Qué me vendes?", not about the picture.
    QTest::addRow("Pregunte chooses tú")
        << QStringList{} << QStringList{u"Option3D2"_s}
        << QStringList{u"El sujeto es tú o vosotros. "_s + kPictureIndirect};
    QTest::addRow("a question type, the same persons")
        << QStringList{u"Option3D2"_s} << QStringList{u"Option3D10"_s} << QStringList{};
    QTest::addRow("the persons chosen again")
        << QStringList{} << QStringList{u"Option3D8"_s, u"D3"_s} << QStringList{};
}

void TestBuilderWindow::personsAreSaidAsTheOptionsChooseThem() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, options);
    QFETCH(QStringList, said);
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    clickOptions(driver, before);
    Announcements heard(window.get());
    clickOptions(driver, options);
    QCOMPARE(heard.said(), said);
}

// A screen reader names an option with its state as the focus arrives, and asks for that state
// once the key has been handled: by then the access key has chosen it, not 100 ms later.
void TestBuilderWindow::accessKeyChoosesBeforeTheOptionIsNamed() {
    auto window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WindowDriver driver(window.get());
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    Option3D* answer = option(driver, "Option3D3");
    QVERIFY(answer->hasFocus());
    QVERIFY(answer->value());
    QVERIFY(interfaceOf(driver, "Option3D3")->state().checked);
    QVERIFY(!option(driver, "Option3D1")->value());
    QVERIFY(option(driver, "Option3D6")->value()); // its click action ran: subject 1/11
    QTest::qWait(150);                             // and no second, late click follows
    QVERIFY(answer->value() && answer->hasFocus());
}

// An action that throws half-way has changed controls the session does not know of; the
// window is drawn back from the session, and the failure is reported.
void TestBuilderWindow::aFailedActionLeavesTheWindowAsTheSessionHasIt() {
    std::vector<ActionFailure> failures;
    setFailureHandler([&](const ActionFailure& failure) { failures.push_back(failure); });
    const auto restore = qScopeGuard([] { setFailureHandler(nullptr); });
    auto window = openWindow();
    WindowDriver driver(window.get());
    driver.click("Command6");
    guarded(window.get(), u"Option3D3"_s, [&] {
        option(driver, "Option3D3")->setChecked(true);
        option(driver, "Option3D4")->setEnabled(true);
        driver.find("Text2")->hide();
        driver.button("Command7")->hide();
        throw std::runtime_error("half-way");
    });
    QCOMPARE(failures.size(), std::size_t(1));
    QCOMPARE(failures.front().window, u"zol_prn3"_s);
    QCOMPARE(testing::optionsDifferFromSession(*window), QString());
    QVERIFY(shown(driver, "Text2"));
    QVERIFY(shown(driver, "Command7"));
}

QTEST_MAIN(TestBuilderWindow)
#include "tst_builderwindow.moc"
