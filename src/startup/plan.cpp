// SPDX-License-Identifier: MIT
#include "startup/plan.h"

#include "startup/wording.h"

#include <algorithm>

namespace zol::startup {

namespace {

constexpr std::string_view kWaylandPackage = "qt6-wayland";

bool isWayland(std::string_view platform) {
    return platform == "wayland" || platform.starts_with("wayland-");
}

bool userChose(const Environment& environment) {
    return environment.platform.find_first_not_of(';') != std::string::npos;
}

std::string waylandNameOf(const Environment& environment) {
    return environment.waylandDisplay.empty() ? std::string(kDefaultWaylandDisplay)
                                              : environment.waylandDisplay;
}

Plan refuse(std::string message) {
    return Plan{false, {}, std::move(message)};
}

// The user named the window system (QT_QPA_PLATFORM or -platform): the first of the list
// that opens is used, as the toolkit would; nothing is chosen in the user's place.
Plan userPlatform(const Environment& environment, const Probes& probes,
                  const std::vector<std::string>& installed,
                  const std::function<Advice()>& advice) {
    const std::string setting = (environment.platformArgument ? "-platform " : "QT_QPA_PLATFORM=") +
                                printable(environment.platform);
    const std::string undo =
        environment.platformArgument ? "leave out -platform" : "unset QT_QPA_PLATFORM";

    // Why each entry cannot be used, and the line to print when it is the only one: made only
    // then, since a later entry may still start the program.
    std::vector<std::string> whys;
    std::function<std::string()> message;
    for (const std::string& entry : pieces(environment.platform, ';')) {
        const std::string name = windowSystemOf(entry);
        if (!hasPlatform(installed, name)) {
            if (isWayland(name)) {
                whys.push_back("the toolkit's Wayland support is not installed");
                message = [&] {
                    return "zol: " + setting +
                           " needs the toolkit's Wayland support, which is not installed; "
                           "install it (" +
                           installCommand(advice().tools, kWaylandPackage) + "), or " + undo;
                };
            } else {
                whys.push_back("the toolkit has no window system " + printable(name));
                message = [&] {
                    return "zol: " + setting + " names no window system the toolkit has (it has " +
                           joined(installed, ", ") + "); " + undo + ", or choose one of these";
                };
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
            message = [&] {
                const Advice means = advice();
                return noDisplay({whys.back()}, "start it on a desktop, or headless: " +
                                                    headlessCommand(means.tools, means.program));
            };
        } else if (isWayland(name)) {
            const std::string display = waylandNameOf(environment);
            const Answer answer = probes.wayland(display);
            if (answer.kind == Answer::Opens)
                return Plan{true, entry, {}};
            whys.push_back(waylandWhy(answer, display));
            message = [&] {
                return noDisplay({whys.back()}, "start it on a Wayland desktop, or " + undo);
            };
        } else {
            // A window system without a server to ask (offscreen, vnc, a framebuffer).
            return Plan{true, entry, {}};
        }
    }
    if (whys.size() == 1)
        return refuse(message());
    return refuse("zol: no window system in " + setting + " can be opened (" +
                  joined(whys, ", and ") + "); " + undo);
}

} // namespace

std::string windowSystemOf(std::string_view entry) {
    return lowerCase(entry.substr(0, entry.find(':')));
}

bool hasPlatform(const std::vector<std::string>& installed, std::string_view platform) {
    if (installed.empty())
        return true;
    const std::string name = lowerCase(platform);
    return std::any_of(installed.begin(), installed.end(), [&](const std::string& file) {
        // "wayland" is served by libqwayland-generic.so or libqwayland-egl.so.
        return file == name || (name.find('-') == std::string::npos && file.starts_with(name) &&
                                file.size() > name.size() && file[name.size()] == '-');
    });
}

// The plan asks every server it can when none opens: the servers it may ask are those it asks
// then.
Servers serversToAsk(const Environment& environment, const std::vector<std::string>& installed) {
    Servers servers;
    const auto none = [](std::string& asked, std::string_view name) {
        if (asked.empty())
            asked = name;
        return Answer{Answer::Nothing, {}};
    };
    const Probes recording{[&](std::string_view name) { return none(servers.x, name); },
                           [&](std::string_view name) { return none(servers.wayland, name); },
                           [&] { return installed; }};
    plan(environment, recording, [] { return Advice{}; });
    return servers;
}

Plan plan(const Environment& environment, const Probes& probes,
          const std::function<Advice()>& advice) {
    const std::vector<std::string> installed = probes.platforms();
    if (userChose(environment))
        return userPlatform(environment, probes, installed, advice);

    const std::string& display = environment.display;
    const std::string& wayland = environment.waylandDisplay;
    std::vector<std::string> whys;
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

    const Advice means = advice();
    const std::string headless = headlessCommand(means.tools, means.program);
    if (waylandUnsupported)
        return refuse(noDisplay(whys, "install it (" +
                                          installCommand(means.tools, kWaylandPackage) +
                                          "), or headless: " + headless));
    if (refusedByX)
        return refuse(
            noDisplay(whys, "start it as the desktop's own user, or headless: " + headless));
    return refuse(noDisplay(whys, "start it on a desktop, or headless: " + headless));
}

} // namespace zol::startup
