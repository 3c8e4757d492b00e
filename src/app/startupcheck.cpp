// SPDX-License-Identifier: MIT
#include "app/startupcheck.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

namespace zol::startup {

namespace {

using Clock = std::chrono::steady_clock;

// X servers listen for display n on TCP port 6000 + n, so display 1 is at port 6001.
constexpr int kXTcpPortBase = 6000;
// The two authorisation names that `findCookie` looks for; entries with other names are passed
// over.
constexpr std::string_view kXdmAuthorization = "XDM-AUTHORIZATION-1";
constexpr std::string_view kMitCookie = "MIT-MAGIC-COOKIE-1";
// An authorisation file is a few hundred bytes; a larger one is not read past this.
constexpr std::streamsize kAuthorityFileLimit = 1 << 20;

// Gives an empty string both for an unset variable and for one set to nothing. Where the two
// differ, as with XAUTHORITY, the caller has to use `getenv` itself.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `from_chars` alone would accept "-1" and would read "1x" as 1; the digit test rules out both. A
// number too large for an int, such as 99999999999, gives an error code and so no value.
std::optional<int> number(std::string_view digits) {
    int n = 0;
    if (!allDigits(digits) ||
        std::from_chars(digits.data(), digits.data() + digits.size(), n).ec != std::errc())
        return std::nullopt;
    return n;
}

// Changes ASCII letters only, whatever the locale, so platform names compare the same on every
// system.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// What the user or a server wrote, fit for one line of a message: control characters and
// other bytes outside printable ASCII become '?', and a server's text is kept short.
std::string printable(std::string_view text, std::size_t limit = 200) {
    // The limit counts bytes, and each byte gives exactly one character. An accented letter in
    // UTF-8 therefore becomes two question marks.
    std::string out;
    for (const char c : text.substr(0, limit))
        out += (c >= ' ' && c <= '~') ? c : '?';
    return out;
}

// The non-empty pieces of a list such as PATH or QT_QPA_PLATFORM, in order.
std::vector<std::string> pieces(std::string_view list, char separator) {
    std::vector<std::string> found;
    while (!list.empty()) {
        // `find` gives `npos` when no separator is left; the minimum turns that into the end of
        // the list. For "a::b" the ends found are 1, 0 and 1, and the zero is the empty piece that
        // is skipped.
        const std::size_t end = std::min(list.find(separator), list.size());
        if (end > 0)
            found.emplace_back(list.substr(0, end));
        // Drops the piece together with its separator. The last piece has no separator, so the
        // length is capped at what is left.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return found;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string all;
    for (const std::string& part : parts)
        all += (all.empty() ? "" : std::string(between)) + part;
    return all;
}

// Closes the descriptor whichever way the attempt ends.
class Socket {
public:
    Socket() = default;
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket() { reset(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    // Closes the descriptor held so far before taking the new one, so one `Socket` can serve
    // several attempts in a row. The descriptor already held must not be passed in again, as it
    // would be closed first.
    void reset(int fd = -1) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// Waits until the descriptor is ready for the events (or has failed); false at the deadline.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    // The time left is worked out afresh on each turn, so a signal that interrupts `poll` does not
    // lengthen the wait.
    while (true) {
        // Rounded up: with 0.4 ms left, `poll` waits 1 ms, where rounding down would give 0 and
        // end the wait early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd watched{fd, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        // This includes a descriptor that `poll` reports as failed or hung up; the caller's next
        // call on it brings out the error.
        if (ready > 0)
            return true;
        // A result of 0 means the time ran out, and an interrupted call is no failure; both go
        // round again, and the test at the top decides.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// `Nothing` means this address failed and another may be tried. `Silent` means the deadline passed
// while waiting, so there is no time left for another address.
enum class Connection { Made, Nothing, Silent };

// connect() on a non-blocking socket, waiting at most until the deadline.
Connection connectWithin(int fd, const sockaddr* address, socklen_t length,
                         Clock::time_point deadline) {
    while (true) {
        if (::connect(fd, address, length) == 0)
            return Connection::Made;
        // An interrupted `connect` goes on in the background just as one in progress does, so both
        // wait for the result instead of calling `connect` again.
        if (errno == EINPROGRESS || errno == EINTR) {
            if (!waitFor(fd, POLLOUT, deadline))
                return Connection::Silent;
            // The socket becomes writable when the attempt fails as well as when it succeeds; only
            // SO_ERROR tells the two apart.
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            return error == 0 ? Connection::Made : Connection::Nothing;
        }
        if (errno != EAGAIN)
            return Connection::Nothing;
        // A local server whose queue of waiting clients is full: it is busy, try again.
        if (Clock::now() >= deadline)
            return Connection::Silent;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<sockaddr_un> unixAddress(std::string_view path, bool abstract, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not zero-terminated.
    const std::size_t offset = abstract ? 1 : 0;
    // The extra 1 leaves room for a closing zero byte, so with the 108 bytes Linux has for
    // `sun_path` a file path may have up to 107 characters and an abstract name 106. A longer path
    // is turned down, not cut, because a cut one would name another socket.
    if (path.empty() || path.size() + offset + 1 > sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length counts the bytes in use and not the whole structure, because in an abstract name
    // every counted byte belongs to the name. For "/tmp/.X11-unix/X0", 17 characters, it is 2 + 17
    // = 19 as a file and 2 + 1 + 17 = 20 as an abstract name.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    return address;
}

Connection connectUnix(Socket& socket, std::string_view path, bool abstract,
                       Clock::time_point deadline) {
    socklen_t length = 0;
    const std::optional<sockaddr_un> address = unixAddress(path, abstract, length);
    if (!address)
        return Connection::Nothing;
    // `reset` closes the descriptor of an earlier attempt. Non-blocking mode is what lets the
    // deadline hold in `connectWithin` and later in `converse`.
    socket.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return Connection::Nothing;
    return connectWithin(socket.fd(), reinterpret_cast<const sockaddr*>(&*address), length,
                         deadline);
}

Connection connectTcp(Socket& socket, const std::string& host, int port,
                      Clock::time_point deadline) {
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses of the host are wanted; they are tried in the order the
    // resolver gives them.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return Connection::Nothing;
    Connection result = Connection::Nothing;
    // Goes on to the next address only after `Nothing`. `Silent` ends the loop too, since all
    // candidates share one deadline.
    for (const addrinfo* candidate = found; candidate && result == Connection::Nothing;
         candidate = candidate->ai_next) {
        socket.reset(::socket(candidate->ai_family,
                              candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        // If no socket can be made, for instance because the system lacks that address family, the
        // result stays `Nothing` and the next candidate gets its turn.
        if (socket.fd() >= 0)
            result =
                connectWithin(socket.fd(), candidate->ai_addr, candidate->ai_addrlen, deadline);
    }
    ::freeaddrinfo(found);
    return result;
}

// Sends the request and reads until the reader has its answer. MSG_NOSIGNAL: a server that
// has closed the connection gives EPIPE here, not a SIGPIPE that would end the program.
Answer converse(int fd, std::string_view request, Clock::time_point deadline,
                const std::function<std::optional<Answer>(std::string_view)>& reader) {
    // `send` may take only part of the request, so the count moves on by what was accepted and the
    // rest follows in the next round.
    std::size_t sent = 0;
    while (sent < request.size()) {
        const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n >= 0)
            sent += static_cast<std::size_t>(n);
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLOUT, deadline))
                return {Answer::Silent, {}};
        } else if (errno != EINTR)
            return {Answer::Closed, {}};
    }
    std::string reply;
    while (true) {
        // The reader gets the whole reply so far, starting with an empty one, and is asked again
        // after each piece. It must return no value until it has enough bytes, and it may not
        // assume that a message arrives in one piece.
        if (std::optional<Answer> answer = reader(reply))
            return *answer;
        char buffer[4096];
        // A result of 0 means the other side closed the connection before the reader had its
        // answer, which is reported as `Closed` and not as silence.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0)
            reply.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0)
            return {Answer::Closed, {}};
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLIN, deadline))
                return {Answer::Silent, {}};
        } else if (errno != EINTR)
            return {Answer::Closed, {}};
    }
}

// The server's reason, as one short line.
std::string reason(std::string_view text) {
    // Trailing zero bytes and line ends go first, because `printable` would turn zeros and line
    // breaks into question marks at the end of the message.
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == ' ' ||
                             text.back() == '\r'))
        text.remove_suffix(1);
    return text.empty() ? std::string("no reason given") : printable(text);
}

// A missing or unreadable file gives an empty string, since `gcount` is then 0; `findCookie` finds
// no entry in that, and the server is asked without authorisation.
std::string readAuthorityFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string contents(static_cast<std::size_t>(kAuthorityFileLimit), '\0');
    file.read(contents.data(), kAuthorityFileLimit);
    contents.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return contents;
}

// Which authorisation entry the server's address calls for, as the X client library asks:
// a local socket or the IPv4 or IPv6 loopback address is this host by name.
void cookieAddress(int fd, std::uint16_t& family, std::string& address) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    // The local family is the starting point and stays when the peer is a Unix socket, a loopback
    // address, or cannot be determined.
    family = kFamilyLocal;
    address.clear();
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        if (peer.ss_family == AF_INET) {
            const auto* inet = reinterpret_cast<const sockaddr_in*>(&peer);
            if (inet->sin_addr.s_addr != htonl(INADDR_LOOPBACK)) {
                family = kFamilyInternet;
                // The address goes in as its 4 raw bytes in network order, the form in which the
                // authority file stores it, not as text.
                address.assign(reinterpret_cast<const char*>(&inet->sin_addr), 4);
            }
        } else if (peer.ss_family == AF_INET6) {
            const auto* inet6 = reinterpret_cast<const sockaddr_in6*>(&peer);
            const auto* bytes = reinterpret_cast<const char*>(&inet6->sin6_addr);
            // An IPv4 server reached through an IPv6 socket has its IPv4 address in the last 4 of
            // the 16 bytes. It has to be looked up as IPv4, because its entry is stored under that
            // family.
            if (IN6_IS_ADDR_V4MAPPED(&inet6->sin6_addr)) {
                in_addr v4{};
                std::memcpy(&v4, bytes + 12, 4);
                if (v4.s_addr != htonl(INADDR_LOOPBACK)) {
                    family = kFamilyInternet;
                    address.assign(bytes + 12, 4);
                }
            } else if (!IN6_IS_ADDR_LOOPBACK(&inet6->sin6_addr)) {
                family = kFamilyInternet6;
                address.assign(bytes, 16);
            }
        }
    }
    if (family == kFamilyLocal) {
        // One byte less than the array is offered, so the name stays zero-terminated even if it is
        // cut off.
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) == 0)
            address = host;
    }
}

