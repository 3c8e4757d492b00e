// SPDX-License-Identifier: MIT
// The servers asked through libxcb and libwayland-client, each in a child process.
#include "startup/serverprobes.h"

#include "startup/environment.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace zol::startup {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kXTcpPortBase = 6000;

// Reads what is there without waiting.
std::string drain(int fd) {
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// The server's reason, as one short line.
std::string reason(std::string text) {
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '\r'))
        text.pop_back();
    return text.empty() ? std::string("no reason given") : text;
}

// An X display name as libxcb reads it: [protocol/]host:number[.screen].
struct XDisplayName {
    std::string protocol; // empty: any
    std::string host;     // empty: this machine
    int number = 0;
    int screen = 0;
};

// The name as libxcb reads it, when xcb_connect() can use it. xcb_parse_display() also takes
// names that xcb_connect() then has no way to: a protocol before the last slash that it has no
// transport for ("/tmp/nowhere:0") and a display number past int, which it cuts short
// (":99999999999").
std::optional<XDisplayName> usableXDisplayName(const std::string& name) {
    XDisplayName parsed;
    char* host = nullptr;
    if (!xcb_parse_display(name.c_str(), &host, &parsed.number, &parsed.screen))
        return std::nullopt;
    parsed.host = host;
    std::free(host);
    if (const std::size_t slash = name.rfind('/'); slash != std::string::npos)
        parsed.protocol = name.substr(0, slash);
    const std::string& protocol = parsed.protocol;
    if (!protocol.empty() && protocol != "unix" && protocol != "tcp" && protocol != "inet" &&
        protocol != "inet6")
        return std::nullopt;
    const std::size_t colon = name.rfind(':');
    const std::string_view digits = std::string_view(name).substr(colon + 1);
    const std::size_t end = std::min(digits.find('.'), digits.size());
    int value = 0;
    if (std::from_chars(digits.data(), digits.data() + end, value).ec != std::errc())
        return std::nullopt;
    return parsed;
}

bool connects(int family, const sockaddr* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool made = ::connect(fd, address, length) == 0;
    ::close(fd);
    return made;
}

bool connectsUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not zero-terminated.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset + 1 > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    return connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address),
                    static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size()));
}

bool connectsTcp(std::string host, int port) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.empty() ? "localhost" : host.c_str(), std::to_string(port).c_str(),
                      &hints, &found) != 0)
        return false;
    bool made = false;
    for (const addrinfo* candidate = found; candidate && !made; candidate = candidate->ai_next)
        made = connects(candidate->ai_family, candidate->ai_addr, candidate->ai_addrlen);
    ::freeaddrinfo(found);
    return made;
}

// libxcb reports a server that hangs up during the connection setup as it reports no server
// at all; whether anything takes a connection where libxcb looks for the display (the local
// socket, abstract name first, then TCP) tells the two apart.
bool somethingListens(const XDisplayName& display) {
    const std::string& host = display.host;
    if (display.protocol == "unix" || host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(display.number);
        if (connectsUnix(path, true) || connectsUnix(path, false))
            return true;
        if (!display.protocol.empty() || !host.empty())
            return false;
    }
    return connectsTcp(host, kXTcpPortBase + display.number);
}

void writeAnswer(int fd, const Answer& answer) {
    const std::string message = static_cast<char>(answer.kind) + answer.detail.substr(0, 400);
    [[maybe_unused]] const ssize_t n = ::write(fd, message.data(), message.size());
    ::close(fd);
}

// The child asking the X server. libxcb reads the display name and the authorisation file
// itself; it writes a server's refusal to standard error, which is caught here for the
// message. The screen is not handed to xcb_connect(), so the setup's count can be told.
[[noreturn]] void askX(const std::string& name, int answerFd, int releaseFd) {
    ::signal(SIGPIPE, SIG_IGN);
    const std::optional<XDisplayName> display = usableXDisplayName(name);
    if (!display) {
        writeAnswer(answerFd, {Answer::Unreadable, {}});
        ::_exit(0);
    }

    int refusal[2] = {-1, -1};
    if (::pipe2(refusal, O_CLOEXEC | O_NONBLOCK) == 0)
        ::dup2(refusal[1], STDERR_FILENO);
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error == 0) {
        const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
        if (display->screen >= screens) {
            writeAnswer(answerFd, {Answer::NoScreen, std::to_string(screens) +
                                                         (screens == 1 ? " screen" : " screens")});
            ::_exit(0);
        }
        writeAnswer(answerFd, {});
        // Held until the program lets go, or ends.
        char byte = 0;
        while (::read(releaseFd, &byte, 1) < 0 && errno == EINTR) {
        }
        xcb_disconnect(connection);
        ::_exit(0);
    }
    xcb_disconnect(connection);
    const std::string refused = drain(refusal[0]);
    if (error == XCB_CONN_CLOSED_PARSE_ERR)
        writeAnswer(answerFd, {Answer::Unreadable, {}});
    else if (!refused.empty())
        writeAnswer(answerFd, {Answer::Refused, reason(refused)});
    else
        writeAnswer(answerFd, {somethingListens(*display) ? Answer::Closed : Answer::Nothing, {}});
    ::_exit(0);
}

