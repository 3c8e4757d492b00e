// SPDX-License-Identifier: MIT
// Every window as a screen reader meets it, walked in-process through the toolkit's
// accessibility interfaces: from the start-up window through the selection window to every
// exercise with a run under way, and the About window from the menu.
#include "app/aboutwindow.h"
#include "app/exercisetable.h"
#include "app/shell.h"
#include "core/contrast.h"
#include "core/unit10items.h"
#include "resources/pictures.h"
#include "shellsupport.h"
#include "support/windowtest.h"
#include "ui/accessibility.h"
#include "ui/option3d.h"
#include "ui/picturebox.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <map>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::choiceOf;
using testing::onlyWindow;
using testing::openedBy;
using testing::openWindows;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

// A picture box that shows nothing and holds other controls only frames them.
bool isPicture(const QObject* object) {
    // An empty box with no direct child widget still counts as a picture, so walk() holds it to
    // the image role even while nothing is shown in it.
    if (const auto* box = qobject_cast<const PictureBox*>(object))
        return !box->isEmpty() || !box->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The part's type is not known here, so it is recognised by the end of its class name, which
    // works with or without a namespace in front. A null object fails the cast above and ends here
    // as false.
    return (object && QByteArray(object->metaObject()->className()).endsWith("PicturePart"));
}

// Roles of what only holds or frames other things and has nothing of its own to say; a
// scroll bar is part of the box it scrolls.
bool isContainer(QAccessible::Role role) {
    // walk() excuses these roles from the name and duplicate checks but still goes down into their
    // children.
    return role == QAccessible::Client || role == QAccessible::Pane ||
           role == QAccessible::Border || role == QAccessible::Separator ||
           role == QAccessible::ScrollBar;
}

// One step of the path in a problem message, such as: AniButton12 role 43 "5/9 +". The role is the
// toolkit's enum value in decimal. An interface need not have a QObject behind it, hence "(part)".
QString describe(QAccessibleInterface* iface) {
    const QObject* object = iface->object();
    return (object ? object->objectName() : u"(part)"_s) + u" role " +
           QString::number(int(iface->role())) + u" \"" + iface->text(QAccessible::Name) + u'"';
}

// Problems below iface: visible controls without a name, pictures that are not images, and
// two controls of one group that a screen reader would call the same.
void walk(QAccessibleInterface* iface, const QString& path, QStringList& problems) {
    // The map is new for each parent, so a name may come back in another group: "3/33" is right
    // for both Option3D8 and D3 as long as they have different parents.
    std::map<QString, int> names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A null child is a problem in itself and must be passed over, since everything below
        // dereferences it.
        if (!child) {
            problems << path + u": child " + QString::number(i) + u" missing";
            continue;
        }
        // This skips the whole subtree, and a hidden control does not use up a name. What shows
        // only in some states is therefore checked only if the window is walked again in that
        // state.
        if (child->state().invisible)
            continue;
        const QString here = path + u" / " + describe(child);
        const QAccessible::Role role = child->role();
        const QString name = child->text(QAccessible::Name);
        // A picture that does something when pressed is a button (the About window's
        // information picture); any other is an image.
        if (isPicture(child->object()) && role != QAccessible::Graphic &&
            !(role == QAccessible::Button && child->actionInterface()))
            problems << here + u": a picture that is not an image";
        // A label that shows nothing has nothing to read (an empty status line, say).
        const bool emptyLabel = role == QAccessible::StaticText && name.trimmed().isEmpty() &&
                                qobject_cast<QLabel*>(child->object());
        // Trimmed first, so a name made of spaces counts as none.
        if (name.trimmed().isEmpty() && !isContainer(role) && !emptyLabel)
            problems << here + u": no name";
        // Counting comes last in the condition, so containers and empty names never enter the map.
        // Comparing with exactly 2 reports a repeated name once: a third control with the same
        // name adds no further line.
        if (!name.isEmpty() && !isContainer(role) && ++names[name] == 2)
            problems << here + u": two in " + path + u" have this name";
        // Descends even when the child itself had a problem, so one walk collects everything. The
        // extended path tells which branch a deeper problem is in.
        walk(child, here, problems);
    }
}

