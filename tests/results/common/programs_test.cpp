#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QImage>
#include <QProcess>

#include "kpf_generator.h"
#include "platform/text/encoding.h"
#include "platform/text/lines.h"

namespace fs = std::filesystem;

namespace {

void write_file(const fs::path& p, const std::string& content)
{
    std::ofstream out(p, std::ios::binary);
    out << content;
}

std::string read_text(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ProgramRun {
    int exit_code = -1;
    std::string err; // UTF-8
    std::string log; // UTF-8
    fs::path record;
};

// A scratch working directory per case, holding the files the program finds there.
class ResultPrograms : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::current_path() / testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "work");
    }
    void put(const std::string& name, const std::string& content) { write_file(dir / "work" / name, content); }

    ProgramRun run(const std::string& program, const std::string& script = "")
    {
        ProgramRun r;
        r.record = dir / "record";
        write_file(dir / "script.txt", script);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KUVO_SCRIPT", QString::fromStdString((dir / "script.txt").string()));
        env.insert("KUVO_RECORD", QString::fromStdString(r.record.string()));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString((dir / "work").string()));
        const char* bin = std::getenv("KUVO_BINARY_DIR");
        p.start(QString::fromStdString(std::string(bin ? bin : ".") + "/results/" + program + "/" + program), {});
        EXPECT_TRUE(p.waitForFinished(60000)) << program << " did not end";
        r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.err = p.readAllStandardError().toStdString();
        r.log = read_text(r.record / "log.txt");
        return r;
    }
    fs::path dir;
};

const std::string bridge_kpf = kpf::write(kpf::small_bridge());

} // namespace

TEST_F(ResultPrograms, KuvonAndKuvopReadTheHeaderAndSetUpTheWindow)
{
    struct Case {
        const char* program;
        const char* script;
        const char* log;
    };
    // kuvon shows its dialog on the white window, then finds no stage in an empty listing.
    const Case cases[] = {
        {"kuvon", "dialog-ok\n", "picture picture-001.png\ndialog 101 \"绘图参数\"\ndialog-ok\ndialog end 1\nend 0\n"},
        {"kuvop", "", "picture picture-001.png\nend 0\n"},
    };
    for (const Case& c : cases) {
        const char* program = c.program;
        SetUp();
        put("kuvow.dat", "bridge1.kuv\r\n");
        put("bridge1.kpf", bridge_kpf); // found whatever its case
        put("kuvow.out", "\r\n");
        ProgramRun r = run(program, c.script);
        EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        EXPECT_EQ(r.log, c.log) << program;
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
    EXPECT_EQ(run("kuvop").exit_code, 0);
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
