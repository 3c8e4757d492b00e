// SPDX-License-Identifier: MIT
#include "app/startupcheck.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

using namespace zol::startup;
using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace Qt::StringLiterals;

namespace {

// A server on a local socket or on TCP that answers one client as scripted: it reads the
// request, sends the reply in two pieces, then closes or holds the connection until the
// client has gone.
class FakeServer {
public:
    enum Then { Close, Hold };

    // Local socket at path; TCP on a free loopback port when path is empty.
    FakeServer(const std::string& path, std::string reply, Then then)
        : m_reply(std::move(reply)), m_then(then) {
        if (path.empty()) {
            m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
            socklen_t length = sizeof address;
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
            m_port = ntohs(address.sin_port);
        } else {
            m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
            listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        if (m_ok)
            m_thread = std::thread([this] { serve(); });
    }
    ~FakeServer() {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    bool ok() const { return m_ok; }
    int port() const { return m_port; }
    // What the client sent; call after the client is done.
    std::string request() {
        if (m_thread.joinable())
            m_thread.join();
        return m_request;
    }

private:
    void listenOn(const sockaddr* address, socklen_t length) {
        m_ok = m_fd >= 0 && ::bind(m_fd, address, length) == 0 && ::listen(m_fd, 4) == 0;
    }
    static bool readable(int fd, int milliseconds) {
        pollfd watched{fd, POLLIN, 0};
        return ::poll(&watched, 1, milliseconds) > 0;
    }
    void serve() {
        if (!readable(m_fd, 5000))
            return;
        const int client = ::accept(m_fd, nullptr, nullptr);
        if (client < 0)
            return;
        char buffer[512];
        if (m_then == Hold || !m_reply.empty()) {
            for (int pieces = 0; pieces < 8 && readable(client, pieces == 0 ? 1000 : 20);
                 ++pieces) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                m_request.append(buffer, static_cast<std::size_t>(n));
            }
        }
        const std::size_t half = m_reply.size() / 2;
        ::send(client, m_reply.data(), half, MSG_NOSIGNAL);
        std::this_thread::sleep_for(20ms);
        ::send(client, m_reply.data() + half, m_reply.size() - half, MSG_NOSIGNAL);
        if (m_then == Hold) // until the client closes its end
            while (readable(client, 5000) && ::recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        ::close(client);
    }

    std::string m_reply;
    Then m_then;
    int m_fd = -1;
    int m_port = 0;
    bool m_ok = false;
    std::string m_request;
    std::thread m_thread;
};

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values)
        text += static_cast<char>(value);
    return text;
}

// The X server's "Success" reply with the fixed part only: the screen count is byte 28.
std::string success(int screens) {
    std::string reply = bytes({1, 0, 11, 0, 0, 0, 8, 0}) + std::string(32, '\0');
    reply[28] = static_cast<char>(screens);
    return reply;
}

std::string failure(const std::string& reason) {
    const std::size_t words = (reason.size() + 3) / 4;
    std::string reply =
        bytes({0, static_cast<int>(reason.size()), 11, 0, 0, 0, static_cast<int>(words), 0}) +
        reason;
    reply.resize(8 + words * 4, '\0');
    return reply;
}

// One entry of an authorisation file: big-endian counted fields.
std::string authority(std::uint16_t family, const std::string& address, const std::string& number,
                      const std::string& name, const std::string& data) {
    std::string entry;
    const auto put16 = [&](std::size_t value) {
        entry += static_cast<char>((value >> 8) & 0xff);
        entry += static_cast<char>(value & 0xff);
    };
    put16(family);
    for (const std::string* field : {&address, &number, &name, &data}) {
        put16(field->size());
        entry += *field;
    }
    return entry;
}

std::string hostName() {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return host;
}

const std::string kCookie(16, '\x5a');

} // namespace

Q_DECLARE_METATYPE(std::string)

class TestStartupCheck : public QObject {
    Q_OBJECT

private slots:
    void readsDisplayNames_data();
    void readsDisplayNames();
    void readsTheSetupReply_data();
    void readsTheSetupReply();
    void findsTheCookie_data();
    void findsTheCookie();
    void goesThroughTheSetup_data();
    void goesThroughTheSetup();
    void sendsTheCookie();
    void asksTheWaylandServer_data();
    void asksTheWaylandServer();
    void findsTheInstalledPlatforms();
    void readsTheCommandLine();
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
    QTest::addColumn<int>("screen");

