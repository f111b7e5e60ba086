// The start-up time of each program of the suite: from its start to its first action, then out. Each
// runs in a scratch folder with the demo project handed off, under a script whose first action ends
// it (the result programs find no drawing file there, and their first action is to say so). Headless
// by Qt's offscreen platform; with DISPLAY set, the form programs once more in real windows (a
// scripted result program always runs headless). Build it optimised.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    const char* path; // under the build folder
    const char* script;
    bool forms; // a form program, which a script drives in real windows when there is a display
};

const Program programs[] = {
    {"KUVO (front end)", "frontend/KUVO", "close TForm1\n", true},
    {"kuvor", "initstate/kuvor", "close TFormR\n", true},
    {"kuvon", "results/kuvon/kuvon", "", false},
    {"kuvop", "results/kuvop/kuvop", "", false},
    {"kuvoh", "results/kuvoh/kuvoh", "", false},
};

// Milliseconds from the start of `program` in `dir` to its end; -1 when it cannot be started.
double run_once(const fs::path& program, const fs::path& dir, const std::string& platform)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.emplace_back(*e);
    env.push_back("KUVO_SCRIPT=start.script");
    if (!platform.empty())
        env.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program.string();
    char* argv[] = {arg0.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, arg0.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    ::waitpid(pid, nullptr, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main()
{
    const fs::path build = KUVO_BINARY_DIR, source = KUVO_SOURCE_DIR;
    const fs::path dir = fs::temp_directory_path() / "kuvo_startup_bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(source / "tests/fixtures/initstate/abc.kuv", dir / "abc.kuv");
    fs::copy_file(source / "tests/fixtures/initstate/abc.kcf", dir / "abc.kcf");
    std::ofstream(dir / "kuvow.dat") << "abc.kuv\r\n";

    std::vector<std::string> platforms = {"offscreen"};
    if (const char* display = std::getenv("DISPLAY"); display && *display)
        platforms.push_back(""); // the real window system
    std::printf("start to first action and out, best of 5 (ms)\n");
    std::printf("%-18s %12s %12s\n", "program", "headless", platforms.size() > 1 ? "in windows" : "");
    for (const Program& p : programs) {
        std::ofstream(dir / "start.script") << p.script;
        std::printf("%-18s", p.name);
        for (const std::string& platform : platforms) {
            if (platform.empty() && !p.forms) {
                std::printf(" %12s", "-");
                continue;
            }
            double best = 1e30;
            for (int i = 0; i < 5; ++i)
                best = std::min(best, run_once(build / p.path, dir, platform));
            std::printf(" %12.1f", best);
        }
        std::printf("\n");
    }
    fs::remove_all(dir);
    return 0;
}
