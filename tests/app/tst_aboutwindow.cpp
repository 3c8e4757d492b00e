// SPDX-License-Identifier: MIT
#include "app/aboutwindow.h"
#include "resources/pictures.h"
#include "support/interleaving.h"
#include "support/windowtest.h"
#include "ui/keepontop.h"
#include "ui/panel3d.h"
#include "ui/picturebox.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zol;
using namespace Qt::StringLiterals;
using testing::RecordingFeedback;
using testing::WindowDriver;

namespace {

std::unique_ptr<AboutWindow> openAbout(bool startupDone) {
    auto window = std::make_unique<AboutWindow>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->open(startupDone);
    return window;
}

int shownFrame(const AboutWindow& window) {
    return window.findChild<PictureBox*>(u"Image1"_s)->pictureId();
}

void tick(const AboutWindow& window, const char* timer) {
    QMetaObject::invokeMethod(window.findChild<QTimer*>(QString::fromUtf8(timer)), "timeout");
}

} // namespace

class TestAboutWindow : public testing::WindowTest {
    Q_OBJECT
private slots:

    void layout();
    void startupMode();
    void aboutMode();
    void animationAdvancesOneFramePerTick();
    void informationIcon();
    void valeCloses();
    void quickStepsWhileABoxMayBeOpen_data();
    void quickStepsWhileABoxMayBeOpen();
};

void TestAboutWindow::layout() {
    auto window = openAbout(true);
    WindowDriver driver(window.get());
    QCOMPARE(window->objectName(), u"sobre"_s);
    QCOMPARE(window->windowTitle(), u"A c e r c a   d e   Z  O  L"_s);
    QCOMPARE(driver.find<Panel3D>("Panel3D1")->text(), QString(74, u' ') + u"Z O L"_s);
    QCOMPARE(driver.text("Label5"), u"(Ejercicios gramaticales)"_s);
    QCOMPARE(driver.text("Label3"), u"Autor:"_s);
    QCOMPARE(driver.text("Label2"), u"1998"_s);
    QCOMPARE(driver.text("Label6"), u"Si quiere más información, pulse aquí:"_s);
    QCOMPARE(driver.text("Label4").count(u'\n'), 1); // two lines
    QVERIFY(driver.text("Label4").contains(u"ZOL"_s));
    for (const char* name : {"Image3", "Image4", "Image5"})
        QVERIFY2(driver.find(name)->isHidden(), name);
    QCOMPARE(driver.find<PictureBox>("Image2")->pictureId(), pictures::kInformationIcon);
    QCOMPARE(driver.find("Image1")->parentWidget()->objectName(), u"Panel3D1"_s);
    QVERIFY(isKeptOnTop(window.get()));
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(window->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

void TestAboutWindow::startupMode() {
    // Made but not yet opened, the window neither hands over nor animates.
    {
        AboutWindow unopened;
        QVERIFY(!unopened.findChild<QTimer*>(u"Timer1"_s)->isActive());
        QVERIFY(!unopened.findChild<QTimer*>(u"Timer2"_s)->isActive());
    }
    auto window = openAbout(false);
    WindowDriver driver(window.get());
    QVERIFY(driver.button("Command1")->isHidden());
    QCOMPARE(window->cursor().shape(), Qt::WaitCursor);
    QCOMPARE(shownFrame(*window), pictures::kAboutFrame1);

    // The first start-up tick hands over and closes the window; the animation keeps running.
    QSignalSpy elapsed(window.get(), &AboutWindow::startupElapsed);
    QSignalSpy closing(window.get(), &AboutWindow::closing);
    QVERIFY(QTest::qWaitFor([&] { return !elapsed.isEmpty(); }, 2000));
    QCOMPARE(elapsed.size(), 1);
    QCOMPARE(closing.size(), 1);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->findChild<QTimer*>(u"Timer1"_s)->isActive());
}

void TestAboutWindow::aboutMode() {
    // Opened in About mode, the window stays without being switched over as well.
    auto window = openAbout(true);
    WindowDriver driver(window.get());
    QVERIFY(driver.button("Command1")->isVisible());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window->findChild<QTimer*>(u"Timer1"_s)->isActive());
    QVERIFY(window->findChild<QTimer*>(u"Timer2"_s)->isActive());
    QSignalSpy elapsed(window.get(), &AboutWindow::startupElapsed);
    QTest::qWait(60);
    QVERIFY(elapsed.isEmpty());
    QVERIFY(window->isVisible());
    window->enterAboutMode();
    QVERIFY(!window->findChild<QTimer*>(u"Timer1"_s)->isActive());
}

