#include <gtest/gtest.h>

#include <QImage>

#include "kpf_generator.h"
#include "program_run.h"
#include "platform/text/encoding.h"
#include "platform/text/lines.h"

namespace {

const std::string bridge_kpf = kpf::write(kpf::small_bridge());
// kuvop's walk through the small bridge: the dialog, the discretisation picture and three stages.
const std::string kuvop_walk = "dialog-ok\nline\nline\nline\nline\n";

} // namespace

TEST_F(ResultPrograms, KuvonAndKuvopReadTheHeaderAndSetUpTheWindow)
{
    struct Case {
        const char* program;
        const char* script;
        const char* log; // nullptr: not compared
    };
    // kuvon shows its dialog on the white window, then finds no stage in an empty listing.
    const Case cases[] = {
        {"kuvon", "dialog-ok\n", "picture picture-001.png\ndialog 101 \"绘图参数\"\ndialog-ok\ndialog end 1\nend 0\n"},
        {"kuvop", kuvop_walk.c_str(), nullptr},
    };
    for (const Case& c : cases) {
        const char* program = c.program;
        SetUp();
        put("kuvow.dat", "bridge1.kuv\r\n");
        put("bridge1.kpf", bridge_kpf); // found whatever its case
        put("kuvow.out", "\r\n");
        ProgramRun r = run(program, c.script);
        EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        if (c.log) {
            EXPECT_EQ(r.log, c.log) << program;
        }
        QImage png(QString::fromStdString((r.record / "picture-001.png").string()));
        ASSERT_FALSE(png.isNull()) << program;
        EXPECT_EQ(png.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu) << program; // cleared in white
    }
}

TEST_F(ResultPrograms, EachProgramTakesItsOwnLengthOfTheName)
{
    put("kuvow.dat", "abcdefghi.kuv\r\n");
    put("abcdefghi.KPF", bridge_kpf);
    put("kuvow.out", "");
    EXPECT_EQ(run("kuvop", kuvop_walk).exit_code, 0);
    ProgramRun r = run("kuvon");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("abcdefghi.ku"), std::string::npos) << r.err;
    EXPECT_EQ(run("kuvoh").exit_code, 2);
}

TEST_F(ResultPrograms, KuvohFindsItsInfluenceLineFile)
{
    put("kuvow.dat", "ab.kuv\r\n");
    ProgramRun missing = run("kuvoh");
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("ab.KHF"), std::string::npos) << missing.err;
    put("AB.khf", "TITLE\r\n");
    ProgramRun found = run("kuvoh");
    EXPECT_EQ(found.exit_code, 0) << found.err;
}

TEST_F(ResultPrograms, MissingFilesEndWithTheirName)
{
    ProgramRun no_hand_off = run("kuvon");
    EXPECT_EQ(no_hand_off.exit_code, 2);
    EXPECT_NE(no_hand_off.err.find("kuvow.dat"), std::string::npos) << no_hand_off.err;

    put("kuvow.dat", "");
    EXPECT_EQ(run("kuvop").exit_code, 2); // an empty hand-off file

    put("kuvow.dat", "bridge1.kuv  \r\n");
    put("bridge1.KPF", bridge_kpf);
    ProgramRun no_listing = run("kuvon");
    EXPECT_EQ(no_listing.exit_code, 2);
    EXPECT_NE(no_listing.err.find("kuvow.out"), std::string::npos) << no_listing.err;
    EXPECT_EQ(no_listing.log, "failed \"找不到文件 kuvow.out\"\nend 2\n");
}

TEST_F(ResultPrograms, AnIncompleteDrawingFileGivesItsMessageAndStops)
{
    put("kuvow.dat", "b.kuv\r\n");
    auto lines = text::split_lines(bridge_kpf);
    std::string cut;
    for (std::size_t i = 0; i < 60; ++i) // the file ends inside the header's last group
        cut += lines[i] + "\r\n";
    put("b.KPF", cut);
    put("kuvow.out", "");
    ProgramRun r = run("kuvon", "answer OK\n");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.log, "message 0x1010 \"操作提示\" \"绘图文件数据不全，请先计算再查看结果！ \"\nanswer OK\nend 1\n");

    ProgramRun unanswered = run("kuvop");
    EXPECT_EQ(unanswered.exit_code, 3);
    EXPECT_NE(unanswered.err.find("answer"), std::string::npos) << unanswered.err;
}
