// kuvop as built, run headless on a generated drawing file: the discretisation picture and one
// picture per listed stage, and a zoom in a redrawn coordinate picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "program_run.h"
#include "suspension_bridge.h"

namespace {

// The picture titles of the log, in order.
std::vector<std::string> titles(const std::string& log)
{
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("text 150 25 0 \"", 0) == 0)
            out.push_back(line.substr(15, line.find_last_not_of(" \"") - 14));
    return out;
}

int pictures(const std::string& log)
{
    int n = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        n += line.rfind("picture ", 0) == 0;
    return n;
}

// The generated bridge's drawing file in the working directory.
class KuvopRun : public ResultPrograms {
protected:
    void SetUp() override
    {
        ResultPrograms::SetUp();
        put("kuvow.dat", "bridge.kuv\r\n");
        put("bridge.KPF", kpf::write(kpf::suspension_bridge(kpf::BridgeShape{3, 4, 6})));
    }
};

// The demo's drawing file in the working directory.
class KuvopOnTheDemo : public ResultPrograms {
protected:
    void SetUp() override
    {
        ResultPrograms::SetUp();
        const fs::path demo = fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo";
        put("kuvow.dat", "demo.kuv\r\n");
        for (const char* name : {"demo.KPF", "demo.kuv"})
            put(name, read_text(demo / name));
    }
};

} // namespace

TEST_F(KuvopRun, KuvopDrawsTheDiscretisationAndEveryListedStage)
{
    ProgramRun r = run("kuvop", "dialog-ok\nline\nline\nline\nline\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(titles(r.log), (std::vector<std::string>{"  结 构 单 元 离 散 图", "第  1 阶 段 结 构 位 移 图",
                                                       "第  2 阶 段 结 构 位 移 图", "第  3 阶 段 结 构 位 移 图"}));
    EXPECT_EQ(pictures(r.log), 5); // the empty window under the dialog, then the four pictures
}

TEST_F(KuvopRun, KuvopZoomsIntoACoordinatePicture)
{
    // Stage 2 alone, as a coordinate picture with the outlines; W, a query, a zoom, OK.
    ProgramRun r = run("kuvop", "dialog 1019 2 0\ndialog 1022 11111101\ndialog-click 1002\ndialog-ok\nline\n"
                                "line W\ndialog-click 1018\nanswer OK\nmouse right 500 400\nmouse left 200 250\n"
                                "mouse left 600 450\ndialog-ok\nline\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(titles(r.log), (std::vector<std::string>{"  结 构 单 元 离 散 图", "第  2 阶 段 结 构 坐 标 图",
                                                       "第  2 阶 段 结 构 坐 标 图"}));
    EXPECT_NE(r.log.find("text 500 400 0 \" ("), std::string::npos) << r.log;
}

TEST_F(KuvopRun, KuvopZoomsWithPixelsFarOutsideTheWindow)
{
    // A query and a zoom at pixels near the 32-bit limits: they are brought in, nothing overflows.
    ProgramRun r = run("kuvop", "dialog-click 1018\nanswer OK\nmouse right 2147483647 -2147483648\n"
                                "mouse left -2147483648 2147483647\nmouse left 2147483647 -2147483648\ndialog-ok\n"
                                "line\nline\nline\nline\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(titles(r.log).size(), 4u) << r.log;
}

TEST_F(KuvopOnTheDemo, ZoomOnOnePixelOutsideThePictureDrawsNothingThere)
{
    // Both corners of the zoom on the same pixel outside the picture: its one-pixel rectangle is cut to
    // the picture (a pixel beyond the window is brought in to 16384 first). Then stage 4 alone.
    for (const char* pixel : {"-1 -1", "5000 5000", "2147483647 2147483647", "-2147483648 -2147483648"}) {
        const std::string click = std::string("mouse left ") + pixel + "\n";
        ProgramRun r = run("kuvop", "dialog-click 1018\nanswer OK\n" + click + click + "dialog 1019 4 0\ndialog-ok\nline\nline\n");
        EXPECT_EQ(r.exit_code, 0) << pixel << "\n" << r.err;
        EXPECT_EQ(count(r.log, click), 2u) << pixel;
        EXPECT_EQ(titles(r.log), (std::vector<std::string>{"  结 构 单 元 离 散 图", "第  4 阶 段 结 构 位 移 图"}))
            << pixel << "\n" << r.log;
    }
}
