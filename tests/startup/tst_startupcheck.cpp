// SPDX-License-Identifier: MIT
#include "startup/environment.h"
#include "startup/plan.h"
#include "startup/serverprobes.h"
#include "startup/wording.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

using namespace zol::startup;
using namespace std::chrono_literals;
using namespace std::string_literals;
using namespace Qt::StringLiterals;

namespace {

// A server that answers one client as scripted: it reads the request, sends the reply in two
// pieces, then closes or holds the connection until the client has gone. It listens where
// the X library looks for display number(): the abstract local name (no file is made) or TCP
// port 6000 + number() on the loopback address; or on a socket file, as a Wayland server.
class FakeServer {
public:
    enum Then { Close, Hold };
    enum Where { XLocal, XTcp, File };

    FakeServer(Where where, std::string reply, Then then, const std::string& path = {})
        : m_reply(std::move(reply)), m_then(then) {
        if (where == File) {
            m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
            listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        // A display number no other server and no other test holds.
        for (int attempt = 0; where != File && !m_ok && attempt < 400; ++attempt) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_number = 600 + (static_cast<int>(::getpid()) + attempt) % 400;
            if (where == XTcp) {
                m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in address{};
                address.sin_family = AF_INET;
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                address.sin_port = htons(static_cast<std::uint16_t>(6000 + m_number));
                listenOn(reinterpret_cast<const sockaddr*>(&address), sizeof address);
            } else {
                const std::string name = "/tmp/.X11-unix/X" + std::to_string(m_number);
                struct stat info {};
                if (::stat(name.c_str(), &info) == 0) // a real server's number
                    continue;
                m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::memcpy(address.sun_path + 1, name.data(), name.size());
                listenOn(reinterpret_cast<const sockaddr*>(&address),
                         static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()));
            }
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
    int number() const { return m_number; }
    // Whether the client has closed its end of a held connection.
    bool clientGone() const { return m_clientGone; }
    // What the client sent; waits until the client is done.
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
        if (m_then == Hold) { // until the client closes its end, for 5 s at most
            ssize_t n = 1;
            while (n > 0 && readable(client, 5000))
                n = ::recv(client, buffer, sizeof buffer, 0);
            m_clientGone = n == 0;
        }
        ::close(client);
    }

    std::string m_reply;
    Then m_then;
    int m_fd = -1;
    int m_number = 0;
    bool m_ok = false;
    std::atomic<bool> m_clientGone = false;
    std::string m_request;
    std::thread m_thread;
};

std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (const int value : values)
        text += static_cast<char>(value);
    return text;
}

// The X server's "Success" reply, little-endian as the client asks, with the fixed part only:
// the screen count is byte 28.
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

constexpr std::uint16_t kFamilyLocal = 256;

// Sets an environment variable for one test, the children it starts included.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_before(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (m_had)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_before;
};

QString described(const Answer& answer) {
    return QString::number(int(answer.kind)) + u':' + QString::fromStdString(answer.detail);
}

} // namespace

Q_DECLARE_METATYPE(std::string)

class TestStartupCheck : public QObject {
    Q_OBJECT

private slots:
    void asksTheXServer_data();
    void asksTheXServer();
    void readsDisplayNamesAsTheXLibrary_data();
    void readsDisplayNamesAsTheXLibrary();
    void sendsTheCookieOfTheAuthorisationFile();
    void givesUpOnAnAuthorisationPipe();
    void holdsTheXConnectionUntilReleased();
    void asksTheWaylandServer_data();
    void asksTheWaylandServer();
    void asksBothServersAtOnce();
    void namesTheWindowSystemOfAnEntry_data();
    void namesTheWindowSystemOfAnEntry();
    void findsTheInstalledPlatforms();
    void findsAQuietRuntimeFolder();
    void readsTheCommandLine();
    void choosesHowToStart_data();
    void choosesHowToStart();
    void tellsHowToRunHeadless_data();
    void tellsHowToRunHeadless();
    void namesTheProgramAsItCanBeRunAgain_data();
    void namesTheProgramAsItCanBeRunAgain();
};

