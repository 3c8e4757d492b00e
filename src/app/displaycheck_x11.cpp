// SPDX-License-Identifier: MIT
// X11 and Wayland systems: the start-up check looks for the window system before the toolkit
// tries to open it.
#include "app/displaycheck.h"

#include "app/startupcheck.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zol {

bool checkDisplayBeforeStart(int argc, char* argv[]) {
    namespace startup = zol::startup;
    // Where the window system cannot be opened the toolkit would abort with a message about
    // platform plugins, or wait for a silent server for ever; say in one line what is missing
    // and how to run the program anyway.
    // The commands it names look along PATH: worked out only when the program cannot start.
    const auto advice = [&] {
        std::error_code error;
        const std::string folder = std::filesystem::current_path(error).string();
        return startup::Advice{startup::currentTools(),
                               startup::programCommand(argc > 0 ? argv[0] : "", folder)};
    };
    const startup::Plan plan =
        startup::plan(startup::currentEnvironment(argc, argv), startup::currentProbes(), advice);
    if (!plan.start) {
        std::fprintf(stderr, "%s\n", plan.message.c_str());
        return false;
    }
    if (!plan.platform.empty())
        ::setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);
    return true;
}

} // namespace zol
