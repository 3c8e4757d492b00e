// SPDX-License-Identifier: MIT
#pragma once

#include "startup/plan.h"

#include <string>
#include <vector>

// What the start-up check reads of this process's surroundings: the variables and options that
// choose the window system, the toolkit's installed window systems, and the user's tools.
namespace zol::startup {

// The variable's value; empty when it is not set.
std::string variable(const char* name);

Environment currentEnvironment(int argc, char* argv[]);

// The window systems the toolkit has, by its platform plugin files libq<name>.so in these
// folders. Empty when no folder holds any: then nothing can be told.
std::vector<std::string> installedPlatforms(const std::vector<std::string>& folders);
// The folders the toolkit looks in: QT_QPA_PLATFORM_PLUGIN_PATH, the platforms folder under
// each QT_PLUGIN_PATH entry, under the toolkit's own plugin folder and beside the program.
std::vector<std::string> platformFolders();

Tools currentTools();

// A folder the toolkit takes as its runtime folder without a word, for a start without
// XDG_RUNTIME_DIR: without one the toolkit warns on standard error and makes a folder of its
// own in the temporary folder, though nothing is ever put there. The candidates are the
// session's usual /run/user/<uid>, then the home folder; one is taken when it is a folder
// (not a link) of this user that only this user may enter, as the toolkit asks. Empty when
// neither is.
std::string quietRuntimeFolder(const std::vector<std::string>& candidates);
std::vector<std::string> runtimeFolderCandidates();

} // namespace zol::startup