    // clang-format off
    // ":0" without a local socket is tried on TCP, as the X library does; "unix:" never is.
    QTest::addRow("local") << ":0" << true << "/x/X0" << "localhost" << 6000 << 0;
    QTest::addRow("local with screen") << ":12.1" << true << "/x/X12" << "localhost" << 6012 << 1;
    QTest::addRow("unix host") << "unix:2" << true << "/x/X2" << "" << 0 << 0;
    QTest::addRow("unix protocol") << "unix/:3" << true << "/x/X3" << "" << 0 << 0;
    QTest::addRow("forwarded over ssh") << "localhost:10.0" << true << "" << "localhost" << 6010 << 0;
    QTest::addRow("tcp protocol") << "tcp/127.0.0.1:4" << true << "" << "127.0.0.1" << 6004 << 0;
    QTest::addRow("IPv6 in brackets") << "[::1]:5" << true << "" << "::1" << 6005 << 0;
    QTest::addRow("empty") << "" << false << "" << "" << 0 << 0;
    QTest::addRow("no colon") << "nonsense" << false << "" << "" << 0 << 0;
    QTest::addRow("no number") << ":" << false << "" << "" << 0 << 0;
    QTest::addRow("letters for a number") << ":x" << false << "" << "" << 0 << 0;
    QTest::addRow("letters for a screen") << ":0.x" << false << "" << "" << 0 << 0;
    QTest::addRow("number past int") << ":99999999999" << false << "" << "" << 0 << 0;
    QTest::addRow("socket path") << "/tmp/.X11-unix/X0" << false << "" << "" << 0 << 0;
    QTest::addRow("folder before the name") << "/tmp/nowhere:0" << false << "" << "" << 0 << 0;
    QTest::addRow("unknown protocol") << "decnet/node:0" << false << "" << "" << 0 << 0;
    // clang-format on
}

void TestStartupCheck::readsDisplayNames() {
    QFETCH(QString, display);
    QFETCH(bool, readable);
    QFETCH(QString, socketPath);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, screen);

    const std::optional<XAddress> address = parseXDisplay(display.toStdString(), "/x");
    QCOMPARE(address.has_value(), readable);
    if (readable) {
        QCOMPARE(QString::fromStdString(address->socketPath), socketPath);
        QCOMPARE(QString::fromStdString(address->host), host);
        QCOMPARE(address->port, port);
        QCOMPARE(address->screen, screen);
    }
}

void TestStartupCheck::readsTheSetupReply_data() {
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");

    const std::string refused = failure("Invalid MIT-MAGIC-COOKIE-1 key\n");
    const std::string authenticate = bytes({2, 0, 0, 0, 0, 0, 2, 0}) + "Need XDM\0\0\0\0"s;
    // clang-format off
    QTest::addRow("success") << success(1) << 0 << true << int(Answer::Opens) << "";
    QTest::addRow("screen beyond the count") << success(1) << 1 << true << int(Answer::NoScreen) << "1 screen";
    QTest::addRow("last of three screens") << success(3) << 2 << true << int(Answer::Opens) << "";
    QTest::addRow("refused, with a reason")
        << refused << 0 << true << int(Answer::Refused) << "Invalid MIT-MAGIC-COOKIE-1 key";
    QTest::addRow("refused, reason still coming") << refused.substr(0, 12) << 0 << false << 0 << "";
    QTest::addRow("authenticate") << authenticate << 0 << true << int(Answer::Refused) << "Need XDM";
    QTest::addRow("half a header") << success(1).substr(0, 5) << 0 << false << 0 << "";
    QTest::addRow("success, count still coming") << success(1).substr(0, 20) << 0 << false << 0 << "";
    QTest::addRow("success too short to be X")
        << bytes({1, 0, 11, 0, 0, 0, 1, 0, 0, 0, 0, 0}) << 0 << true << int(Answer::Foreign) << "";
    QTest::addRow("not X at all") << "HTTP/1.1 400 Bad Request\r\n"s << 0 << true << int(Answer::Foreign) << "";
    QTest::addRow("reason with control bytes")
        << failure("bad\x1b[2Jkey") << 0 << true << int(Answer::Refused) << "bad?[2Jkey";
    // clang-format on
}

