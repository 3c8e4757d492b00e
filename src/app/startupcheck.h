// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program settles before the toolkit starts: which window system it will use, whether
// that one can really be opened (the toolkit is installed for it and its server answers), and,
// when it cannot start, the one line that says what to do instead. The decision is a plain
// function over plain values and probe results, so a test needs no display; the probes talk to
// the X and Wayland servers themselves, with a time limit, since the toolkit would wait forever
// on a silent server and abort on a refusing one.
namespace zol::startup {

// How long a server may take to answer before it counts as none.
inline constexpr std::chrono::milliseconds kAnswerLimit{3000};

// Where an X display name points, read as the X client library reads it.
struct XAddress {
    std::string socketPath; // local socket (abstract name first, then the file); empty for TCP
    std::string host;       // TCP host: the display's own, or "localhost" after a local socket
    int port = 0;           // 6000 + display number
    int number = 0;         // display number, which also picks the cookie
    int screen = 0;         // screen number after the dot
    bool operator==(const XAddress&) const = default;
};

// ":0", ":1.0", "unix:2", "unix/:3", "localhost:10.0", "tcp/host:3", "[::1]:5". Anything the X
// client library cannot connect to gives nullopt: socket paths, other protocols, "nonsense".
std::optional<XAddress> parseXDisplay(std::string_view display,
                                      std::string_view socketFolder = "/tmp/.X11-unix");

// An X authorisation entry, as kept in the file XAUTHORITY or ~/.Xauthority names.
struct Cookie {
    std::string name; // e.g. "MIT-MAGIC-COOKIE-1"
    std::string data;
};

// Address families of the authorisation file.
inline constexpr std::uint16_t kFamilyInternet = 0;
inline constexpr std::uint16_t kFamilyInternet6 = 6;
inline constexpr std::uint16_t kFamilyLocal = 256;
inline constexpr std::uint16_t kFamilyWild = 65535;

// The entry the X client library would send for this server: the first that matches family,
// address and display number, an XDM-AUTHORIZATION-1 entry before a MIT-MAGIC-COOKIE-1 one.
std::optional<Cookie> findCookie(std::string_view authorityFile, std::uint16_t family,
                                 std::string_view address, std::string_view number);

// The connection setup request (little-endian, protocol 11.0) carrying the cookie, if any.
std::string setupRequest(const Cookie* cookie);

// What a server made of the attempt to connect.
struct Answer {
    enum Kind {
        Opens,      // it accepts; the toolkit will get in too
        Nothing,    // no server there (no socket, connection refused)
        Unreadable, // the name points nowhere a client can connect to
        Silent,     // connected, but no answer within kAnswerLimit
        Closed,     // it closed the connection
        Refused,    // it said no; detail holds its reason
        Foreign,    // what answers does not speak the protocol
        NoScreen,   // X: the screen asked for is not there; detail holds the number it has
    };
    Kind kind = Opens;
    std::string detail;
    bool operator==(const Answer&) const = default;
};

// Reads the X server's reply to the setup request, once whole; nullopt while more is needed.
// screen is the screen the display name asks for.
std::optional<Answer> readSetupReply(std::string_view reply, int screen);

// Connects to the X display and goes through the connection setup, within the limit, with the
// cookie the authorisation file holds for it (empty path: none).
Answer probeX(const XAddress& address, const std::string& authorityPath,
              std::chrono::milliseconds limit = kAnswerLimit);
// The same for a display name and this process's XAUTHORITY or ~/.Xauthority.
Answer probeXDisplay(std::string_view display);

// The socket a Wayland display name stands for ("wayland-0" under XDG_RUNTIME_DIR, or an
// absolute path); empty when it cannot be found.
std::string waylandSocketPath(std::string_view waylandDisplay, std::string_view runtimeFolder);
// Connects to the Wayland server and waits for its answer to one round trip.
Answer probeWaylandSocket(const std::string& socketPath,
                          std::chrono::milliseconds limit = kAnswerLimit);
// The same for a display name and this process's XDG_RUNTIME_DIR.
Answer probeWaylandDisplay(std::string_view waylandDisplay);

// The window systems the toolkit has, by its platform plugin files libq<name>.so in these
// folders ("wayland" stands for any libqwayland-*.so). Empty when no folder holds any: then
// nothing can be told.
std::vector<std::string> installedPlatforms(const std::vector<std::string>& folders);
// The folders the toolkit looks in: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms folder under
// each QT_PLUGIN_PATH entry, under the toolkit's own plugin folder and beside the program.
std::vector<std::string> platformFolders();
bool hasPlatform(const std::vector<std::string>& installed, std::string_view platform);

// The variables that decide the window system; empty means unset.
struct Environment {
    std::string display;           // DISPLAY
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string platform;          // the user's choice: QT_QPA_PLATFORM, or -platform
    bool platformArgument = false; // the choice came from -platform on the command line
};
Environment currentEnvironment(int argc, char* argv[]);

// How the servers and the installed toolkit are asked; a test puts its own answers here.
struct Probes {
    std::function<Answer(std::string_view display)> x;
    std::function<Answer(std::string_view waylandDisplay)> wayland;
    std::function<std::vector<std::string>()> platforms; // as installedPlatforms()
};
Probes currentProbes();

// What the user has for installing packages and running the program on a virtual display.
struct Tools {
    bool root = false;    // may run apt-get directly
    bool sudo = false;    // sudo is installed
    bool xvfbRun = false; // xvfb-run is installed already
};
Tools currentTools();

// How to start this same program again from any folder: the name when it was found on
// PATH, otherwise its absolute path, quoted for the shell where needed.
std::string programCommand(std::string_view argv0, std::string_view currentFolder);

// The command that installs a Debian package, e.g. "sudo apt-get update && sudo apt-get
// install xvfb": the package lists are read first, since a fresh system has none.
std::string installCommand(const Tools& tools, std::string_view package);

// The command that installs what is missing and runs the program on a virtual display,
// e.g. "apt-get update && apt-get install xvfb && xvfb-run -a zol".
std::string headlessCommand(const Tools& tools, std::string_view program);

// What the message needs to know about the user's means; asked only when not starting.
struct Advice {
    Tools tools;
    std::string program; // as programCommand()
};

struct Plan {
    bool start = true;
    std::string platform; // QT_QPA_PLATFORM to set before the toolkit starts; empty: leave it
    std::string message;  // the line for standard error when not starting
    bool operator==(const Plan&) const = default;
};

// Without a choice of the user, the X display when it opens (on a Wayland desktop too: there
// the windows are centred and kept on top), else the Wayland display when it answers and the
// toolkit has Wayland; with a choice, the first of its window systems that can be opened.
Plan plan(const Environment& environment, const Probes& probes,
          const std::function<Advice()>& advice);

} // namespace zol::startup