std::string authorityPath() {
    // As the X client library: XAUTHORITY when set (even empty), else ~/.Xauthority.
    if (const char* file = std::getenv("XAUTHORITY"))
        return file;
    // Without HOME there is no file to name; the empty path makes `probeX` skip the cookie lookup.
    const std::string home = variable("HOME");
    return home.empty() ? std::string() : home + "/.Xauthority";
}

bool onPath(std::string_view name) {
    const std::vector<std::string> folders = pieces(variable("PATH"), ':');
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return ::access((folder + '/' + std::string(name)).c_str(), X_OK) == 0;
    });
}

// Text made up only of harmless characters is returned as it is, to keep the printed command
// readable. Anything else goes in single quotes, where a quote inside has to close, escape and
// reopen them: it's becomes 'it'\''s'. An empty text becomes '' so that it still counts as a word.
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

// Why the server a display variable points to cannot be used, for the message, in the words
// both window systems share. at is the variable and its value; system is "X" or "Wayland",
// article the one its name takes.
std::string serverWhy(const Answer& answer, const std::string& at, std::string_view system,
                      std::string_view article) {
    const std::string server = std::string(system) + " server";
    const std::string the = "the " + server + " at " + at;
    switch (answer.kind) {
    case Answer::Opens: return {};
    case Answer::Silent: return the + " does not answer";
    case Answer::Closed: return the + " closes the connection";
    case Answer::Refused: return the + " refuses the connection: " + answer.detail;
    case Answer::Foreign:
        return "what answers at " + at + " is not " + std::string(article) + ' ' + server;
    // `Unreadable` and `NoScreen` have wordings of their own in the callers where they can occur,
    // so only `Nothing` is expected to reach the general sentence below.
    case Answer::Nothing:
    case Answer::Unreadable:
    case Answer::NoScreen: break;
    }
    return "nothing answers at " + at;
}