void TestAboutWindow::animationAdvancesOneFramePerTick() {
    auto window = openAbout(true);
    window->enterAboutMode();
    QList<int> frames{shownFrame(*window)};
    for (int i = 0; i < 4; ++i) {
        tick(*window, "Timer2");
        frames.append(shownFrame(*window));
    }
    using namespace pictures;
    QCOMPARE(frames,
             QList<int>({kAboutFrame1, kAboutFrame2, kAboutFrame3, kAboutFrame1, kAboutFrame2}));

    // Every opening starts again from frame 1.
    auto next = openAbout(true);
    QCOMPARE(shownFrame(*next), kAboutFrame1);

    // A picture that is none of the frames stays.
    window->findChild<PictureBox*>(u"Image1"_s)->setPictureId(kInformationIcon);
    tick(*window, "Timer2");
    QCOMPARE(shownFrame(*window), kInformationIcon);
}

void TestAboutWindow::informationIcon() {
    auto window = openAbout(true);
    WindowDriver driver(window.get());
    // Elsewhere in the panel a click does nothing.
    QTest::mouseClick(driver.find("Image1"), Qt::LeftButton);
    QTest::mouseClick(driver.find("Label6"), Qt::LeftButton);
    QTest::mouseClick(driver.find("Panel3D1"), Qt::LeftButton);
    QVERIFY(feedback().messages().empty());

    QWidget* icon = driver.find("Image2");
    QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(1, icon->height() / 2)); // its left edge
    QCOMPARE(feedback().messages().size(), std::size_t{1});
    const RecordingFeedback::Message& message = feedback().messages().front();
    QCOMPARE(message.title, u"Mi ez?"_s);
    QCOMPARE(message.icon, MessageIcon::Information);
    const QStringList parts = message.text.split(u"\r\n"_s);
    QCOMPARE(parts.size(), 4); // the paragraph and three contact lines
    for (const QString& part : parts)
        QVERIFY(!part.isEmpty());
    QVERIFY(parts[0].contains(u".exe"_s) && parts[0].contains(u".mdb"_s));
    // Written as the program writes Hungarian: õ and û, never ő and ű.
    QVERIFY(message.text.contains(u'õ') && message.text.contains(u'û'));
    QVERIFY(!message.text.contains(u'ő') && !message.text.contains(u'ű'));
    // A screen reader is handed it with Hungarian's own letters, which its voice reads right.
    QCOMPARE(message.spoken.size(), message.text.size());
    QVERIFY(message.spoken.contains(u'ő') && message.spoken.contains(u'ű'));
    QVERIFY(!message.spoken.contains(u'õ') && !message.spoken.contains(u'û'));
    for (int line = 1; line < 4; ++line)
        QVERIFY2(parts[line].contains(u"ZOL"_s), qPrintable(parts[line]));
    QVERIFY(!message.text.contains(u'@'));
}

void TestAboutWindow::valeCloses() {
    auto window = openAbout(true);
    QSignalSpy closing(window.get(), &AboutWindow::closing);
    WindowDriver(window.get()).click("Command1");
    QCOMPARE(closing.size(), 1);
    QVERIFY(!window->isVisible());
}

void TestAboutWindow::quickStepsWhileABoxMayBeOpen_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("closings");
    // A late click on "&Vale" (Command1) arrives while the information box is open and is
    // dropped.
    QTest::addRow("Vale by a late click, then the picture")
        << QStringList{u"late:Command1"_s, u"picture:Image2"_s} << QStringList{u"Mi ez?"_s} << 0;
    // The second late click finds "&Vale" still down: one click.
    QTest::addRow("Vale by late clicks twice")
        << QStringList{u"late:Command1"_s, u"late:Command1"_s} << QStringList{} << 1;
    // The access key closes the window at once: the second press finds no "&Vale" to click.
    QTest::addRow("Vale by access key twice")
        << QStringList{u"alt+v"_s, u"alt+v"_s} << QStringList{} << 1;
}

void TestAboutWindow::quickStepsWhileABoxMayBeOpen() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, titles);
    QFETCH(int, closings);
    auto window = openAbout(true);
    window->enterAboutMode();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QSignalSpy closing(window.get(), &AboutWindow::closing);
    testing::runEventsWhileOpen(feedback());
    testing::playAtOnce(window.get(), steps);
    QCOMPARE(testing::messageTitles(feedback()), titles);
    QCOMPARE(closing.size(), closings);
    QCOMPARE(window->isVisible(), closings == 0);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
