// SPDX-License-Identifier: MIT
// X11 and Wayland systems: the start-up check asks the window system before the toolkit tries
// to open it.
#include "startup/displaycheck.h"

#include "startup/environment.h"
#include "startup/plan.h"
#include "startup/serverprobes.h"
#include "startup/wording.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zol {

namespace {

// The servers asked, kept from the check until the toolkit has started.
std::optional<startup::ServerProbes> servers;
// The runtime folder named for the toolkit's start, taken back once it has started.
bool runtimeFolderNamed = false;

} // namespace

bool checkDisplayBeforeStart(int argc, char* argv[]) {
    namespace startup = zol::startup;
    // Where the window system cannot be opened the toolkit would abort with a message about
    // platform plugins, or wait for a silent server for ever; say in one line what is missing
    // and how to run the program anyway.
    const startup::Environment environment = startup::currentEnvironment(argc, argv);
    const std::vector<std::string> installed =
        startup::installedPlatforms(startup::platformFolders());
    servers.emplace();
    servers->start(startup::serversToAsk(environment, installed));
    const startup::Probes probes{
        [](std::string_view display) { return servers->x(display); },
        [](std::string_view waylandDisplay) { return servers->wayland(waylandDisplay); },
        [&] { return installed; }};
    // The commands the message names look along PATH: worked out only when the program cannot
    // start.
    const auto advice = [&] {
        std::error_code error;
        const std::string folder = std::filesystem::current_path(error).string();
        return startup::Advice{startup::currentTools(),
                               startup::programCommand(argc > 0 ? argv[0] : "", folder)};
    };
    const startup::Plan plan = startup::plan(environment, probes, advice);
    // The X connection is kept only for a toolkit about to open that same server.
    servers->stopAsking(plan.start && startup::windowSystemOf(plan.platform) == "xcb");
    if (!plan.start) {
        servers.reset();
        std::fprintf(stderr, "%s\n", plan.message.c_str());
        return false;
    }
    if (!plan.platform.empty())
        ::setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); !runtime || !*runtime) {
        const std::string folder = startup::quietRuntimeFolder(startup::runtimeFolderCandidates());
        if (!folder.empty()) {
            ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            runtimeFolderNamed = true;
        }
    }
    return true;
}

void toolkitStarted() {
    servers.reset();
    if (runtimeFolderNamed)
        ::unsetenv("XDG_RUNTIME_DIR");
    runtimeFolderNamed = false;
}

} // namespace zol