// The window needs its own checks here because walk() looks only at what is below the interface it
// is given. An empty list means no problem was found.
QStringList problemsIn(QWidget* window) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    if (!iface)
        return {window->objectName() + u": no accessibility interface"};
    QStringList problems;
    if (iface->text(QAccessible::Name).isEmpty())
        problems << window->objectName() + u": window without a name";
    walk(iface, window->objectName(), problems);
    return problems;
}

// Finds the control by its object name. The toolkit keeps ownership of the interface, so callers
// must not delete it.
QAccessibleInterface* interfaceOf(QWidget* window, const char* control) {
    return QAccessible::queryAccessibleInterface(WindowDriver(window).find(control));
}

} // namespace

// Each test that needs the program starts its own ShellUnderTest as a local, so none relies on
// windows or choices left by another.
class TestAccessibility : public testing::WindowTest {
    Q_OBJECT
private slots:
    // Runs once before the first test, ahead of any interface query. The last test asks a plain
    // QWidget, with no shell started, and still expects the cleaned title as its name.
    void initTestCase() { accessibility::install(); }

    void everyWindowAndEveryExercise();
    void windowsAndControlsHaveTheirRoles();
    void picturesAreNamedByWhatTheyShow();
    void hintsAreDescriptionsAndFollowTheSet();
    void interrogativePromptIsReadable();
    void windowTitlesAreSpokenCleanly_data();
    void windowTitlesAreSpokenCleanly();

private:
    QWidget* choose(const char* button);
    void checkWindow(const QString& name, const QString& state);
};

// Goes from the selection window to an exercise. The selection window must be open already,
// otherwise the result is null; callers that have just left an exercise wait for it first.
QWidget* TestAccessibility::choose(const char* button) {
    QWidget* selection = onlyWindow(u"alap"_s);
    if (!selection)
        return nullptr;
    WindowDriver(selection).click(button);
    return openedBy(choiceOf(button));
}

// A failing QVERIFY2 returns from this helper only, not from the test that called it, so a caller
// with more to do has to ask QTest::currentTestFailed().
void TestAccessibility::checkWindow(const QString& name, const QString& state) {
    QWidget* window = onlyWindow(name);
    QVERIFY2(window, qPrintable(name + u" is not open " + state));
    // The whole list goes into one message, so a single failing run shows every problem of that
    // window in that state.
    const QStringList problems = problemsIn(window);
    QVERIFY2(problems.isEmpty(), qPrintable(state + u":\n" + problems.join(u'\n')));
}

void TestAccessibility::everyWindowAndEveryExercise() {
    testing::ShellUnderTest t;
    // start() rather than startToSelection(), because the start-up window has to be checked while
    // it is still open.
    t.shell.start();
    checkWindow(u"sobre"_s, u"at start-up"_s);
    QVERIFY(QTest::qWaitFor([] { return onlyWindow(u"alap"_s) != nullptr; }));
    checkWindow(u"alap"_s, u"after start-up"_s);
    checkWindow(u"hatter"_s, u"behind the selection"_s);
    t.shell.showAbout();
    checkWindow(u"sobre"_s, u"from the menu"_s);
    WindowDriver(static_cast<QWidget*>(t.shell.about())).click("Command1");

    // Driven by the table the program itself uses, so an exercise added there is walked without a
    // change here. The button's name goes into the messages because several choices can open the
    // same kind of window.
    for (const ExerciseChoice& choice : exerciseChoices()) {
        QWidget* window = choose(choice.button);
        QVERIFY2(window, choice.button);
        const QString name = window->objectName();
        const QString chosen = u"chosen with "_s + QString::fromUtf8(choice.button);
        checkWindow(name, chosen);
        const WindowDriver driver(window);
        // The sentence builder has its own buttons: Command6 starts a run and Command9 leaves,
        // where the other windows use Command1 and Command3. It is walked nine times per choice:
        // opened, statement, 2 activities x 3 questions, and model.
        if (choice.window == ExerciseWindowKind::Builder) {
            driver.click("Command6");
            checkWindow(name, chosen + u", statement"_s);
            // Every activity and question type, so that prompt and question line show too.
            for (const char* activity : {"Option3D2", "Option3D3"}) {
                for (const char* question : {"Option3D4", "Option3D5", "Option3D10"}) {
                    // The activity comes first because choosing one can change other groups:
                    // Option3D3, for instance, also settles the subject.
                    QTest::mouseClick(driver.find(activity), Qt::LeftButton);
                    QTest::mouseClick(driver.find(question), Qt::LeftButton);
                    // Starts again after each change, so that the walk meets a run made with the
                    // options just chosen.
                    driver.click("Command6");
                    checkWindow(name, chosen + u", "_s + QString::fromUtf8(activity) + u' ' +
                                          QString::fromUtf8(question));
                }
            }
            driver.click("Command16");
            checkWindow(name, chosen + u", model"_s);
            driver.click("Command9");
        } else {
            driver.click("Command1");
            checkWindow(name, chosen + u", run under way"_s);
            driver.click("Command3");
        }
        // Stops at the first exercise that failed; otherwise the loop would carry on, since the
        // failure only left checkWindow().
        if (QTest::currentTestFailed())
            return;
        // The next choose() returns null unless the selection window is back.
        QVERIFY(QTest::qWaitFor([] { return onlyWindow(u"alap"_s) != nullptr; }));
    }
}

