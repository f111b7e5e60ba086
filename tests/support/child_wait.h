#pragma once
// Waiting for a started child process with a bound: a child still running then is killed, so that a
// test whose program does not end fails instead of hanging.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <thread>

// Long enough for a program of the suite, built with sanitizers, on a busy machine of two cores.
inline constexpr double kProgramLimitSeconds = 120;

// The wait status of `pid` once it has ended; nothing when it is still running after `limit_seconds`
// (it is then killed and reaped) or cannot be waited for.
inline std::optional<int> wait_child(pid_t pid, double limit_seconds = kProgramLimitSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
