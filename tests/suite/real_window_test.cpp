// The front end and a result program in a real window (the xcb platform on an X display of the test's
// own), each driven by its script: each must show its window, take every action and end with exit
// code 0 within the time limit, so that what only a real window has (its threads, modal loops and
// closing) is tried on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "khf_generator.h"
#include "listing_generator.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "platform/text/lines.h"
#include "support/xvfb.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> log_lines(const fs::path& record)
{
    return fs::exists(record / "log.txt") ? text::split_lines(text::read_file(record / "log.txt"))
                                          : std::vector<std::string>{};
}

class RealWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { xvfb = std::make_unique<Xvfb>(fs::absolute("xvfb.log")); }
    static void TearDownTestSuite() { xvfb.reset(); }

    void SetUp() override
    {
        if (xvfb->display().empty())
            GTEST_SKIP() << "no X display for the real-window test: " << xvfb->failure();
        dir = fs::absolute(testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "work");
        fs::create_directories(dir / "runtime");
        fs::permissions(dir / "runtime", fs::perms::owner_all);
    }

    // Runs `program` in dir/work with `script`, recording into dir/NAME; QT_QPA_PLATFORM picks the
    // real window (xcb) or headless (offscreen).
    int run(const char* program, const std::string& script, const std::string& name, const char* platform = "xcb")
    {
        text::write_file_safely(dir / (name + ".script"), script);
        const int code = run_program(program, (dir / "work").string(),
                                     {"DISPLAY=" + xvfb->display(), std::string("QT_QPA_PLATFORM=") + platform,
                                      "XDG_RUNTIME_DIR=" + (dir / "runtime").string(),
                                      "KUVO_SCRIPT=" + (dir / (name + ".script")).string(),
                                      "KUVO_RECORD=" + (dir / name).string()});
        EXPECT_NE(code, -1) << name << " did not end within " << kProgramLimitSeconds << " s";
        return code;
    }

    // kuvon's files for the generated bridge of four stages; stage 3's hangers carry no force, so the
    // program asks on its way.
    void put_kuvon_files()
    {
        const kpf::BridgeShape shape{4, 4, 6};
        listing::Writer listing;
        for (int s = 1; s <= shape.stages; ++s) {
            listing::Stage stage = listing::bridge_stage(shape, s);
            if (s == 3)
                for (listing::Row& h : stage.hangers)
                    h.v1 = 0;
            listing.stage(stage);
        }
        text::write_file_safely(dir / "work/kuvow.dat", "bridge.kuv\r\n");
        text::write_file_safely(dir / "work/bridge.KPF", kpf::write(kpf::suspension_bridge(shape)));
        text::write_file_safely(dir / "work/kuvow.out", listing.take());
    }

    // The log of the run in the window without its "window shown", which the headless run lacks.
    std::vector<std::string> window_log(const std::string& name)
    {
        std::vector<std::string> shown = log_lines(dir / name);
        auto at = std::find(shown.begin(), shown.end(), "window shown");
        EXPECT_NE(at, shown.end()) << name;
        if (at != shown.end())
            shown.erase(at);
        return shown;
    }

    static std::unique_ptr<Xvfb> xvfb;
    fs::path dir;
};

std::unique_ptr<Xvfb> RealWindow::xvfb;

TEST_F(RealWindow, TheFrontEndOpensTheDemoEditsItAndSavesIt)
{
    fs::copy_file(fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo/demo.kuv", dir / "work/demo.kuv");
    // The splash's loop, the chooser, a form two modal levels up edited and left by its button, a form
    // closed by its frame, a message box and the name query, the end.
    const int code = run(KUVO_PROGRAM, R"(key TForm1 Enter
select TForm2.FileListBox1 demo.kuv
key TForm2.FileListBox1 Enter
click TForm3.Button1
click TForm4.Button2
cell TForm7.StringGrid3 1 1 78.6
click TForm7.Button3
close TForm4
click TForm3.Button10
answer Yes
input changed
click TForm2.Button3
)", "kuvo");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(log_lines(dir / "kuvo"),
              (std::vector<std::string>{"message Information |  是 否 存 贮 ? -> Yes",
                                        "input  提 示 框  | 存 贮 到 文 件(.kuv): | demo.kuv -> changed", "help close"}));
    const std::string demo = text::read_file(dir / "work/demo.kuv");
    std::string expected = demo;
    const std::string gc = " 7.850000E+0001  3.526000E-0001";
    expected.replace(expected.find(gc), gc.size(), " 7.860000E+0001  3.526000E-0001");
    EXPECT_EQ(text::read_file(dir / "work/changed.kuv"), expected);
}

// The frame of the front end's main form and of kuvor's form, after a change: the save question and
// the name query in real windows, then the file saved.
TEST_F(RealWindow, AFormClosedByItsFrameAfterAChangeAsksToSave)
{
    const fs::path demo = fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo";
    for (const char* name : {"demo.kuv", "demo.kcf"})
        fs::copy_file(demo / name, dir / "work" / name);
    text::write_file_safely(dir / "work/kuvow.dat", "demo.kuv\r\n");
    struct Case {
        const char* program;
        const char* name;
        const char* script;
        const char* saved;
    };
    const Case cases[] = {
        {KUVO_PROGRAM, "kuvo", "key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\nkey TForm2.FileListBox1 Enter\n"
                               "type TForm3.Edit3 x\nclose TForm3\nanswer Yes\ninput framed\nwait TForm2\nclose TForm2\n",
         "framed.kuv"},
        {KUVOR_PROGRAM, "kuvor", "wait TFormR\ntype TFormR.Edit1 5\nclose TFormR\nanswer Yes\ninput framed\n", "framed.kcf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(c.program, c.script, c.name), 0);
        const std::vector<std::string> log = log_lines(dir / c.name);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0], "message Information |  是 否 存 贮 ? -> Yes");
        EXPECT_TRUE(fs::exists(dir / "work" / c.saved));
    }
}

