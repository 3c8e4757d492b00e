// SPDX-License-Identifier: MIT
// Stands in for a display server that misbehaves, and runs the program against it:
//   zol_fakedisplay MODE PROGRAM
// MODE is what the server does with each connection:
//   x-silent       an X socket (:N, abstract name) that accepts and never answers
//   x-silent-tcp   the same on TCP, DISPLAY=127.0.0.1:N
//   x-closes       an X socket that accepts and closes at once
//   x-refuses      an X server that refuses the client: "Authorization required, ..."
//   x-one-screen   an X server with one screen, asked for screen 1 (DISPLAY=:N.1)
//   wayland-silent a Wayland socket that accepts and never answers
//   both-silent    both of x-silent and wayland-silent at once, given 5 s, not 20
//   x-stdin-authority  an X server that would let the client in, with XAUTHORITY=/dev/stdin
//                  and standard input a pipe nothing is written to
// The program's standard error passes through; then "exit=STATUS" (or "signal=N", or
// "exit=timeout" when it is still running after 20 s) is printed.
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int fail(const char* what) {
    std::perror(what);
    return 2;
}

// Binds a listening socket for display number n: the abstract name the X library tries first
// (no file is made), TCP port 6000 + n, or a socket file (which never waits to accept). -1 when
// taken.
int listenAbstract(int n) {
    // A real server's socket file means the number is in use even if its abstract name is free.
    const std::string file = "/tmp/.X11-unix/X" + std::to_string(n);
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0)
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, file.data(), file.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + file.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenTcp(int n) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + n));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenFile(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads what the client sends first (the X setup request), waiting at most a second.
void readRequest(int fd) {
    pollfd watched{fd, POLLIN, 0};
    if (::poll(&watched, 1, 1000) > 0) {
        char buffer[256];
        [[maybe_unused]] const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    }
}

void sendAll(int fd, std::string_view bytes) {
    [[maybe_unused]] const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// The X server's "Failed" reply (little-endian, as the client asked).
std::string refusal() {
    const std::string_view reason = "Authorization required, but no authorization protocol "
                                    "specified\n";
    std::string reply(8, '\0');
    reply[1] = static_cast<char>(reason.size());
    reply[2] = 11;
    const std::size_t words = (reason.size() + 3) / 4;
    reply[6] = static_cast<char>(words);
    reply += reason;
    reply.resize(8 + words * 4, '\0');
    return reply;
}

// A "Success" reply cut short after the fixed part: one screen, byte 28.
std::string oneScreen() {
    std::string reply(8 + 32, '\0');
    reply[0] = 1;
    reply[2] = 11;
    reply[6] = 8; // 32 bytes follow
    reply[28] = 1;
    return reply;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zol_fakedisplay MODE PROGRAM\n");
        return 2;
    }
    const std::string_view mode = argv[1];
    const bool tcp = mode == "x-silent-tcp";
    const bool both = mode == "both-silent";
    const bool wayland = mode == "wayland-silent" || both;

    // A display number no other server and no other test holds.
    int listener = -1;
    int waylandListener = -1;
    int number = 0;
    std::string folder;
    if (wayland) {
        char pattern[] = "/tmp/zol-fakedisplay-XXXXXX";
        if (!::mkdtemp(pattern))
            return fail("mkdtemp");
        folder = pattern;
        waylandListener = listenFile(folder + "/wayland-0");
        if (waylandListener < 0)
            return fail("no Wayland socket to listen on");
    }
    if (!wayland || both) {
        for (int attempt = 0; attempt < 400 && listener < 0; ++attempt) {
            number = 160 + (static_cast<int>(::getpid()) + attempt) % 400;
            listener = tcp ? listenTcp(number) : listenAbstract(number);
        }
        if (listener < 0)
            return fail("no socket to listen on");
    }
    // Standard input of the program for x-stdin-authority: open, and silent.
    int silentInput[2] = {-1, -1};
    if (mode == "x-stdin-authority" && ::pipe(silentInput) != 0)
        return fail("pipe");

    const pid_t child = ::fork();
    if (child < 0)
        return fail("fork");
    if (child == 0) {
        ::unsetenv("QT_QPA_PLATFORM");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("DISPLAY");
        ::setenv("XAUTHORITY", "/nonexistent", 1);
        const std::string n = std::to_string(number);
        if (silentInput[0] >= 0) {
            ::dup2(silentInput[0], STDIN_FILENO);
            ::close(silentInput[1]);
            ::setenv("XAUTHORITY", "/dev/stdin", 1);
        }
        if (wayland)
            ::setenv("WAYLAND_DISPLAY", (folder + "/wayland-0").c_str(), 1);
        if (tcp)
            ::setenv("DISPLAY", ("127.0.0.1:" + n).c_str(), 1);
        else if (mode == "x-one-screen")
            ::setenv("DISPLAY", (":" + n + ".1").c_str(), 1);
        else if (listener >= 0)
            ::setenv("DISPLAY", (":" + n).c_str(), 1);
        ::execl(argv[2], argv[2], static_cast<char*>(nullptr));
        std::_Exit(127);
    }

    std::vector<int> held; // connections kept open and silent
    // Two servers asked one after the other would take twice the program's time limit.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(both ? 5 : 20);
    int status = 0;
    bool ended = false;
    while (!ended && Clock::now() < deadline) {
        if (waylandListener >= 0) {
            const int connection =
                ::accept4(waylandListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection >= 0)
                held.push_back(connection);
        }
        pollfd watched{listener, POLLIN, 0};
        if (listener < 0) {
            ::poll(nullptr, 0, 50);
        } else if (::poll(&watched, 1, 50) > 0) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                if (mode == "x-closes") {
                    ::close(connection);
                } else if (mode == "x-refuses") {
                    readRequest(connection);
                    sendAll(connection, refusal());
                    ::close(connection);
                } else if (mode == "x-one-screen" || mode == "x-stdin-authority") {
                    readRequest(connection);
                    sendAll(connection, oneScreen());
                    held.push_back(connection);
                } else {
                    held.push_back(connection);
                }
            }
        }
        ended = ::waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        std::printf("exit=timeout\n");
    } else if (WIFSIGNALED(status)) {
        std::printf("signal=%d\n", WTERMSIG(status));
    } else {
        std::printf("exit=%d\n", WEXITSTATUS(status));
    }
    for (const int fd : held)
        ::close(fd);
    if (silentInput[1] >= 0)
        ::close(silentInput[1]);
    if (wayland) {
        ::unlink((folder + "/wayland-0").c_str());
        ::rmdir(folder.c_str());
    }
    return 0;
}
