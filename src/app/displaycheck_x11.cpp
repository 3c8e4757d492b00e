// SPDX-License-Identifier: MIT
// X11 and Wayland systems: without a display the toolkit would abort with a message about
// platform plugins, so the start-up check looks first.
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
    // The command the message names looks along PATH: worked out only when the program
    // cannot start.
    const auto headless = [&] {
        std::error_code error;
        const std::string folder = std::filesystem::current_path(error).string();
        return startup::headlessCommand(startup::currentTools(),
                                        startup::programCommand(argc > 0 ? argv[0] : "", folder));
    };
    const startup::Plan plan =
        startup::plan(startup::currentEnvironment(), startup::xDisplayAnswers, headless);
    if (!plan.start) {
        std::fprintf(stderr, "%s\n", plan.message.c_str());
        return false;
    }
    if (!plan.platform.empty())
        ::setenv("QT_QPA_PLATFORM", plan.platform.c_str(), 1);
    return true;
}

} // namespace zol
