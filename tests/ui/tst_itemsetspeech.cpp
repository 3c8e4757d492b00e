// SPDX-License-Identifier: MIT
// What a screen reader is told in the three windows that run item sets, as a blind learner
// works through them: the exercise chosen, each new item with its gap, a right answer followed
// by the next item (also after the capital-letter warning), and a set chosen in the window.
#include "itemsetwindowtest.h"
#include "support/announcements.h"
#include "support/englishkeys.h"

#include <QAccessible>
#include <QTest>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::Announcements;
using testing::WindowDriver;

namespace {

const QString kModel = u"Conteste según el modelo:"_s;
const QString kPrepositions = u"Complete con la preposición  y el pronombre personal adecuado:"_s;

// "{Image1}" and "{Image2}" stand for the names a screen reader has for the pictures on show.
QString withPictureNames(QString text, const WindowDriver& driver) {
    for (const char* picture : {"Image1", "Image2"}) {
        const QString mark = u'{' + QString::fromLatin1(picture) + u'}';
        if (text.contains(mark)) {
            QAccessibleInterface* iface =
                QAccessible::queryAccessibleInterface(driver.find(picture));
            text.replace(mark, iface->text(QAccessible::Name));
        }
    }
    return text;
}

} // namespace

class TestItemSetSpeech : public testing::ItemSetWindowTest {
    Q_OBJECT
private slots:
    void learnerHearsTheRun_data();
    void learnerHearsTheRun();
    void choosingASetInTheWindow_data();
    void choosingASetInTheWindow();
};

// Each row: the exercise as the selection window chose it, the two items the draws give, the
// right answer to the first; then what is said as the window opens, at "&Comenzar" and after
// the right answer.
void TestItemSetSpeech::learnerHearsTheRun_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<QString>("exerciseLabel");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("afterTheAnswer");

    QTest::addRow("zol_prn1 5/3") << QByteArray("zol_prn1") << QByteArray("Command5") << u"5/3:"_s
                                  << u"Termine la oración según el modelo:"_s << 3 << 0
                                  << u"las espero"_s
                                  << u"5/3: Termine la oración según el modelo:"_s
                                  << u"Tú esperas a las chicas. Yo también hueco."_s
                                  << u"Correcto. Pedro ve a Carmen. Yo también hueco."_s;
    QTest::addRow("zol_prn1 5/4/b, a person code")
        << QByteArray("zol_prn1") << QByteArray("Command7") << u"5/4/b:"_s << kModel << 20 << 19
        << u"os esperamos"_s << u"5/4/b: Conteste según el modelo:"_s
        << u"¿Nos esperáis en el bar? Sí, hueco en el bar. La persona gramatical es 2 2."_s
        << u"Correcto. ¿Me prestas el coche? Sí, hueco el coche."_s;
    // The lower-case answer is corrected behind the capital-letter warning, then accepted.
    QTest::addRow("zol_prn1 5/4/c, the capital step")
        << QByteArray("zol_prn1") << QByteArray("Command8") << u"5/4/c:"_s << kModel << 28 << 29
        << u"lo esperamos"_s << u"5/4/c: Conteste según el modelo:"_s
        << u"¿Dónde esperáis el taxi? Hueco en la calle."_s
        << u"Correcto. ¿Qué regaláis a las chicas? Hueco unos libros."_s;
    QTest::addRow("zol_prn4 10/5")
        << QByteArray("zol_prn4") << QByteArray("Command5") << u"10/5."_s << kPrepositions << 0 << 9
        << u"para ti"_s << u"10/5. Complete con la preposición y el pronombre personal adecuado:"_s
        << u"El cartero trae una carta hueco. La preposición es para. La persona del complemento es {Image1}."_s
        << u"Correcto. Pedro compra un libro hueco. La preposición es para. La persona del complemento es Pedro."_s;
    // 10/6 hides the written preposition: its symbol stands in for it.
    QTest::addRow("zol_prn4 10/6")
        << QByteArray("zol_prn4") << QByteArray("Command6") << u"10/6."_s << kPrepositions << 16
        << 17 << u"detrás de vosotros"_s
        << u"10/6. Complete con la preposición y el pronombre personal adecuado:"_s
        << u"El perro corre hueco. El símbolo de la preposición es {Image2}. La persona del complemento es {Image1}."_s
        << u"Correcto. Los niños juegan hueco. La persona del complemento es {Image1}."_s;
    // The first item comes after the model box, which a screen reader reads as any box.
    QTest::addRow("zol_prn2 5/8") << QByteArray("zol_prn2") << QByteArray("Command6") << u"5/8:"_s
                                  << u"Transforme la oración según el modelo:"_s << 16 << 17
                                  << u"La carta la escribe la secretaria."_s
                                  << u"5/8: Transforme la oración según el modelo:"_s
                                  << u"La secretaria escribe la carta. !! carta."_s
                                  << u"Correcto. Tomamos el desayuno en la cocina. !! desayuno."_s;
    QTest::addRow("zol_prn2 10/7, a figure")
        << QByteArray("zol_prn2") << QByteArray("Command7") << u"10/7:"_s << kModel << 26 << 27
        << u"Te busco a ti."_s << u"10/7: Conteste según el modelo:"_s
        << u"¿A quién buscas? La persona gramatical es {Image1}."_s
        << u"Correcto. ¿A quién le ayudan los niños? La persona gramatical es {Image1}."_s;
}

