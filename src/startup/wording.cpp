// SPDX-License-Identifier: MIT
#include "startup/wording.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace zol::startup {

namespace {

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

// Why the server a display variable points to cannot be used, in the words both window systems
// share. at is the variable and its value; system is "X" or "Wayland".
std::string serverWhy(const Answer& answer, const std::string& at, std::string_view system) {
    const std::string the = "the " + std::string(system) + " server at " + at;
    switch (answer.kind) {
    case Answer::Opens: return {};
    case Answer::Silent: return the + " does not answer";
    case Answer::Closed: return the + " closes the connection";
    case Answer::Refused: return the + " refuses the connection: " + printable(answer.detail);
    case Answer::Stuck:
        return the + " cannot be asked: its authorisation file " + printable(answer.detail) +
               " gives nothing to read";
    case Answer::Nothing:
    case Answer::Unreadable:
    case Answer::NoScreen: break;
    }
    return "nothing answers at " + at;
}

} // namespace

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text.substr(0, limit))
        out += (c >= ' ' && c <= '~') ? c : '?';
    return out;
}

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string all;
    for (const std::string& part : parts)
        all += (all.empty() ? "" : std::string(between)) + part;
    return all;
}

std::vector<std::string> pieces(std::string_view list, char separator) {
    std::vector<std::string> found;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(separator), list.size());
        if (end > 0)
            found.emplace_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return found;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string xWhy(const Answer& answer, std::string_view display) {
    const std::string at = "DISPLAY=" + printable(display);
    if (answer.kind == Answer::Unreadable)
        return at + " is not an X display name such as :0";
    if (answer.kind == Answer::NoScreen)
        return "the X server at " + at + " has only " + printable(answer.detail) +
               ", numbered from 0";
    return serverWhy(answer, at, "X");
}

std::string waylandWhy(const Answer& answer, std::string_view waylandDisplay) {
    const std::string at = "WAYLAND_DISPLAY=" + printable(waylandDisplay);
    if (answer.kind == Answer::Unreadable)
        return at + " cannot be found: XDG_RUNTIME_DIR is not set";
    return serverWhy(answer, at, "Wayland");
}

std::string noDisplay(const std::vector<std::string>& whys, std::string_view whatToDo) {
    return "zol: no display found (" + joined(whys, ", and ") + "); " + std::string(whatToDo);
}

std::string installCommand(const Tools& tools, std::string_view package) {
    const std::string install = "apt-get install " + std::string(package);
    if (tools.root)
        return "apt-get update && " + install;
    if (tools.sudo)
        return "sudo apt-get update && sudo " + install;
    return "su -c 'apt-get update && " + install + "'";
}

std::string headlessCommand(const Tools& tools, std::string_view program) {
    const std::string run = "xvfb-run -a " + std::string(program);
    if (tools.xvfbRun)
        return run;
    return installCommand(tools, "xvfb") + " && " + run;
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

} // namespace zol::startup
