#include <gtest/gtest.h>

#include "kuvop_fixture.h"
#include "platform/canvas/canvas.h"
#include "platform/text/encoding.h"
#include "platform/text/fixed_width.h"
#include "platform/text/lines.h"

using namespace kuvop;
using kuvop_test::KuvopRun;

namespace {

// A text as the log shows a buffer of n bytes holding it (GBK bytes, shown as UTF-8).
std::string quoted(const std::string& s, std::size_t n = 80)
{
    return "\"" + text::gbk_to_utf8(text::write_a(text::utf8_to_gbk(s), n)) + "\"";
}

// The texts of the log without their places.
std::vector<std::string> texts_only(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& l : lines)
        out.push_back(l.substr(l.find('"')));
    return out;
}

} // namespace

TEST(KuvopPictures, DisplacementPicture)
{
    // One marked point, on the cable's middle node (shared by two elements, and the node of the
    // largest vertical displacement).
    KuvopRun run(kuvop_test::flat_bridge(), "line\n");
    run.program->settings.NXP = 1;
    run.program->settings.XP[0] = 500;
    run.window.picture_for_tests().start_recording();
    run.program->DISPLACEMENT_DIAGRAM(1);
    EXPECT_EQ(run.program->IS, 2);
    std::string blank10(10, ' ');
    EXPECT_EQ(run.log_lines("text"),
              (std::vector<std::string>{
                  "text 50 2 0 " + quoted("FLAT"),
                  "text 150 25 0 " + quoted("第  1 阶 段 结 构 位 移 图"),
                  "text 380 30 0 " + quoted(" ★提示：按Enter键继续；按W+Enter键缩放和修改参数"),
                  // Saddles 1 and 2, then tower 1's top, which moves against its saddle (tower 2's
                  // moves with it: no arrow); all magnified by F = 2.
                  "text 296 375 0 \"    1.000\"",
                  "text 749 375 0 \"   -1.000\"",
                  "text 250 379 0 \"   -0.500\"",
                  // The marked point, once for each cable element that ends there; no arrow of its own
                  // for the largest displacement, which lies at the marked point.
                  "text 535 522 900 \"   -2.000\"",
                  "text 535 522 900 \"   -2.000\"",
                  "text 50 55 0 " + quoted("鞍1 DX =     1.000 塔1 DX =    -0.500 鞍2 DX =    -1.000 塔2 DX =    -0.250"),
                  "text 50 75 0 " + quoted("一跨中缆 DZ =" + blank10 + "  二跨中缆 DZ =    -2.000 三跨中缆 DZ =" + blank10),
                  "text 50 95 0 " + quoted("最大竖向位移在 X =  1000.000   处 DZ =    -2.000  放大系数=     2.000"),
              }));
    // The deformed shape comes last, in black: the girder's first element and the cable's four (the
    // girder's second is installed at stage 2, the hanger is left out).
    std::vector<std::string> black;
    for (const canvas::Primitive& p : run.window.picture().recorded())
        if (p.shape == canvas::Shape::Line && p.pen.color == canvas::colors::black)
            black.push_back(canvas::describe(p));
    ASSERT_GE(black.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(black.end() - 5, black.end()),
              (std::vector<std::string>{"line 50,490 550,490", "line 50,440 301,390", "line 301,390 550,472",
                                        "line 550,472 799,390", "line 799,390 1050,440"}));
}

TEST(KuvopPictures, CoordinatePictureAndItsRedraw)
{
    // W and OK unchanged: the same record drawn again in the fitted window fitted once more.
    KuvopRun run(kuvop_test::flat_bridge(), "line W\ndialog-ok\nline\n");
    run.program->settings.NXP = 0;
    run.program->COORDINATE_DIAGRAM();
    auto texts = texts_only(run.log_lines("text"));
    // Saddle 1 (up), node 1 and node NN (down), each coordinate multiplied by F = 2; the largest
    // displacement's node 6 below the middle node 6 is labelled above.
    std::vector<std::string> once = {
        quoted("FLAT"),
        quoted("第  1 阶 段 结 构 坐 标 图"),
        quoted(" ★提示：按Enter键继续；按W+Enter键缩放和修改参数"),
        quoted("501.000", 47), quoted("200.000", 47),  // saddle 1 at (250.5, 100)
        quoted("1499.000", 47), quoted("200.000", 47), // saddle 2 at (749.5, 100)
        quoted("0.000", 47), quoted("100.000", 47),    // key node 13: node 4 at (0, 50)
        quoted("     0.000", 47), quoted("0.000", 47), // key node 9: node 1
        quoted("     0.000", 47), quoted("0.000", 47), // node 1
        quoted("  2000.000", 47), quoted("0.000", 47), // node NN = 10, the tower top at (749.875, 96)
        quoted("1000.000", 47), quoted("38.000", 47),  // node 6 at (500, 19)
    };
    once[13] = quoted("  1499.750", 47);
    once[14] = quoted("192.000", 47);
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(texts, twice);
    PlotExtents e = run.program->settings.window;
    EXPECT_DOUBLE_EQ(e.XMIN, -105);
    EXPECT_DOUBLE_EQ(e.YMAX, 534);
}

