// SPDX-License-Identifier: MIT
// What the three windows that run item sets have in common, row by row: the Unit 5 fill-in
// window, the Unit 10 fill-in window and the transformation window. Each window's own test
// keeps what only that window does.
#include "core/randomsource.h"
#include "core/transformitems.h"
#include "core/unit10items.h"
#include "core/unit5items.h"
#include "itemsetwindowtest.h"
#include "support/englishkeys.h"
#include "support/interleaving.h"
#include "support/messagetexts.h"
#include "support/rightanswer.h"
#include "ui/keepontop.h"
#include "ui/picturebox.h"

#include <QAction>
#include <QFontMetricsF>
#include <QTest>

#include <memory>
#include <set>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;
using testing::kEndText;
using testing::kFillInNoticeTitle;
using testing::kFillInWrongTitle;
using testing::kTransformNoticeTitle;
using testing::kTransformWrongTitle;
using testing::kWrongText;

namespace {

const QStringList kFillInEvents = {u"beep"_s, u"message"_s};
const QStringList kTransformEvents = {u"message"_s, u"beep"_s, u"message"_s}; // the model first

const QString kHelpSpanish =
    u"      Para comenzar el ejercicio, pulse sobre el botón \"Comenzar\" . Ponga su solución "
    "(en la casilla %1), luego -para comprobar su solución y pasar a la oración siguiente- "
    "pulse sobre \"Enter\" o sobre el botón \"Siguiente\".  Para recibir información sobre el "
    "uso de las letras acentuadas, en caso de necesidad, consulte \"Ayuda/Cómo ...\" en el menú "
    "principal."_s;
const QString kHelpHungarian =
    u"      A \"Comenzar\" gombra kattintva indítsa el a gyakorlatot! Írja be a megoldását a "
    "megfelelõ (%1) mezõbe, majd nyomja le az \"Enter\" billentyût, vagy kattintson a "
    "\"Siguiente\" gombra! Ha a megoldása helyes volt, továbblép a következõ mondatra, "
    "ellenkezõ esetben ki kell javítania, mielõtt továbbléphet. Szükség esetén a Fõmenü "
    "\"Ayuda/Cómo ...\" pontjában megtalálja a speciális spanyol betûkre (hangsúly stb.) "
    "vonatkozó információkat."_s;

QString help(const QString& colour, const QString& hungarianColour) {
    return kHelpSpanish.arg(colour) + u"\r\n\r\n"_s + kHelpHungarian.arg(hungarianColour);
}

// The buttons a run brings up, and that stay once it has.
QStringList runButtons(const QByteArray& window) {
    if (window == "zol_prn2")
        return {u"Command2"_s, u"Command4"_s, u"Command12"_s, u"Command13"_s};
    return {u"Command2"_s, u"Command4"_s};
}

bool fitsOnOneLine(const QLabel* label) {
    return QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
           label->contentsRect().width() - 2 * label->margin();
}

QString pictureShown(const WindowDriver& driver, const char* name) {
    auto* picture = driver.find<PictureBox>(name);
    return picture->isEmpty() ? u"-"_s : QString::number(picture->pictureId());
}

// The item on show as the learner reads it, one text per window:
//   zol_prn1  base sentence | beginning _ ending | person code
//   zol_prn4  beginning _ ending | person hint | preposition ([hidden]) | figure | symbol
//   zol_prn2  base sentence | hint | figure
// "-" is an empty picture box; "(wraps)" marks a reply label that does not fit on one line.
QString itemOnShow(const QByteArray& window, const WindowDriver& driver) {
    const QString sep = u" | "_s;
    if (window == "zol_prn2")
        return driver.text("Label9") + sep + driver.text("Label8") + sep +
               pictureShown(driver, "Image1");
    const QString reply = driver.text("Label6") + u'_' + driver.text("Label7");
    if (window == "zol_prn1")
        return driver.text("Label9") + sep + reply + sep + driver.text("Label8");
    const auto* preposition = driver.find<QLabel>("Label9");
    const bool fits = fitsOnOneLine(driver.find<QLabel>("Label6")) &&
                      fitsOnOneLine(driver.find<QLabel>("Label7"));
    return reply + (fits ? QString() : u" (wraps)"_s) + sep + driver.text("Label8") + sep +
           (preposition->isVisible() ? preposition->text() : u'[' + preposition->text() + u']') +
           sep + pictureShown(driver, "Image1") + sep + pictureShown(driver, "Image2");
}

// The right answer to an item, as a learner with an English keyboard types it.
QString rightAnswer(const QByteArray& window, int index) {
    return testing::englishKeys(testing::rightAnswer(window, index));
}

// The base sentence an item shows in Label9 (the Unit 10 window shows none).
QString baseSentence(const QByteArray& window, int index) {
    const auto at = static_cast<std::size_t>(index);
    if (window == "zol_prn1")
        return unit5::items()[at].baseSentence.toString();
    return transform::items()[at].baseSentence.toString();
}

} // namespace

class TestItemSetWindows : public testing::ItemSetWindowTest {
    Q_OBJECT
private slots:
    void opensAsTheSelectionWindowLeavesIt_data();
    void opensAsTheSelectionWindowLeavesIt();
    void tabOrder_data();
    void tabOrder();
    void setRunsToItsEndTwice_data();
    void setRunsToItsEndTwice();
    void helpText_data();
    void helpText();
    void keepOnTopToggles_data();
    void keepOnTopToggles();
    void leavingThroughSalirOrTheFrame_data();
    void leavingThroughSalirOrTheFrame();
    void actionsWaitForTheOpenBox_data();
    void actionsWaitForTheOpenBox();
    void keysRightAfterAnAccessKeyFollowItsClick_data();
    void keysRightAfterAnAccessKeyFollowItsClick();
    void enterChecksWhateverHadTheFocus_data();
    void enterChecksWhateverHadTheFocus();
    void aSetTheWindowLacksFailsTheTest();
};

