// SPDX-License-Identifier: MIT
#include "ui/guarded.h"
#include "support/recordingfeedback.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>
#include <stdexcept>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;

class TestGuarded : public QObject {
    Q_OBJECT
private slots:
    void init() { m_feedback = std::make_unique<RecordingFeedback>(); }
    void cleanup() { m_feedback.reset(); }

    void actionsRunOnlyWhileNoBoxIsOpen();
    void aFailureEndsOnlyTheAction();
    void windowOutlivesTheOpenBox();

private:
    std::unique_ptr<RecordingFeedback> m_feedback;
};

void TestGuarded::actionsRunOnlyWhileNoBoxIsOpen() {
    int runs = 0;
    const auto action = [&] { ++runs; };
    guarded(action);
    QCOMPARE(runs, 1);

    QList<bool> openSeen;
    m_feedback->setOnMessage([&](const RecordingFeedback::Message& message) {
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
    m_feedback->setOnMessage([&](const RecordingFeedback::Message&) {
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
