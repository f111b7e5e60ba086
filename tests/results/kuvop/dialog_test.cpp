#include <gtest/gtest.h>

#include "kuvop_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/text/encoding.h"
#include "platform/text/fixed_width.h"

using namespace kuvop;
using kuvop_test::KuvopRun;

namespace {

std::string padded(const std::string& s, std::size_t n) { return text::write_a(s, n); }

kpf::Model ten_stages()
{
    kpf::Model m = kuvop_test::flat_bridge();
    m.nst = 10;
    return m;
}

} // namespace

TEST(KuvopDialog, ShowsTheDefaultsAndTakesThem)
{
    KuvopRun run(kuvop_test::flat_bridge(), "dialog-ok\n");
    run.program->PLOT_DIALOG();
    ASSERT_EQ(run.host.shown.size(), 1u);
    const auto& t = run.host.shown[0].at_start;
    EXPECT_EQ(t.at(id::stages), padded("  1  2", 320));
    EXPECT_EQ(t.at(id::content), padded(" 11111100", 32));
    EXPECT_EQ(t.at(id::points), padded("    62.50   125.00   187.50   312.50   375.00   437.50   500.00   562.50"
                                       "   625.00   687.50   812.50   875.00   937.50",
                                       320));
    const std::pair<int, const char*> reals[] = {{id::factor, "2.000"},  {id::girder_depth, "4.000"},
                                                 {id::cable_diameter, "1.200"}, {id::xmin, "10.000"},
                                                 {id::ymin, "30.000"}, {id::xmax, "20.000"}, {id::ymax, "40.000"}};
    for (auto [control, text] : reals)
        EXPECT_EQ(t.at(control), padded(text, 32)) << control;
    EXPECT_TRUE(run.host.shown[0].displacement_checked);

    const Settings& s = run.program->settings;
    EXPECT_EQ(s.NLIST, 2);
    EXPECT_EQ(s.NXP, 13);
    EXPECT_EQ(s.XP[12], 937.5);
    EXPECT_EQ(s.MODE, 1);
    EXPECT_EQ(s.content_code, 11111100);
    EXPECT_EQ(s.D, 0.3 * 4);

    // Every stage of a long file is listed, each number apart from the one before, and read back.
    kpf::Model many = kuvop_test::flat_bridge();
    many.nst = 150;
    KuvopRun long_list(many, "dialog-ok\n");
    long_list.program->PLOT_DIALOG();
    std::string stages = long_list.host.shown[0].at_start.at(id::stages);
    EXPECT_EQ(stages.substr(stages.find(" 99"), 16), " 99 100 101 102 ");
    EXPECT_EQ(long_list.program->settings.NLIST, 150);
    EXPECT_EQ(long_list.program->settings.LIST[149], 150);
}

TEST(KuvopDialog, ListsAndTheirOrderHints)
{
    const std::string stage_hint = "message 0x1030 \"输入提示\" \"★提示：绘图阶段号要从小到大顺序排列！\"";
    const std::string point_hint = "message 0x1030 \"输入提示\" \"★提示：标注点水平位置坐标要从小到大顺序排列！\"";
    struct Case {
        std::string script;
        std::vector<std::string> messages;
        int NLIST, NXP;
        std::vector<double> points; // XP(1..NXP)
    };
    std::vector<double> defaults = {62.5, 125, 187.5, 312.5, 375, 437.5, 500, 562.5, 625, 687.5, 812.5, 875, 937.5};
    std::string thirty = "dialog 1026";
    std::vector<double> thirty_points;
    for (int i = 1; i <= 30; ++i) {
        thirty += " " + std::to_string(10 * i);
        thirty_points.push_back(10 * i);
    }
    const Case cases[] = {
        // The stages typed replace only as many entries: the fourth is still 4.
        {"dialog 1019 3 5 7\ndialog-ok\nanswer OK\ndialog 1019 3 5 7 0\ndialog-ok\n", {stage_hint}, 3, 13, defaults},
        {"dialog 1019 2 4 11\ndialog-ok\n", {}, 2, 13, defaults},
        {"dialog 1026 100 200 0\ndialog-ok\n", {}, 10, 2, {100, 200}},
        // A 0 after a smaller point is an ordinary point; the count follows the values typed.
        {"dialog 1026 -50 0 100\ndialog-ok\n", {}, 10, 3, {-50, 0, 100}},
        {"dialog 1026 0 0\ndialog-ok\nanswer OK\ndialog 1026 100\ndialog-ok\n", {point_hint}, 10, 1, {100}},
        {thirty + "\ndialog-ok\n", {}, 10, 30, thirty_points},
        {"dialog 1026 \ndialog-ok\n", {}, 10, 13, defaults}, // an empty text keeps the points
    };
    for (const Case& c : cases) {
        KuvopRun run(ten_stages(), c.script);
        run.program->PLOT_DIALOG();
        EXPECT_EQ(run.log_lines("message"), c.messages) << c.script;
        const Settings& s = run.program->settings;
        EXPECT_EQ(s.NLIST, c.NLIST) << c.script;
        ASSERT_EQ(s.NXP, c.NXP) << c.script;
        EXPECT_EQ(std::vector<double>(s.XP.begin(), s.XP.begin() + s.NXP), c.points) << c.script;
    }

    // After the hint the dialog shows the list as it was read, the old entries after the typed ones
    // included; confirmed unchanged later, a list closed by a 0 keeps its length.
    KuvopRun run(ten_stages(), "dialog 1019 3 5 7\ndialog-ok\nanswer OK\ndialog 1019 3 5 7 0\ndialog-ok\ndialog-ok\n");
    run.program->PLOT_DIALOG();
    ASSERT_EQ(run.host.shown.size(), 2u);
    EXPECT_EQ(run.host.shown[1].at_start.at(id::stages), padded("  3  5  7  4  5  6  7  8  9 10", 320));
    run.program->PLOT_DIALOG();
    EXPECT_EQ(run.host.shown[2].at_start.at(id::stages), padded("  3  5  7", 320));
    EXPECT_EQ(run.program->settings.NLIST, 3);
}