// Why the X display named in DISPLAY cannot be used, for the message.
std::string xWhy(const Answer& answer, std::string_view display) {
    const std::string at = "DISPLAY=" + printable(display);
    if (answer.kind == Answer::Unreadable)
        return at + " is not an X display name such as :0";
    // The detail already holds the number and the noun from `readSetupReply`, giving for example
    // "has only 1 screen, numbered from 0".
    if (answer.kind == Answer::NoScreen)
        return "the X server at " + at + " has only " + answer.detail + ", numbered from 0";
    return serverWhy(answer, at, "X", "an");
}

std::string waylandWhy(const Answer& answer, std::string_view name) {
    const std::string at = "WAYLAND_DISPLAY=" + printable(name);
    if (answer.kind == Answer::Unreadable)
        return at + " cannot be found: XDG_RUNTIME_DIR is not set";
    return serverWhy(answer, at, "Wayland", "a");
}

constexpr std::string_view kWaylandPackage = "qt6-wayland";
constexpr std::string_view kDefaultWaylandDisplay = "wayland-0";

// Accepts "wayland" and names such as "wayland-egl". The hyphen is required, so a longer word that
// merely begins the same way is not taken for it.
bool isWayland(std::string_view platform) {
    return platform == "wayland" || platform.starts_with("wayland-");
}

Plan refuse(std::string message) {
    return Plan{false, {}, std::move(message)};
}

// With two reasons the brackets read, for example, "DISPLAY is not set, and nothing answers at
// WAYLAND_DISPLAY=wayland-0".
Plan noDisplay(const std::vector<std::string>& whys, std::string_view whatToDo) {
    return refuse("zol: no display found (" + joined(whys, ", and ") + "); " +
                  std::string(whatToDo));
}

