// The start-up time of each program of the suite: from its start to its first action, then out. Each
// runs in a scratch folder with the demo project handed off, under a script whose first action ends
// it (the result programs find no drawing file there, and their first action is to say so). Headless
// by Qt's offscreen platform; with DISPLAY set, the form programs once more in real windows (a
// scripted result program always runs headless). Build it optimised.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;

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
            // With no platform named, the form programs' script driver takes the display's own.
            const std::vector<std::string> env = {"KUVO_SCRIPT=start.script",
                                                  "QT_QPA_PLATFORM=" + (platform.empty() ? std::string("xcb") : platform)};
            for (int i = 0; i < 5; ++i)
                best = std::min(best, bench::run_program(build / p.path, dir, env).ms);
            std::printf(" %12.1f", best);
        }
        std::printf("\n");
    }
    fs::remove_all(dir);
    return 0;
}
