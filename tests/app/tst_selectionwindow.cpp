// SPDX-License-Identifier: MIT
#include "app/exercisetable.h"
#include "app/selectionwindow.h"
#include "app/shelltexts.h"
#include "resources/pictures.h"
#include "support/interleaving.h"
#include "support/windowtest.h"
#include "ui/panel3d.h"
#include "ui/picturebutton.h"
#include "ui/sharedpalettes.h"
#include "ui/twips.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

// Tests the selection window on its own, without a shell around it. Each test opens a new window
// through openSelection(), finds its controls by object name and compares them with the exercise
// table or with literal Spanish text. Choosing and ending are observed as the signals
// exerciseChosen and endRequested, and message boxes through the recording feedback of the base
// class. openSelection() turns off deletion on close, because the returned unique_ptr owns the
// window and a close would otherwise delete it a second time.
std::unique_ptr<SelectionWindow> openSelection() {
    auto window = std::make_unique<SelectionWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->open();
    return window;
}

} // namespace

class TestSelectionWindow : public testing::WindowTest {
    Q_OBJECT
private slots:

    void layout();
    void focusCycleFollowsTheTable();
    void focusShowsOnlyAsAFrame();
    void hintLine();
    void accessKeyChoosesTheExercise();
    void accentHelp();
    void closingAndDismissing();
    void choiceWaitsForTheOpenBox();
};

void TestSelectionWindow::layout() {
    auto window = openSelection();
    WindowDriver driver(window.get());
    QCOMPARE(window->objectName(), u"alap"_s);
    QCOMPARE(window->windowTitle(), u"ZOLrcicios gramaticales --  U. 5-11: pronombres"_s);
    QCOMPARE(driver.find<Panel3D>("Panel3D1")->text(),
             u"Seleccione el ejercicio  pulsando sobre el icono"_s);
    QCOMPARE(driver.button("Command1")->text(), u"&Cerrar"_s);
    QCOMPARE(driver.text("Label3"), QString());

    auto* menu = window->findChild<QMenu*>(u"ayuda"_s);
    // A missing child ends the test here, before the pointer is used.
    QVERIFY(menu);
    QCOMPARE(menu->title(), u"&Ayuda"_s);
    QCOMPARE(window->findChild<QAction*>(u"acerca"_s)->text(), u"&Acerca de ..."_s);
    QCOMPARE(window->findChild<QAction*>(u"como"_s)->text(), u"&Cómo ..."_s);

    // The table gives places and heights in twips, so they are converted before the comparison;
    // the width is one constant for the whole table.
    for (const ExerciseChoice& choice : exerciseChoices()) {
        auto* button = driver.find<PictureButton>(choice.button);
        QCOMPARE(button->geometry(),
                 twipsRect(choice.left, choice.top, kSelectionButtonWidth, choice.height));
        QCOMPARE(button->pictureId(), choice.picture);
        QVERIFY(pictures::exists(button->pictureId()));
    }
    // This height is written out instead of taken from the table, so a wrong height in that row
    // fails here even though the loop above passes.
    QCOMPARE(driver.find<PictureButton>("AniButton12")->height(), twipsToPixels(1095));

    // Every control lies fully inside the client area.
    QWidget* surface = driver.find("surface");
    // Direct children only: geometry() is in the parent's coordinates, so for deeper widgets it
    // could not be compared with the surface's rect().
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(surface->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

// Sorts the button names by tab number and then walks Qt's focus chain, expecting the same
// sequence. Pairs compare by number first, so a row with tab 3 comes before "Command1" with 4.
void TestSelectionWindow::focusCycleFollowsTheTable() {
    auto window = openSelection();
    std::vector<std::pair<int, QString>> expected;
    for (const ExerciseChoice& choice : exerciseChoices())
        expected.emplace_back(choice.tab, QString::fromUtf8(choice.button));
    // The closing button is no exercise, so its place in the order is added by hand.
    expected.emplace_back(4, u"Command1"_s);
    std::sort(expected.begin(), expected.end());

    QWidget* current = WindowDriver(window.get()).find(qPrintable(expected.front().second));
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QWidget* next = current->nextInFocusChain();
        // The chain also holds widgets that take no focus, such as labels; Tab passes over them,
        // and so does this walk.
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), expected[i].second);
        current = next;
    }
}

// A selection button that Tab reaches keeps its face: what changes lies on its edge and its
// focus frame, never inside (no default-button tint).
void TestSelectionWindow::focusShowsOnlyAsAFrame() {
    installSharedPaletteStyle();
    auto window = openSelection();
    // Without an active window there is no focus widget to start from.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* first = QApplication::focusWidget();
    // The cast gives null for no focus at all as well as for another kind of widget, so this
    // covers both.
    QVERIFY(qobject_cast<PictureButton*>(first));
    QWidget* second = first->nextInFocusChain();
    QVERIFY(qobject_cast<PictureButton*>(second));
    const QImage before = second->grab().toImage();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    const QImage after = second->grab().toImage();
    // Equal sizes let the loops use one pair of coordinates for both images.
    QCOMPARE(after.size(), before.size());
    constexpr int kEdge = 4;
    int changedOnEdge = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            // With a width of 100, columns 0 to 3 and 96 to 99 count as edge, and rows likewise.
            const bool onEdge =
                x < kEdge || y < kEdge || x >= after.width() - kEdge || y >= after.height() - kEdge;
            QVERIFY2(onEdge, qPrintable(u"changed inside at %1,%2"_s.arg(x).arg(y)));
            ++changedOnEdge;
        }
    }
    QVERIFY(changedOnEdge > 0); // the focus shows
}