// The user named the window system (QT_QPA_PLATFORM or -platform): the first of the list
// that opens is used, as the toolkit would; nothing is chosen in the user's place.
Plan userPlatform(const Environment& environment, const Probes& probes,
                  const std::vector<std::string>& installed,
                  const std::function<Advice()>& advice) {
    // The message repeats the setting in the form the user gave it, and the advice on undoing it
    // matches: an argument is left out, a variable is unset.
    const std::string setting = (environment.platformArgument ? "-platform " : "QT_QPA_PLATFORM=") +
                                printable(environment.platform);
    const std::string undo =
        environment.platformArgument ? "leave out -platform" : "unset QT_QPA_PLATFORM";

    // Why each entry cannot be used, and the line to print when it is the only one.
    std::vector<std::string> whys;
    // Overwritten by each entry that fails, which does no harm because it is printed only when
    // there was a single entry.
    std::string message;
    // Entries are tried from left to right, so "wayland;xcb" asks the Wayland server first. An
    // entry may carry options after a colon: the name before it decides the test, but the plan
    // returns the whole entry so that the options are kept.
    for (const std::string& entry : pieces(environment.platform, ';')) {
        const std::string name = lowerCase(entry.substr(0, entry.find(':')));
        if (!hasPlatform(installed, name)) {
            if (isWayland(name)) {
                whys.push_back("the toolkit's Wayland support is not installed");
                message = "zol: " + setting +
                          " needs the toolkit's Wayland support, which is not installed; "
                          "install it (" +
                          installCommand(advice().tools, kWaylandPackage) + "), or " + undo;
            } else {
                whys.push_back("the toolkit has no window system " + printable(name));
                message = "zol: " + setting + " names no window system the toolkit has (it has " +
                          joined(installed, ", ") + "); " + undo + ", or choose one of these";
            }
        } else if (name == "xcb") {
            if (environment.display.empty()) {
                whys.emplace_back("DISPLAY is not set");
            } else {
                const Answer answer = probes.x(environment.display);
                if (answer.kind == Answer::Opens)
                    return Plan{true, entry, {}};
                whys.push_back(xWhy(answer, environment.display));
            }
            // `advice` is called only once an entry has failed in a way that needs it, so a start
            // that succeeds does not look for sudo or xvfb-run.
            const Advice means = advice();
            message = noDisplay({whys.back()}, "start it on a desktop, or headless: " +
                                                   headlessCommand(means.tools, means.program))
                          .message;
        } else if (isWayland(name)) {
            // Clients of Wayland use "wayland-0" when the variable is not set, so the probe asks
            // the same server the toolkit would.
            const std::string display = environment.waylandDisplay.empty()
                                            ? std::string(kDefaultWaylandDisplay)
                                            : environment.waylandDisplay;
            const Answer answer = probes.wayland(display);
            if (answer.kind == Answer::Opens)
                return Plan{true, entry, {}};
            whys.push_back(waylandWhy(answer, display));
            message = noDisplay({whys.back()}, "start it on a Wayland desktop, or " + undo).message;
        } else {
            // A window system without a server to ask (offscreen, vnc, a framebuffer).
            return Plan{true, entry, {}};
        }
    }
    // There is at least one reason here: `plan` calls this function only for a setting with
    // something besides semicolons, and each entry either returns a plan or adds one reason.
    if (whys.size() == 1)
        return refuse(message);
    return refuse("zol: no window system in " + setting + " can be opened (" +
                  joined(whys, ", and ") + "); " + undo);
}

} // namespace