// The child asking the Wayland server: a connection and one round trip.
[[noreturn]] void askWayland(const std::string& name, int answerFd) {
    ::signal(SIGPIPE, SIG_IGN);
    // libwayland-client logs its failures on standard error; the message says them instead.
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet >= 0)
        ::dup2(quiet, STDERR_FILENO);
    wl_display* display = wl_display_connect(name.c_str());
    if (!display) {
        writeAnswer(answerFd, {Answer::Nothing, {}});
        ::_exit(0);
    }
    Answer answer;
    if (wl_display_roundtrip(display) < 0) {
        // A protocol error is the server's own no; anything else lost the connection.
        const wl_interface* object = nullptr;
        std::uint32_t id = 0;
        wl_display_get_protocol_error(display, &object, &id);
        answer = object ? Answer{Answer::Refused, "protocol error"} : Answer{Answer::Closed, {}};
    }
    wl_display_disconnect(display);
    writeAnswer(answerFd, answer);
    ::_exit(0);
}

// The file the X library reads the authorisation from: XAUTHORITY when set, else
// ~/.Xauthority.
std::string authorityFile() {
    if (const char* file = std::getenv("XAUTHORITY"))
        return file;
    const std::string home = variable("HOME");
    return home.empty() ? std::string() : home + "/.Xauthority";
}

// Whether reading the authorisation file can wait for ever: a pipe, a socket or a terminal.
bool authorityCanBlock(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 &&
           (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) ||
            (S_ISCHR(info.st_mode) && path != "/dev/null"));
}

void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ServerProbes::ServerProbes(std::chrono::milliseconds limit) : m_deadline(Clock::now() + limit) {}

ServerProbes::~ServerProbes() {
    release();
}

void ServerProbes::start(const Servers& servers) {
    if (!servers.x.empty())
        child(System::X, servers.x);
    if (!servers.wayland.empty())
        child(System::Wayland, servers.wayland);
}

ServerProbes::Child& ServerProbes::child(System system, std::string_view name) {
    for (Child& existing : m_children)
        if (existing.system == system && existing.name == name)
            return existing;
    Child& added = m_children.emplace_back();
    added.system = system;
    added.name = name;
    launch(added);
    return added;
}

void ServerProbes::launch(Child& child) {
    if (child.system == System::Wayland) {
        // A connection handed down by the compositor cannot be tried without using it up.
        if (!variable("WAYLAND_SOCKET").empty()) {
            child.answer = Answer{};
            return;
        }
        // As libwayland-client: a name that is no path is looked for in XDG_RUNTIME_DIR.
        if (!child.name.starts_with('/') && !variable("XDG_RUNTIME_DIR").starts_with('/')) {
            child.answer = Answer{Answer::Unreadable, {}};
            return;
        }
    }
    int answer[2];
    int release[2];
    if (::pipe2(answer, O_CLOEXEC) != 0)
        answer[0] = answer[1] = -1;
    if (::pipe2(release, O_CLOEXEC) != 0)
        release[0] = release[1] = -1;
    const pid_t pid = answer[0] >= 0 && release[0] >= 0 ? ::fork() : -1;
    if (pid == 0) {
        // Only this child's own ends stay open, so another child's release reaches it.
        for (Child& other : m_children) {
            closeFd(other.answerFd);
            closeFd(other.releaseFd);
        }
        ::close(answer[0]);
        ::close(release[1]);
        if (child.system == System::X)
            askX(child.name, answer[1], release[0]);
        askWayland(child.name, answer[1]);
    }
    for (const int fd : {answer[1], release[0]})
        if (fd >= 0)
            ::close(fd);
    if (pid < 0) {
        // No process to ask with: the toolkit tries the server itself and says what fails.
        for (const int fd : {answer[0], release[1]})
            if (fd >= 0)
                ::close(fd);
        child.answer = Answer{};
        return;
    }
    child.pid = pid;
    child.answerFd = answer[0];
    child.releaseFd = release[1];
}

Answer ServerProbes::collect(Child& child) {
    while (!child.answer) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
        pollfd watched{child.answerFd, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&watched, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            end(child);
            const std::string authority = authorityFile();
            child.answer = child.system == System::X && authorityCanBlock(authority)
                               ? Answer{Answer::Stuck, authority}
                               : Answer{Answer::Silent, {}};
            break;
        }
        char buffer[512];
        const ssize_t n = ::read(child.answerFd, buffer, sizeof buffer);
        if (n > 0) {
            child.received.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            closeFd(child.answerFd);
            // A child that ended without a word lost its connection on the way.
            child.answer = child.received.empty()
                               ? Answer{Answer::Closed, {}}
                               : Answer{Answer::Kind(child.received[0]), child.received.substr(1)};
            // Only a child holding an X connection goes on running.
            if (child.answer->kind != Answer::Opens || child.system != System::X)
                end(child);
        }
    }
    return *child.answer;
}

void ServerProbes::end(Child& child) {
    closeFd(child.answerFd);
    closeFd(child.releaseFd);
    if (child.pid > 0) {
        ::kill(child.pid, SIGKILL);
        while (::waitpid(child.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    child.pid = -1;
}

Answer ServerProbes::x(std::string_view display) {
    return collect(child(System::X, display));
}

Answer ServerProbes::wayland(std::string_view waylandDisplay) {
    return collect(child(System::Wayland, waylandDisplay));
}

void ServerProbes::stopAsking(bool keepX) {
    for (Child& child : m_children) {
        const bool holdsX =
            child.system == System::X && child.answer && child.answer->kind == Answer::Opens;
        if (!(keepX && holdsX))
            end(child);
    }
}

void ServerProbes::release() {
    for (Child& child : m_children)
        end(child);
}

} // namespace zol::startup