void TestItemSetWindows::opensAsTheSelectionWindowLeavesIt_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QString>("exerciseLabel");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("visibleButtons");
    QTest::addColumn<QStringList>("hiddenButtons");
    QTest::addColumn<QColor>("answerBase");
    QTest::addColumn<QColor>("answerText");
    QTest::addRow("zol_prn1, 5/4/a")
        << QByteArray("zol_prn1") << QByteArray("Command6") << u"5/4/a:"_s
        << u"Conteste según el modelo:"_s
        << u"        ZOLrcicios gramaticales:   Pronombres personales   ---   Unidad  5"_s
        << QStringList{u"Command4"_s} << QStringList{u"Command2"_s} << QColor(255, 192, 255)
        << QColor(188, 0, 0); // the red darkened until it reads 4.5:1 on the pink
    QTest::addRow("zol_prn4, 10/6")
        << QByteArray("zol_prn4") << QByteArray("Command6") << u"10/6."_s
        << u"Complete con la preposición  y el pronombre personal adecuado:"_s
        << u"        Ejercicios gramaticales:   Pronombres personales  ---   Unidad 10"_s
        << QStringList{u"Label9"_s} << QStringList{u"Command2"_s, u"Command4"_s}
        << QColor(255, 224, 192) << QColor(0, 0, 0);
    QTest::addRow("zol_prn2, 10/11")
        << QByteArray("zol_prn2") << QByteArray("Command9") << u"10/11:"_s
        << u"Conteste según el modelo:"_s
        << u" Ejercicios gramaticales:   Pronombres personales  ---   Unidades   5  -  11"_s
        << QStringList()
        << QStringList{u"Command2"_s, u"Command4"_s, u"Command12"_s, u"Command13"_s}
        << QColor(255, 255, 192) << QColor(0, 0, 0);
}

void TestItemSetWindows::opensAsTheSelectionWindowLeavesIt() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QString, exerciseLabel);
    QFETCH(QString, instruction);
    QFETCH(QString, title);
    QFETCH(QStringList, visibleButtons);
    QFETCH(QStringList, hiddenButtons);
    QFETCH(QColor, answerBase);
    QFETCH(QColor, answerText);
    auto opened = openWindow(window, {setButton.constData(), exerciseLabel, instruction});
    const WindowDriver driver(opened.get());
    QCOMPARE(opened->objectName(), QString::fromLatin1(window));
    QCOMPARE(opened->windowTitle(), title);
    // The chosen set's button alone is disabled, of all the set buttons the window's table has.
    for (const SetButtonSpec& button : opened->profile().setButtons) {
        QVERIFY2(driver.button(button.name)->isEnabled() != (button.name == setButton),
                 button.name);
    }
    QVERIFY(driver.button("Command1")->isEnabled());
    for (const QString& name : visibleButtons)
        QVERIFY2(driver.find(name.toLatin1().constData())->isVisible(), qPrintable(name));
    for (const QString& name : hiddenButtons)
        QVERIFY2(driver.find(name.toLatin1().constData())->isHidden(), qPrintable(name));
    QCOMPARE(driver.text("Label1"), exerciseLabel);
    QCOMPARE(driver.text("Label2"), instruction);
    const QPalette answer = driver.find<AnswerBox>("Text2")->palette();
    QCOMPARE(answer.color(QPalette::Base), answerBase);
    QCOMPARE(answer.color(QPalette::Text), answerText);
    QVERIFY(opened->findChild<QAction*>(u"mnuOntop"_s)->isChecked());
    QVERIFY(isKeptOnTop(opened.get()));

    // Every control lies fully inside the window's client area.
    const QRect client = opened->centralWidget()->rect();
    for (QWidget* control :
         opened->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
}

void TestItemSetWindows::tabOrder_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("zol_prn1") << QByteArray("zol_prn1")
                              << QStringList{u"Command1"_s, u"Text2"_s,    u"Text5"_s,
                                             u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                             u"Command6"_s, u"Command7"_s, u"Command11"_s,
                                             u"Command5"_s, u"Command8"_s, u"Command10"_s,
                                             u"Command9"_s};
    QTest::addRow("zol_prn4") << QByteArray("zol_prn4")
                              << QStringList{u"Command1"_s, u"Text2"_s,    u"Text5"_s,
                                             u"Command2"_s, u"Command3"_s, u"Command4"_s,
                                             u"Command6"_s, u"Command5"_s};
    QTest::addRow("zol_prn2") << QByteArray("zol_prn2")
                              << QStringList{u"Command1"_s, u"Text2"_s,     u"Text5"_s,
                                             u"Command2"_s, u"Command3"_s,  u"Command4"_s,
                                             u"Command6"_s, u"Command7"_s,  u"Command11"_s,
                                             u"Command5"_s, u"Command8"_s,  u"Command10"_s,
                                             u"Command9"_s, u"Command12"_s, u"Command13"_s};
}

// Tab goes through every control that takes it in this order, hidden and disabled ones
// included (the keyboard test walks the cycle as a learner meets it, from the windows' own
// tables).
void TestItemSetWindows::tabOrder() {
    QFETCH(QByteArray, window);
    QFETCH(QStringList, order);
    auto opened = openWindow(window, {});
    QWidget* first = WindowDriver(opened.get()).find(order.front().toUtf8().constData());
    QStringList seen;
    QWidget* step = first;
    do {
        if ((step->focusPolicy() & Qt::TabFocus) && !step->objectName().isEmpty() &&
            !seen.contains(step->objectName()))
            seen.append(step->objectName());
        step = step->nextInFocusChain();
    } while (step != first);
    QCOMPARE(seen, order);
}