TEST(KuvopPictures, StageRecordsAndTheListedStages)
{
    const std::string missing = "message 0x1010 \"操作提示\" \"绘图文件不全，请先计算再查看结果！ \"";
    struct Case {
        const char* what;
        int nst, records;
        std::string script; // the dialog's part
        std::vector<std::string> titles;
        std::vector<std::string> messages;
    };
    auto title = [](int stage, const char* kind) {
        return quoted("第  " + std::to_string(stage) + " 阶 段 结 构 " + kind + " 图");
    };
    const Case cases[] = {
        {"a record not listed is passed over", 2, 2, "dialog 1019 2 0\ndialog-ok\nline\nline\n",
         {title(2, "位 移")}, {}},
        {"coordinates", 2, 2, "dialog-click 1002\ndialog-ok\nline\nline\nline\n",
         {title(1, "坐 标"), title(2, "坐 标")}, {}},
        // Switched during a displacement picture: that picture is redrawn as it was, the next is not.
        {"switched on W", 2, 2, "dialog-ok\nline\nline W\ndialog-click 1002\ndialog-ok\nline\nline\n",
         {title(1, "位 移"), title(1, "位 移"), title(2, "坐 标")}, {}},
        // Stages 3 and 4 are listed and missing: told once (not on the last pass again).
        {"missing listed stages", 4, 2, "dialog 1019 3 4 0\ndialog-ok\nline\nanswer OK\n", {}, {missing}},
        {"missing stages after the listed ones", 4, 2, "dialog 1019 1 2 0\ndialog-ok\nline\nline\nline\n",
         {title(1, "位 移"), title(2, "位 移")}, {}},
        {"missing stages in coordinate pictures", 4, 2, "dialog-click 1002\ndialog-ok\nline\nline\nline\n",
         {title(1, "坐 标"), title(2, "坐 标")}, {}},
    };
    for (const Case& c : cases) {
        kpf::Model m = kuvop_test::flat_bridge();
        m.nst = c.nst;
        m.stages.resize(static_cast<std::size_t>(c.records));
        KuvopRun run(m, c.script);
        run.program->run();
        std::vector<std::string> titles;
        for (const std::string& l : run.log_lines("text"))
            if (l.rfind("text 150 25 0 ", 0) == 0)
                titles.push_back(l.substr(14));
        ASSERT_FALSE(titles.empty()) << c.what;
        EXPECT_EQ(titles.front(), quoted("  结 构 单 元 离 散 图")) << c.what;
        EXPECT_EQ(std::vector<std::string>(titles.begin() + 1, titles.end()), c.titles) << c.what;
        EXPECT_EQ(run.log_lines("message"), c.messages) << c.what;
    }
}

TEST(KuvopPictures, AWindowWithoutSizeIsRefused)
{
    KuvopRun run(kuvop_test::flat_bridge(), "line W\ndialog 1006 5\ndialog 1008 5\ndialog 1007 3\ndialog 1009 3\n"
                                            "dialog-ok\nanswer OK\nline\n");
    run.program->DISPLACEMENT_DIAGRAM(0);
    EXPECT_EQ(run.log_lines("message"),
              std::vector<std::string>{"message 0x1030 \"操作提示\" \"★提示：窗口范围的宽度或高度为零，无法绘图！\""});
    // The second picture has its titles and prompt and nothing else.
    EXPECT_EQ(run.log_lines("text").size(), 6u);
}
