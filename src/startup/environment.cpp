// SPDX-License-Identifier: MIT
#include "startup/environment.h"

#include "startup/wording.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

namespace zol::startup {

namespace {

bool onPath(std::string_view name) {
    const std::vector<std::string> folders = pieces(variable("PATH"), ':');
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return ::access((folder + '/' + std::string(name)).c_str(), X_OK) == 0;
    });
}

} // namespace

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

Environment currentEnvironment(int argc, char* argv[]) {
    Environment environment{variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
                            variable("QT_QPA_PLATFORM")};
    // The toolkit reads -platform and -display (or with two dashes) from the command line
    // before the environment.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "-platform" || option == "--platform") {
            environment.platform = value;
            environment.platformArgument = true;
        } else if (option == "-display" || option == "--display") {
            environment.display = value;
        }
    }
    return environment;
}

std::vector<std::string> installedPlatforms(const std::vector<std::string>& folders) {
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string file = entry.path().filename().string();
            if (file.size() > 7 && file.starts_with("libq") && file.ends_with(".so"))
                names.insert(lowerCase(file.substr(4, file.size() - 7)));
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> platformFolders() {
    std::vector<std::string> folders;
    if (const std::string direct = variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.empty())
        folders.push_back(direct);
    for (const std::string& folder : pieces(variable("QT_PLUGIN_PATH"), ':'))
        folders.push_back(folder + "/platforms");
#ifdef ZOL_QT_PLUGIN_FOLDER
    folders.push_back(ZOL_QT_PLUGIN_FOLDER "/platforms");
#endif
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back((program.parent_path() / "platforms").string());
    return folders;
}

Tools currentTools() {
    return {::geteuid() == 0, onPath("sudo"), onPath("xvfb-run")};
}

std::string quietRuntimeFolder(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates) {
        struct stat info {};
        if (folder.starts_with('/') && ::lstat(folder.c_str(), &info) == 0 &&
            S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700)
            return folder;
    }
    return {};
}

std::vector<std::string> runtimeFolderCandidates() {
    return {"/run/user/" + std::to_string(::geteuid()), variable("HOME")};
}

} // namespace zol::startup
