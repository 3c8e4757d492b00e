// SPDX-License-Identifier: MIT
// The announcer as a screen reader meets it: a notification shown anew with each text, held
// back while a message box is open, never seen by the learner's eye; and the lines kept in a
// screen reader's review of a window.
#include "support/announcements.h"
#include "support/recordingfeedback.h"
#include "ui/announcer.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::Announcements;
using testing::RecordingFeedback;

namespace {

// The names the announcer has each time it appears: a screen reader speaks a notification as
// it is shown, by its name then.
class Appearances final : public QObject {
public:
    explicit Appearances(QWidget* watched) { watched->installEventFilter(this); }
    const QStringList& names() const { return m_names; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* widget = static_cast<QWidget*>(watched);
            m_names.append(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));
        }
        return false;
    }

private:
    QStringList m_names;
};

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saysEachTextAsANotificationShownAnew();
    void waitsUntilTheBoxIsClosed();
    void leavesTheWindowAsItLooks();
    void partsAreSaidAsSentences_data();
    void partsAreSaidAsSentences();
    void reviewedLineSaysOnlyWhatIsSeen();

private:
    std::unique_ptr<QWidget> m_window;
    QWidget* m_surface = nullptr;
    Announcer* m_announcer = nullptr;
};

void TestAnnouncer::init() {
    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(u"window"_s);
    m_window->resize(240, 120);
    m_surface = new QWidget(m_window.get());
    m_surface->setGeometry(0, 0, 240, 120);
    m_announcer = new Announcer(m_surface);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAnnouncer::cleanup() {
    m_window.reset();
}

void TestAnnouncer::saysEachTextAsANotificationShownAnew() {
    QVERIFY(m_announcer->isHidden()); // nothing said yet, nothing for a review to find
    const Appearances appearances(m_announcer);
    m_announcer->announce(u"Correcto. Pedro ve a Carmen."_s);
    m_announcer->announce(u"Correcto. Pedro ve a Carmen."_s); // the same text is said again
    m_announcer->announce(u"5/3: Termine la oración según el modelo:"_s);
    QCOMPARE(appearances.names(),
             (QStringList{u"Correcto. Pedro ve a Carmen."_s, u"Correcto. Pedro ve a Carmen."_s,
                          u"5/3: Termine la oración según el modelo:"_s}));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(m_announcer);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), u"5/3: Termine la oración según el modelo:"_s);
    QVERIFY(!iface->state().invisible);
    QVERIFY(!iface->state().focusable);
    // Once said, it leaves the window's review to the controls that show the same.
    QTRY_VERIFY_WITH_TIMEOUT(m_announcer->isHidden(), 8000);
}

void TestAnnouncer::waitsUntilTheBoxIsClosed() {
    RecordingFeedback feedback;
    Announcements announcements(m_window.get());
    feedback.setOnMessage([&](const RecordingFeedback::Message&) {
        m_announcer->announce(u"Correcto."_s);
        QVERIFY(m_announcer->isWaiting());
        QVERIFY(announcements.said().isEmpty());
        // Its patience runs out while the box is still open: it goes on waiting.
        QTest::qWait(1300);
        QVERIFY(m_announcer->isWaiting());
        QVERIFY(announcements.said().isEmpty());
    });
    feedback.message(m_window.get(), MessageIcon::Warning, u"ZOL"_s, u"¡Atención!"_s);
    QCOMPARE(announcements.said(), QStringList{u"Correcto."_s});
    QVERIFY(!m_announcer->isWaiting());

    // A window without the keyboard hears it once it has it back; only the newest text.
    auto other = std::make_unique<QWidget>();
    other->show();
    QVERIFY(QTest::qWaitForWindowActive(other.get()));
    m_announcer->announce(u"Tú esperas a las chicas. Yo también … ."_s);
    m_announcer->announce(u"Correcto. Pedro ve a Carmen. Yo también … ."_s);
    QCOMPARE(announcements.said().size(), 1);
    other.reset();
    m_window->activateWindow();
    QVERIFY(announcements.waitForCount(2));
    QTest::qWait(50);
    QCOMPARE(announcements.said(),
             (QStringList{u"Correcto."_s, u"Correcto. Pedro ve a Carmen. Yo también … ."_s}));
}

void TestAnnouncer::leavesTheWindowAsItLooks() {
    m_surface->setAutoFillBackground(true);
    const QImage before = m_window->grab().toImage();
    m_announcer->announce(u"Correcto. Pedro ve a Carmen. Yo también … ."_s);
    QCOMPARE(m_window->grab().toImage(), before);
    // Nor does it take the pointer from what lies under it.
    QCOMPARE(m_surface->childAt(m_announcer->geometry().center()), nullptr);
}

void TestAnnouncer::partsAreSaidAsSentences_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("said");
    QTest::addRow("closed parts as they are")
        << QStringList{u"Correcto."_s, u"¿Nos esperáis en el bar?"_s, u"Sí, … en el bar."_s}
        << u"Correcto. ¿Nos esperáis en el bar? Sí, … en el bar."_s;
    QTest::addRow("an open part gets a full stop")
        << QStringList{u"La preposición: para"_s, u"tú (masculino)"_s}
        << u"La preposición: para. tú (masculino)."_s;
    QTest::addRow("empty and blank parts go, spaces are collapsed")
        << QStringList{QString(), u"  Yo también   … ."_s, u"   "_s} << u"Yo también … ."_s;
    QTest::addRow("nothing at all") << QStringList{QString(), QString()} << QString();
}

void TestAnnouncer::partsAreSaidAsSentences() {
    QFETCH(QStringList, parts);
    QFETCH(QString, said);
    QCOMPARE(Announcer::sentences(parts), said);
}

void TestAnnouncer::reviewedLineSaysOnlyWhatIsSeen() {
    // A line hidden when the window opens, as a screen reader may first meet it.
    auto* frame = new QWidget(m_surface);
    auto* line = new QLabel(u"¿Le da el jefe las flores a la secretaria?"_s, frame);
    frame->hide();
    keepInReview(frame);
    keepInReview(line);
    QAccessibleInterface* lineIface = QAccessible::queryAccessibleInterface(line);
    QAccessibleInterface* frameIface = QAccessible::queryAccessibleInterface(frame);
    QVERIFY(!lineIface->state().invisible);
    QVERIFY(!frameIface->state().invisible);
    QCOMPARE(lineIface->text(QAccessible::Name), QString());
    QCOMPARE(lineIface->role(), QAccessible::StaticText);

    frame->show();
    QCOMPARE(lineIface->text(QAccessible::Name), u"¿Le da el jefe las flores a la secretaria?"_s);
    line->hide();
    QCOMPARE(lineIface->text(QAccessible::Name), QString());
    QVERIFY(!lineIface->state().invisible);
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
