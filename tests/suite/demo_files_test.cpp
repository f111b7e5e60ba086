// The demo's sample result files (examples/demo): they are what the model of demo_bridge.h writes,
// and each program of the suite reads them and shows its pictures without a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "demo_bridge.h"
#include "support/run_program.h"
#include "platform/text/files.h"
#include "platform/text/lines.h"

namespace fs = std::filesystem;

namespace {

fs::path demo_dir() { return fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo"; }

TEST(DemoFiles, AreWhatTheModelWrites)
{
    const demo::Files files = demo::sample_files((demo_dir() / "demo.kuv").string());
    const std::pair<const char*, const std::string*> expected[] = {
        {"demo.KPF", &files.drawing}, {"kuvow.out", &files.listing}, {"demo.KHF", &files.influence},
        {"demo.kcf", &files.state}};
    for (const auto& [name, content] : expected)
        EXPECT_TRUE(text::read_file(demo_dir() / name) == *content)
            << name << " differs from what the model writes; make it again with make_demo_files (README)";
}

TEST(DemoFiles, EachProgramReadsThemAndShowsItsPictures)
{
    const fs::path work = fs::absolute("programs");
    fs::remove_all(work);
    fs::create_directories(work);
    for (const char* name : {"demo.kuv", "demo.KPF", "kuvow.out", "demo.KHF", "demo.kcf"})
        fs::copy_file(demo_dir() / name, work / name);
    text::write_file_safely(work / "kuvow.dat", "demo.kuv\r\n");
    // The scripts of the run command's walk (examples/demo/walk).
    struct Case {
        const char* program;
        int pictures; // the window under the dialog and one per listed stage or line
    };
    const Case cases[] = {{KUVON_PROGRAM, 5}, {KUVOP_PROGRAM, 6}, {KUVOH_PROGRAM, 7}, {KUVOR_PROGRAM, 0}};
    for (const Case& c : cases) {
        const std::string name = fs::path(c.program).filename().string();
        SCOPED_TRACE(name);
        const fs::path record = work / ("record-" + name);
        EXPECT_EQ(run_program(c.program, work.string(),
                              {"KUVO_SCRIPT=" + (demo_dir() / "walk" / (name + ".script")).string(),
                               "KUVO_RECORD=" + record.string()},
                              300),
                  0);
        const std::vector<std::string> log = text::split_lines(text::read_file(record / "log.txt"));
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("picture ", 0) == 0; }),
                  c.pictures);
        // No refusal: the only message box is kuvor's question on leaving.
        for (const std::string& line : log) {
            if (line.rfind("message", 0) == 0) {
                EXPECT_EQ(line, "message Information |  是 否 存 贮 ? -> No");
            }
        }
        if (name == "kuvor") { // the state read from demo.kcf, and its picture
            EXPECT_NE(std::find(log.begin(), log.end(), "TFormR.Edit1 = 140"), log.end());
            EXPECT_TRUE(fs::exists(record / "initial-state.png"));
        }
    }
    EXPECT_TRUE(fs::exists(work / "demo.KZF")); // kuvoh's live-load listing
}

} // namespace
