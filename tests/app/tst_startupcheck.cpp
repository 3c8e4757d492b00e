// SPDX-License-Identifier: MIT
#include "app/startupcheck.h"

#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace zol::startup;

namespace {

// A listening socket that stands in for an X server.
class Listener {
public:
    explicit Listener(const std::string& unixPath) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, unixPath.c_str(), sizeof(address.sun_path) - 1);
        listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { close(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    void close() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    bool ok() const { return m_ok; }
    int port() const { return m_port; }

private:
    void listenOn(const sockaddr* address, socklen_t length) {
        m_ok = m_fd >= 0 && ::bind(m_fd, address, length) == 0 && ::listen(m_fd, 4) == 0;
    }
    int m_fd = -1;
    int m_port = 0;
    bool m_ok = false;
};

} // namespace

class TestStartupCheck : public QObject {
    Q_OBJECT

private slots:
    void readsDisplayNames_data();
    void readsDisplayNames();
    void findsAListeningDisplay();
    void choosesHowToStart_data();
    void choosesHowToStart();
    void tellsHowToRunHeadless_data();
    void tellsHowToRunHeadless();
    void namesTheProgramAsItCanBeRunAgain_data();
    void namesTheProgramAsItCanBeRunAgain();
};

void TestStartupCheck::readsDisplayNames_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("socketPath");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    // clang-format off
    QTest::addRow("local") << ":0" << true << "/x/X0" << "" << 0;
    QTest::addRow("local with screen") << ":12.1" << true << "/x/X12" << "" << 0;
    QTest::addRow("unix host") << "unix:2" << true << "/x/X2" << "" << 0;
    QTest::addRow("unix protocol") << "unix/:3" << true << "/x/X3" << "" << 0;
    QTest::addRow("forwarded over ssh") << "localhost:10.0" << true << "" << "localhost" << 6010;
    QTest::addRow("tcp protocol") << "tcp/127.0.0.1:4" << true << "" << "127.0.0.1" << 6004;
    QTest::addRow("IPv6 in brackets") << "[::1]:5" << true << "" << "::1" << 6005;
    QTest::addRow("empty") << "" << false << "" << "" << 0;
    QTest::addRow("no colon") << "0" << false << "" << "" << 0;
    QTest::addRow("no number") << ":" << false << "" << "" << 0;
    QTest::addRow("letters for a number") << ":x" << false << "" << "" << 0;
    QTest::addRow("letters for a screen") << ":0.x" << false << "" << "" << 0;
    QTest::addRow("DECnet") << "node::0" << false << "" << "" << 0;
    QTest::addRow("socket path") << "/tmp/launch/org.server:0" << false << "" << "" << 0;
    // clang-format on
}

void TestStartupCheck::readsDisplayNames() {
    QFETCH(QString, display);
    QFETCH(bool, readable);
    QFETCH(QString, socketPath);
    QFETCH(QString, host);
    QFETCH(int, port);

    const std::optional<XAddress> address = parseXDisplay(display.toStdString(), "/x");
    QCOMPARE(address.has_value(), readable);
    if (readable)
        QCOMPARE(*address, (XAddress{socketPath.toStdString(), host.toStdString(), port}));
}

void TestStartupCheck::findsAListeningDisplay() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string socketFolder = folder.path().toStdString();
    Listener server(socketFolder + "/X7");
    QVERIFY(server.ok());
    QVERIFY(answers(*parseXDisplay(":7", socketFolder)));
    QVERIFY(!answers(*parseXDisplay(":8", socketFolder)));

    Listener tcp;
    QVERIFY(tcp.ok());
    QVERIFY(answers(XAddress{{}, "127.0.0.1", tcp.port()}));
    tcp.close();
    QVERIFY(!answers(XAddress{{}, "127.0.0.1", tcp.port()}));

    // Names this check cannot read are left for the toolkit to try.
    QVERIFY(xDisplayAnswers("node::0"));
}

