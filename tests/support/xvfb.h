#pragma once
// A virtual X display of a test's own: Xvfb started on the first free display number (it names the
// number through -displayfd), stopped when the object goes. When it cannot start, display() is empty
// and failure() says why.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_wait.h"

extern char** environ;

class Xvfb {
public:
    // Xvfb's own messages go to `log`, for the failure text.
    explicit Xvfb(const std::filesystem::path& log)
    {
        int fds[2];
        if (pipe(fds) != 0) {
            failure_ = "no pipe for Xvfb's display number";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fds[0]);
            failure_ = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        // The display number comes as one line once the server accepts connections.
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (number.empty() || number.back() != '\n') {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{fds[0], POLLIN, 0};
            char c;
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0 || read(fds[0], &c, 1) != 1)
                break;
            number += c;
        }
        close(fds[0]);
        if (number.size() < 2 || number.back() != '\n') {
            std::ifstream in(log);
            failure_ = "Xvfb did not start: " + std::string(std::istreambuf_iterator<char>(in), {});
            stop();
            return;
        }
        display_ = ":" + number.substr(0, number.size() - 1);
    }
    ~Xvfb() { stop(); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }
    const std::string& failure() const { return failure_; }

private:
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            wait_child(pid_, 10); // killed outright if it does not go by then
            pid_ = 0;
        }
    }
    pid_t pid_ = 0;
    std::string display_;
    std::string failure_;
};