void TestItemSetSpeech::learnerHearsTheRun() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(QString, exerciseLabel);
    QFETCH(QString, instruction);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, answer);
    QFETCH(QString, opening);
    QFETCH(QString, started);
    QFETCH(QString, afterTheAnswer);

    auto opened =
        openWindow(window, {setButton.constData(), exerciseLabel, instruction}, {first, second});
    const WindowDriver driver(opened.get());
    // Said as soon as the window has the keyboard; the keyboard is on "&Comenzar".
    auto* announcer = opened->findChild<Announcer*>();
    QTRY_VERIFY(!announcer->isWaiting());
    QCOMPARE(announcer->text(), opening);
    QCOMPARE(opened->focusWidget(), driver.find("Command1"));

    // A screen reader says a colon aloud: an item is said without one, the pictures' names too.
    const auto saidWithoutColon = [](const QString& said) {
        QVERIFY2(!said.contains(u':'), qPrintable(said));
    };
    Announcements heard(opened.get());
    driver.click("Command1");
    QCOMPARE(heard.said(), QStringList{withPictureNames(started, driver)});
    saidWithoutColon(heard.last());
    QCOMPARE(opened->focusWidget(), driver.find("Text2"));

    driver.answerWith(u"xx"_s); // a wrong answer: its message box is what is heard
    QCOMPARE(heard.said().size(), 1);
    driver.answerWith(testing::englishKeys(answer));
    QCOMPARE(heard.said().size(), 2);
    QCOMPARE(heard.last(), withPictureNames(afterTheAnswer, driver));
    saidWithoutColon(heard.last());
}

// A set button pressed with Space or its access key: the keyboard goes to "&Comenzar" (not to
// the next set button, as it would when the pressed button is disabled under it) and the
// choice is said as the labels show it.
void TestItemSetSpeech::choosingASetInTheWindow_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("setButton");
    QTest::addColumn<int>("accessKey"); // 0: Space on the focused button
    QTest::addColumn<QString>("said");
    QTest::addRow("zol_prn1 Space on 4/a")
        << QByteArray("zol_prn1") << QByteArray("Command6") << 0
        << u"5/4/a. Complete con el pronombre y la forma adecuada del verbo:"_s;
    QTest::addRow("zol_prn4 Alt+5")
        << QByteArray("zol_prn4") << QByteArray("Command5") << int(Qt::Key_5)
        << u"10/5. Complete con la preposición y el pronombre:"_s;
    QTest::addRow("zol_prn2 Alt+8") << QByteArray("zol_prn2") << QByteArray("Command8")
                                    << int(Qt::Key_8) << u"10/8. Conteste según el modelo:"_s;
    QTest::addRow("zol_prn2 Alt+5")
        << QByteArray("zol_prn2") << QByteArray("Command6") << int(Qt::Key_5)
        << u"5/8. Transforme la oración según el modelo:"_s;
}

void TestItemSetSpeech::choosingASetInTheWindow() {
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, setButton);
    QFETCH(int, accessKey);
    QFETCH(QString, said);

    auto opened = openWindow(window, {}); // no set chosen yet
    QVERIFY(QTest::qWaitForWindowActive(opened.get()));
    const WindowDriver driver(opened.get());
    Announcements heard(opened.get());
    QPushButton* pressed = driver.button(setButton.constData());
    if (accessKey == 0) {
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
    } else {
        QTest::keyClick(opened.get(), Qt::Key(accessKey), Qt::AltModifier);
    }
    QTRY_COMPARE(heard.said(), QStringList{said});
    QVERIFY(!pressed->isEnabled());
    QCOMPARE(opened->focusWidget(), driver.find("Command1"));
}

QTEST_MAIN(TestItemSetSpeech)
#include "tst_itemsetspeech.moc"
