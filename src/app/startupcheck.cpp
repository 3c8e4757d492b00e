// SPDX-License-Identifier: MIT
#include "app/startupcheck.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zol::startup {

namespace {

constexpr int kXTcpPortBase = 6000;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Closes the descriptor whichever way the attempt ends.
class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

bool connectsUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not zero-terminated.
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset + 1 > sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket.fd() >= 0 &&
           ::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

bool connectsTcp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return false;
    bool connected = false;
    for (const addrinfo* candidate = found; candidate && !connected;
         candidate = candidate->ai_next) {
        const Socket socket(
            ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, 0));
        if (socket.fd() < 0)
            continue;
        // A remote display that does not answer must not keep the learner waiting long.
        const timeval timeout{2, 0};
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        connected = ::connect(socket.fd(), candidate->ai_addr, candidate->ai_addrlen) == 0;
    }
    ::freeaddrinfo(found);
    return connected;
}

bool onPath(std::string_view name) {
    const std::string path = variable("PATH");
    std::string_view rest = path;
    while (true) {
        const std::size_t end = rest.find(':');
        const std::string_view folder = rest.substr(0, end);
        if (!folder.empty()) {
            const std::string candidate = std::string(folder) + '/' + std::string(name);
            if (::access(candidate.c_str(), X_OK) == 0)
                return true;
        }
        if (end == std::string_view::npos)
            return false;
        rest.remove_prefix(end + 1);
    }
}

std::string shellQuoted(const std::string& text) {
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::strchr("/._-+,:@%=", c) != nullptr;
    });
    if (plain)
        return text;
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + '\'';
}

std::string noDisplay(std::string_view why, std::string_view headless) {
    return "zol: no display found (" + std::string(why) +
           "); start it on a desktop, or headless: " + std::string(headless);
}

} // namespace

std::optional<XAddress> parseXDisplay(std::string_view display, std::string_view socketFolder) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = display.substr(0, colon);
    std::string_view number = display.substr(colon + 1);
    if (const std::size_t dot = number.find('.'); dot != std::string_view::npos) {
        if (!allDigits(number.substr(dot + 1)))
            return std::nullopt;
        number = number.substr(0, dot);
    }
    int n = 0;
    if (!allDigits(number) ||
        std::from_chars(number.data(), number.data() + number.size(), n).ec != std::errc())
        return std::nullopt;

    std::string_view protocol;
    if (const std::size_t slash = host.find('/'); slash != std::string_view::npos) {
        protocol = host.substr(0, slash);
        host = host.substr(slash + 1);
    }
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    // "host::0" is DECnet, a leading "/" a socket path: forms left to the toolkit.
    if (host.ends_with(':') || display.starts_with('/') ||
        (!protocol.empty() && protocol != "unix" && protocol != "tcp" && protocol != "inet" &&
         protocol != "inet6"))
        return std::nullopt;

    XAddress address;
    if (protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix")))
        address.socketPath = std::string(socketFolder) + "/X" + std::to_string(n);
    else if (host.empty())
        return std::nullopt;
    else {
        address.host = std::string(host);
        address.port = kXTcpPortBase + n;
    }
    return address;
}

bool answers(const XAddress& address) {
    if (!address.socketPath.empty())
        return connectsUnix(address.socketPath, true) || connectsUnix(address.socketPath, false);
    return connectsTcp(address.host, address.port);
}

bool xDisplayAnswers(std::string_view display) {
    const std::optional<XAddress> address = parseXDisplay(display);
    return !address || answers(*address);
}

Environment currentEnvironment() {
    return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM")};
}

Tools currentTools() {
    return {::geteuid() == 0, onPath("sudo"), onPath("xvfb-run")};
}

std::string programCommand(std::string_view argv0, std::string_view currentFolder) {
    if (argv0.empty())
        return "zol";
    // Without a slash the shell found the program on PATH and will again.
    if (argv0.find('/') == std::string_view::npos)
        return shellQuoted(std::string(argv0));
    std::filesystem::path path(argv0);
    if (path.is_relative())
        path = std::filesystem::path(currentFolder) / path;
    return shellQuoted(path.lexically_normal().string());
}

std::string headlessCommand(const Tools& tools, std::string_view program) {
    const std::string run = "xvfb-run -a " + std::string(program);
    if (tools.xvfbRun)
        return run;
    if (tools.root)
        return "apt-get install xvfb && " + run;
    if (tools.sudo)
        return "sudo apt-get install xvfb && " + run;
    return "su -c 'apt-get install xvfb' && " + run;
}

Plan plan(const Environment& environment,
          const std::function<bool(std::string_view display)>& xDisplayAnswers,
          const std::function<std::string()>& headless) {
    const std::string& display = environment.display;
    const bool wayland = !environment.waylandDisplay.empty();
    const auto xAnswers = [&] { return xDisplayAnswers(display); };
    const auto refuse = [&](std::string_view why) {
        return Plan{false, {}, noDisplay(why, headless())};
    };
    const std::string notSet = "DISPLAY is not set";
    const std::string silent = "nothing answers at DISPLAY=" + display;

    if (!environment.platform.empty()) {
        // The user's choice stands; only an X display it names is checked first.
        const std::string_view chosen = environment.platform;
        const std::string_view first = chosen.substr(0, chosen.find_first_of(":;"));
        if (first != "xcb")
            return {};
        if (display.empty())
            return refuse(notSet);
        return xAnswers() ? Plan{} : refuse(silent);
    }
    if (display.empty())
        return wayland ? Plan{} : refuse(notSet);
    if (xAnswers())
        // On Wayland the X server beside it keeps the windows centred and on top, which
        // Wayland itself does not let a program do.
        return Plan{true, wayland ? "xcb" : "", {}};
    // A Wayland desktop without its X server: the toolkit may still open Wayland itself.
    return wayland ? Plan{} : refuse(silent);
}

} // namespace zol::startup
