// SPDX-License-Identifier: MIT
#pragma once

#include "startup/plan.h"

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace zol::startup {

// How long the servers may take, together, to answer before they count as silent.
inline constexpr std::chrono::milliseconds kAnswerLimit{3000};

// Asks the X and Wayland servers through the libraries the toolkit itself connects with
// (libxcb and libwayland-client), so that an answer "opens" means the toolkit gets in too.
// Those libraries wait for ever on a server that never answers, and on an authorisation file
// that gives nothing to read, so each server is asked by a child process of its own, all of
// them at once and under one deadline counted from construction; a child that has not
// answered by then is ended.
// An X server with no client left resets itself, and refuses the clients that come meanwhile:
// a child that got into the X server keeps its connection open until release(), which the
// program calls once the toolkit holds its own connection.
class ServerProbes {
public:
    explicit ServerProbes(std::chrono::milliseconds limit = kAnswerLimit);
    ~ServerProbes(); // as release()
    ServerProbes(const ServerProbes&) = delete;
    ServerProbes& operator=(const ServerProbes&) = delete;

    // Starts asking the named servers (empty: not that one) in the background.
    void start(const Servers& servers);
    // The server's answer, waited for until the deadline at most; a server not started yet is
    // asked now.
    Answer x(std::string_view display);
    Answer wayland(std::string_view waylandDisplay);
    // Ends every child that still asks; an X connection that opened is kept when keepX is set.
    void stopAsking(bool keepX);
    // Ends every child, closing the X connection it holds.
    void release();

private:
    enum class System { X, Wayland };
    struct Child {
        System system = System::X;
        std::string name;
        pid_t pid = -1;
        int answerFd = -1;  // the child writes its answer here, then closes it
        int releaseFd = -1; // the child holds its connection until this closes
        std::string received;
        std::optional<Answer> answer;
    };
    Child& child(System system, std::string_view name);
    void launch(Child& child);
    Answer collect(Child& child);
    void end(Child& child);

    std::chrono::steady_clock::time_point m_deadline;
    std::deque<Child> m_children; // a deque: references stay valid as it grows
};

} // namespace zol::startup