std::optional<XAddress> parseXDisplay(std::string_view display, std::string_view socketFolder) {
    // [protocol/][host]:number[.screen], split at the last slash and the last colon.
    std::string_view protocol;
    std::string_view rest = display;
    // For "tcp/box:1.0" the protocol is "tcp" and "box:1.0" is left, which splits into the host
    // "box", display 1 and screen 0.
    if (const std::size_t slash = rest.rfind('/'); slash != std::string_view::npos) {
        protocol = rest.substr(0, slash);
        rest.remove_prefix(slash + 1);
        if (protocol != "unix" && protocol != "tcp" && protocol != "inet" && protocol != "inet6")
            return std::nullopt;
    }
    // The last colon is the one before the display number; an IPv6 host in brackets has colons of
    // its own further left.
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = rest.substr(0, colon);
    std::string_view numbers = rest.substr(colon + 1);
    int screen = 0;
    // The screen is optional and stays 0 when left out, but a dot with nothing after it, as in
    // ":0.", makes the whole name invalid.
    if (const std::size_t dot = numbers.find('.'); dot != std::string_view::npos) {
        const std::optional<int> n = number(numbers.substr(dot + 1));
        if (!n)
            return std::nullopt;
        screen = *n;
        numbers = numbers.substr(0, dot);
    }
    const std::optional<int> n = number(numbers);
    if (!n)
        return std::nullopt;
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    XAddress address;
    address.number = *n;
    address.screen = screen;
    // The local socket can be asked for as "unix/:0" or as "unix:0". In both forms TCP is ruled
    // out and `address.host` stays empty.
    const bool local = protocol == "unix" || (protocol.empty() && host == "unix");
    if (local || (protocol.empty() && host.empty())) {
        // With the protocol "unix" a host other than "unix" itself contradicts the request, so the
        // name is rejected.
        if (!host.empty() && host != "unix")
            return std::nullopt;
        // ":1" gives the socket X1 in the folder together with localhost and port 6001 as a second
        // way, "unix:1" gives the socket alone, and "tcp/:1" goes to the branch below and gives
        // localhost alone.
        address.socketPath = std::string(socketFolder) + "/X" + std::to_string(*n);
        // ":0" with no local socket is tried over TCP on this host, as the X library does.
        if (!local)
            address.host = "localhost";
    } else {
        address.host = host.empty() ? std::string("localhost") : std::string(host);
    }
    if (!address.host.empty())
        address.port = kXTcpPortBase + *n;
    return address;
}

std::optional<Cookie> findCookie(std::string_view authorityFile, std::uint16_t family,
                                 std::string_view address, std::string_view displayNumber) {
    // The file is a row of entries without any index: a 16-bit family, then address, display
    // number, name and data, each with a 16-bit length in front. `at` is the read position shared
    // by the two helpers below.
    std::size_t at = 0;
    const auto read16 = [&](std::uint16_t& value) {
        if (at + 2 > authorityFile.size())
            return false;
        // Numbers are stored high byte first, so the bytes 1 and 0 make 256. The casts to unsigned
        // keep a byte above 127 from turning negative.
        value = static_cast<std::uint16_t>(static_cast<unsigned char>(authorityFile[at]) << 8 |
                                           static_cast<unsigned char>(authorityFile[at + 1]));
        at += 2;
        return true;
    };
    const auto readCounted = [&](std::string_view& value) {
        std::uint16_t length = 0;
        // The length comes from the file, so it is checked against what is left before anything is
        // taken. The value is a view into the file's contents and is copied only when it goes into
        // a `Cookie`.
        if (!read16(length) || at + length > authorityFile.size())
            return false;
        value = authorityFile.substr(at, length);
        at += length;
        return true;
    };
    std::optional<Cookie> best;
    while (at < authorityFile.size()) {
        std::uint16_t entryFamily = 0;
        std::string_view entryAddress, entryNumber, name, data;
        // The fields have to be read in this order even for an entry that will not match, as that
        // is the only way to reach the next one. A cut-off entry ends the search, and a cookie
        // found before it still counts.
        if (!read16(entryFamily) || !readCounted(entryAddress) || !readCounted(entryNumber) ||
            !readCounted(name) || !readCounted(data))
            break;
        // A wildcard family on either side matches any host; otherwise both the family and the
        // address bytes must be equal.
        const bool hostMatches = family == kFamilyWild || entryFamily == kFamilyWild ||
                                 (entryFamily == family && entryAddress == address);
        // An entry without a display number applies to every display of its host, and an empty
        // `displayNumber` accepts every entry.
        const bool numberMatches =
            displayNumber.empty() || entryNumber.empty() || entryNumber == displayNumber;
        if (!hostMatches || !numberMatches)
            continue;
        // An XDM entry wins even when it comes after a MIT cookie, which is why a MIT cookie is
        // only remembered while the search goes on. Among several MIT cookies the first is kept.
        if (name == kXdmAuthorization)
            return Cookie{std::string(name), std::string(data)};
        if (name == kMitCookie && !best)
            best = Cookie{std::string(name), std::string(data)};
    }
    return best;
}

std::string setupRequest(const Cookie* cookie) {
    // Without a cookie both texts are empty, their lengths are sent as 0, and the request is just
    // its 12 fixed bytes.
    const std::string_view name = cookie ? std::string_view(cookie->name) : std::string_view();
    const std::string_view data = cookie ? std::string_view(cookie->data) : std::string_view();
    std::string request;
    // Low byte first, to agree with the byte order announced by the 'l' below. The server answers
    // in the announced order, and `readSetupReply` relies on that.
    const auto put16 = [&](std::size_t value) {
        request += static_cast<char>(value & 0xff);
        request += static_cast<char>((value >> 8) & 0xff);
    };
    const auto padded = [&](std::string_view text) {
        request += text;
        // Each text is filled up to a multiple of 4, and the outer remainder avoids adding 4 bytes
        // to one that already fits. "MIT-MAGIC-COOKIE-1" has 18 characters and gets 2 zeros; with
        // 16 bytes of data the request is 12 + 20 + 16 = 48 bytes long.
        request.append((4 - text.size() % 4) % 4, '\0');
    };
    request += 'l'; // little-endian
    request += '\0';
    put16(11); // protocol version 11.0
    put16(0);
    // The lengths are those of the texts without padding; the server works out the padding itself.
    put16(name.size());
    put16(data.size());
    put16(0);
    padded(name);
    padded(data);
    return request;
}

