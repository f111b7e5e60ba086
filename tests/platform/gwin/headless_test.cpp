#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/errors.h"
#include "platform/gwin/run.h"
#include "platform/text/encoding.h"
#include "support/gui_app.h"

using namespace gwin;
namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& p)
{
    // Read in binary so line endings are compared byte for byte.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

DialogTemplate list_dialog()
{
    using Kind = DialogControl::Kind;
    return DialogTemplate{101, "选择参数", 319, 44,
                          {{Kind::default_button, ID_OK, 279, 7, 25, 14, "OK"},
                           {Kind::edit, 1019, 11, 23, 297, 14, ""},
                           {Kind::radio, 1029, 179, 15, 8, 10, "", true}}};
}

} // namespace

TEST(Script, ParsesEveryActionAndNamesTheBadLine)
{
    // The comment line and the blank line give no action, so eleven lines make nine actions.
    // "\r\n" is accepted, and "line" with nothing after it gives empty text.
    auto actions = parse_script("# comment\r\nline S\nline\n\ndialog 1019 2 4 0\ndialog-click 1030\ndialog-ok\n"
                                "mouse right 12 34\nanswer Cancel\nclose\ndialog-close\n");
    ASSERT_EQ(actions.size(), 9u);
    EXPECT_EQ(describe(actions[0]), "line \"S\"");
    EXPECT_EQ(describe(actions[1]), "line \"\"");
    EXPECT_EQ(describe(actions[2]), "dialog 1019 \"2 4 0\"");
    EXPECT_EQ(describe(actions[3]), "dialog-click 1030");
    EXPECT_EQ(describe(actions[4]), "dialog-ok");
    EXPECT_EQ(describe(actions[5]), "mouse right 12 34");
    EXPECT_EQ(describe(actions[6]), "answer Cancel");
    EXPECT_EQ(describe(actions[7]), "close");
    EXPECT_EQ(describe(actions[8]), "dialog-close");
    for (const char* bad : {"click x", "dialog abc", "mouse middle 1 2", "mouse left 1", "answer Yes", "close now"}) {
        try {
            parse_script(std::string("line\n") + bad + "\n");
            ADD_FAILURE() << bad;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("script line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(Headless, ARunAnswersItsWaitsFromTheScriptAndRecordsThem)
{
    ensure_gui_app();
    fs::path dir = fs::current_path() / "headless_record";
    fs::remove_all(dir);
    // The script answers the dialog's three actions, then the typed line, then the message box, in
    // the order the routine waits for them.
    auto script = parse_script("dialog 1019 3 5\ndialog-click 1029\ndialog-ok\nline s\nanswer Cancel\n");
    std::string typed;
    int answer = 0, kind = 0;
    std::string list;
    // run_headless runs the routine, answers its waits from the script and returns the exit code.
    int code = run_headless(std::move(script), dir, [&](Window& w) {
        w.add_dialog_template(list_dialog());
        // The cleared picture is saved as picture-001 when the dialog comes, before that wait is
        // answered.
        w.clear(); // a picture before the dialog
        auto d = w.build_dialog(101);
        ASSERT_TRUE(d);
        EXPECT_FALSE(w.build_dialog(102)); // a missing template builds nothing
        d->set_text(1019, "  1  2  3");
        d->set_callback(1019, [&](Dialog& dlg, int id, int) { list = dlg.text(id); });
        d->set_callback(1029, [&](Dialog&, int, int) { kind = 3; });
        // The script's edit replaces "  1  2  3" with "3 5" and fires the 1019 callback. The click
        // fires the 1029 callback, and the OK ends the dialog, logged as "dialog end 1".
        w.run_dialog(*d);
        w.init_fonts();
        w.move_to_px(50, 2);
        w.draw_text("T");
        typed = w.read_line();
        // 65 is logged as 0x41. The texts are passed in GBK and recorded in UTF-8.
        answer = w.message_box(text::utf8_to_gbk("第  3 阶段无吊杆内力 !"), text::utf8_to_gbk("操作提示"), 65);
        // The stop text is logged as output, followed by a last picture and "end 0".
        w.stop(text::utf8_to_gbk("  数组 CHZ(500) 太小 !"), 0);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(list, "3 5");
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(typed, "s");
    EXPECT_EQ(answer, ANSWER_CANCEL);
    // The drawn text makes a second picture, saved before the line wait.
    EXPECT_EQ(read_text(dir / "log.txt"),
              "picture picture-001.png\n"
              "dialog 101 \"选择参数\"\n"
              "dialog 1019 \"3 5\"\n"
              "dialog-click 1029\n"
              "dialog-ok\n"
              "dialog end 1\n"
              "text 50 2 0 \"T\"\n"
              "picture picture-002.png\n"
              "line \"s\"\n"
              "message 0x41 \"操作提示\" \"第  3 阶段无吊杆内力 !\"\n"
              "answer Cancel\n"
              "output \"  数组 CHZ(500) 太小 !\"\n"
              "picture picture-003.png\n"
              "end 0\n");
    EXPECT_TRUE(fs::exists(dir / "picture-003.png"));
}

TEST(Headless, ACloseEndsTheRunAtAnyWaitAndAfterTheEnd)
{
    ensure_gui_app();
    fs::path dir = fs::current_path() / "headless_close_record";
    auto dialog = [](Window& w) {
        w.add_dialog_template(list_dialog());
        w.run_dialog(*w.build_dialog(101));
    };
    struct Case {
        const char* script;
        std::function<void(Window&)> wait;
        bool goes_on; // the routine goes on after its wait: the close comes after the end
        const char* log;
    };
    const Case cases[] = {
        {"close\n", [](Window& w) { w.read_line(); }, false, "close\nend 0\n"},
        {"close\n", [](Window& w) { w.wait_mouse(); }, false, "close\nend 0\n"},
        {"close\n", [](Window& w) { w.message_box("x", "y", 0x1010); }, false, "message 0x1010 \"y\" \"x\"\nclose\nend 0\n"},
        {"close\n", dialog, false, "dialog 101 \"选择参数\"\nclose\nend 0\n"},
        {"dialog 1019 7\ndialog-close\n", dialog, false, "dialog 101 \"选择参数\"\ndialog 1019 \"7\"\ndialog-close\nend 0\n"},
        {"line\nclose\n", [](Window& w) { w.read_line(); }, true, "line \"\"\nclose\nend 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(dir);
        bool went_on = false;
        int code = run_headless(parse_script(c.script), dir, [&](Window& w) {
            c.wait(w);
            went_on = true;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(went_on, c.goes_on);
        EXPECT_EQ(read_text(dir / "log.txt"), c.log);
    }
    // The dialog's close box is there only while the dialog is.
    testing::internal::CaptureStderr();
    // With no dialog open, dialog-close is a script fault ending with code 3. Stderr is captured
    // only to keep it out of the output, and a nullopt record folder writes no log.
    EXPECT_EQ(run_headless(parse_script("dialog-close\n"), std::nullopt, [](Window& w) { w.read_line(); }), 3);
    testing::internal::GetCapturedStderr();
}

TEST(Headless, AMousePixelFarOutsideTheWindowIsBroughtIn)
{
    ensure_gui_app();
    std::vector<MouseEvent> presses;
    // INT_MAX and INT_MIN are brought to ±MOUSE_PIXEL_LIMIT. 30000 lies beyond the limit and is
    // clamped, while -20 lies within it and is kept.
    int code = run_headless(parse_script("mouse left 2147483647 -2147483648\nmouse right -20 30000\n"), std::nullopt,
                            [&](Window& w) {
                                presses.push_back(w.wait_mouse());
                                presses.push_back(w.wait_mouse());
                            });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].x, MOUSE_PIXEL_LIMIT);
    EXPECT_EQ(presses[0].y, -MOUSE_PIXEL_LIMIT);
    EXPECT_EQ(presses[1].x, -20);
    EXPECT_EQ(presses[1].y, MOUSE_PIXEL_LIMIT);
}

TEST(Headless, ScriptFaultsEndTheRunWithCode3)
{
    ensure_gui_app();
    struct Case {
        const char* script;
        std::function<void(Window&)> routine;
    };
    // In the message box cases a line action answers a box, and Cancel answers a box without that
    // button. In the dialog cases, 4242 names no control, and a line action comes while the dialog
    // waits.
    const Case cases[] = {
        {"", [](Window& w) { w.read_line(); }},                        // the script runs out
        {"answer OK\n", [](Window& w) { w.read_line(); }},            // the wrong action
        {"line\n", [](Window& w) { w.message_box("x", "y", 0x1010); }},
        {"answer Cancel\n", [](Window& w) { w.message_box("x", "y", 0x1030); }}, // no Cancel button
        {"line\nline\n", [](Window& w) { w.read_line(); }},           // an action left over
        {"dialog 4242 x\n", [](Window& w) {
             w.add_dialog_template(list_dialog());
             auto d = w.build_dialog(101);
             w.run_dialog(*d);
         }},
        {"line\n", [](Window& w) {
             w.add_dialog_template(list_dialog());
             auto d = w.build_dialog(101);
             w.run_dialog(*d);
         }},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        int code = run_headless(parse_script(c.script), std::nullopt, c.routine);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 3) << c.script;
        // rfind at position 0 checks that stderr starts with "script: ".
        EXPECT_EQ(err.rfind("script: ", 0), 0u) << err;
    }
}

TEST(Headless, FailuresAndRunTimeErrorsEndWithCode2)
{
    ensure_gui_app();
    testing::internal::CaptureStderr();
    // A GBK failure text is printed in UTF-8 with a newline, and the run ends with code 2.
    int code = run_headless({}, std::nullopt, [](Window& w) { w.fail(text::utf8_to_gbk("找不到文件 a.KPF")); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "找不到文件 a.KPF\n");
    EXPECT_EQ(code, 2);
    testing::internal::CaptureStderr();
    // A RangeError thrown from the routine is caught and printed as a run-time error with its
    // message.
    code = run_headless({}, std::nullopt, [](Window&) { throw kuvo::RangeError(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "run-time error: Range check error\n");
    EXPECT_EQ(code, 2);
}

TEST(Headless, APictureFollowedByTheOneSecondPauseIsSavedToo)
{
    // In run-through mode a picture is followed by the clock's one-second pause, not by a typed line;
    // the picture is still saved before the next one clears it.
    ensure_gui_app();
    fs::path dir = fs::current_path() / "headless_pause_record";
    fs::remove_all(dir);
    auto pause = [](Window& w) {
        double start = w.clock();
        // Spins on w.clock() until one second has passed, standing in for the run-through pause.
        while (w.clock() - start < 1.0) {
        }
    };
    int code = run_headless({}, dir, [&](Window& w) {
        w.clear(); // black
        pause(w);
        w.set_background(0xFFFFFF);
        w.clear();
        pause(w);
        // stop with no text logs no output line.
        w.stop();
    });
    EXPECT_EQ(code, 0);
    // The empty script has no action to consume; each picture is saved at the pause or at the end.
    EXPECT_EQ(read_text(dir / "log.txt"), "picture picture-001.png\npicture picture-002.png\nend 0\n");
    EXPECT_TRUE(fs::exists(dir / "picture-001.png"));
    EXPECT_TRUE(fs::exists(dir / "picture-002.png"));
}
