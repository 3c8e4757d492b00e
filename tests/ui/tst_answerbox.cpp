// SPDX-License-Identifier: MIT
#include "support/windowdriver.h"
#include "ui/accessibility.h"
#include "ui/answerbox.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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
    void shortcutsAndAccessKeysAreNotTyping_data();
    void shortcutsAndAccessKeysAreNotTyping();
    void enterSignalsOncePerPressAndInsertsNothing();
    void screenReaderGetsEveryPieceOfTheAnswer_data();
    void screenReaderGetsEveryPieceOfTheAnswer();
    void everyLineEditAnswersAtTheEnd();
    void aWordMoveStopsAtTheWordThatIsSaid_data();
    void aWordMoveStopsAtTheWordThatIsSaid();
    void selectionAndEditsThroughTheScreenReader();
    void altWithKeypadNumberTypesItsCharacter_data();
    void altWithKeypadNumberTypesItsCharacter();
};

namespace {

void sendKey(QWidget* box, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text = {}) {
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(box, &event);
}

// Plays keys as the keyboard gives them: "alt" presses Alt, "/alt" releases it, "kp4" is the
// keypad's 4 (with Num Lock on), "kp-left" the same key with Num Lock off, "numlock" Num Lock,
// "x" a letter key.
void play(QWidget* box, const QStringList& steps) {
    bool alt = false;
    for (const QString& step : steps) {
        const Qt::KeyboardModifiers held = alt ? Qt::AltModifier : Qt::NoModifier;
        if (step == u"numlock") {
            sendKey(box, QEvent::KeyPress, Qt::Key_NumLock, held | Qt::KeypadModifier);
            sendKey(box, QEvent::KeyRelease, Qt::Key_NumLock, held | Qt::KeypadModifier);
            continue;
        }
        if (step == u"alt" || step == u"/alt") {
            alt = step == u"alt";
            sendKey(box, alt ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
            continue;
        }
        int key = 0;
        QString text;
        if (step == u"kp-left") {
            key = Qt::Key_Left;
        } else if (step.startsWith(u"kp")) {
            key = Qt::Key_0 + step.back().digitValue();
            text = step.back();
        }
        if (key) {
            sendKey(box, QEvent::KeyPress, key, held | Qt::KeypadModifier, text);
            sendKey(box, QEvent::KeyRelease, key, held | Qt::KeypadModifier, text);
        } else {
            sendKey(box, QEvent::KeyPress, Qt::Key_A + (step.front().unicode() - u'a'), held, step);
        }
    }
}

} // namespace

void TestAnswerBox::typedKeysBecomeSpanishLetters_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addRow("semicolon") << u"el m;dico"_s << u"el médico"_s;
    QTest::addRow("all eight") << u"@#;'`[/\\"_s << u"¡¿éáíñúó"_s;
    // The table goes by the character typed, not by the physical key: ; turns into é, but : from
    // the same key on many layouts stays as it is.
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

// The converted letter has to go in as ordinary typing does, replacing the selected "la veo"; an
// insertion that ignored the selection would leave the old text beside the á.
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
    // Position 4 is just before the space in "espa ol". Delete removes that space and leaves the
    // caret there, so the ñ lands between "espa" and "ol" and not at the end.
    box.setCursorPosition(4);
    QTest::keyClick(&box, Qt::Key_Delete);
    testing::typeKeys(&box, u"["_s);
    QCOMPARE(box.text(), u"español"_s);
}

void TestAnswerBox::pastedAndProgramTextPassUnchanged() {
    AnswerBox box;
    // The semicolon would become é if typed; set by the program it must stay, or text the program
    // shows would be altered.
    box.setText(u"a;b"_s);
    QCOMPARE(box.text(), u"a;b"_s);
    box.clear();
    box.insert(u"c'd"_s); // the path a paste takes
    QCOMPARE(box.text(), u"c'd"_s);
}