void TestAccessibility::windowsAndControlsHaveTheirRoles() {
    testing::ShellUnderTest t;
    QVERIFY(t.startToSelection());
    QWidget* selection = onlyWindow(u"alap"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(selection)->role(), QAccessible::Window);
    QAccessibleInterface* heading = interfaceOf(selection, "Panel3D1");
    QCOMPARE(heading->role(), QAccessible::StaticText);
    // The double space is expected as it stands: a caption is read out unchanged, while window
    // titles have their runs of spaces cleaned.
    QCOMPARE(heading->text(QAccessible::Name),
             u"Seleccione el ejercicio  pulsando sobre el icono"_s);
    QAccessibleInterface* button = interfaceOf(selection, "AniButton12");
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"5/9 +"_s);
    // The icon is a child of its own, so the button keeps its caption as its name and the picture
    // is described separately.
    QCOMPARE(button->childCount(), 1);
    QCOMPARE(button->child(0)->role(), QAccessible::Graphic);
    // The offset counts from 0, so this is the ninth picture from kSelectionButtonFirst.
    QCOMPARE(button->child(0)->text(QAccessible::Name),
             pictures::accessibleName(pictures::kSelectionButtonFirst + 8));
    // The way down and the way back must agree, or a screen reader that enters the picture could
    // not return to its button.
    QCOMPARE(button->indexOfChild(button->child(0)), 0);
    QCOMPARE(button->child(0)->parent(), button);

    t.shell.showAbout();
    auto* aboutWindow = static_cast<QWidget*>(t.shell.about());
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(aboutWindow);
    QCOMPARE(about->role(), QAccessible::Dialog);
    QAccessibleInterface* panel = interfaceOf(aboutWindow, "Panel3D1");
    QCOMPARE(panel->role(), QAccessible::Grouping);
    QCOMPARE(panel->text(QAccessible::Name), u"ZOL"_s);
    // The About window tells all its short labels, which a screen reader passes over.
    QCOMPARE(about->text(QAccessible::Name), u"Acerca de ZOL"_s);
    for (const char* label : {"Label5", "Label3", "Label2", "Label6"}) {
        // The expected text is read from the label itself, so the check follows a change of
        // wording.
        const QString text = interfaceOf(aboutWindow, label)->text(QAccessible::Name);
        QVERIFY2(about->text(QAccessible::Description).contains(text), qPrintable(text));
    }
    QAccessibleInterface* information = interfaceOf(aboutWindow, "Image2");
    QCOMPARE(information->role(), QAccessible::Button);
    QCOMPARE(information->text(QAccessible::Name), u"Más información"_s);
    // The press action is what lets walk() accept this picture as a button instead of asking for
    // an image.
    QVERIFY(information->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    WindowDriver(aboutWindow).click("Command1");

    QWidget* builder = choose("AniButton12");
    QVERIFY(builder);
    // The caption drawn on each frame has to arrive as the name of the group, which tells apart
    // options that are called the same in different groups.
    for (const auto& [frame, caption] :
         {std::pair{"Frame3D1", u"Actividad"_s}, std::pair{"Frame3D2", u"Pregunta"_s},
          std::pair{"Frame3D3", u"Sujeto"_s}, std::pair{"SSFrame1", u"Complemento indirecto"_s}}) {
        QAccessibleInterface* group = interfaceOf(builder, frame);
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), caption);
    }
    // The "(Ud./Uds.)" ending keeps the two options of one group apart; with "3/33" alone walk()
    // would report the second as a duplicate.
    for (const auto& [option, name] :
         {std::pair{"Option3D8", u"3/33"_s}, std::pair{"Option3D9", u"3/33 (Ud./Uds.)"_s},
          std::pair{"D3", u"3/33"_s}, std::pair{"D4", u"3/33 (Ud./Uds.)"_s},
          std::pair{"Option3D3", u"Conteste"_s}}) {
        QAccessibleInterface* iface = interfaceOf(builder, option);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->state().checkable);
    }
    // The checked state follows the selection, whether the learner or the window makes it.
    QAccessibleInterface* statement = interfaceOf(builder, "Option3D1");
    QAccessibleInterface* answer = interfaceOf(builder, "Option3D3");
    QVERIFY(statement->state().checked);
    QVERIFY(!answer->state().checked);
    // Toggled through the accessibility action, the way assistive software does it, not by a
    // click. The choice must still clear the other activity and update the subject options.
    answer->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(answer->state().checked);
    QVERIFY(!statement->state().checked);
    QVERIFY(interfaceOf(builder, "Option3D6")->state().checked); // the answer activity's subject
    QVERIFY(interfaceOf(builder, "Option3D7")->state().disabled);
    QCOMPARE(interfaceOf(builder, "Text2")->text(QAccessible::Name), u"Su solución"_s);
    // The scene is an image in a frame that only holds it; the frame's lines are lines.
    QCOMPARE(interfaceOf(builder, "Picture1")->role(), QAccessible::Pane);
    // Were the frame an image too, the scene would be met twice, once here and once as Image1.
    QVERIFY(!interfaceOf(builder, "Picture1")->imageInterface());
    QCOMPARE(interfaceOf(builder, "Image1")->role(), QAccessible::Graphic);
    QCOMPARE(interfaceOf(builder, "Line1")->role(), QAccessible::Separator);
}