std::optional<Answer> readSetupReply(std::string_view reply, int screen) {
    // No value means "read more" to `converse`. The first 8 bytes are there in each kind of reply
    // and hold the kind and the lengths.
    if (reply.size() < 8)
        return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(reply[i]); };
    // The server counts the rest of the reply in units of 4 bytes, so a stored 5 means 20 more
    // bytes after the first 8.
    const std::size_t extra = (std::size_t{byte(6)} | std::size_t{byte(7)} << 8) * 4;
    switch (byte(0)) {
    case 0: { // Failed: the reason's length is in the second byte
        const std::size_t length = byte(1);
        if (reply.size() < 8 + length)
            return std::nullopt;
        return Answer{Answer::Refused, reason(reply.substr(8, length))};
    }
    case 1: { // Success: the number of screens is the 29th byte
        constexpr std::size_t kScreens = 28;
        // Byte 28 lies within the reply only if at least 21 bytes follow the first 8. A reply that
        // announces fewer cannot be an X server's, and waiting for that byte would be in vain.
        if (extra < kScreens + 1 - 8)
            return Answer{Answer::Foreign, {}};
        if (reply.size() < kScreens + 1)
            return std::nullopt;
        const int screens = byte(kScreens);
        // Screens are numbered from 0, so asking for screen 1 on a server with one screen fails
        // here. The rest of the reply is not needed and is not waited for.
        if (screen >= screens)
            return Answer{Answer::NoScreen,
                          std::to_string(screens) + (screens == 1 ? " screen" : " screens")};
        return Answer{};
    }
    case 2: // Authenticate: a further exchange the toolkit does not take part in
        if (reply.size() < 8 + extra)
            return std::nullopt;
        return Answer{Answer::Refused, reason(reply.substr(8, extra))};
    default: return Answer{Answer::Foreign, {}};
    }
}

Answer probeX(const XAddress& address, const std::string& authority,
              std::chrono::milliseconds limit) {
    // One deadline covers the abstract socket, the file socket, TCP and the exchange together, so
    // trying more ways does not add to the time.
    const Clock::time_point deadline = Clock::now() + limit;
    Socket socket;
    Connection connection = Connection::Nothing;
    // On Linux the X library tries the abstract socket first, then the file.
    if (!address.socketPath.empty()) {
        connection = connectUnix(socket, address.socketPath, true, deadline);
        // The next way is tried only after `Nothing`. A server that was found but stays silent is
        // reported as such, not passed over for another.
        if (connection == Connection::Nothing)
            connection = connectUnix(socket, address.socketPath, false, deadline);
    }
    if (connection == Connection::Nothing && !address.host.empty())
        connection = connectTcp(socket, address.host, address.port, deadline);
    if (connection == Connection::Nothing)
        return {Answer::Nothing, {}};
    if (connection == Connection::Silent)
        return {Answer::Silent, {}};

    std::uint16_t family = kFamilyLocal;
    std::string host;
    // Comes after the connection is made, because the entry to look for depends on the address
    // that was actually reached: ":0" may have ended at the socket or at TCP.
    cookieAddress(socket.fd(), family, host);
    const std::optional<Cookie> cookie = authority.empty()
                                             ? std::nullopt
                                             : findCookie(readAuthorityFile(authority), family,
                                                          host, std::to_string(address.number));
    // An XDM-AUTHORIZATION-1 entry needs an encrypted exchange that is beyond this check: it
    // then only asks whether an X server answers at all.
    const bool xdm = cookie && cookie->name == kXdmAuthorization;
    // With an XDM entry the request goes out without authorisation, as that entry's data cannot be
    // sent as it stands.
    const std::string request = setupRequest(cookie && !xdm ? &*cookie : nullptr);
    const Answer answer = converse(socket.fd(), request, deadline, [&](std::string_view reply) {
        return readSetupReply(reply, address.screen);
    });
    // A refusal is to be expected after asking without authorisation, and it proves that an X
    // server is there. The result is the same default `Answer` that an accepted connection gives.
    if (xdm && answer.kind == Answer::Refused)
        return {};
    return answer;
}

Answer probeXDisplay(std::string_view display) {
    const std::optional<XAddress> address = parseXDisplay(display);
    if (!address)
        return {Answer::Unreadable, {}};
    return probeX(*address, authorityPath());
}

