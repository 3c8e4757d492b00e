// SPDX-License-Identifier: MIT
#include "support/windowdriver.h"
#include "ui/answerbox.h"

#include <QSignalSpy>
#include <QTest>

using namespace zol;
using namespace Qt::StringLiterals;

class TestAnswerBox : public QObject {
    Q_OBJECT
private slots:
    void typedKeysBecomeSpanishLetters_data();
    void typedKeysBecomeSpanishLetters();
    void typingReplacesTheSelection();
    void typingAtTheCaret();
    void pastedAndProgramTextPassUnchanged();
    void controlKeysAreShortcutsNotTyping_data();
    void controlKeysAreShortcutsNotTyping();
    void enterSignalsOncePerPressAndInsertsNothing();
};

void TestAnswerBox::typedKeysBecomeSpanishLetters_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addRow("semicolon") << u"el m;dico"_s << u"el médico"_s;
    QTest::addRow("all eight") << u"@#;'`[/\\"_s << u"¡¿éáíñúó"_s;
    QTest::addRow("shifted keys pass") << u":{?|\""_s << u":{?|\""_s;
    QTest::addRow("question") << u"#qu; haces?"_s << u"¿qué haces?"_s;
}

void TestAnswerBox::typedKeysBecomeSpanishLetters() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    AnswerBox box;
    testing::typeKeys(&box, keys);
    QCOMPARE(box.text(), shown);
}

void TestAnswerBox::typingReplacesTheSelection() {
    AnswerBox box;
    box.setText(u"la veo"_s);
    box.selectAll();
    testing::typeKeys(&box, u"'"_s);
    QCOMPARE(box.text(), u"á"_s);
}

void TestAnswerBox::typingAtTheCaret() {
    AnswerBox box;
    testing::typeKeys(&box, u"espa ol"_s);
    box.setCursorPosition(4);
    QTest::keyClick(&box, Qt::Key_Delete);
    testing::typeKeys(&box, u"["_s);
    QCOMPARE(box.text(), u"español"_s);
}

void TestAnswerBox::pastedAndProgramTextPassUnchanged() {
    AnswerBox box;
    box.setText(u"a;b"_s);
    QCOMPARE(box.text(), u"a;b"_s);
    box.clear();
    box.insert(u"c'd"_s); // the path a paste takes
    QCOMPARE(box.text(), u"c'd"_s);
}

void TestAnswerBox::controlKeysAreShortcutsNotTyping_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    const int ctrl = Qt::ControlModifier;
    QTest::addRow("Ctrl+semicolon") << int(Qt::Key_Semicolon) << u";"_s << ctrl << u"la veo"_s;
    QTest::addRow("Ctrl+bracket") << int(Qt::Key_BracketLeft) << u"["_s << ctrl << u"la veo"_s;
    QTest::addRow("Ctrl+apostrophe") << int(Qt::Key_Apostrophe) << u"'"_s << ctrl << u"la veo"_s;
    // AltGr arrives as Ctrl+Alt and still types, through the key table.
    QTest::addRow("AltGr at sign")
        << int(Qt::Key_At) << u"@"_s << int(Qt::ControlModifier | Qt::AltModifier) << u"la veo¡"_s;
}

// A key with Ctrl held is a shortcut: the box gets it unchanged, so no accented letter appears.
void TestAnswerBox::controlKeysAreShortcutsNotTyping() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    AnswerBox box;
    box.setText(u"la veo"_s);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), shown);
}

void TestAnswerBox::enterSignalsOncePerPressAndInsertsNothing() {
    AnswerBox box;
    box.setText(u"la veo"_s);
    QSignalSpy enter(&box, &AnswerBox::enterPressed);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);

    // Held down: the first press counts, the repeats do not.
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Return, '\r', Qt::NoModifier);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
        QApplication::sendEvent(&box, &repeated);
    }
    QCOMPARE(enter.count(), 3);
    QCOMPARE(box.text(), u"la veo"_s);
}

QTEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