// One row per set: the draws take its items in order; "typed" is what the learner types for
// each item (with an English keyboard), "shown" what the window shows for it (itemOnShow),
// "history" what a right answer adds to the history box.
void TestItemSetWindows::setRunsToItsEndTwice_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("instruction"); // Label2 after the set button
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("shownAfterTheEnd");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("titles");
    QTest::addRow("zol_prn1 5/4/a") << QByteArray("zol_prn1") << QByteArray("Command6") << u"5/4/a."_s << u"Complete con  el pronombre y la forma adecuada del verbo:"_s << 12
        << QStringList{
            u"les hablo"_s,
            u"le escribo"_s,
            u"les entrego"_s,
            u"la explica"_s,
            u"las esperamos"_s,
            u"le vendo"_s,
            u"la vendemos"_s,
        }
        << QStringList{
            u"¿Hablas a los extranjeros de la fábrica? | Sí, _ de la fábrica. | "_s,
            u"¿Escribes una carta a María? | Sí, _ una carta. | "_s,
            u"¿Entrega usted la llave a los huéspedes? | Sí, _ la llave. | "_s,
            u"¿Explica la profesora la gramática? | Sí, _ . | "_s,
            u"¿Esperáis a las chicas? | Sí, _ . | "_s,
            u"¿Vendes el coche al director? | Sí, _ el coche. | "_s,
            u"¿Vendéis la casa al médico? | Sí, _ al médico. | "_s,
        }
        << QStringList{
            u"Sí, les hablo de la fábrica. "_s,
            u"Sí, le escribo una carta. "_s,
            u"Sí, les entrego la llave. "_s,
            u"Sí, la explica. "_s,
            u"Sí, las esperamos. "_s,
            u"Sí, le vendo el coche. "_s,
            u"Sí, la vendemos al médico. "_s,
        }
        << u" | _ | "_s << kFillInEvents << QStringList{kFillInNoticeTitle};
    QTest::addRow("zol_prn4 10/5") << QByteArray("zol_prn4") << QByteArray("Command5") << u"10/5."_s << u"Complete con  la preposición y el pronombre:"_s << 0
        << QStringList{
            u"para ti"_s,
            u"en él"_s,
            u"contigo"_s,
            u"a vosotros"_s,
            u"A la derecha de usted"_s,
            u"conmigo"_s,
            u"de ellas"_s,
            u"con ella"_s,
            u"Entre nosotros"_s,
            u"para sí"_s,
            u"con nosotros"_s,
            u"consigo"_s,
            u"Frente a mí"_s,
            u"lejos de ellos"_s,
            u"cerca de sí"_s,
            u"de ti"_s,
        }
        << QStringList{
            u"El cartero trae una carta _ . |  | para | 33 | -"_s,
            u"Las chicas piensan _ . |  | en | 35 | -"_s,
            u"Todos los días me encuentro _ . |  | con | 34 | -"_s,
            u"Los niños se dirigen _ . |  | a | 41 | -"_s,
            u" _ hay una puerta. |  | A la derecha de | 37 | -"_s,
            u"A María le gusta bailar _ . |  | con | 31 | -"_s,
            u"Vamos a despedirnos _ . |  | de | 44 | -"_s,
            u"Voy al cine _ . |  | con | 36 | -"_s,
            u" _ no hay extranjeros. |  | entre | 39 | -"_s,
            u"Pedro compra un libro _ . | Pedro | para | - | -"_s,
            u"No vamos a llevar mucha ropa _ . |  | con | 39 | -"_s,
            u"Usted va a traer unos libros _ . |  | con | 37 | -"_s,
            u" _ veo a un hombre muy fuerte. |  | frente a | 31 | -"_s,
            u"Sus hijos no viven _ . |  | lejos de | 43 | -"_s,
            u"Ellos siempre desean tener a sus hijos _ . |  | cerca de | 43 | -"_s,
            u"Recibo muchos regalos _ . |  | de | 33 | -"_s,
        }
        << QStringList{
            u"El cartero trae una carta para ti. "_s,
            u"Las chicas piensan en él. "_s,
            u"Todos los días me encuentro contigo. "_s,
            u"Los niños se dirigen a vosotros. "_s,
            u" A la derecha de usted hay una puerta. "_s,
            u"A María le gusta bailar conmigo. "_s,
            u"Vamos a despedirnos de ellas. "_s,
            u"Voy al cine con ella. "_s,
            u" Entre nosotros no hay extranjeros. "_s,
            u"Pedro compra un libro para sí. "_s,
            u"No vamos a llevar mucha ropa con nosotros. "_s,
            u"Usted va a traer unos libros consigo. "_s,
            u" Frente a mí veo a un hombre muy fuerte. "_s,
            u"Sus hijos no viven lejos de ellos. "_s,
            u"Ellos siempre desean tener a sus hijos cerca de sí. "_s,
            u"Recibo muchos regalos de ti. "_s,
        }
        << u"_ |  |  | 33 | -"_s << kFillInEvents << QStringList{kFillInNoticeTitle};
    QTest::addRow("zol_prn4 10/6") << QByteArray("zol_prn4") << QByteArray("Command6") << u"10/6."_s << u"Complete con  la preposición y el pronombre:"_s << 16
        << QStringList{
            u"detrás de vosotros"_s,
            u"con ella"_s,
            u"delante de ti"_s,
            u"junto a nosotros"_s,
            u"Entre ustedes"_s,
            u"de ti"_s,
            u"en ella"_s,
            u"delante de mí"_s,
            u"contigo"_s,
            u"Cerca de usted"_s,
            u"de ti"_s,
            u"a él"_s,
            u"lejos de mí"_s,
        }
        << QStringList{
            u"El perro corre _ . |  | [.] | 41 | 54"_s,
            u"Los niños juegan _ . |  | [.] | 36 | -"_s,
            u"El libro está _ . |  | [.] | 33 | 53"_s,
            u"Las chicas toman el sol _ . |  | [.] | 39 | 55"_s,
            u" _ hay muchas chicas bonitas. |  | [.] | 46 | 56"_s,
            u"Quiero despedirme _ . |  | [.] | 33 | -"_s,
            u"Siempre estoy pensando _ . |  | [.] | 36 | -"_s,
            u"Isabel camina _ . |  | [.] | 31 | 53"_s,
            u"Ella desea encontrarse _ . |  | [.] | 33 | -"_s,
            u" _ hay un buzón. |  | [.] | 37 | 57"_s,
            u"Recibimos _ pocas cartas. |  | [.] | 33 | -"_s,
            u"Voy a dirigirme _ . |  | [.] | 35 | -"_s,
            u"Vives _ . |  | [.] | 31 | 58"_s,
        }
        << QStringList{
            u"El perro corre detrás de vosotros. "_s,
            u"Los niños juegan con ella. "_s,
            u"El libro está delante de ti. "_s,
            u"Las chicas toman el sol junto a nosotros. "_s,
            u" Entre ustedes hay muchas chicas bonitas. "_s,
            u"Quiero despedirme de ti. "_s,
            u"Siempre estoy pensando en ella. "_s,
            u"Isabel camina delante de mí. "_s,
            u"Ella desea encontrarse contigo. "_s,
            u" Cerca de usted hay un buzón. "_s,
            u"Recibimos de ti pocas cartas. "_s,
            u"Voy a dirigirme a él. "_s,
            u"Vives lejos de mí. "_s,
        }
        << u"_ |  | [] | 31 | 58"_s << kFillInEvents << QStringList{kFillInNoticeTitle};
    QTest::addRow("zol_prn2 9/11") << QByteArray("zol_prn2") << QByteArray("Command5") << u"9/11."_s << u"Transforme la oración según el modelo:"_s << 0
        << QStringList{
            u"Estamos estudiándolo."_s,
            u"No te puedo esperar."_s,
            u"¿Vais a escribirnos?"_s,
            u"¿Te lo deseas probar?"_s,
            u"Queremos abrirlas."_s,
            u"Lo tengo que parar."_s,
            u"Ellos no suelen verla."_s,
            u"No la tienes que pagar."_s,
            u"No puedo explicárosla."_s,
            u"¿Me lo vas a regalar?"_s,
            u"Debo corregirlos."_s,
            u"Nos estamos duchando."_s,
            u"Estoy escribiéndoosla."_s,
            u"Te lo quiero presentar."_s,
            u"Vamos a traérselos."_s,
        }
        << QStringList{
            u"Estudiamos el español. | estar | -"_s,
            u"No te espero. | poder | -"_s,
            u"¿Nos escribís? | ir a | -"_s,
            u"¿Te pruebas el vestido? | desear | -"_s,
            u"Abrimos las ventanas. | querer | -"_s,
            u"Paro el coche. | tener que | -"_s,
            u"Ellos no ven la tele. | soler | -"_s,
            u"No pagas la multa. | tener que | -"_s,
            u"No os explico la tarea. | poder | -"_s,
            u"¿Me regalas el reloj? | ir a | -"_s,
            u"Corrijo los ejercicios. | deber | -"_s,
            u"Nos duchamos. | estar | -"_s,
            u"Os escribo una carta. | estar | -"_s,
            u"Te presento a Pedro. | querer | -"_s,
            u"Le traemos estos discos. | ir a | -"_s,
        }
        << QStringList{
            u" Estamos estudiándolo."_s,
            u" No te puedo esperar."_s,
            u" ¿Vais a escribirnos?"_s,
            u" ¿Te lo deseas probar?"_s,
            u" Queremos abrirlas."_s,
            u" Lo tengo que parar."_s,
            u" Ellos no suelen verla."_s,
            u" No la tienes que pagar."_s,
            u" No puedo explicárosla."_s,
            u" ¿Me lo vas a regalar?"_s,
            u" Debo corregirlos."_s,
            u" Nos estamos duchando."_s,
            u" Estoy escribiéndoosla."_s,
            u" Te lo quiero presentar."_s,
            u" Vamos a traérselos."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 5/8") << QByteArray("zol_prn2") << QByteArray("Command6") << u"5/8."_s << u"Transforme la oración según el modelo:"_s << 15
        << QStringList{
            u"Al director lo buscan los periodistas."_s,
            u"La carta la escribe la secretaria."_s,
            u"El desayuno lo tomamos en la cocina."_s,
            u"A Carmen la espero en el parque."_s,
            u"A los extranjeros les hablo de Buda."_s,
            u"El paquete lo mando a España."_s,
            u"La gramática la explica la maestra."_s,
            u"A Dolores le doy las flores."_s,
            u"La carta se la entrego al director."_s,
            u"Las maletas las sube el botones."_s,
            u"A los niños les regalo una pelota."_s,
        }
        << QStringList{
            u"Los periodistas buscan al director. | !! director | -"_s,
            u"La secretaria escribe la carta. | !! carta | -"_s,
            u"Tomamos el desayuno en la cocina. | !! desayuno | -"_s,
            u"Espero a Carmen en el parque. | !! Carmen | -"_s,
            u"Hablo a los extranjeros de Buda. | !! extranjeros | -"_s,
            u"Mando el paquete a España. | !! paquete | -"_s,
            u"La maestra explica la gramática. | !! gramática | -"_s,
            u"Le doy las flores a Dolores. | !! Dolores | -"_s,
            u"Le entrego la carta al director. | !! carta | -"_s,
            u"El botones sube las maletas. | !! maletas | -"_s,
            u"Les regalo una pelota a los niños. | !! niños | -"_s,
        }
        << QStringList{
            u" Al director lo buscan los periodistas."_s,
            u" La carta la escribe la secretaria."_s,
            u" El desayuno lo tomamos en la cocina."_s,
            u" A Carmen la espero en el parque."_s,
            u" A los extranjeros les hablo de Buda."_s,
            u" El paquete lo mando a España."_s,
            u" La gramática la explica la maestra."_s,
            u" A Dolores le doy las flores."_s,
            u" La carta se la entrego al director."_s,
            u" Las maletas las sube el botones."_s,
            u" A los niños les regalo una pelota."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 10/7") << QByteArray("zol_prn2") << QByteArray("Command7") << u"10/7."_s << u"Conteste según el modelo:"_s << 26
        << QStringList{
            u"Te busco a ti."_s,
            u"Le ayudan a ella."_s,
            u"Os enseño a vosotros."_s,
            u"Le escribo a él."_s,
            u"Las llama a ellas."_s,
            u"Nos persigue a nosotros."_s,
            u"Te duele a ti."_s,
            u"Lo baña a él."_s,
            u"Me invitan a mí."_s,
        }
        << QStringList{
            u"¿A quién buscas? |  | 33"_s,
            u"¿A quién le ayudan los niños? |  | 36"_s,
            u"¿A quién enseña usted? |  | 41"_s,
            u"¿A quién le escribe usted? |  | 35"_s,
            u"¿A quién llama Pedro? |  | 44"_s,
            u"¿A quién persigue el policía? |  | 39"_s,
            u"¿A quién le duele la cabeza? |  | 33"_s,
            u"¿A quién baña la madre? |  | 35"_s,
            u"¿A quién invitan ellos? |  | 31"_s,
        }
        << QStringList{
            u" Te busco a ti."_s,
            u" Le ayudan a ella."_s,
            u" Os enseño a vosotros."_s,
            u" Le escribo a él."_s,
            u" Las llama a ellas."_s,
            u" Nos persigue a nosotros."_s,
            u" Te duele a ti."_s,
            u" Lo baña a él."_s,
            u" Me invitan a mí."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 10/8") << QByteArray("zol_prn2") << QByteArray("Command8") << u"10/8."_s << u"Conteste según el modelo:"_s << 35
        << QStringList{
            u"A mí sí me escribe, pero a él no."_s,
            u"A nosotros sí nos gusta, pero a ellos no."_s,
            u"A mí sí me gusta, pero a él no."_s,
            u"A mí sí me escribe, pero a ellas no."_s,
            u"A ti sí te invito, pero a él no."_s,
        }
        << QStringList{
            u"¿Te escribe tu hermana? | yo / él | -"_s,
            u"¿Os gusta trabajar los domingos? | nosotros / ellos | -"_s,
            u"¿Te gusta el café sin azúcar? | yo / él | -"_s,
            u"¿Le escribe a usted su hermano? | yo / ellas | -"_s,
            u"¿Me invitas a la fiesta? | tú / él | -"_s,
        }
        << QStringList{
            u" A mí sí me escribe, pero a él no."_s,
            u" A nosotros sí nos gusta, pero a ellos no."_s,
            u" A mí sí me gusta, pero a él no."_s,
            u" A mí sí me escribe, pero a ellas no."_s,
            u" A ti sí te invito, pero a él no."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 10/11") << QByteArray("zol_prn2") << QByteArray("Command9") << u"10/11."_s << u"Conteste según el modelo:"_s << 40
        << QStringList{
            u"Se la queremos entregar a usted."_s,
            u"Voy a dárselas a ella."_s,
            u"Te lo puedo explicar."_s,
            u"Estoy buscándote a ti."_s,
            u"Se suele divertir conmigo."_s,
            u"Voy a presentárselos a ellos."_s,
            u"La quiero ver contigo."_s,
            u"Estoy explicándosela a ustedes."_s,
        }
        << QStringList{
            u"¿A quién quieren ustedes entregar la carta? |  | 37"_s,
            u"¿Vas a dar estas rosas a Inés? |  | 36"_s,
            u"¿Puedes explicarme este ejercicio? |  | -"_s,
            u"¿Estás buscándome a mí? |  | 33"_s,
            u"¿Suele Dolores divertirse contigo? |  | 31"_s,
            u"¿Va usted a presentarme a sus amigos? |  | 43"_s,
            u"¿Con quién quieres ver la película? |  | 33"_s,
            u"¿A quién está usted explicando la gramática? |  | 45"_s,
        }
        << QStringList{
            u" Se la queremos entregar a usted."_s,
            u" Voy a dárselas a ella."_s,
            u" Te lo puedo explicar."_s,
            u" Estoy buscándote a ti."_s,
            u" Se suele divertir conmigo."_s,
            u" Voy a presentárselos a ellos."_s,
            u" La quiero ver contigo."_s,
            u" Estoy explicándosela a ustedes."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 10/10") << QByteArray("zol_prn2") << QByteArray("Command10") << u"10/10."_s << u"Conteste según el modelo:"_s << 48
        << QStringList{
            u"¿Para él? No. Lo preparo para mí misma."_s,
            u"¿Con ella? No. Hablo conmigo misma."_s,
            u"¿De usted? No. Hablamos de nosotros mismos."_s,
            u"¿A ella? No. Me miro a mí misma."_s,
            u"¿Delante de él? No. Lo pongo delante de mí mismo."_s,
            u"¿A ellos? No. Se defiende a sí mismo."_s,
            u"¿De ella? No. Desconfío de mí mismo."_s,
            u"¿De ustedes? No. Nos reímos de nosotras mismas."_s,
            u"¿Contigo? No. Está enfadada consigo misma."_s,
        }
        << QStringList{
            u"¿Preparas el té para tu marido? |  | -"_s,
            u"¿Habla usted con Carmen? |  | -"_s,
            u"¿Hablan ustedes de mí? |  | -"_s,
            u"¿Miras a Isabel? |  | -"_s,
            u"¿Pones el libro delante de Pedro? |  | -"_s,
            u"¿Defiende Pablo a sus amigos? |  | -"_s,
            u"¿Desconfías de tu mujer? |  | -"_s,
            u"¿Se ríen ustedes de nosotros? |  | -"_s,
            u"¿Está Mercedes enfadada conmigo? |  | -"_s,
        }
        << QStringList{
            u" ¿Para él? No. Lo preparo para mí misma."_s,
            u" ¿Con ella? No. Hablo conmigo misma."_s,
            u" ¿De usted? No. Hablamos de nosotros mismos."_s,
            u" ¿A ella? No. Me miro a mí misma."_s,
            u" ¿Delante de él? No. Lo pongo delante de mí mismo."_s,
            u" ¿A ellos? No. Se defiende a sí mismo."_s,
            u" ¿De ella? No. Desconfío de mí mismo."_s,
            u" ¿De ustedes? No. Nos reímos de nosotras mismas."_s,
            u" ¿Contigo? No. Está enfadada consigo misma."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
    QTest::addRow("zol_prn2 11/12") << QByteArray("zol_prn2") << QByteArray("Command11") << u"11/12."_s << u"Conteste según el modelo:"_s << 57
        << QStringList{
            u"No lo llames."_s,
            u"Preséntamelo."_s,
            u"No se acueste."_s,
            u"Devuélvaselas."_s,
            u"No nos ayudéis."_s,
            u"Despidámonos."_s,
            u"No se la digan."_s,
            u"Cógelo."_s,
            u"No os levantéis."_s,
            u"Quítatela."_s,
            u"No se lo arreglemos."_s,
            u"Cuéntamelo."_s,
            u"No la apaguéis."_s,
            u"Friégala."_s,
            u"No se la dejen."_s,
        }
        << QStringList{
            u"Estoy enfermo. ¿Llamo al médico? |  | 33"_s,
            u"Ahí viene Pedro. ¿Te lo presento? |  | 33"_s,
            u"Son las doce de la noche. ¿Me acuesto? |  | 37"_s,
            u"Le debo a Miguel cien pesetas. ¿Se las devuelvo? |  | 37"_s,
            u"Vemos que estáis cansados. ¿Os ayudamos? |  | 41"_s,
            u"Ya tenemos que salir. ¿Nos despedimos? |  | 39"_s,
            u"María quiere conocer la verdad. ¿Se la decimos? |  | 45"_s,
            u"Este libro me interesa. ¿Lo cojo? |  | 33"_s,
            u"Ya es tarde. ¿Nos levantamos? |  | 41"_s,
            u"Tengo calor. ¿Me quito la chaqueta? |  | 33"_s,
            u"El coche de Carmen está roto. ¿Se lo arreglamos? |  | 39"_s,
            u"Conozco un chiste muy divertido. ¿Te lo cuento? |  | 33"_s,
            u"La luz está encendida. ¿La apagamos? |  | 41"_s,
            u"La vajilla está sucia. ¿La friego? |  | 33"_s,
            u"Nuestro hijo nos pide la grabadora. ¿Se la dejamos? |  | 45"_s,
        }
        << QStringList{
            u" No lo llames."_s,
            u" Preséntamelo."_s,
            u" No se acueste."_s,
            u" Devuélvaselas."_s,
            u" No nos ayudéis."_s,
            u" Despidámonos."_s,
            u" No se la digan."_s,
            u" Cógelo."_s,
            u" No os levantéis."_s,
            u" Quítatela."_s,
            u" No se lo arreglemos."_s,
            u" Cuéntamelo."_s,
            u" No la apaguéis."_s,
            u" Friégala."_s,
            u" No se la dejen."_s,
        }
        << u" |  | -"_s << kTransformEvents << QStringList{u"Modelo"_s, kTransformNoticeTitle};
}

void TestItemSetWindows::setRunsToItsEndTwice() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QString, code);
    QFETCH(QString, instruction);
    QFETCH(int, first);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, history);
    QFETCH(QString, shownAfterTheEnd);
    QFETCH(QStringList, events);
    QFETCH(QStringList, titles);
    std::vector<int> items;
    for (int item = first; item < first + int(typed.size()); ++item)
        items.push_back(item);
    drawItems(first, int(items.size()), items);
    auto opened = openWindow(window, {}); // no set chosen yet
    const WindowDriver driver(opened.get());
    driver.click(setButton.constData()); // the window's own set button writes the set's code
    QCOMPARE(driver.text("Label1"), code);
    QCOMPARE(driver.text("Label2"), instruction);
    QVERIFY(!driver.button(setButton.constData())->isEnabled());

    for (int round = 0; round < 2; ++round) {
        driver.click("Command1");
        QVERIFY(!driver.button("Command1")->isEnabled());
        QVERIFY(driver.button("Command2")->isDefault());
        for (const QString& name : runButtons(window))
            QVERIFY2(driver.button(name.toLatin1().constData())->isVisible(), qPrintable(name));
        std::set<int> seen;
        QString expectedHistory;
        for (qsizetype k = 0; k < typed.size(); ++k) {
            QCOMPARE(opened->run().currentIndex(), first + int(k));
            QVERIFY(seen.insert(opened->run().currentIndex()).second);
            QCOMPARE(itemOnShow(window, driver), shown[k]);
            QCOMPARE(driver.answer(), QString());
            QCOMPARE(opened->focusWidget(), driver.find("Text2"));
            driver.type(testing::englishKeys(typed[k]));
            QCOMPARE(driver.answer(), typed[k]);
            driver.enter();
            expectedHistory += history[k];
            if (k + 1 < typed.size())
                QCOMPARE(driver.history(), expectedHistory);
        }
        QCOMPARE(feedback().events(), events);
        QStringList seenTitles;
        for (const RecordingFeedback::Message& message : feedback().messages())
            seenTitles.append(message.title);
        QCOMPARE(seenTitles, titles);
        QCOMPARE(feedback().messages().back().icon, MessageIcon::Warning);
        QCOMPARE(feedback().lastText(), kEndText);
        QCOMPARE(driver.history(), expectedHistory);
        QVERIFY(driver.button("Command1")->isEnabled());
        QVERIFY(!driver.button("Command2")->isEnabled());
        QVERIFY(!driver.button("Command2")->isDefault());
        for (const QString& name : runButtons(window))
            QVERIFY2(driver.button(name.toLatin1().constData())->isVisible(), qPrintable(name));
        QCOMPARE(itemOnShow(window, driver), shownAfterTheEnd);
        QCOMPARE(driver.answer(), QString());
        QCOMPARE(opened->focusWidget(), driver.find("Command1"));
        feedback().clear();
    }
}

void TestItemSetWindows::helpText_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QString>("text");
    QTest::addRow("zol_prn1") << QByteArray("zol_prn1") << QByteArray("Command5")
                              << help(u"rosa"_s, u"rózsaszín"_s);
    QTest::addRow("zol_prn4") << QByteArray("zol_prn4") << QByteArray("Command5")
                              << help(u"amarilla"_s, u"sárga"_s);
    QTest::addRow("zol_prn2") << QByteArray("zol_prn2") << QByteArray("Command5")
                              << help(u"amarilla"_s, u"sárga"_s);
}

// "&Ayuda", once a run has brought it up: the Spanish paragraph, CR LF twice, the Hungarian.
void TestItemSetWindows::helpText() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QString, text);
    auto opened = openWindow(window, {setButton.constData(), u"x"_s, u"x"_s});
    const WindowDriver driver(opened.get());
    driver.click("Command1");
    feedback().clear();
    driver.click("Command4");
    QCOMPARE(feedback().events(), QStringList({u"message"_s}));
    const RecordingFeedback::Message& box = feedback().messages().front();
    QCOMPARE(box.title, u"Ayuda"_s);
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.text, text);
}