void TestSelectionWindow::hintLine() {
    auto window = openSelection();
    WindowDriver driver(window.get());
    driver.hover("Command1");
    QCOMPARE(driver.text("Label3"), u"Para salir del programa pulse aquí."_s);

    // This point hits the bare surface, which brings the reference to the book back in place of a
    // button's hint.
    driver.hoverSurface({5, 200}); // left of every button
    const QString reference = driver.text("Label3");
    QVERIFY(reference.startsWith(u"Las cifras indican las unidades y los ejercicios del libro "
                                 u"de ejercicios gramaticales de español:"_s +
                                 QString(48, u' ') + u'('));
    // The reference itself is one line: no place to break inside it.
    const QString book = reference.mid(reference.indexOf(u'('));
    QVERIFY(!book.contains(u' ') && !book.contains(u'\n'));
    QVERIFY(book.endsWith(u')'));

    // The panel and the hint line itself keep whatever the line shows.
    driver.hover("AniButton6");
    const QString hint = u"Unidad 10, ejercicio 10: Pronombres reflexivos átonos y tónicos, uso "
                         u"con preposiciones (me ...  a mí mismo, de mí mismo, etc.)"_s;
    QCOMPARE(driver.text("Label3"), hint);
    driver.hover("Panel3D1");
    QCOMPARE(driver.text("Label3"), hint);
    driver.hover("Label3");
    QCOMPARE(driver.text("Label3"), hint);
}

void TestSelectionWindow::accessKeyChoosesTheExercise() {
    auto window = openSelection();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy chosen(window.get(), &SelectionWindow::exerciseChosen);
    // The key goes to the window, not to the button, so it is the "&" in the caption that has to
    // lead to the button.
    QTest::keyClick(window.get(), Qt::Key_3, Qt::AltModifier);         // "5/&3"
    QVERIFY(QTest::qWaitFor([&] { return !chosen.isEmpty(); }, 2000)); // a pressed-look click
    QCOMPARE(chosen.size(), 1);
    // The signal carries the whole table row; its button name tells which exercise was chosen.
    QCOMPARE(QByteArray(chosen.front().front().value<ExerciseChoice>().button), "AniButton9");
}

void TestSelectionWindow::accentHelp() {
    auto window = openSelection();
    // No wait follows: the recording feedback notes the message and trigger() returns.
    window->findChild<QAction*>(u"como"_s)->trigger();
    QCOMPARE(feedback().messages().size(), std::size_t{1});
    const RecordingFeedback::Message& message = feedback().messages().front();
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.title, u"Cómo ..."_s);
    const QString indent(16, u' ');
    // Blanks count in this comparison: the sign lines end in one, except the last, which ends in "
    // .". The line for "ó" holds a single backslash.
    const QStringList expected = {
        u"Las letras acentuadas y signos especiales son como sigue (sobre la base del teclado "
        u"inglés):"_s,
        indent + u"á = ' "_s,
        indent + u"é = ; "_s,
        indent + u"í = ` "_s,
        indent + u"ó = \\ "_s,
        indent + u"ú = / "_s,
        indent + u"ñ = [ "_s,
        indent + u"¡ = @ "_s,
        indent + u"¿ = # ."_s,
        u"Por supuesto, se pueden utilizar también los teclados español o  húngaro "
        u"(insertándose, en este último caso, la \"ñ\", la \"¡\" y la \"¿\" con Alt+Número), "
        u"etc."_s,
    };
    // Splitting at the line ends makes a failure point to the first line that differs.
    QCOMPARE(message.text.split(u"\r\n"_s), expected);
    QCOMPARE(feedback().events(), QStringList{u"message"_s}); // no beep before it
}

void TestSelectionWindow::closingAndDismissing() {
    auto window = openSelection();
    QSignalSpy ending(window.get(), &SelectionWindow::endRequested);
    WindowDriver(window.get()).click("Command1");
    QCOMPARE(ending.size(), 1);
    // The click on "Command1" only asked for the end and left the window in place, so closing it
    // asks once more and the count goes from 1 to 2.
    window->close(); // through the frame
    QCOMPARE(ending.size(), 2);

    auto chosenOne = openSelection();
    QSignalSpy notEnding(chosenOne.get(), &SelectionWindow::endRequested);
    // dismiss() takes the window off the screen without asking for the end, unlike close().
    chosenOne->dismiss();
    QVERIFY(!chosenOne->isVisible());
    QCOMPARE(notEnding.size(), 0);
}

// A late click on "5/&3" (AniButton9), then "&Cómo ..." from the menu: the choice arrives while
// the accent help is open and is dropped.
void TestSelectionWindow::choiceWaitsForTheOpenBox() {
    auto window = openSelection();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy chosen(window.get(), &SelectionWindow::exerciseChosen);
    // Set before the actions are played, so that events still run while the message is open and
    // the late click can arrive during it.
    testing::runEventsWhileOpen(feedback());
    testing::playAtOnce(window.get(), {u"late:AniButton9"_s, u"menu:como"_s});
    // Proves that the box did open; otherwise the missing choice below would say nothing.
    QCOMPARE(testing::messageTitles(feedback()), QStringList{u"Cómo ..."_s});
    QCOMPARE(chosen.size(), 0);
    QVERIFY(window->isVisible());
}

// Creates the QApplication and runs the private slots. The include below is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSelectionWindow)
#include "tst_selectionwindow.moc"