void TestAccessibility::picturesAreNamedByWhatTheyShow() {
    // The name is read anew whenever the picture changes; the box announces the change by
    // setting its accessible name, which the toolkit passes on to a listening screen reader.
    testing::ShellUnderTest t;
    QVERIFY(t.startToSelection());
    QWidget* window = choose("AniPushButton2"); // 10/6: person figures and preposition symbols
    QVERIFY(window);
    const WindowDriver driver(window);
    auto* figure = driver.find<PictureBox>("Image1");
    auto* symbol = driver.find<PictureBox>("Image2");
    // With no run started there is no picture to name, so the box gives its purpose followed by
    // "(sin imagen)".
    QCOMPARE(QAccessible::queryAccessibleInterface(figure)->text(QAccessible::Name),
             u"La persona del complemento (sin imagen)"_s);
    driver.click("Command1");
    QSet<QString> shown;
    for (int item = 0; item < 6; ++item) {
        for (PictureBox* box : {figure, symbol}) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->role(), QAccessible::Graphic);
            // A box may be empty during a run as well. Only the ending is compared, because the
            // words before it differ between the two boxes.
            if (box->isEmpty())
                QVERIFY(iface->text(QAccessible::Name).endsWith(u"(sin imagen)"));
            else
                QCOMPARE(iface->text(QAccessible::Name),
                         pictures::accessibleName(box->pictureId()));
            // Assistive software may ask for either text, so the two must not drift apart.
            QCOMPARE(iface->imageInterface()->imageDescription(), iface->text(QAccessible::Name));
            shown.insert(iface->text(QAccessible::Name));
        }
        // On to the next item with the answer of the one on show.
        for (const unit10::Item& row : unit10::items()) {
            // The window adds a space after the beginning and before the ending, so the same is
            // done to the row. The figure is compared as well, to tell rows with equal wording
            // apart.
            if (driver.text("Label6") == row.beginning.toString() + u' ' &&
                driver.text("Label7") == u' ' + row.ending.toString() &&
                figure->pictureId() == row.figure) {
                // The answer brings up the next item, so the loop has to stop here: a later row
                // could match the new item and answer it too, leaving its pictures unchecked.
                driver.answerWith(row.answer.toString());
                break;
            }
        }
    }
    // Two boxes that never changed could give at most two names, so a third proves that the names
    // follow the pictures.
    QVERIFY2(shown.size() > 2, "the pictures changed from item to item");
    driver.click("Command3");
}