void TestItemSetWindows::keepOnTopToggles_data() {
    QTest::addColumn<QByteArray>("window");
    for (const char* name : {"zol_prn1", "zol_prn4", "zol_prn2"})
        QTest::addRow("%s", name) << QByteArray(name);
}

// "On&Top" takes the window off the top and puts it back, where it was and still shown.
void TestItemSetWindows::keepOnTopToggles() {
    QFETCH(QByteArray, window);
    auto opened = openWindow(window, {"Command5", u"x"_s, u"x"_s});
    auto* item = opened->findChild<QAction*>(u"mnuOntop"_s);
    const QRect before = opened->geometry();
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!isKeptOnTop(opened.get()));
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(isKeptOnTop(opened.get()));
    QCOMPARE(opened->geometry(), before);
    QVERIFY(opened->isVisible());
}

void TestItemSetWindows::leavingThroughSalirOrTheFrame_data() {
    keepOnTopToggles_data();
}

// Both ways out ask once for the selection window and close the window.
void TestItemSetWindows::leavingThroughSalirOrTheFrame() {
    QFETCH(QByteArray, window);
    int leaves = 0;
    auto first = openWindow(window, {"Command5", u"x"_s, u"x"_s});
    connect(first.get(), &ItemSetWindow::leaveRequested, this, [&] { ++leaves; });
    first->close();
    QCOMPARE(leaves, 1);
    QVERIFY(!first->isVisible());
    auto second = openWindow(window, {"Command5", u"x"_s, u"x"_s});
    connect(second.get(), &ItemSetWindow::leaveRequested, this, [&] { ++leaves; });
    WindowDriver(second.get()).click("Command3");
    QCOMPARE(leaves, 2);
    QVERIFY(!second->isVisible());
}

