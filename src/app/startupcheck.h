// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the program settles before the toolkit starts: whether there is a display to open,
// which window system to use, and, when it cannot start, the one line that says what to
// install and run instead. Plain functions over plain values, so a test needs no display.
namespace zol::startup {

// Where an X display name points: a local socket, or a TCP host and port.
struct XAddress {
    std::string socketPath; // e.g. /tmp/.X11-unix/X0; empty for TCP
    std::string host;       // empty for a local socket
    int port = 0;           // 6000 + display number, for TCP
    bool operator==(const XAddress&) const = default;
};

// ":0", ":1.0", "unix:2", "localhost:10.0", "tcp/host:3". Forms the X libraries know but
// this check does not (DECnet, socket paths) give nullopt: the toolkit is left to try them.
std::optional<XAddress> parseXDisplay(std::string_view display,
                                      std::string_view socketFolder = "/tmp/.X11-unix");

// Whether something accepts a connection there. Only the socket is tried, not the X
// handshake: authorisation stays the toolkit's business.
bool answers(const XAddress& address);

// True unless the display name is one parseXDisplay() reads and nothing answers there.
bool xDisplayAnswers(std::string_view display);

// The variables that decide the window system; empty means unset.
struct Environment {
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string platform;       // QT_QPA_PLATFORM, as the user set it
};
Environment currentEnvironment();

// What the user has for running the program on a virtual display.
struct Tools {
    bool root = false;    // may run apt-get directly
    bool sudo = false;    // sudo is installed
    bool xvfbRun = false; // xvfb-run is installed already
};
Tools currentTools();

// How to start this same program again from any folder: the name when it was found on
// PATH, otherwise its absolute path, quoted for the shell where needed.
std::string programCommand(std::string_view argv0, std::string_view currentFolder);

// The command that installs what is missing and runs the program on a virtual display,
// e.g. "apt-get install xvfb && xvfb-run -a zol".
std::string headlessCommand(const Tools& tools, std::string_view program);

struct Plan {
    bool start = true;
    std::string platform; // QT_QPA_PLATFORM to set before the toolkit starts; empty: leave it
    std::string message;  // the line for standard error when not starting
};

// xDisplayAnswers is asked only about a DISPLAY that the toolkit would open; headless, the
// command for the message, only when the program does not start.
Plan plan(const Environment& environment,
          const std::function<bool(std::string_view display)>& xDisplayAnswers,
          const std::function<std::string()>& headless);

} // namespace zol::startup
