// SPDX-License-Identifier: MIT
// Start-up beside a bare window: starts the program and the bare Qt window of zol_bare by
// turns, each as a fresh process on the display that is there, and takes the moment the X
// server maps the selection window (or the bare window) and the process's resident memory
// then. Prints medians and the program's figures as ratios to the bare window's.
// Measure a release build (cmake -DCMAKE_BUILD_TYPE=Release -B build/release):
//   xvfb-run -a build/release/bench/zol_startup [rounds]
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSelectionTitle = "ZOLrcicios gramaticales --  U. 5-11: pronombres";
constexpr const char* kBareTitle = "zol_bare";

struct Sample {
    double milliseconds = 0;
    double residentMegabytes = 0;
};

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// Starts the executable and waits for a window of that title to be mapped.
bool measure(xcb_connection_t* connection, const char* executable, const char* title,
             Sample& sample) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stderr); // the toolkit's notes would bury the figures
        execl(executable, executable, static_cast<char*>(nullptr));
        _exit(127);
    }
    bool mapped = false;
    const Clock::time_point deadline = start + std::chrono::seconds(10);
    while (!mapped && Clock::now() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            usleep(100);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const Clock::time_point at = Clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (windowTitle(connection, map->window) == title) {
                sample.milliseconds =
                    std::chrono::duration<double, std::milli>(at - start).count();
                sample.residentMegabytes = residentMegabytes(pid);
                mapped = true;
            }
        }
        std::free(event);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Whatever the ended process left in the queue belongs to no later round.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return mapped;
}

double quantile(std::vector<double> values, std::size_t quarter) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[(values.size() - 1) * quarter / 4];
}

double median(std::vector<double> values) {
    return quantile(std::move(values), 2);
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("zol_startup: no X display; run it as: xvfb-run -a zol_startup\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> programMs, programMb, bareMs, bareMb, laterMs;
    // One unmeasured start each: the first start pays for loading libraries and fonts from disk.
    Sample warm;
    if (!measure(connection, ZOL_PROGRAM, kSelectionTitle, warm) ||
        !measure(connection, ZOL_BARE, kBareTitle, warm)) {
        std::fputs("zol_startup: a window did not appear within 10 s\n", stderr);
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        Sample program, bare;
        if (!measure(connection, ZOL_PROGRAM, kSelectionTitle, program) ||
            !measure(connection, ZOL_BARE, kBareTitle, bare)) {
            std::fputs("zol_startup: a window did not appear within 10 s\n", stderr);
            return 1;
        }
        programMs.push_back(program.milliseconds);
        programMb.push_back(program.residentMegabytes);
        bareMs.push_back(bare.milliseconds);
        bareMb.push_back(bare.residentMegabytes);
        laterMs.push_back(program.milliseconds - bare.milliseconds);
    }
    const double pMs = median(programMs), bMs = median(bareMs);
    const double pMb = median(programMb), bMb = median(bareMb);
    std::printf("medians of %d alternating starts\n", rounds);
    std::printf("%-34s %9.1f ms %9.1f MB\n", "bare window mapped", bMs, bMb);
    std::printf("%-34s %9.1f ms %9.1f MB\n", "selection window alap mapped", pMs, pMb);
    std::printf("%-34s %9.1f ms (quartiles %.1f to %.1f; 20 ms of it the About window's pause)\n",
                "later than the bare window", median(laterMs), quantile(laterMs, 1),
                quantile(laterMs, 3));
    std::printf("%-34s %9.2f x time %6.2f x memory\n", "ratio to the bare window", pMs / bMs,
                pMb / bMb);
    xcb_disconnect(connection);
    return 0;
}