// Steps as playAtOnce reads them; "items" scripts the draws (empty: they follow the clock).
void TestItemSetWindows::actionsWaitForTheOpenBox_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("exerciseLabel");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("runGoesOn"); // a run started and goes on with the chosen set
    QTest::addColumn<int>("presented");  // items presented after the steps; 0: not looked at
    const auto prn1 = [](const char* name, const QStringList& steps, const QStringList& titles,
                         bool runGoesOn) {
        QTest::addRow("zol_prn1, %s", name)
            << QByteArray("zol_prn1") << QByteArray("Command5") << u"5/3."_s << u"5/3:"_s
            << QList<int>() << steps << titles << runGoesOn << 0;
    };
    // Item 0 has a beginning, so an empty answer is wrong; item 1 follows it.
    const auto prn4 = [](const char* name, const QStringList& steps, const QStringList& titles) {
        QTest::addRow("zol_prn4, %s", name)
            << QByteArray("zol_prn4") << QByteArray("Command5") << u"10/5."_s << u"10/5."_s
            << QList<int>{0, 1} << steps << titles << false << 0;
    };
    const auto prn2 = [](const char* name, const QStringList& steps, const QStringList& titles) {
        QTest::addRow("zol_prn2, %s", name)
            << QByteArray("zol_prn2") << QByteArray("Command6") << u"5/8."_s << u"5/8:"_s
            << QList<int>() << steps << titles << true << 0;
    };
    // Command1 is "&Comenzar", Command2 "Si&guiente", Command3 "&Salir"; in zol_prn2 Command11
    // is "11/1&2" and Command13 "&Modelo".
    prn1("check, then leave, by late clicks",
         {u"click:Command1"_s, u"type:x"_s, u"late:Command2"_s, u"late:Command3"_s},
         {kFillInWrongTitle}, true);
    prn1("check by a late click, then help",
         {u"click:Command1"_s, u"type:x"_s, u"late:Command2"_s, u"click:Command4"_s}, {u"Ayuda"_s},
         true);
    prn1("leave by a late click, then help", {u"late:Command3"_s, u"click:Command4"_s},
         {u"Ayuda"_s}, false);
    prn4("leave by a late click, then Enter on an empty answer",
         {u"click:Command1"_s, u"late:Command3"_s, u"enter"_s}, {kFillInWrongTitle});
    prn4("check by a late click, then help",
         {u"click:Command1"_s, u"type:x"_s, u"late:Command2"_s, u"click:Command4"_s}, {u"Ayuda"_s});
    // The model box opens as the run starts.
    prn2("start, then leave, by late clicks", {u"late:Command1"_s, u"late:Command3"_s},
         {u"Modelo"_s});
    prn2("start, then another set, by late clicks", {u"late:Command1"_s, u"late:Command11"_s},
         {u"Modelo"_s});
    prn2("model by a late click, then solution",
         {u"click:Command1"_s, u"late:Command13"_s, u"click:Command12"_s},
         {u"Modelo"_s, u"Solución"_s});
    // No box: the second late click finds "Si&guiente" still down, so one check brings item 1
    // and item 1 is not checked at all.
    QTest::addRow("zol_prn4, a right answer checked twice by late clicks")
        << QByteArray("zol_prn4") << QByteArray("Command5") << u"10/5."_s << u"10/5."_s
        << QList<int>{0, 1, 2}
        << QStringList{u"click:Command1"_s, u"type:"_s + rightAnswer("zol_prn4", 0),
                       u"late:Command2"_s, u"late:Command2"_s}
        << QStringList{} << false << 2;
}

