// SPDX-License-Identifier: MIT
#include "ui/guarded.h"

#include "support/windowtest.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;

class TestGuarded : public testing::WindowTest {
    Q_OBJECT
private slots:

    void actionsRunOnlyWhileNoBoxIsOpen();
    void aFailureEndsOnlyTheAction();
    void windowOutlivesTheOpenBox();
};

void TestGuarded::actionsRunOnlyWhileNoBoxIsOpen() {
    int runs = 0;
    const auto action = [&] { ++runs; };
    guarded(action);
    QCOMPARE(runs, 1);

    QList<bool> openSeen;
    feedback().setOnMessage([&](const RecordingFeedback::Message& message) {
        openSeen.append(isMessageBoxOpen());
        guarded(action);
        if (message.title == u"outer")
            feedback().message(nullptr, MessageIcon::Information, u"inner"_s, {});
        guarded(action); // the inner box has closed, the outer one is still open
    });
    feedback().message(nullptr, MessageIcon::Information, u"outer"_s, {});
    QCOMPARE(openSeen, QList<bool>({true, true}));
    QCOMPARE(runs, 1);

    QVERIFY(!isMessageBoxOpen());
    guarded(action);
    QCOMPARE(runs, 2);
}

void TestGuarded::aFailureEndsOnlyTheAction() {
    bool after = false;
    guarded([] { throw std::runtime_error("broken"); });
    guarded([&] { after = true; });
    QVERIFY(after);
}

// Neither a close nor a deletion takes a window away from under an open box; its deletion
// comes once the box has been closed.
void TestGuarded::windowOutlivesTheOpenBox() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    guardWindow(window);
    window->show();
    QPointer<QWidget> alive = window;

    bool visibleAfterClose = false;
    bool aliveAfterDeletion = false;
    feedback().setOnMessage([&](const RecordingFeedback::Message&) {
        window->close();
        visibleAfterClose = window->isVisible();
        window->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterDeletion = !alive.isNull();
    });
    feedback().message(window, MessageIcon::Warning, u"box"_s, {});
    QVERIFY(visibleAfterClose);
    QVERIFY(aliveAfterDeletion);
    QVERIFY(alive); // still there for the rest of the action that opened the box
    QVERIFY(QTest::qWaitFor([&] { return alive.isNull(); }, 2000));
}

QTEST_MAIN(TestGuarded)
#include "tst_guarded.moc"
