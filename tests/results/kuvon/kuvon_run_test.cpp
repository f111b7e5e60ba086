// kuvon as built, run headless on a generated drawing file and listing: one picture per listed stage
// of the chosen part, the run-through mode, and the questions' Cancel.
#include <gtest/gtest.h>

#include <sstream>

#include "listing_generator.h"
#include "program_run.h"

namespace {

// The log's lines that start with one of `kinds` ("picture", "message", "line", ...).
std::vector<std::string> lines_of(const std::string& log, std::initializer_list<const char*> kinds)
{
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        for (const char* k : kinds)
            if (line.rfind(k, 0) == 0)
                out.push_back(line);
    return out;
}

// The generated bridge's drawing file and listing in the working directory.
class KuvonRun : public ResultPrograms {
protected:
    void SetUp() override
    {
        ResultPrograms::SetUp();
        put("kuvow.dat", "bridge.kuv\r\n");
        put("bridge.KPF", kpf::write(kpf::suspension_bridge(shape)));
        put("kuvow.out", listing::bridge_listing(shape));
    }
    const kpf::BridgeShape shape{4, 4, 6};
};

} // namespace

TEST_F(KuvonRun, OnePicturePerListedStageOfEachPart)
{
    struct Case {
        const char* part; // the radio button clicked, or none for the towers
        const char* title;
    };
    const Case cases[] = {
        {"1029", "阶段箱梁弯矩应力图"},
        {"1030", "阶段吊杆轴力应力图"},
        {"1031", "阶段主缆轴力应力图"},
        {nullptr, "阶段塔墩弯矩应力图"},
    };
    for (const Case& c : cases) {
        std::string script = std::string(c.part ? "dialog-click " + std::string(c.part) + "\n" : "") +
                             "dialog 1019 1 3 4 0\ndialog-ok\nline\nline\nline\n";
        ProgramRun r = run("kuvon", script);
        EXPECT_EQ(r.exit_code, 0) << r.log;
        std::vector<std::string> pictures = lines_of(r.log, {"picture"});
        EXPECT_EQ(pictures.size(), 4u) << c.title; // the dialog's picture and one for each stage
        for (const char* stage : {"第  1 ", "第  3 ", "第  4 "})
            EXPECT_NE(r.log.find(std::string(stage) + c.title), std::string::npos) << c.title << stage;
        EXPECT_EQ(r.log.find("第  2 "), std::string::npos) << c.title;
        for (std::size_t i = 2; i <= pictures.size(); ++i)
            EXPECT_TRUE(fs::exists(r.record / ("picture-00" + std::to_string(i) + ".png")));
    }
}

TEST_F(KuvonRun, RunThroughModeAndCancel)
{
    // S after the first picture: the later ones each stand one second on the clock, without a line.
    ProgramRun through = run("kuvon", "dialog-click 1030\ndialog-ok\nline s\n");
    EXPECT_EQ(through.exit_code, 0) << through.log;
    EXPECT_EQ(lines_of(through.log, {"line"}).size(), 1u);
    EXPECT_EQ(lines_of(through.log, {"picture"}).size(), 5u);

    // Content code 0: run-through from the first picture, and no outline.
    ProgramRun zero = run("kuvon", "dialog 1022 0\ndialog-ok\n");
    EXPECT_EQ(zero.exit_code, 0) << zero.log;
    EXPECT_EQ(lines_of(zero.log, {"picture"}).size(), 5u);

    // A stage whose hangers carry no force asks; Cancel ends the program with the last picture kept.
    listing::Writer w;
    for (int s = 1; s <= 4; ++s) {
        listing::Stage st = listing::bridge_stage(shape, s);
        if (s == 2)
            for (auto& h : st.hangers)
                h.v1 = 0;
        w.stage(st);
    }
    put("kuvow.out", w.take());
    ProgramRun cancel = run("kuvon", "dialog-click 1030\ndialog-ok\nline\nanswer Cancel\n");
    EXPECT_EQ(cancel.exit_code, 0) << cancel.log;
    const std::vector<std::string> asked = {"message 0x41 \"操作提示\" \"          第  2 阶段无吊杆内力 !" +
                                            std::string(48, ' ') + "\""};
    EXPECT_EQ(lines_of(cancel.log, {"message"}), asked);
    EXPECT_EQ(lines_of(cancel.log, {"picture"}).size(), 2u);
}