// A click that arrives while a box is open (a late click: a screen reader's press of a push
// button clicks it 100 ms later) is dropped: one box at a time, the window stays, and a run goes on
// with the set it started with.
void TestItemSetWindows::actionsWaitForTheOpenBox() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QString, code);
    QFETCH(QString, exerciseLabel);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    QFETCH(bool, runGoesOn);
    QFETCH(int, presented);
    auto opened = openWindow(window, {setButton.constData(), exerciseLabel, u"x"_s},
                             std::vector<int>(items.begin(), items.end()));
    QVERIFY(QTest::qWaitForWindowActive(opened.get()));
    const WindowDriver driver(opened.get());
    int leaves = 0;
    connect(opened.get(), &ItemSetWindow::leaveRequested, this, [&] { ++leaves; });
    testing::runEventsWhileOpen(feedback());
    testing::playAtOnce(opened.get(), steps);
    QCOMPARE(testing::messageTitles(feedback()), titles);
    QCOMPARE(leaves, 0);
    QVERIFY(opened->isVisible());
    if (presented != 0) {
        QCOMPARE(opened->run().presentedCount(), presented);
        QCOMPARE(opened->run().currentIndex(), 1);
        QCOMPARE(feedback().events(), QStringList());
    }
    if (!runGoesOn)
        return;

    feedback().setOnMessage({});
    QCOMPARE(opened->selectedSet()->code, code);
    QCOMPARE(driver.text("Label1"), exerciseLabel);
    QVERIFY(!driver.button("Command1")->isEnabled());
    for (const QString& name : runButtons(window))
        QVERIFY2(driver.button(name.toLatin1().constData())->isVisible(), qPrintable(name));
    const int index = opened->run().currentIndex();
    QVERIFY(opened->selectedSet()->contains(index));
    QCOMPARE(driver.text("Label9"), baseSentence(window, index));
    // A right answer brings another item of the set.
    driver.answerWith(rightAnswer(window, index));
    QCOMPARE(opened->run().presentedCount(), 2);
    QVERIFY(opened->selectedSet()->contains(opened->run().currentIndex()));
    QVERIFY(opened->run().currentIndex() != index);
}