void TestAnswerBox::shortcutsAndAccessKeysAreNotTyping_data() {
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
    // Alt with a key no control carries (Alt+N where the solution is Alt+L) is a missed access
    // key: it types nothing, also not through the key table.
    const int alt = Qt::AltModifier;
    QTest::addRow("Alt+N") << int(Qt::Key_N) << u"n"_s << alt << u"la veo"_s;
    QTest::addRow("Alt+Shift+Q") << int(Qt::Key_Q) << u"Q"_s
                                 << int(Qt::AltModifier | Qt::ShiftModifier) << u"la veo"_s;
    QTest::addRow("Alt+bracket") << int(Qt::Key_BracketLeft) << u"["_s << alt << u"la veo"_s;
    // A character that the layout makes of Alt and the key is typed.
    QTest::addRow("Option+1 on a Mac layout") << int(Qt::Key_1) << u"¡"_s << alt << u"la veo¡"_s;
}

// A key with Ctrl held is a shortcut and one with Alt held an access key: no letter appears.
void TestAnswerBox::shortcutsAndAccessKeysAreNotTyping() {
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
    // The keypad's Enter has a key code of its own, so it is checked apart from Return.
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);

    // Held down: the first press counts, the repeats do not.
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Return, '\r', Qt::NoModifier);
    for (int repeat = 0; repeat < 5; ++repeat) {
        // The last argument marks the event as an auto-repeat, the only thing that tells it from a
        // fresh press.
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, true);
        QApplication::sendEvent(&box, &repeated);
    }
    // Two clicks and one held press make 3; counting the repeats as well would give 8.
    QCOMPARE(enter.count(), 3);
    QCOMPARE(box.text(), u"la veo"_s);
}

// What a screen reader gets when it asks the answer box for the character, word or line
// before, at or after an offset; the end of the text is where the caret is after typing.
void TestAnswerBox::screenReaderGetsEveryPieceOfTheAnswer_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("step"); // -1 before, 0 at, +1 after
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    const int character = QAccessible::CharBoundary;
    const int word = QAccessible::WordBoundary;
    const int line = QAccessible::LineBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    QTest::addRow("word at the end") << u"la veo"_s << word << 0 << 6 << u"veo"_s << 3;
    QTest::addRow("word before the end") << u"la veo"_s << word << -1 << 6 << u"la "_s << 0;
    QTest::addRow("nothing after the end") << u"la veo"_s << word << 1 << 6 << u""_s << 6;
    QTest::addRow("word at its space") << u"la veo"_s << word << 0 << 2 << u"la "_s << 0;
    QTest::addRow("word after the first") << u"la veo"_s << word << 1 << 0 << u"veo"_s << 3;
    QTest::addRow("line at the end, whole") << u"lo ve"_s << line << 0 << 5 << u"lo ve"_s << 0;
    QTest::addRow("line in the middle") << u"lo ve"_s << line << 0 << 2 << u"lo ve"_s << 0;
    QTest::addRow("no character at the end") << u"lo ve"_s << character << 0 << 5 << u""_s << 5;
    QTest::addRow("last character") << u"lo ve"_s << character << -1 << 5 << u"e"_s << 4;
    QTest::addRow("accented letter") << u"él"_s << character << 0 << 0 << u"é"_s << 0;
    QTest::addRow("empty box") << u""_s << word << 0 << 0 << u""_s << 0;
    QTest::addRow("offset past the end") << u"la"_s << word << 0 << 9 << u"la"_s << 0;
    // Punctuation belongs to its word: the one that it closes, or opens after a space.
    QTest::addRow("closing mark at the end") << u"lo leo."_s << word << 0 << 7 << u"leo."_s << 3;
    QTest::addRow("closing mark at the caret") << u"lo leo."_s << word << 0 << 6 << u"leo."_s << 3;
    QTest::addRow("word before a closed word") << u"lo leo."_s << word << -1 << 6 << u"lo "_s << 0;
    QTest::addRow("comma with its word") << u"Sí, lo"_s << word << 0 << 2 << u"Sí, "_s << 0;
    QTest::addRow("opening mark with its word")
        << u"Sí, ¿qué?"_s << word << 1 << 0 << u"¿qué?"_s << 4;
    QTest::addRow("sentence at its full stop")
        << u"Lo leo. Sí."_s << sentence << 0 << 6 << u"Lo leo. "_s << 0;
}