void TestAccessibility::hintsAreDescriptionsAndFollowTheSet() {
    testing::ShellUnderTest t;
    QVERIFY(t.startToSelection());
    QWidget* selection = onlyWindow(u"alap"_s);
    for (const ExerciseChoice& choice : exerciseChoices())
        QCOMPARE(interfaceOf(selection, choice.button)->text(QAccessible::Description),
                 hintOf(choice).toString());
    // Command1 closes the program and opens no exercise, so the loop over the choices does not
    // cover it.
    QCOMPARE(interfaceOf(selection, "Command1")->text(QAccessible::Description),
             u"Para salir del programa pulse aquí."_s);

    QWidget* transform = choose("AniButton13"); // 10/7
    QVERIFY(transform);
    QCOMPARE(interfaceOf(transform, "Image1")->text(QAccessible::Description),
             u"La persona gramatical(Complemento)"_s);
    QCOMPARE(
        interfaceOf(transform, "Text2")->text(QAccessible::Description),
        u"Éste es el espacio donde debe entrar sus soluciones (el pronombre personal y el verbo)."_s);
    // The set changes inside the open window. The same control must then give the new set's hint,
    // not the one it had when the window opened.
    WindowDriver(transform).click("Command11"); // set 11/12
    QCOMPARE(interfaceOf(transform, "Image1")->text(QAccessible::Description),
             u"La persona gramatical(Sujeto)"_s);
    WindowDriver(transform).click("Command6"); // set 5/8: no figures, no hint
    // QString() compares equal to any empty string, so this asks for no description at all.
    QCOMPARE(interfaceOf(transform, "Image1")->text(QAccessible::Description), QString());
    WindowDriver(transform).click("Command3");

    QVERIFY(QTest::qWaitFor([] { return onlyWindow(u"alap"_s) != nullptr; }));
    QWidget* unit10 = choose("AniPushButton1"); // 10/5
    QVERIFY(unit10);
    QCOMPARE(interfaceOf(unit10, "Label9")->text(QAccessible::Description), u"La preposición"_s);
    QCOMPARE(interfaceOf(unit10, "Image2")->text(QAccessible::Description), QString());
    WindowDriver(unit10).click("Command6"); // 10/6
    // The two sets use opposite controls: 10/5 has its hint on Label9 and none on Image2, 10/6 the
    // reverse. A hint left over from the previous set would show here.
    QCOMPARE(interfaceOf(unit10, "Label9")->text(QAccessible::Description), QString());
    QCOMPARE(interfaceOf(unit10, "Image2")->text(QAccessible::Description),
             u"El símbolo de la preposición"_s);
    QVERIFY(interfaceOf(unit10, "Label2")->text(QAccessible::Description).startsWith(u"Unidad 10"));
}

