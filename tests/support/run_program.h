#pragma once
// Runs a built program to its end in a directory, with extra environment (NAME=VALUE entries that
// replace inherited ones), and gives its exit code.
// A program still running after the time limit in seconds is killed and the result is -1.
// With an error file (an absolute path), the program's standard error goes into it.
// With limits (ChildLimits), the program runs under them.
#include <fcntl.h>
#include <grp.h>
#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/child_wait.h"

extern char** environ;

// What a started program may not do: write a file beyond `file_size` bytes (RLIMIT_FSIZE), and, with
// `unprivileged`, anything the user "nobody" may not do when the tests run as root (permission bits
// do not stop root).
struct ChildLimits {
    rlim_t file_size = RLIM_INFINITY;
    bool unprivileged = false;
    bool any() const { return file_size != RLIM_INFINITY || unprivileged; }
};
inline constexpr uid_t NOBODY = 65534;

inline int run_program(const std::string& path, const std::string& dir, const std::vector<std::string>& extra_env,
                       double limit_seconds = kProgramLimitSeconds, const std::string& error_file = "", ChildLimits limits = {})
{
    // The extra entries stand in place of inherited ones of the same name.
    auto named = [&](const std::string& entry) {
        for (const std::string& x : extra_env)
            if (entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0)
                return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!named(*e))
            env.emplace_back(*e);
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = path;
    char* argv[] = {arg0.data(), nullptr};

    pid_t pid = 0;
    if (limits.any()) {
        // Limits are set in the child between fork and exec, with calls that are safe there.
        const bool drop_root = limits.unprivileged && geteuid() == 0;
        const rlimit size{limits.file_size, limits.file_size};
        pid = fork();
        if (pid < 0)
            return -1;
        if (pid == 0) {
            if (!error_file.empty()) {
                int fd = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0 || dup2(fd, 2) < 0)
                    _exit(126);
            }
            if (chdir(dir.c_str()) != 0)
                _exit(126);
            if (limits.file_size != RLIM_INFINITY && setrlimit(RLIMIT_FSIZE, &size) != 0)
                _exit(126);
            if (drop_root && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
                _exit(126);
            execve(path.c_str(), argv, envp.data());
            _exit(127);
        }
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!error_file.empty())
            posix_spawn_file_actions_addopen(&actions, 2, error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            return -1;
    }
    const std::optional<int> ended = wait_child(pid, limit_seconds);
    if (!ended)
        return -1;
    const int status = *ended;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