std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeFolder) {
    // An absolute name is used as it is. "wayland-0" with the runtime folder "/run/user/1000"
    // gives "/run/user/1000/wayland-0", and without an absolute runtime folder the result is
    // empty, which the caller reports as `Unreadable`.
    if (waylandDisplay.starts_with('/'))
        return std::string(waylandDisplay);
    if (!runtimeFolder.starts_with('/'))
        return {};
    return std::string(runtimeFolder) + '/' + std::string(waylandDisplay);
}

Answer probeWaylandSocket(const std::string& socketPath, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    Socket socket;
    switch (connectUnix(socket, socketPath, false, deadline)) {
    case Connection::Made: break;
    case Connection::Nothing: return {Answer::Nothing, {}};
    case Connection::Silent: return {Answer::Silent, {}};
    }
    // One round trip: wl_display (object 1) sync (request 0) with a new callback, object 2.
    // Words are in the machine's own byte order; the size is in the high half of the second.
    const std::uint32_t sync[3] = {1, 12u << 16, 2};
    // The message is three words, 12 bytes. The second word holds the size 12 in its high half and
    // the request number 0 in its low half.
    const std::string request(reinterpret_cast<const char*>(sync), sizeof sync);
    return converse(socket.fd(), request, deadline,
                    [](std::string_view reply) -> std::optional<Answer> {
                        // The header of the first event is enough: object, size and event number.
                        // What follows it is not read.
                        if (reply.size() < 8)
                            return std::nullopt;
                        std::uint32_t header[2];
                        std::memcpy(header, reply.data(), sizeof header);
                        const std::uint32_t size = header[1] >> 16;
                        const std::uint32_t opcode = header[1] & 0xffff;
                        // An event is at least as long as its 8-byte header, and only the display
                        // and the new callback exist so far, so any other object number or a
                        // shorter size does not come from a Wayland server.
                        if (size < 8 || (header[0] != 1 && header[0] != 2))
                            return Answer{Answer::Foreign, {}};
                        // Event 0 of wl_display is a protocol error.
                        if (header[0] == 1 && opcode == 0)
                            return Answer{Answer::Refused, "protocol error"};
                        return Answer{};
                    });
}

Answer probeWaylandDisplay(std::string_view waylandDisplay) {
    // A connection handed down by the compositor cannot be tried without using it up.
    if (!variable("WAYLAND_SOCKET").empty())
        return {};
    // Looks up the runtime folder only here, so that `waylandSocketPath` depends on nothing but
    // its arguments.
    const std::string path = waylandSocketPath(waylandDisplay, variable("XDG_RUNTIME_DIR"));
    if (path.empty())
        return {Answer::Unreadable, {}};
    return probeWaylandSocket(path);
}

std::vector<std::string> installedPlatforms(const std::vector<std::string>& folders) {
    // A set, because the same plugin may lie in several folders; it also gives the names in
    // alphabetical order for the message.
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code error;
        // A folder that does not exist sets the error code and gives an empty range, so the
        // candidates need no check beforehand.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            // "libq" and ".so" take 7 characters, and a name must remain between them:
            // "libqxcb.so" has 10 characters and gives the 3 from position 4, "xcb".
            if (file.size() > 7 && file.starts_with("libq") && file.ends_with(".so"))
                names.insert(lowerCase(file.substr(4, file.size() - 7)));
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> platformFolders() {
    std::vector<std::string> folders;
    // This variable names the folder of the platform plugins itself, while the entries of
    // QT_PLUGIN_PATH are plugin roots with a "platforms" folder inside.
    if (const std::string direct = variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.empty())
        folders.push_back(direct);
    for (const std::string& folder : pieces(variable("QT_PLUGIN_PATH"), ':'))
        folders.push_back(folder + "/platforms");
#ifdef ZOL_QT_PLUGIN_FOLDER
    folders.push_back(ZOL_QT_PLUGIN_FOLDER "/platforms");
#endif
    std::error_code error;
    // The link leads to the running program's file, whatever the current folder or the name it was
    // started by, so plugins placed beside the program are found as well.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path() / "platforms").string());
    return folders;
}

bool hasPlatform(const std::vector<std::string>& installed, std::string_view platform) {
    // An empty list means that no plugins were found where this check looks, not that the toolkit
    // has none, so the decision is left to the toolkit.
    if (installed.empty())
        return true;
    const std::string name = lowerCase(platform);
    // "wayland" matches a file name "wayland-egl" because a hyphen follows the common part.
    // "wayland-egl" matches only itself, since a name with a hyphen already says which plugin is
    // meant.
    return std::any_of(installed.begin(), installed.end(), [&](const std::string& file) {
        // "wayland" is served by libqwayland-generic.so or libqwayland-egl.so.
        return file == name || (name.find('-') == std::string::npos && file.starts_with(name) &&
                                file.size() > name.size() && file[name.size()] == '-');
    });
}

Environment currentEnvironment(int argc, char* argv[]) {
    Environment environment{variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
                            variable("QT_QPA_PLATFORM")};
    // The toolkit reads -platform and -display (or with two dashes) from the command line
    // before the environment.
    for (int i = 1; i + 1 < argc; ++i) {
        // The loop stops one short of the end, so an option without a value after it is ignored.
        // If an option is given twice, the later value replaces the earlier one.
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "-platform" || option == "--platform") {
            environment.platform = value;
            environment.platformArgument = true;
        } else if (option == "-display" || option == "--display") {
            environment.display = value;
        }
    }
    return environment;
}