TEST_F(RealWindow, AResultProgramDoesInItsWindowWhatItDoesHeadless)
{
    put_kuvon_files();
    // The dialog, a typed line, then run-through with its pauses of one second and the question.
    const std::string script = "dialog-click 1030\ndialog 1019 1 2 3 4\ndialog-ok\nline\nline s\nanswer OK\n";

    ASSERT_EQ(run(KUVON_PROGRAM, script, "window"), 0);
    ASSERT_EQ(run(KUVON_PROGRAM, script, "headless", "offscreen"), 0);
    // The routine runs from the start, the script's actions only once the window is on screen.
    const std::vector<std::string> headless = log_lines(dir / "headless");
    EXPECT_EQ(window_log("window"), headless);
    EXPECT_EQ(headless.back(), "end 0");
    for (const std::string& line : headless)
        if (line.rfind("picture ", 0) == 0) {
            const std::string png = line.substr(8);
            EXPECT_EQ(text::read_file(dir / "window" / png), text::read_file(dir / "headless" / png)) << png;
        }
}

TEST_F(RealWindow, AFailureOrAFaultyScriptEndsTheWindowRunAsItEndsHeadless)
{
    text::write_file_safely(dir / "work/kuvow.dat", "bridge.kuv\r\n");
    text::write_file_safely(dir / "work/bridge.KPF", kpf::write(kpf::small_bridge()));
    struct Case {
        const char* name;
        const char* script;
        bool listing;
        int code;
        const char* last_line;
    };
    const Case cases[] = {
        {"no-listing", "", false, 2, "failed \"找不到文件 kuvow.out\""}, // its stop box shown, then closed
        {"wrong-action", "answer OK\n", true, 3, "script error: the program waits for an action in a dialog, "
                                                  "the script has answer OK (script line 1)"},
        {"left-over", "dialog-ok\nline\n", true, 3, "script error: the program has ended with actions left in "
                                                      "the script, the first: line \"\" (script line 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / "work/kuvow.out");
        if (c.listing)
            text::write_file_safely(dir / "work/kuvow.out", "\r\n");
        EXPECT_EQ(run(KUVON_PROGRAM, c.script, c.name), c.code);
        std::vector<std::string> log = log_lines(dir / c.name);
        ASSERT_GE(log.size(), 2u);
        EXPECT_NE(std::find(log.begin(), log.end(), "window shown"), log.end());
        EXPECT_EQ(log[log.size() - (c.code == 2 ? 2 : 1)], c.last_line);
    }
}

TEST_F(RealWindow, ClosingTheWindowOrItsDialogEndsTheRunAsHeadless)
{
    put_kuvon_files();
    text::write_file_safely(dir / "work/bridge.KHF", khf::write(khf::girder(4, 3)));
    // Closed by the user: the window while the dialog is up (which the dialog must not block), the
    // dialog by its close box, the window while the program waits for Enter between pictures and while
    // it asks its question in run-through, and the window that stays after the last picture. kuvoh
    // closed between pictures writes the listing of the lines it has shown.
    struct Case {
        const char* name;
        const char* program;
        const char* script;
    };
    const Case cases[] = {
        {"at-the-dialog", KUVON_PROGRAM, "close\n"},
        {"the-dialog", KUVON_PROGRAM, "dialog-click 1030\ndialog-close\n"},
        {"between-pictures", KUVON_PROGRAM, "dialog-click 1030\ndialog 1019 1 2 3 4\ndialog-ok\nline\nclose\n"},
        {"at-the-question", KUVON_PROGRAM, "dialog-click 1030\ndialog 1019 1 2 3 4\ndialog-ok\nline\nline s\nclose\n"},
        {"after-the-last", KUVON_PROGRAM, "dialog-click 1030\ndialog 1019 1 2\ndialog-ok\nline\nline\nclose\n"},
        {"kuvoh", KUVOH_PROGRAM, "dialog-ok\nline\nclose\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string window = std::string(c.name) + "-window", headless = std::string(c.name) + "-headless";
        fs::remove(dir / "work/bridge.KZF");
        EXPECT_EQ(run(c.program, c.script, window), 0);
        const std::string listing = fs::exists(dir / "work/bridge.KZF") ? text::read_file(dir / "work/bridge.KZF") : "";
        EXPECT_EQ(run(c.program, c.script, headless, "offscreen"), 0);
        const std::vector<std::string> log = log_lines(dir / headless);
        EXPECT_EQ(window_log(window), log);
        ASSERT_GE(log.size(), 2u);
        const std::string script = c.script;
        const std::string last = script.substr(script.rfind('\n', script.size() - 2) + 1);
        EXPECT_EQ(log[log.size() - 2] + "\n", last); // the close is the last thing the program took
        EXPECT_EQ(log.back(), "end 0");
        if (c.program == std::string(KUVOH_PROGRAM)) {
            EXPECT_EQ(text::read_file(dir / "work/bridge.KZF"), listing);
            const std::string utf8 = text::gbk_to_utf8(listing);
            std::size_t lines = 0;
            for (std::size_t at = utf8.find("影响线图"); at != std::string::npos; at = utf8.find("影响线图", at + 1))
                ++lines;
            EXPECT_EQ(lines, 2u);
        }
    }
}

} // namespace