void TestStartupCheck::readsTheSetupReply() {
    QFETCH(std::string, reply);
    QFETCH(int, screen);
    QFETCH(bool, whole);
    QFETCH(int, kind);
    QFETCH(QString, detail);

    const std::optional<Answer> answer = readSetupReply(reply, screen);
    QCOMPARE(answer.has_value(), whole);
    if (whole) {
        QCOMPARE(int(answer->kind), kind);
        QCOMPARE(QString::fromStdString(answer->detail), detail);
    }
}

void TestStartupCheck::findsTheCookie_data() {
    QTest::addColumn<std::string>("file");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("found"); // name:data of the entry, empty for none

    const std::string here = authority(kFamilyLocal, "vm", "0", "MIT-MAGIC-COOKIE-1", "here0");
    const std::string other = authority(kFamilyLocal, "other", "0", "MIT-MAGIC-COOKIE-1", "other");
    const std::string second = authority(kFamilyLocal, "vm", "0", "MIT-MAGIC-COOKIE-1", "second");
    const std::string display1 = authority(kFamilyLocal, "vm", "1", "MIT-MAGIC-COOKIE-1", "here1");
    const std::string anyNumber = authority(kFamilyLocal, "vm", "", "MIT-MAGIC-COOKIE-1", "any");
    const std::string wild = authority(kFamilyWild, "", "0", "MIT-MAGIC-COOKIE-1", "wild");
    const std::string xdm = authority(kFamilyLocal, "vm", "0", "XDM-AUTHORIZATION-1", "xdm");
    const std::string remote =
        authority(kFamilyInternet, bytes({10, 0, 0, 7}), "0", "MIT-MAGIC-COOKIE-1", "remote");
    const int local = kFamilyLocal;
    const int inet = kFamilyInternet;
    const QString ten = QString::fromLatin1("\x0a\x00\x00\x07", 4);
    // clang-format off
    QTest::addRow("this host") << other + here << local << "vm" << "MIT-MAGIC-COOKIE-1:here0";
    QTest::addRow("the first of two") << here + second << local << "vm" << "MIT-MAGIC-COOKIE-1:here0";
    QTest::addRow("other display only") << display1 << local << "vm" << "";
    QTest::addRow("entry for every display") << display1 + anyNumber << local << "vm" << "MIT-MAGIC-COOKIE-1:any";
    QTest::addRow("wildcard host") << other + wild << local << "vm" << "MIT-MAGIC-COOKIE-1:wild";
    QTest::addRow("other host only") << other << local << "vm" << "";
    QTest::addRow("XDM before MIT") << here + xdm << local << "vm" << "XDM-AUTHORIZATION-1:xdm";
    QTest::addRow("remote by address") << here + remote << inet << ten << "MIT-MAGIC-COOKIE-1:remote";
    QTest::addRow("cut off inside the entry") << (other + here).substr(0, other.size() + 9) << local << "vm" << "";
    QTest::addRow("empty file") << ""s << local << "vm" << "";
    // clang-format on
}

void TestStartupCheck::findsTheCookie() {
    QFETCH(std::string, file);
    QFETCH(int, family);
    QFETCH(QString, address);
    QFETCH(QString, found);

    const std::optional<Cookie> cookie =
        findCookie(file, static_cast<std::uint16_t>(family), address.toLatin1().toStdString(), "0");
    QCOMPARE(cookie ? QString::fromStdString(cookie->name + ':' + cookie->data) : QString(), found);
}

void TestStartupCheck::goesThroughTheSetup_data() {
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<int>("then");
    QTest::addColumn<int>("kind");

    // clang-format off
    QTest::addRow("accepts") << false << success(1) << int(FakeServer::Close) << int(Answer::Opens);
    QTest::addRow("accepts on TCP") << true << success(1) << int(FakeServer::Close) << int(Answer::Opens);
    QTest::addRow("refuses") << false << failure("No protocol specified") << int(FakeServer::Close) << int(Answer::Refused);
    QTest::addRow("never answers") << false << ""s << int(FakeServer::Hold) << int(Answer::Silent);
    QTest::addRow("never answers on TCP") << true << ""s << int(FakeServer::Hold) << int(Answer::Silent);
    QTest::addRow("closes at once") << false << ""s << int(FakeServer::Close) << int(Answer::Closed);
    QTest::addRow("closes halfway") << false << success(1).substr(0, 10) << int(FakeServer::Close) << int(Answer::Closed);
    // clang-format on
}