void TestAnswerBox::screenReaderGetsEveryPieceOfTheAnswer() {
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, step);
    QFETCH(int, offset);
    QFETCH(QString, piece);
    QFETCH(int, start);
    accessibility::install();
    AnswerBox box;
    box.setText(text);
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), text.size());
    const auto type = QAccessible::TextBoundaryType(boundary);
    // No row expects -1, so a call that leaves the offsets unset fails the comparisons below.
    int from = -1;
    int to = -1;
    const QString got = step < 0   ? reader->textBeforeOffset(offset, type, &from, &to)
                        : step > 0 ? reader->textAfterOffset(offset, type, &from, &to)
                                   : reader->textAtOffset(offset, type, &from, &to);
    QCOMPARE(got, piece);
    QCOMPARE(from, start);
    // The end offset is exclusive: "veo" from 3 ends at 6.
    QCOMPARE(to, start + piece.size());
}

// Not only the answer box: any line edit the program shows answers at the end of its text
// (the toolkit's own interface would spin there for good).
void TestAnswerBox::everyLineEditAnswersAtTheEnd() {
    accessibility::install();
    QLineEdit plain;
    plain.setText(u"la veo"_s);
    QAccessibleTextInterface* reader =
        QAccessible::queryAccessibleInterface(&plain)->textInterface();
    QVERIFY(reader);
    int from = -1;
    int to = -1;
    // Offset 6 is the end of "la veo", behind its last letter; word and line are both asked for
    // there, since each boundary type is a search of its own.
    QCOMPARE(reader->textAtOffset(6, QAccessible::WordBoundary, &from, &to), u"veo"_s);
    QCOMPARE(reader->textAtOffset(6, QAccessible::LineBoundary, &from, &to), u"la veo"_s);
}

// Ctrl+Left and Ctrl+Right as a learner presses them: the caret stops at the start of each
// word, its punctuation with it, and the word a screen reader is given for the caret begins
// there (else it says nothing, or the word before). Shift+Ctrl selects by the same words.
void TestAnswerBox::aWordMoveStopsAtTheWordThatIsSaid_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addRow("a statement") << u"El libro lo leo."_s
                                 << QStringList{u"El "_s, u"libro "_s, u"lo "_s, u"leo."_s};
    QTest::addRow("a question") << u"¿Qué me vendes?"_s
                                << QStringList{u"¿Qué "_s, u"me "_s, u"vendes?"_s};
    QTest::addRow("two sentences")
        << u"Sí, lo veo.  ¡Yo también!"_s
        << QStringList{u"Sí, "_s, u"lo "_s, u"veo.  "_s, u"¡Yo "_s, u"también!"_s};
    QTest::addRow("signs inside") << u"a-b (c)"_s << QStringList{u"a-"_s, u"b "_s, u"(c)"_s};
}

void TestAnswerBox::aWordMoveStopsAtTheWordThatIsSaid() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    accessibility::install();
    AnswerBox box;
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QStringList heard;
    const auto checkWordAtCaret = [&] {
        const int caret = box.cursorPosition();
        int from = -1;
        int to = -1;
        const QString word = reader->textAtOffset(caret, QAccessible::WordBoundary, &from, &to);
        if (caret < text.size() && from != caret)
            return false;
        heard << word;
        return !word.isEmpty();
    };
    box.end(false);
    for (int moves = 0; box.cursorPosition() > 0 && moves < text.size(); ++moves) {
        QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier);
        QVERIFY2(checkWordAtCaret(), qPrintable(QString::number(box.cursorPosition())));
    }
    QCOMPARE(box.cursorPosition(), 0);
    QCOMPARE(QStringList(heard.rbegin(), heard.rend()), words);
    for (int moves = 0; box.cursorPosition() < text.size() && moves < text.size(); ++moves) {
        QTest::keyClick(&box, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY2(checkWordAtCaret(), qPrintable(QString::number(box.cursorPosition())));
    }
    QCOMPARE(box.cursorPosition(), text.size());
    QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.selectedText(), words.back());
}

