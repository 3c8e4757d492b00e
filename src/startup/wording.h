// SPDX-License-Identifier: MIT
#pragma once

#include "startup/plan.h"

#include <string>
#include <string_view>
#include <vector>

// The words of the start-up message: why a window system cannot be used, and the commands
// that install what is missing or run the program anyway; and the text routines the check
// reads its variables with.
namespace zol::startup {

// What the user or a server wrote, fit for one line of a message: control characters and
// other bytes outside printable ASCII become '?', and a long text is cut short.
std::string printable(std::string_view text, std::size_t limit = 200);

std::string joined(const std::vector<std::string>& parts, std::string_view between);
// The non-empty pieces of a list such as PATH (':') or QT_QPA_PLATFORM (';'), in order.
std::vector<std::string> pieces(std::string_view list, char separator);
// ASCII letters in lower case, as the toolkit compares the names of its window systems.
std::string lowerCase(std::string_view text);

// Why the X display named in DISPLAY cannot be used ("nothing answers at DISPLAY=:5").
std::string xWhy(const Answer& answer, std::string_view display);
// Why the Wayland display named in WAYLAND_DISPLAY cannot be used.
std::string waylandWhy(const Answer& answer, std::string_view waylandDisplay);

// "zol: no display found (WHY, and WHY); WHAT TO DO".
std::string noDisplay(const std::vector<std::string>& whys, std::string_view whatToDo);

// The command that installs a Debian package, e.g. "sudo apt-get update && sudo apt-get
// install xvfb": the package lists are read first, since a fresh system has none.
std::string installCommand(const Tools& tools, std::string_view package);

// The command that installs what is missing and runs the program on a virtual display,
// e.g. "apt-get update && apt-get install xvfb && xvfb-run -a zol".
std::string headlessCommand(const Tools& tools, std::string_view program);

// How to start this same program again from any folder: the name when it was found on
// PATH, otherwise its absolute path, quoted for the shell where needed.
std::string programCommand(std::string_view argv0, std::string_view currentFolder);

} // namespace zol::startup