void TestStartupCheck::goesThroughTheSetup() {
    QFETCH(bool, tcp);
    QFETCH(std::string, reply);
    QFETCH(int, then);
    QFETCH(int, kind);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = folder.path().toStdString() + "/X7";
    FakeServer server(tcp ? std::string() : path, reply, FakeServer::Then(then));
    QVERIFY(server.ok());
    const XAddress address =
        tcp ? XAddress{{}, "127.0.0.1", server.port(), 7, 0} : XAddress{path, {}, 0, 7, 0};
    const auto started = std::chrono::steady_clock::now();
    const Answer answer = probeX(address, {}, 300ms);
    QCOMPARE(int(answer.kind), kind);
    // A silent server is given up on at the limit, not later.
    QVERIFY(std::chrono::steady_clock::now() - started < 2s);
}

void TestStartupCheck::sendsTheCookie() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string authorityPath = folder.filePath(QStringLiteral("Xauthority")).toStdString();
    QFile file(QString::fromStdString(authorityPath));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string entries =
        authority(kFamilyLocal, hostName(), "6", "MIT-MAGIC-COOKIE-1", std::string(16, '6')) +
        authority(kFamilyLocal, hostName(), "7", "MIT-MAGIC-COOKIE-1", kCookie);
    file.write(entries.data(), qint64(entries.size()));
    file.close();

    FakeServer server(folder.path().toStdString() + "/X7", success(1), FakeServer::Close);
    QVERIFY(server.ok());
    QCOMPARE(int(probeX(*parseXDisplay(":7", folder.path().toStdString()), authorityPath).kind),
             int(Answer::Opens));
    // Byte order, protocol 11.0, the lengths of name and data, each padded to four bytes.
    const std::string expected = bytes({'l', 0, 11, 0, 0, 0, 18, 0, 16, 0, 0, 0}) +
                                 "MIT-MAGIC-COOKIE-1" + bytes({0, 0}) + kCookie;
    QCOMPARE(server.request(), expected);

    FakeServer bare(folder.path().toStdString() + "/X8", success(1), FakeServer::Close);
    QVERIFY(bare.ok());
    probeX(*parseXDisplay(":8", folder.path().toStdString()), authorityPath);
    QCOMPARE(bare.request(), bytes({'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // An XDM-AUTHORIZATION-1 entry is the X library's business: a refusal of the attempt
    // without it does not count against the server.
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string xdm =
        authority(kFamilyLocal, hostName(), "9", "XDM-AUTHORIZATION-1", std::string(24, 'x'));
    file.write(xdm.data(), qint64(xdm.size()));
    file.close();
    FakeServer xdmServer(folder.path().toStdString() + "/X9", failure("Protocol not supported"),
                         FakeServer::Close);
    QVERIFY(xdmServer.ok());
    QCOMPARE(int(probeX(*parseXDisplay(":9", folder.path().toStdString()), authorityPath).kind),
             int(Answer::Opens));
}

void TestStartupCheck::asksTheWaylandServer_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<int>("kind");

    // Words in the machine's byte order: object, size << 16 | opcode, arguments.
    const auto message = [](std::uint32_t object, std::uint32_t opcode, std::uint32_t argument) {
        const std::uint32_t words[3] = {object, 12u << 16 | opcode, argument};
        return std::string(reinterpret_cast<const char*>(words), sizeof words);
    };
    // clang-format off
    QTest::addRow("callback done") << true << message(2, 0, 1) + message(1, 1, 2) << int(Answer::Opens);
    QTest::addRow("protocol error") << true << message(1, 0, 1) << int(Answer::Refused);
    QTest::addRow("not Wayland") << true << "HTTP/1.1 400 Bad Request\r\n"s << int(Answer::Foreign);
    QTest::addRow("never answers") << true << ""s << int(Answer::Silent);
    QTest::addRow("no server") << false << ""s << int(Answer::Nothing);
    // clang-format on
}

void TestStartupCheck::asksTheWaylandServer() {
    QFETCH(bool, listening);
    QFETCH(std::string, reply);
    QFETCH(int, kind);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string path = waylandSocketPath("wayland-0", folder.path().toStdString());
    QCOMPARE(path, folder.path().toStdString() + "/wayland-0");
    std::optional<FakeServer> server;
    if (listening) {
        server.emplace(path, reply, FakeServer::Hold);
        QVERIFY(server->ok());
    }
    QCOMPARE(int(probeWaylandSocket(path, 300ms).kind), kind);
    if (server)
        QCOMPARE(server->request().size(), std::size_t{12});

    // An absolute name stands for itself; a relative one needs the runtime folder.
    QCOMPARE(waylandSocketPath("/run/w", "/run/user/1"), "/run/w"s);
    QCOMPARE(waylandSocketPath("wayland-0", ""), ""s);
    QCOMPARE(waylandSocketPath("wayland-0", "relative"), ""s);
}

void TestStartupCheck::findsTheInstalledPlatforms() {
    const QTemporaryDir first;
    const QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    for (const QString& name :
         {first.filePath(QStringLiteral("libqxcb.so")), first.filePath(QStringLiteral("README")),
          second.filePath(QStringLiteral("libqwayland-generic.so")),
          second.filePath(QStringLiteral("libqxcb.so"))}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const std::vector<std::string> installed = installedPlatforms(
        {first.path().toStdString(), second.path().toStdString(), "/nonexistent"});
    QCOMPARE(installed, (std::vector<std::string>{"wayland-generic", "xcb"}));
    QVERIFY(hasPlatform(installed, "xcb"));
    QVERIFY(hasPlatform(installed, "XCB"));
    QVERIFY(hasPlatform(installed, "wayland"));
    QVERIFY(!hasPlatform(installed, "wayland-egl"));
    QVERIFY(!hasPlatform(installed, "way"));
    QVERIFY(!hasPlatform(installed, "nonsense"));
    // Where no plugin folder can be read, nothing is ruled out.
    QVERIFY(installedPlatforms({"/nonexistent"}).empty());
    QVERIFY(hasPlatform({}, "nonsense"));
}

void TestStartupCheck::readsTheCommandLine() {
    const QByteArray platformBefore = qgetenv("QT_QPA_PLATFORM");
    const QByteArray displayBefore = qgetenv("DISPLAY");
    const auto restore = qScopeGuard([&] {
        qputenv("QT_QPA_PLATFORM", platformBefore);
        qputenv("DISPLAY", displayBefore);
    });
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", ":1");
    char program[] = "zol";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char displayOption[] = "--display";
    char three[] = ":3";
    char* argv[] = {program, platformOption, offscreen, displayOption, three, nullptr};
    const Environment environment = currentEnvironment(5, argv);
    QCOMPARE(environment.platform, "offscreen"s);
    QVERIFY(environment.platformArgument);
    QCOMPARE(environment.display, ":3"s);

    const Environment plain = currentEnvironment(1, argv);
    QCOMPARE(plain.platform, "xcb"s);
    QVERIFY(!plain.platformArgument);
    QCOMPARE(plain.display, ":1"s);
}

void TestStartupCheck::choosesHowToStart_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("argument");
    QTest::addColumn<int>("xAnswer");
    QTest::addColumn<int>("waylandAnswer");
    QTest::addColumn<QString>("installed"); // the toolkit's platforms, comma-separated
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("platformSet");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("asked"); // the servers asked, in order: X, W

    const QString standard = QStringLiteral("offscreen,wayland-generic,xcb");
    const QString noWayland = QStringLiteral("offscreen,xcb");
    const QString headless =
        QStringLiteral("; start it on a desktop, or headless: xvfb-run -a zol");
    const QString none = QStringLiteral("zol: no display found (");
    const int opens = Answer::Opens;
    const int nothing = Answer::Nothing;
    const int silent = Answer::Silent;
    const int refused = Answer::Refused;
    const int noScreen = Answer::NoScreen;
    const int unreadable = Answer::Unreadable;
    // clang-format off
    QTest::addRow("X desktop") << ":0" << "" << "" << false << opens << opens << standard
        << true << "xcb" << "" << "X";
    QTest::addRow("no display at all") << "" << "" << "" << false << opens << opens << standard
        << false << "" << none + u"DISPLAY is not set)"_s + headless << "";
    QTest::addRow("X that does not answer") << ":5" << "" << "" << false << nothing << opens << standard
        << false << "" << none + u"nothing answers at DISPLAY=:5)"_s + headless << "X";
    QTest::addRow("X that is silent") << ":5" << "" << "" << false << silent << opens << standard
        << false << "" << none + u"the X server at DISPLAY=:5 does not answer)"_s + headless << "X";
    QTest::addRow("X that refuses") << ":5" << "" << "" << false << refused << opens << standard
        << false << "" << none + u"the X server at DISPLAY=:5 refuses the connection: WHY); start it as the desktop's own user, or headless: xvfb-run -a zol"_s << "X";
    QTest::addRow("X without that screen") << ":0.1" << "" << "" << false << noScreen << opens << standard
        << false << "" << none + u"the X server at DISPLAY=:0.1 has only WHY, numbered from 0)"_s + headless << "X";
    QTest::addRow("unreadable DISPLAY") << "nonsense" << "" << "" << false << unreadable << opens << standard
        << false << "" << none + u"DISPLAY=nonsense is not an X display name such as :0)"_s + headless << "X";
    QTest::addRow("control bytes in DISPLAY") << ":5\n" << "" << "" << false << unreadable << opens << standard
        << false << "" << none + u"DISPLAY=:5? is not an X display name such as :0)"_s + headless << "X";
    QTest::addRow("Wayland with its X server") << ":0" << "wayland-0" << "" << false << opens << opens << standard
        << true << "xcb" << "" << "X";
    QTest::addRow("Wayland alone") << "" << "wayland-0" << "" << false << opens << opens << standard
        << true << "wayland" << "" << "W";
    QTest::addRow("Wayland whose X server is silent") << ":5" << "wayland-0" << "" << false << silent << opens << standard
        << true << "wayland" << "" << "XW";
    QTest::addRow("Wayland without the toolkit's support, with X") << ":0" << "wayland-0" << "" << false << opens << opens << noWayland
        << true << "xcb" << "" << "X";
    QTest::addRow("Wayland without the toolkit's support, alone") << "" << "wayland-0" << "" << false << opens << opens << noWayland
        << false << "" << none + u"DISPLAY is not set, and WAYLAND_DISPLAY=wayland-0 answers, but the toolkit's Wayland support is not installed); install it (su -c 'apt-get update && apt-get install qt6-wayland'), or headless: xvfb-run -a zol"_s << "W";
    QTest::addRow("Wayland that does not answer") << "" << "wayland-0" << "" << false << opens << nothing << standard
        << false << "" << none + u"DISPLAY is not set, and nothing answers at WAYLAND_DISPLAY=wayland-0)"_s + headless << "W";
    QTest::addRow("neither answers") << ":77" << "wayland-0" << "" << false << nothing << silent << standard
        << false << "" << none + u"nothing answers at DISPLAY=:77, and the Wayland server at WAYLAND_DISPLAY=wayland-0 does not answer)"_s + headless << "XW";
    QTest::addRow("unknown plugins: X is tried") << ":0" << "" << "" << false << opens << opens << ""
        << true << "xcb" << "" << "X";
    QTest::addRow("user's platform: headless") << "" << "" << "offscreen" << false << opens << opens << standard
        << true << "offscreen" << "" << "";
    QTest::addRow("user's platform: Wayland on Wayland") << ":0" << "wayland-0" << "wayland" << false << opens << opens << standard
        << true << "wayland" << "" << "W";
    QTest::addRow("user's platform: Wayland at its default name") << "" << "" << "wayland" << false << opens << nothing << standard
        << false << "" << none + u"nothing answers at WAYLAND_DISPLAY=wayland-0); start it on a Wayland desktop, or unset QT_QPA_PLATFORM"_s << "W";
    QTest::addRow("user's platform: Wayland not installed") << ":0" << "wayland-0" << "wayland" << false << opens << opens << noWayland
        << false << "" << "zol: QT_QPA_PLATFORM=wayland needs the toolkit's Wayland support, which is not installed; install it (su -c 'apt-get update && apt-get install qt6-wayland'), or unset QT_QPA_PLATFORM" << "";
    QTest::addRow("user's platform: X with options") << ":0" << "" << "xcb:nograb" << false << opens << opens << standard
        << true << "xcb:nograb" << "" << "X";
    QTest::addRow("user's platform: X without DISPLAY") << "" << "" << "xcb" << false << opens << opens << standard
        << false << "" << none + u"DISPLAY is not set)"_s + headless << "";
    QTest::addRow("user's platform: X that does not answer") << ":5" << "wayland-0" << "xcb" << false << nothing << opens << standard
        << false << "" << none + u"nothing answers at DISPLAY=:5)"_s + headless << "X";
    QTest::addRow("user's platform: none such") << ":0" << "" << "nonsense" << false << opens << opens << standard
        << false << "" << "zol: QT_QPA_PLATFORM=nonsense names no window system the toolkit has (it has offscreen, wayland-generic, xcb); unset QT_QPA_PLATFORM, or choose one of these" << "";
    QTest::addRow("user's platform: by its option") << ":0" << "" << "nonsense" << true << opens << opens << standard
        << false << "" << "zol: -platform nonsense names no window system the toolkit has (it has offscreen, wayland-generic, xcb); leave out -platform, or choose one of these" << "";
    QTest::addRow("user's list: the first that opens") << ":0" << "wayland-0" << "nonsense;wayland;xcb" << false << opens << silent << standard
        << true << "xcb" << "" << "WX";
    QTest::addRow("user's list: none opens") << "" << "" << "nonsense;xcb" << false << opens << opens << standard
        << false << "" << "zol: no window system in QT_QPA_PLATFORM=nonsense;xcb can be opened (the toolkit has no window system nonsense, and DISPLAY is not set); unset QT_QPA_PLATFORM" << "";
    // clang-format on
}

void TestStartupCheck::choosesHowToStart() {
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(bool, argument);
    QFETCH(int, xAnswer);
    QFETCH(int, waylandAnswer);
    QFETCH(QString, installed);
    QFETCH(bool, start);
    QFETCH(QString, platformSet);
    QFETCH(QString, message);
    QFETCH(QString, asked);

    // Each server is asked about the name the toolkit would open, and only when it must be.
    QString servers;
    Probes probes;
    probes.x = [&](std::string_view name) {
        servers += u'X';
        [&] { QCOMPARE(QString::fromUtf8(name.data(), qsizetype(name.size())), display); }();
        return Answer{Answer::Kind(xAnswer), "WHY"};
    };
    probes.wayland = [&](std::string_view name) {
        servers += u'W';
        const QString expected = wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
        [&] { QCOMPARE(QString::fromUtf8(name.data(), qsizetype(name.size())), expected); }();
        return Answer{Answer::Kind(waylandAnswer), "WHY"};
    };
    probes.platforms = [&] {
        std::vector<std::string> names;
        for (const QString& name : installed.split(u',', Qt::SkipEmptyParts))
            names.push_back(name.toStdString());
        return names;
    };
    const Plan result =
        plan({display.toStdString(), wayland.toStdString(), platform.toStdString(), argument},
             probes, [] {
                 return Advice{Tools{false, false, true}, "zol"};
             });
    QCOMPARE(result.start, start);
    QCOMPARE(QString::fromStdString(result.platform), platformSet);
    QCOMPARE(QString::fromStdString(result.message), message);
    QCOMPARE(servers, asked);
}

void TestStartupCheck::tellsHowToRunHeadless_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sudo");
    QTest::addColumn<bool>("xvfbRun");
    QTest::addColumn<QString>("command");

    // A fresh system or container has no package lists yet: they are read first.
    // clang-format off
    QTest::addRow("xvfb-run installed") << false << false << true << "xvfb-run -a zol";
    QTest::addRow("root")
        << true << true << false << "apt-get update && apt-get install xvfb && xvfb-run -a zol";
    QTest::addRow("user with sudo")
        << false << true << false
        << "sudo apt-get update && sudo apt-get install xvfb && xvfb-run -a zol";
    QTest::addRow("user without sudo")
        << false << false << false
        << "su -c 'apt-get update && apt-get install xvfb' && xvfb-run -a zol";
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