void TestStartupCheck::asksTheXServer_data() {
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("screen"); // what follows the display number
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<int>("then");
    QTest::addColumn<QString>("answer"); // kind:detail

    const int close = FakeServer::Close;
    const int hold = FakeServer::Hold;
    const auto answer = [](Answer::Kind kind, const char* detail = "") {
        return described({kind, detail});
    };
    // clang-format off
    QTest::addRow("lets the client in") << false << "" << success(1) << hold << answer(Answer::Opens);
    QTest::addRow("lets the client in on TCP") << true << "" << success(1) << hold << answer(Answer::Opens);
    QTest::addRow("refuses, with a reason")
        << false << "" << failure("No protocol specified\n") << close << answer(Answer::Refused, "No protocol specified");
    QTest::addRow("never answers") << false << "" << ""s << hold << answer(Answer::Silent);
    QTest::addRow("never answers on TCP") << true << "" << ""s << hold << answer(Answer::Silent);
    QTest::addRow("closes at once") << false << "" << ""s << close << answer(Answer::Closed);
    QTest::addRow("closes halfway") << false << "" << success(1).substr(0, 10) << close << answer(Answer::Closed);
    QTest::addRow("screen beyond the count") << false << ".1" << success(1) << hold << answer(Answer::NoScreen, "1 screen");
    QTest::addRow("last of three screens") << false << ".2" << success(3) << hold << answer(Answer::Opens);
    QTest::addRow("first beyond three screens") << false << ".3" << success(3) << hold << answer(Answer::NoScreen, "3 screens");
    // clang-format on
}

void TestStartupCheck::asksTheXServer() {
    QFETCH(bool, tcp);
    QFETCH(QString, screen);
    QFETCH(std::string, reply);
    QFETCH(int, then);
    QFETCH(QString, answer);

    const ScopedVariable authority("XAUTHORITY", "/nonexistent");
    FakeServer server(tcp ? FakeServer::XTcp : FakeServer::XLocal, reply, FakeServer::Then(then));
    QVERIFY(server.ok());
    const std::string display =
        (tcp ? "127.0.0.1:" : ":") + std::to_string(server.number()) + screen.toStdString();
    const auto started = std::chrono::steady_clock::now();
    ServerProbes probes(500ms);
    QCOMPARE(described(probes.x(display)), answer);
    // A silent server is given up on at the limit, not later.
    QVERIFY(std::chrono::steady_clock::now() - started < 2s);
    probes.release();
    // What the X library sent first: byte order, protocol 11.0.
    if (!reply.empty())
        QCOMPARE(server.request().substr(0, 4), bytes({'l', 0, 11, 0}));
}

void TestStartupCheck::readsDisplayNamesAsTheXLibrary_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("kind");

    // Nothing listens at display 5999: a name the X library can use finds nothing there.
    const int nothing = Answer::Nothing;
    const int unreadable = Answer::Unreadable;
    // clang-format off
    QTest::addRow("local") << ":5999" << nothing;
    QTest::addRow("local with screen") << ":5999.1" << nothing;
    QTest::addRow("unix host") << "unix:5999" << nothing;
    QTest::addRow("unix protocol") << "unix/:5999" << nothing;
    QTest::addRow("tcp protocol") << "tcp/127.0.0.1:5999" << nothing;
    QTest::addRow("IPv6 in brackets") << "[::1]:5999" << nothing;
    QTest::addRow("empty") << "" << unreadable;
    QTest::addRow("no colon") << "nonsense" << unreadable;
    QTest::addRow("no number") << ":" << unreadable;
    QTest::addRow("letters for a number") << ":x" << unreadable;
    QTest::addRow("letters for a screen") << ":0.x" << unreadable;
    QTest::addRow("number past int") << ":99999999999" << unreadable;
    QTest::addRow("socket path") << "/tmp/.X11-unix/X0" << unreadable;
    QTest::addRow("folder before the name") << "/tmp/nowhere:0" << unreadable;
    QTest::addRow("unknown protocol") << "decnet/node:0" << unreadable;
    // clang-format on
}

void TestStartupCheck::readsDisplayNamesAsTheXLibrary() {
    QFETCH(QString, display);
    QFETCH(int, kind);

    // An empty name would make the X library read DISPLAY itself.
    const ScopedVariable variable("DISPLAY", QByteArray());
    ServerProbes probes(2s);
    QCOMPARE(int(probes.x(display.toStdString()).kind), kind);
}