void TestStartupCheck::choosesHowToStart_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("platformSet");
    QTest::addColumn<QString>("message");

    const QString hint = QStringLiteral("; start it on a desktop, or headless: HEADLESS");
    const QString notSet = QStringLiteral("zol: no display found (DISPLAY is not set)") + hint;
    const QString silent =
        QStringLiteral("zol: no display found (nothing answers at DISPLAY=:5)") + hint;

    // clang-format off
    QTest::addRow("X desktop") << ":0" << "" << "" << true << true << "" << "";
    QTest::addRow("no display at all") << "" << "" << "" << false << false << "" << notSet;
    QTest::addRow("display that does not answer")
        << ":5" << "" << "" << false << false << "" << silent;
    QTest::addRow("Wayland with its X server")
        << ":0" << "wayland-0" << "" << true << true << "xcb" << "";
    QTest::addRow("Wayland alone") << "" << "wayland-0" << "" << false << true << "" << "";
    QTest::addRow("Wayland whose X server is silent")
        << ":5" << "wayland-0" << "" << false << true << "" << "";
    QTest::addRow("user's platform: headless")
        << "" << "" << "offscreen" << false << true << "" << "";
    QTest::addRow("user's platform: Wayland on Wayland")
        << ":0" << "wayland-0" << "wayland" << true << true << "" << "";
    QTest::addRow("user's platform: X with options")
        << ":0" << "" << "xcb:nograb" << true << true << "" << "";
    QTest::addRow("user's platform: X without DISPLAY")
        << "" << "" << "xcb" << false << false << "" << notSet;
    QTest::addRow("user's platform: X that does not answer")
        << ":5" << "wayland-0" << "xcb" << false << false << "" << silent;
    // clang-format on
}

void TestStartupCheck::choosesHowToStart() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(bool, xAnswers);
    QFETCH(bool, start);
    QFETCH(QString, platformSet);
    QFETCH(QString, message);

    std::string asked;
    const auto probe = [&](std::string_view name) {
        asked = name;
        return xAnswers;
    };
    const Plan result = plan({display.toStdString(), wayland.toStdString(), platform.toStdString()},
                             probe, [] { return std::string("HEADLESS"); });
    QCOMPARE(result.start, start);
    QCOMPARE(QString::fromStdString(result.platform), platformSet);
    QCOMPARE(QString::fromStdString(result.message), message);
    // The probe is asked about the display the toolkit would open, never about an empty one.
    QVERIFY(asked.empty() || asked == display.toStdString());
}

void TestStartupCheck::tellsHowToRunHeadless_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sudo");
    QTest::addColumn<bool>("xvfbRun");
    QTest::addColumn<QString>("command");

    // clang-format off
    QTest::addRow("xvfb-run installed") << false << false << true << "xvfb-run -a zol";
    QTest::addRow("root") << true << true << false << "apt-get install xvfb && xvfb-run -a zol";
    QTest::addRow("user with sudo")
        << false << true << false << "sudo apt-get install xvfb && xvfb-run -a zol";
    QTest::addRow("user without sudo")
        << false << false << false << "su -c 'apt-get install xvfb' && xvfb-run -a zol";
    // clang-format on
}

void TestStartupCheck::tellsHowToRunHeadless() {
    QFETCH(bool, root);
    QFETCH(bool, sudo);
    QFETCH(bool, xvfbRun);
    QFETCH(QString, command);
    QCOMPARE(QString::fromStdString(headlessCommand({root, sudo, xvfbRun}, "zol")), command);
}

void TestStartupCheck::namesTheProgramAsItCanBeRunAgain_data() {
    QTest::addColumn<QString>("argv0");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("command");

    // clang-format off
    QTest::addRow("found on PATH") << "zol" << "/home/learner" << "zol";
    QTest::addRow("installed, by its path") << "/usr/bin/zol" << "/tmp" << "/usr/bin/zol";
    QTest::addRow("source checkout")
        << "build/release/zol" << "/src/zol" << "/src/zol/build/release/zol";
    QTest::addRow("dot and dot-dot") << "./../zol/./build/zol" << "/src/x" << "/src/zol/build/zol";
    QTest::addRow("folder with a space")
        << "build/zol" << "/home/my files" << "'/home/my files/build/zol'";
    QTest::addRow("folder with a quote") << "./zol" << "/it's" << "'/it'\\''s/zol'";
    QTest::addRow("no name at all") << "" << "/tmp" << "zol";
    // clang-format on
}

void TestStartupCheck::namesTheProgramAsItCanBeRunAgain() {
    QFETCH(QString, argv0);
    QFETCH(QString, folder);
    QFETCH(QString, command);
    QCOMPARE(QString::fromStdString(programCommand(argv0.toStdString(), folder.toStdString())),
             command);
}

QTEST_APPLESS_MAIN(TestStartupCheck)
#include "tst_startupcheck.moc"
