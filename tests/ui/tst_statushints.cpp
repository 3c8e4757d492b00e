// SPDX-License-Identifier: MIT
#include "ui/statushints.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;

namespace {

// Checks which hint text appears in a status label as keyboard focus, clicks, program calls and
// pointer moves reach a small set of controls. A fresh Surface per test row builds the window and
// connects its label to the hint table through StatusHints. Each test shows the window, waits for
// it to become active, drives the focus and then compares the label's text. The table's keys equal
// the object names set in Surface, while "plain" has no entry on purpose.
constexpr HintSpec kHints[] = {
    {"first", u"The first button."},
    {"second", u"The second button."},
    {"answer", u"The answer box."},
};

// A surface with two hinted buttons, a hinted box, a button without a hint and the status
// line, as a window lays them out.
struct Surface {
    // Declared before the label because members initialise in this order and the label takes the
    // widget as its parent, which then deletes it.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    QLabel* line = new QLabel(widget.get());
    Surface() {
        const char* names[] = {"first", "second", "plain"};
        int x = 0;
        // Creation order is also the Tab order: first, second, plain, then the answer box, so
        // Shift+Tab from "first" wraps round to "answer".
        for (const char* name : names) {
            auto* button = new QPushButton(QString::fromUtf8(name), widget.get());
            button->setObjectName(QString::fromUtf8(name));
            button->move(x, 0);
            x += 100;
        }
        auto* answer = new QLineEdit(widget.get());
        answer->setObjectName(u"answer"_s);
        answer->move(0, 40);
        line->move(0, 80);
        widget->resize(320, 120);
        new StatusHints(widget.get(), line,
                        [](const QString& name) { return hintIn(kHints, name); });
    }
    template <typename T = QWidget> T* find(const char* name) const {
        return widget->findChild<T*>(QString::fromUtf8(name));
    }
};

} // namespace

class TestStatusHints : public QObject {
    Q_OBJECT
private slots:
    void keyboardFocusShowsTheHint_data();
    void keyboardFocusShowsTheHint();
    void pointerStillShowsTheHint();
};

// From "first" with the keyboard: how the focus moves and what the line shows then.
void TestStatusHints::keyboardFocusShowsTheHint_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("line");
    QTest::addRow("Tab") << u"tab"_s << u"second"_s << u"The second button."_s;
    QTest::addRow("Tab twice: a control without a hint keeps the line")
        << u"tab tab"_s << u"plain"_s << u"The second button."_s;
    QTest::addRow("Shift+Tab round to the box")
        << u"backtab"_s << u"answer"_s << u"The answer box."_s;
    QTest::addRow("click: the pointer's business") << u"click"_s << u"second"_s << QString();
    QTest::addRow("the program moves it") << u"program"_s << u"second"_s << QString();
}

void TestStatusHints::keyboardFocusShowsTheHint() {
    QFETCH(QString, move);
    QFETCH(QString, focused);
    QFETCH(QString, line);
    Surface surface;
    surface.widget->show();
    // Until the window is active QApplication::focusWidget() can be null, and the steps below send
    // their keys to it.
    QVERIFY(QTest::qWaitForWindowActive(surface.widget.get()));
    surface.find("first")->setFocus();
    QCOMPARE(surface.line->text(), QString()); // the window's own focus shows nothing
    for (const QString& step : move.split(u' ')) {
        // Read anew for each step: in "tab tab" the second key must go to "second", which the
        // first key focused, to end on "plain".
        QWidget* at = QApplication::focusWidget();
        if (step == u"tab")
            QTest::keyClick(at, Qt::Key_Tab);
        else if (step == u"backtab")
            QTest::keyClick(at, Qt::Key_Backtab);
        else if (step == u"click")
            QTest::mouseClick(surface.find("second"), Qt::LeftButton);
        else
            surface.find("second")->setFocus();
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(surface.line->text(), line);
}

void TestStatusHints::pointerStillShowsTheHint() {
    Surface surface;
    surface.widget->show();
    QVERIFY(QTest::qWaitForWindowActive(surface.widget.get()));
    surface.find("first")->setFocus();
    // Puts the second button's hint in the line first, so the final comparison can pass only if
    // the pointer event replaces it.
    QTest::keyClick(surface.find("first"), Qt::Key_Tab);
    QWidget* first = surface.find("first");
    QMouseEvent moveOver(QEvent::MouseMove, QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivered directly and synchronously, so the real cursor stays put and the event can live on
    // the stack.
    QApplication::sendEvent(first, &moveOver);
    QCOMPARE(surface.line->text(),
             u"The first button."_s); // the pointer, while "second" has the keyboard
}

QTEST_MAIN(TestStatusHints)
#include "tst_statushints.moc"