void TestItemSetWindows::keysRightAfterAnAccessKeyFollowItsClick_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addRow("zol_prn1") << QByteArray("zol_prn1") << QByteArray("Command5");
    QTest::addRow("zol_prn4") << QByteArray("zol_prn4") << QByteArray("Command5");
    QTest::addRow("zol_prn2") << QByteArray("zol_prn2") << QByteArray("Command5");
}

// "Si&guiente" clicks while its access key is handled: the keys typed right after it, in the
// same turn of the event loop, find the right answer checked and go into the fresh answer box
// of the next item.
void TestItemSetWindows::keysRightAfterAnAccessKeyFollowItsClick() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    auto opened = openWindow(window, {setButton.constData(), u"x"_s, u"x"_s}, {0, 1});
    QVERIFY(QTest::qWaitForWindowActive(opened.get()));
    const WindowDriver driver(opened.get());
    driver.click("Command1");
    driver.type(rightAnswer(window, 0));
    feedback().clear(); // the model zol_prn2 shows as the run starts
    testing::playAtOnce(opened.get(), {u"alt+g"_s, u"keys:lo"_s});
    QCOMPARE(feedback().events(), QStringList());
    QCOMPARE(opened->run().presentedCount(), 2);
    QCOMPARE(opened->run().currentIndex(), 1);
    QCOMPARE(opened->focusWidget(), driver.find("Text2"));
    QCOMPARE(driver.answer(), u"lo"_s);
}

