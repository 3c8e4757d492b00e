// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the program settles before the toolkit starts: which window system it will use, whether
// that one can really be opened (the toolkit is installed for it and its server lets a client
// in), and, when it cannot start, the one line that says what to do instead. The decision is a
// plain function over plain values and the servers' answers, so a test needs no display.
namespace zol::startup {

// What a server made of the attempt to connect.
struct Answer {
    enum Kind {
        Opens,      // it lets the client in; the toolkit will get in too
        Nothing,    // no server there (no socket, connection refused)
        Unreadable, // the name points nowhere a client can connect to
        Silent,     // no answer within the time limit
        Closed,     // it closed the connection
        Refused,    // it said no; detail holds its reason
        NoScreen,   // X: the screen asked for is not there; detail holds the number it has
        Stuck,      // X: the authorisation file (detail) gives nothing to read, the client waits
    };
    Kind kind = Opens;
    std::string detail;
    bool operator==(const Answer&) const = default;
};

// The variables that decide the window system; empty means unset.
struct Environment {
    std::string display;           // DISPLAY
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string platform;          // the user's choice: QT_QPA_PLATFORM, or -platform
    bool platformArgument = false; // the choice came from -platform on the command line
};

// The Wayland display the toolkit opens when WAYLAND_DISPLAY is not set.
inline constexpr std::string_view kDefaultWaylandDisplay = "wayland-0";

// The window system a platform entry names, as the toolkit matches it: "xcb:nograb" and "XCB"
// both name xcb.
std::string windowSystemOf(std::string_view entry);

// The toolkit's window systems by plugin name ("wayland" is served by any "wayland-*"); an
// empty list means nothing can be told, and every name passes.
bool hasPlatform(const std::vector<std::string>& installed, std::string_view platform);

// Which servers the plan may ask, so that both can be asked at once: empty for none.
struct Servers {
    std::string x;       // the X display name
    std::string wayland; // the Wayland display name
    bool operator==(const Servers&) const = default;
};
Servers serversToAsk(const Environment& environment, const std::vector<std::string>& installed);

// How the servers are asked and the installed toolkit is told; a test puts its own answers here.
struct Probes {
    std::function<Answer(std::string_view display)> x;
    std::function<Answer(std::string_view waylandDisplay)> wayland;
    std::function<std::vector<std::string>()> platforms; // the toolkit's window systems
};

// What the user has for installing packages and running the program on a virtual display.
struct Tools {
    bool root = false;    // may run apt-get directly
    bool sudo = false;    // sudo is installed
    bool xvfbRun = false; // xvfb-run is installed already
};

// What the message needs to know about the user's means; asked only when not starting.
struct Advice {
    Tools tools;
    std::string program; // the command that starts this program again
};

struct Plan {
    bool start = true;
    std::string platform; // QT_QPA_PLATFORM to set before the toolkit starts; empty: leave it
    std::string message;  // the line for standard error when not starting
    bool operator==(const Plan&) const = default;
};

// Without a choice of the user, the X display when it opens (on a Wayland desktop too: there
// the windows are centred and kept on top), else the Wayland display when it answers and the
// toolkit has Wayland; with a choice, the first of its window systems that can be opened. A
// server is asked only when the decision needs its answer.
Plan plan(const Environment& environment, const Probes& probes,
          const std::function<Advice()>& advice);

} // namespace zol::startup