Probes currentProbes() {
    // The probes are handed over as functions, so `plan` asks a server only when its decision
    // depends on the answer and can be run with other probes.
    return {probeXDisplay, probeWaylandDisplay,
            [] { return installedPlatforms(platformFolders()); }};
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
    // "./zol" started in "/opt/zol" becomes "/opt/zol/zol", so the printed command works from any
    // folder. The path is tidied as text only, without looking at the disk or following links.
    std::filesystem::path path(argv0);
    if (path.is_relative())
        path = std::filesystem::path(currentFolder) / path;
    return shellQuoted(path.lexically_normal().string());
}

std::string installCommand(const Tools& tools, std::string_view package) {
    const std::string install = "apt-get install " + std::string(package);
    // The same two steps in each form, joined so that the installation runs only if the update
    // succeeded. Root needs no prefix, sudo has to stand before both commands, and `su -c` takes
    // them as one quoted text, so the package name must not contain a single quote.
    if (tools.root)
        return "apt-get update && " + install;
    if (tools.sudo)
        return "sudo apt-get update && sudo " + install;
    return "su -c 'apt-get update && " + install + "'";
}

std::string headlessCommand(const Tools& tools, std::string_view program) {
    // The program goes into the command as it is and must already be quoted for the shell, as
    // `programCommand` does. The option -a lets xvfb-run pick a free display number.
    const std::string run = "xvfb-run -a " + std::string(program);
    if (tools.xvfbRun)
        return run;
    return installCommand(tools, "xvfb") + " && " + run;
}

Plan plan(const Environment& environment, const Probes& probes,
          const std::function<Advice()>& advice) {
    const std::vector<std::string> installed = probes.platforms();
    // A setting of nothing but semicolons names no platform and is treated like an unset one.
    if (environment.platform.find_first_not_of(';') != std::string::npos)
        return userPlatform(environment, probes, installed, advice);

    const std::string& display = environment.display;
    const std::string& wayland = environment.waylandDisplay;
    std::vector<std::string> whys;
    // Kept apart from the reasons because it changes the advice: a server that refuses is running,
    // so starting on a desktop is not what is lacking.
    bool refusedByX = false;
    if (display.empty())
        whys.emplace_back("DISPLAY is not set");
    else if (!hasPlatform(installed, "xcb"))
        whys.push_back("the toolkit's X support is not installed, for DISPLAY=" +
                       printable(display));
    else {
        // On Wayland the X server beside it keeps the windows centred and on top, which
        // Wayland itself does not let a program do.
        const Answer answer = probes.x(display);
        if (answer.kind == Answer::Opens)
            return Plan{true, "xcb", {}};
        whys.push_back(xWhy(answer, display));
        refusedByX = answer.kind == Answer::Refused;
    }

    bool waylandUnsupported = false;
    if (!wayland.empty()) {
        // The server is asked even if the toolkit has no Wayland plugin, so that the message can
        // tell a missing package from a missing server.
        const Answer answer = probes.wayland(wayland);
        if (answer.kind == Answer::Opens && hasPlatform(installed, "wayland"))
            return Plan{true, "wayland", {}};
        if (answer.kind == Answer::Opens) {
            whys.push_back("WAYLAND_DISPLAY=" + printable(wayland) +
                           " answers, but the toolkit's Wayland support is not installed");
            waylandUnsupported = true;
        } else {
            whys.push_back(waylandWhy(answer, wayland));
        }
    }

    // Reached only when neither window system can be used; the tools are looked up here and not
    // earlier.
    const Advice means = advice();
    const std::string headless = headlessCommand(means.tools, means.program);
    // A Wayland server that answers comes before the refusal by X in the advice, because
    // installing one package is then enough to start on the desktop at hand.
    if (waylandUnsupported)
        return noDisplay(whys, "install it (" + installCommand(means.tools, kWaylandPackage) +
                                   "), or headless: " + headless);
    if (refusedByX)
        return noDisplay(whys, "start it as the desktop's own user, or headless: " + headless);
    return noDisplay(whys, "start it on a desktop, or headless: " + headless);
}

} // namespace zol::startup