void TestStartupCheck::sendsTheCookieOfTheAuthorisationFile() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FakeServer server(FakeServer::XLocal, success(1), FakeServer::Hold);
    QVERIFY(server.ok());
    const std::string number = std::to_string(server.number());
    const std::string cookie(16, '\x5a');
    const std::string entries =
        authority(kFamilyLocal, hostName(), "6", "MIT-MAGIC-COOKIE-1", std::string(16, '6')) +
        authority(kFamilyLocal, hostName(), number, "MIT-MAGIC-COOKIE-1", cookie);
    QFile file(folder.filePath(QStringLiteral("Xauthority")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(entries.data(), qint64(entries.size()));
    file.close();

    // The X library finds the entry for this host and display itself, as it does for the
    // toolkit.
    const ScopedVariable variable("XAUTHORITY", QFile::encodeName(file.fileName()));
    ServerProbes probes(2s);
    QCOMPARE(int(probes.x(":" + number).kind), int(Answer::Opens));
    probes.release();
    // Byte order, protocol 11.0, the lengths of name and data, each padded to four bytes.
    const std::string expected = bytes({'l', 0, 11, 0, 0, 0, 18, 0, 16, 0, 0, 0}) +
                                 "MIT-MAGIC-COOKIE-1" + bytes({0, 0}) + cookie;
    QCOMPARE(server.request(), expected);
}

void TestStartupCheck::givesUpOnAnAuthorisationPipe() {
    // The X library opens the authorisation file once connected: a pipe that nobody writes
    // would keep it, and the toolkit, waiting for ever.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("authority")));
    QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
    FakeServer server(FakeServer::XLocal, success(1), FakeServer::Hold);
    QVERIFY(server.ok());
    const ScopedVariable variable("XAUTHORITY", pipe);
    const auto started = std::chrono::steady_clock::now();
    ServerProbes probes(500ms);
    QCOMPARE(described(probes.x(":" + std::to_string(server.number()))),
             described({Answer::Stuck, pipe.toStdString()}));
    QVERIFY(std::chrono::steady_clock::now() - started < 2s);
    QCOMPARE(QString::fromStdString(xWhy({Answer::Stuck, "/dev/stdin"}, ":1")),
             u"the X server at DISPLAY=:1 cannot be asked: its authorisation file /dev/stdin "
             u"gives nothing to read"_s);
}

void TestStartupCheck::holdsTheXConnectionUntilReleased() {
    // An X server whose last client leaves resets itself and turns away whoever connects
    // meanwhile: the check's connection stays until the toolkit has its own.
    const ScopedVariable authority("XAUTHORITY", "/nonexistent");
    FakeServer server(FakeServer::XLocal, success(1), FakeServer::Hold);
    QVERIFY(server.ok());
    ServerProbes probes(2s);
    QCOMPARE(int(probes.x(":" + std::to_string(server.number())).kind), int(Answer::Opens));
    probes.stopAsking(true);
    std::this_thread::sleep_for(200ms);
    QVERIFY(!server.clientGone());
    probes.release();
    server.request();
    QVERIFY(server.clientGone());
}

void TestStartupCheck::asksTheWaylandServer_data() {
    QTest::addColumn<bool>("listening");
    QTest::addColumn<std::string>("reply");
    QTest::addColumn<QString>("answer"); // kind:detail

    // Words in the machine's byte order: object, size << 16 | opcode, arguments.
    const auto message = [](std::uint32_t object, std::uint32_t opcode,
                            std::vector<std::uint32_t> arguments) {
        std::vector<std::uint32_t> words{object,
                                         std::uint32_t(8 + 4 * arguments.size()) << 16 | opcode};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return std::string(reinterpret_cast<const char*>(words.data()), 4 * words.size());
    };
    // The answer to the round trip: callback 2 done, then its id given back.
    const std::string done = message(2, 0, {1}) + message(1, 1, {2});
    // wl_display.error: object 1, code 0, the text "bad" (length 4 with its zero byte).
    const std::string error = message(1, 0, {1, 0, 4, 0x646162});
    // clang-format off
    QTest::addRow("callback done") << true << done << described({Answer::Opens, {}});
    QTest::addRow("protocol error") << true << error << described({Answer::Refused, "protocol error"});
    QTest::addRow("never answers") << true << ""s << described({Answer::Silent, {}});
    QTest::addRow("no server") << false << ""s << described({Answer::Nothing, {}});
    // clang-format on
}

void TestStartupCheck::asksTheWaylandServer() {
    QFETCH(bool, listening);
    QFETCH(std::string, reply);
    QFETCH(QString, answer);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    std::optional<FakeServer> server;
    if (listening) {
        server.emplace(FakeServer::File, reply, FakeServer::Hold,
                       folder.filePath(QStringLiteral("wayland-0")).toStdString());
        QVERIFY(server->ok());
    }
    // A name that is no path is looked for in XDG_RUNTIME_DIR, which must be set.
    const ScopedVariable runtime("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    const ScopedVariable socket("WAYLAND_SOCKET", QByteArray());
    ServerProbes probes(500ms);
    QCOMPARE(described(probes.wayland("wayland-0")), answer);
    if (server)
        QCOMPARE(server->request().size(), std::size_t{12});

    const ScopedVariable unset("XDG_RUNTIME_DIR", QByteArray());
    ServerProbes withoutRuntimeFolder(500ms);
    QCOMPARE(int(withoutRuntimeFolder.wayland("wayland-1").kind), int(Answer::Unreadable));
    QCOMPARE(int(withoutRuntimeFolder.wayland(folder.filePath(u"wayland-1"_s).toStdString()).kind),
             int(Answer::Nothing));
}

void TestStartupCheck::asksBothServersAtOnce() {
    // One after the other, two silent servers would take twice the limit.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::string waylandSocket = folder.filePath(QStringLiteral("wayland-0")).toStdString();
    FakeServer wayland(FakeServer::File, {}, FakeServer::Hold, waylandSocket);
    FakeServer x(FakeServer::XLocal, {}, FakeServer::Hold);
    QVERIFY(wayland.ok() && x.ok());
    const ScopedVariable socket("WAYLAND_SOCKET", QByteArray());
    const auto started = std::chrono::steady_clock::now();
    ServerProbes probes(1s);
    const std::string display = ":" + std::to_string(x.number());
    probes.start({display, waylandSocket});
    QCOMPARE(int(probes.x(display).kind), int(Answer::Silent));
    QCOMPARE(int(probes.wayland(waylandSocket).kind), int(Answer::Silent));
    QVERIFY(std::chrono::steady_clock::now() - started < 1800ms);
}

void TestStartupCheck::namesTheWindowSystemOfAnEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("system");
    // clang-format off
    QTest::newRow("plain") << "xcb" << "xcb";
    QTest::newRow("with options") << "xcb:nograb" << "xcb";
    // The toolkit matches plugin names whatever their case: the X connection is held for
    // "XCB" as for "xcb".
    QTest::newRow("capitals") << "XCB" << "xcb";
    QTest::newRow("capitals with options") << "Wayland-EGL:option" << "wayland-egl";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestStartupCheck::namesTheWindowSystemOfAnEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, system);
    QCOMPARE(QString::fromStdString(windowSystemOf(entry.toStdString())), system);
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

void TestStartupCheck::findsAQuietRuntimeFolder() {
    // The toolkit takes a runtime folder without a word only when it is a folder of this user
    // that nobody else may enter, and not a link.
    const QTemporaryDir shared;
    const QTemporaryDir own;
    const QTemporaryDir links;
    QVERIFY(shared.isValid() && own.isValid() && links.isValid());
    QVERIFY(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    QVERIFY(
        QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString link = links.filePath(QStringLiteral("own"));
    QVERIFY(QFile::link(own.path(), link));
    QCOMPARE(quietRuntimeFolder({"", "relative", shared.path().toStdString(), link.toStdString(),
                                 own.path().toStdString()}),
             own.path().toStdString());
    QCOMPARE(quietRuntimeFolder({shared.path().toStdString(), "/nonexistent"}), ""s);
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
    QTest::addRow("user's platform: X in capitals") << ":0" << "" << "XCB" << false << opens << opens << standard
        << true << "XCB" << "" << "X";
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
    QTest::addRow("user's list: X without DISPLAY, then offscreen") << "" << "" << "xcb;offscreen" << false << opens << opens << standard
        << true << "offscreen" << "" << "";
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

    // Each server is asked about the name the toolkit would open, and only when it must be;
    // those that may be asked were started beforehand, all at once.
    const Environment environment{display.toStdString(), wayland.toStdString(),
                                  platform.toStdString(), argument};
    std::vector<std::string> platforms;
    for (const QString& name : installed.split(u',', Qt::SkipEmptyParts))
        platforms.push_back(name.toStdString());
    const Servers started = serversToAsk(environment, platforms);
    QString servers;
    Probes probes;
    probes.x = [&](std::string_view name) {
        servers += u'X';
        [&] {
            QCOMPARE(QString::fromUtf8(name.data(), qsizetype(name.size())), display);
            QCOMPARE(started.x, std::string(name));
        }();
        return Answer{Answer::Kind(xAnswer), "WHY"};
    };
    probes.wayland = [&](std::string_view name) {
        servers += u'W';
        const QString expected = wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
        [&] {
            QCOMPARE(QString::fromUtf8(name.data(), qsizetype(name.size())), expected);
            QCOMPARE(started.wayland, std::string(name));
        }();
        return Answer{Answer::Kind(waylandAnswer), "WHY"};
    };
    probes.platforms = [&] { return platforms; };
    // The user's means are looked up only for the message of a start that fails.
    int advised = 0;
    const Plan result = plan(environment, probes, [&] {
        ++advised;
        return Advice{Tools{false, false, true}, "zol"};
    });
    QVERIFY(!result.start || advised == 0);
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