TEST(KuvopDialog, RestoreAndTheTextRoundTrip)
{
    KuvopRun run(kuvop_test::flat_bridge(), "dialog 1019 2 0\ndialog 1003 123.4567\ndialog 1022 abc\ndialog 1026 7\n"
                                            "dialog-ok\n"
                                            "dialog-ok\n"
                                            "dialog-click 1002\ndialog 1009 77\ndialog-click 2\ndialog-ok\n");
    run.program->PLOT_DIALOG();
    const Settings& s = run.program->settings;
    EXPECT_EQ(s.NLIST, 1);
    EXPECT_EQ(s.F, 123.4567);
    EXPECT_EQ(s.content_code, 11111100); // not a number: kept
    EXPECT_EQ(s.NXP, 1);
    run.program->PLOT_DIALOG();
    EXPECT_EQ(s.F, 123.457); // every confirmation passes the values through their texts
    // "&R" puts the initial values back into the boxes and keeps the kind of picture chosen.
    run.program->PLOT_DIALOG();
    ASSERT_EQ(run.host.shown.size(), 3u);
    EXPECT_EQ(run.host.shown[2].at_end, run.host.shown[0].at_start);
    EXPECT_EQ(s.NLIST, 2);
    EXPECT_EQ(s.NXP, 13);
    EXPECT_EQ(s.F, 2);
    EXPECT_EQ(s.window.YMAX, 40);
    EXPECT_EQ(s.MODE, 2);
}

TEST(KuvopDialog, MouseQueryZoomAndAbandon)
{
    const std::string help = "message 0x1030 \"鼠标用法\" \"请用鼠标左键在要放大的部位选两点确定放大区域或用右键查询坐标 \"";
    // The picture on screen shows -50..1050 by -390..490: pixel (x, y) is world (x - 50, 490 - y).
    KuvopRun run(kuvop_test::flat_bridge(), "dialog 1003 9\ndialog-click 1018\nanswer OK\nmouse right 150 440\n"
                                            "mouse left 300 100\nmouse left 100 50\ndialog-ok\n");
    run.window.set_world(-50, -390, 1050, 490);
    run.window.picture_for_tests().start_recording();
    run.program->PLOT_DIALOG();
    EXPECT_EQ(run.log_lines("message"), std::vector<std::string>{help});
    EXPECT_EQ(run.log_lines("text"), std::vector<std::string>{"text 150 440 0 \"" + padded(" (100.000,50.000)", 80) + "\""});
    std::vector<std::string> drawn;
    for (const canvas::Primitive& p : run.window.picture().recorded()) {
        if (p.shape != canvas::Shape::Text) {
            drawn.push_back(canvas::describe(p));
            EXPECT_EQ(p.pen.color, canvas::colors::gray);
        }
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"line 148,440 152,440", "line 150,438 150,442", "line 298,100 302,100",
                                               "line 300,98 300,102", "rectangle 100,50 301,101"}));
    // The corners in order: the top-left one gives XMIN and YMIN (the upper edge); the texts typed
    // before the zoom are dropped.
    ASSERT_EQ(run.host.shown.size(), 2u);
    EXPECT_EQ(run.host.shown[1].at_start.at(id::xmin), padded("50.000", 32));
    EXPECT_EQ(run.host.shown[1].at_start.at(id::ymin), padded("440.000", 32));
    EXPECT_EQ(run.host.shown[1].at_start.at(id::xmax), padded("250.000", 32));
    EXPECT_EQ(run.host.shown[1].at_start.at(id::ymax), padded("390.000", 32));
    const Settings& s = run.program->settings;
    EXPECT_EQ(s.F, 2);
    EXPECT_EQ(s.window.XMIN, 50);
    EXPECT_EQ(s.window.YMIN, 440);

    // A left press followed by any other ends the dialog at once: nothing typed is taken.
    KuvopRun abandon(kuvop_test::flat_bridge(), "dialog 1003 9\ndialog-click 1018\nanswer OK\nmouse left 300 100\n"
                                                "mouse right 100 50\n");
    abandon.window.set_world(-50, -390, 1050, 490);
    abandon.program->PLOT_DIALOG();
    EXPECT_EQ(abandon.program->settings.F, 2);
    EXPECT_EQ(abandon.program->settings.window.XMIN, 10);
}

TEST(KuvopDialog, AMissingTemplateKeepsTheSettings)
{
    KuvopRun run(kuvop_test::flat_bridge(), "", false);
    run.program->PLOT_DIALOG();
    EXPECT_EQ(run.log_lines("output"), std::vector<std::string>{"output \" error: resource not found\""});
    EXPECT_EQ(run.program->settings.NXP, 13);
    EXPECT_EQ(run.program->settings.F, 2);
}