void TestAccessibility::interrogativePromptIsReadable() {
    testing::ShellUnderTest t;
    QVERIFY(t.startToSelection());
    QWidget* builder = choose("AniButton12");
    QVERIFY(builder);
    const WindowDriver driver(builder);
    QTest::mouseClick(driver.find("Option3D2"), Qt::LeftButton);  // question, subject 2/22
    QTest::mouseClick(driver.find("Option3D10"), Qt::LeftButton); // Parcial II
    QTest::mouseClick(driver.find("D3"), Qt::LeftButton);
    // Keyed by the interrogative, with the box colour it appeared on. The loop ends once both have
    // been seen; the limit of 200 draws keeps it from running for ever, and the size check below
    // then fails.
    std::map<QString, QColor> seen;
    // The interrogative is drawn at random: "Qué" on yellow, "A quién" on the dark brown.
    for (int attempt = 0; attempt < 200 && seen.size() < 2; ++attempt) {
        driver.click("Command6");
        auto* prompt = driver.find<QLabel>("Label11");
        auto* box = driver.find<QLabel>("Label12");
        QVERIFY(prompt->isVisible() && box->isVisible());
        // Text and background belong to different labels, so each colour is taken from its own
        // palette. By the usual WCAG formula white is about 1.07:1 on the yellow and 7.9:1 on the
        // brown, black about 19.6:1 and 2.7:1, so neither would be readable on both.
        const QColor text = prompt->palette().color(QPalette::WindowText);
        const QColor back = box->palette().color(QPalette::Window);
        const double ratio = contrast::ratio(rgb(text.red(), text.green(), text.blue()),
                                             rgb(back.red(), back.green(), back.blue()));
        QVERIFY2(ratio >= contrast::kReadable && prompt->text().startsWith(u'¿'),
                 qPrintable(prompt->text() + u" " + QString::number(ratio)));
        seen[prompt->text()] = back;
    }
    // Checked before the look-ups below, because operator[] would quietly add an invalid colour
    // for a missing text.
    QCOMPARE(seen.size(), std::size_t(2));
    QCOMPARE(seen[u"¿Qué?"_s], QColor(255, 255, 0));
    QCOMPARE(seen[u"¿A quién?"_s], QColor(128, 64, 0)); // the specified box colour stays
}

// Every window title as a screen reader says it: no dashes, no letters spelt one by one.
void TestAccessibility::windowTitlesAreSpokenCleanly_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("spoken");
    // Spacing decides what is a word: in "A c e r c a   d e   Z  O  L" one or two spaces lie
    // between letters of a word, three between words.
    QTest::addRow("sobre") << u"A c e r c a   d e   Z  O  L"_s << u"Acerca de ZOL"_s;
    QTest::addRow("hatter") << u"Z O L"_s << u"ZOL"_s;
    // The run-together "ZOLrcicios" is spoken as two words, the double dash becomes a comma, and
    // the hyphen in "5-11" stays.
    QTest::addRow("alap") << u"ZOLrcicios gramaticales --  U. 5-11: pronombres"_s
                          << u"ZOL, Ejercicios gramaticales, U. 5-11: pronombres"_s;
    QTest::addRow("zol_prn1")
        << u"        ZOLrcicios gramaticales:   Pronombres personales   ---   Unidad  5"_s
        << u"ZOL, Ejercicios gramaticales: Pronombres personales, Unidad 5"_s;
    // Dashes are treated by their kind: "---" becomes a comma, while the single one in "5  -  11"
    // marks a range and closes up to "5-11". The leading space goes.
    QTest::addRow("zol_prn2")
        << u" Ejercicios gramaticales:   Pronombres personales  ---   Unidades   5  -  11"_s
        << u"Ejercicios gramaticales: Pronombres personales, Unidades 5-11"_s;
    QTest::addRow("zol_prn3")
        << u"Z O L  ---  Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"_s
        << u"ZOL, Pronombres personales: Unidad 5, Ejercicio 9 (+ Unidad 10)"_s;
    QTest::addRow("message box") << u"Pronombres   ---   Unidades 5 - 10"_s
                                 << u"Pronombres, Unidades 5-10"_s;
    // An ordinary title must come through untouched.
    QTest::addRow("plain") << u"Mi ez?"_s << u"Mi ez?"_s;
}

void TestAccessibility::windowTitlesAreSpokenCleanly() {
    QFETCH(QString, title);
    QFETCH(QString, spoken);
    // First the conversion by itself, then the same result through a real window, so a failure
    // shows whether the rule or its use by the interface is wrong.
    QCOMPARE(accessibility::spokenTitle(title), spoken);
    // A shown window is named so; its visible title stays as it is.
    QWidget window;
    window.setWindowTitle(title);
    window.show();
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), spoken);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