// A screen reader that selects, reads the selection and inserts text sees what the learner
// would: the selection's own ends, and the caret after the text it put in.
void TestAnswerBox::selectionAndEditsThroughTheScreenReader() {
    accessibility::install();
    AnswerBox box;
    box.setText(u"Yo la veo"_s);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
    QAccessibleTextInterface* reader = iface->textInterface();
    QAccessibleEditableTextInterface* editor = iface->editableTextInterface();
    QVERIFY(reader && editor);

    box.setSelection(3, 2); // "la", selected by the learner
    int from = -1;
    int to = -1;
    QCOMPARE(reader->selectionCount(), 1);
    reader->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(3, 5));
    reader->setSelection(0, 6, 9); // "veo", selected by the reader
    QCOMPARE(box.selectedText(), u"veo"_s);
    reader->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(6, 9));

    editor->insertText(3, u"no "_s);
    QCOMPARE(box.text(), u"Yo no la veo"_s);
    QCOMPARE(box.cursorPosition(), 6); // after what was put in
    QCOMPARE(reader->cursorPosition(), 6);
    editor->replaceText(6, 8, u"lo"_s);
    QCOMPARE(box.text(), u"Yo no lo veo"_s);
    QCOMPARE(box.cursorPosition(), 8);
    editor->deleteText(2, 5);
    QCOMPARE(box.text(), u"Yo lo veo"_s);
    QCOMPARE(box.cursorPosition(), 2);
}

void TestAnswerBox::altWithKeypadNumberTypesItsCharacter_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");
    const auto steps = [](const char* line) {
        return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::addRow("0241 ñ") << steps("alt kp0 kp2 kp4 kp1 /alt") << u"ñ"_s;
    QTest::addRow("164 ñ") << steps("alt kp1 kp6 kp4 /alt") << u"ñ"_s;
    QTest::addRow("173 ¡ and 168 ¿")
        << steps("alt kp1 kp7 kp3 /alt alt kp1 kp6 kp8 /alt") << u"¡¿"_s;
    QTest::addRow("between letters") << steps("e s p a alt kp1 kp6 kp4 /alt o l") << u"español"_s;
    QTest::addRow("Num Lock off") << steps("alt kp1 kp6 kp-left /alt") << u"ñ"_s;
    QTest::addRow("Num Lock toggled between the digits")
        << steps("alt numlock kp1 numlock kp6 numlock kp4 numlock /alt") << u"ñ"_s;
    // A typed character like any other: the at sign is "¡" in the answer box.
    QTest::addRow("64 is the at sign's key") << steps("alt kp6 kp4 /alt") << u"¡"_s;
    QTest::addRow("no number") << steps("alt /alt") << QString();
    QTest::addRow("code of nothing") << steps("alt kp1 kp3 /alt") << QString();
    // Another key between the digits breaks the number off (Alt+164 would be "ñ"); with Alt
    // held that key is a missed access key and types nothing itself.
    QTest::addRow("broken off") << steps("alt kp1 kp6 x kp4 /alt") << QString();
}

void TestAnswerBox::altWithKeypadNumberTypesItsCharacter() {
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);
    AnswerBox box;
    QSignalSpy typing(&box, &AnswerBox::typingKeyPressed);
    play(&box, steps);
    QCOMPARE(box.text(), shown);
    if (!shown.isEmpty())
        QVERIFY(typing.count() >= 1); // the builder hides its solution as for any typed key
}

QTEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