// Each row: what moves the focus between typing "x" and the click back into the answer box
// ("tab" is Tab on whatever has the focus, anything else a step of playAtOnce), whether that
// passes "Si&guiente", and the titles Enter brings then. "items" scripts the draws.
void TestItemSetWindows::enterChecksWhateverHadTheFocus_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("throughCheckButton");
    QTest::addColumn<QStringList>("titles");
    const QStringList next = {u"click:Command2"_s};
    const QStringList help = {u"click:Command4"_s};
    const QStringList onTop = {u"menu:mnuOntop"_s};

    // 5/3: every item has a beginning, so "x" is only wrong.
    const auto prn1 = [](const char* name, const QStringList& steps, bool throughCheckButton) {
        QTest::addRow("zol_prn1, %s", name)
            << QByteArray("zol_prn1") << QByteArray("Command5") << QList<int>() << steps
            << throughCheckButton << QStringList{kFillInWrongTitle};
    };
    prn1("Siguiente clicked", next, true);
    prn1("Tab round the window", QStringList(20, u"tab"_s), true);
    prn1("help", help, false);
    prn1("keep-on-top", onTop, false);

    // 10/6 in order from item 16, or from item 20, whose gap starts the sentence: a small "x"
    // there brings the capital warning first.
    QList<int> from16;
    for (int item = 16; item <= 28; ++item)
        from16.append(item);
    const QList<int> from20 = from16.mid(4) + from16.mid(0, 4);
    const auto prn4 = [](const char* name, const QList<int>& items, const QStringList& steps,
                         bool throughCheckButton, const QStringList& titles) {
        QTest::addRow("zol_prn4, %s", name) << QByteArray("zol_prn4") << QByteArray("Command6")
                                            << items << steps << throughCheckButton << titles;
    };
    prn4("Siguiente clicked", from16, next, true, {kFillInWrongTitle});
    prn4("Tab round the window, gap first", from20, QStringList(10, u"tab"_s), true,
         {kFillInNoticeTitle, kFillInWrongTitle});
    prn4("help", from16, help, false, {kFillInWrongTitle});
    prn4("keep-on-top", from16, onTop, false, {kFillInWrongTitle});

    // A small initial where a transformation starts brings the capital warning first, once:
    // the warning writes the capital into the answer box.
    const QStringList warned = {kTransformNoticeTitle, kTransformWrongTitle};
    const QStringList wrong = {kTransformWrongTitle};
    const auto prn2 = [](const char* name, const QStringList& steps, bool throughCheckButton,
                         const QStringList& titles) {
        QTest::addRow("zol_prn2, %s", name)
            << QByteArray("zol_prn2") << QByteArray("Command6") << QList<int>() << steps
            << throughCheckButton << titles;
    };
    prn2("Siguiente clicked", next, true, wrong);
    prn2("Tab round the window", QStringList(20, u"tab"_s), true, warned);
    prn2("Siguiente, then model", next + QStringList{u"click:Command13"_s}, true, wrong);
    prn2("Siguiente, then solution", next + QStringList{u"click:Command12"_s}, true, wrong);
    prn2("help", help, false, warned);
    prn2("keep-on-top", onTop, false, warned);
}

// Enter checks from the start of a run to its end, wherever the focus has been meanwhile;
// after the end it checks nothing again.
void TestItemSetWindows::enterChecksWhateverHadTheFocus() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, steps);
    QFETCH(bool, throughCheckButton);
    QFETCH(QStringList, titles);
    auto opened = openWindow(window, {setButton.constData(), u"x"_s, u"x"_s},
                             std::vector<int>(items.begin(), items.end()));
    QVERIFY(QTest::qWaitForWindowActive(opened.get()));
    const WindowDriver driver(opened.get());
    driver.click("Command1");
    driver.type(u"x"_s);
    bool passedTheCheckButton = false;
    for (const QString& step : steps) {
        if (step == u"tab")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            testing::playAtOnce(opened.get(), {step});
        passedTheCheckButton |= QApplication::focusWidget() == driver.find("Command2");
    }
    QCOMPARE(passedTheCheckButton, throughCheckButton);
    QTest::mouseClick(driver.find("Text2"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), driver.find("Text2"));
    feedback().clear();
    driver.enter();
    QStringList events;
    for (qsizetype k = 0; k < titles.size(); ++k)
        events << u"beep"_s << u"message"_s;
    QCOMPARE(feedback().events(), events);
    QCOMPARE(testing::messageTitles(feedback()), titles);
    QCOMPARE(feedback().lastText(), kWrongText);

    // The run goes on to its end; the item on show is not yet answered.
    const int count = opened->selectedSet()->count();
    for (int answered = 0; answered < count; ++answered)
        driver.answerWith(rightAnswer(window, opened->run().currentIndex()));
    QCOMPARE(feedback().lastText(), kEndText);
    feedback().clear();
    driver.type(u"la veo"_s);
    driver.enter();
    QVERIFY(feedback().events().isEmpty());
}

void TestItemSetWindows::aSetTheWindowLacksFailsTheTest() {
    // The fixture reports the mistake and hands back a window without a set, never a crash:
    // a button the window lacks, and items to draw while no set is chosen.
    QEXPECT_FAIL("", "Command12 is no set button of the Unit 5 window", Continue);
    auto unknown = open<Unit5Window>({"Command12"});
    QVERIFY(unknown);
    QCOMPARE(unknown->selectedSet(), nullptr);
    QEXPECT_FAIL("", "no set is chosen to draw item 12 from", Continue);
    auto none = open<Unit5Window>({}, {12});
    QVERIFY(none);
    QCOMPARE(none->selectedSet(), nullptr);
}

QTEST_MAIN(TestItemSetWindows)
#include "tst_itemsetwindows.moc"
