/*
 * Drives the built result programs kuvon, kuvop and kuvoh end to end through the ResultPrograms
 * fixture. Each test puts hand-off, drawing or influence-line files into the scratch work folder,
 * runs a program with a script, and checks its exit code, standard error, record log, pictures and
 * the listing it writes. The tests expect 0 for a finished run, 1 for an input that is refused
 * after its message is answered, 2 for a file that is missing or cannot be written, and 3 when the
 * script runs out while the program still waits. temporary_files and head_of inspect what a run
 * leaves behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QImage>

#include "khf_generator.h"
#include "kpf_generator.h"
#include "program_run.h"
#include "platform/text/encoding.h"
#include "platform/text/lines.h"

namespace {

// Built once, before any test runs, and shared; each test writes it into its own work folder under
// whatever name and case it needs.
const std::string bridge_kpf = kpf::write(kpf::small_bridge());
// kuvop's walk through the small bridge: the dialog, the discretisation picture and three stages.
const std::string kuvop_walk = "dialog-ok\nline\nline\nline\nline\n";

} // namespace

TEST_F(ResultPrograms, KuvonAndKuvopReadTheHeaderAndSetUpTheWindow)
{
    // kuvop's log is left unchecked (log is nullptr); only its exit code and first picture are
    // compared.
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
        // SetUp is called again for each case. It removes and recreates this test's folder, so the
        // second program sees none of the first one's files or record.
        SetUp();
        put("kuvow.dat", "bridge1.kuv\r\n");
        put("bridge1.kpf", bridge_kpf); // found whatever its case
        put("kuvow.out", "\r\n");
        ProgramRun r = run(program, c.script);
        EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        if (c.log) {
            EXPECT_EQ(r.log, c.log) << program;
        }
        // The first picture of the record must exist for both programs. Only the low 24 bits of
        // the pixel are compared, so the alpha byte does not matter.
        QImage png(QString::fromStdString((r.record / "picture-001.png").string()));
        ASSERT_FALSE(png.isNull()) << program;
        EXPECT_EQ(png.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu) << program; // cleared in white
    }
}

// kuvop finds abcdefghi.KPF from this hand-off name and finishes. kuvon, with the same files, ends
// with 2 and names the file it looked for, so it does not find the file kuvop found. kuvoh also
// ends with 2.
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

// The error names "ab.KHF" while the file is then put as "AB.khf" and found, so neither the case
// of the stem nor that of the extension stops the lookup.
TEST_F(ResultPrograms, KuvohFindsItsInfluenceLineFile)
{
    put("kuvow.dat", "ab.kuv\r\n");
    ProgramRun missing = run("kuvoh");
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.err.find("ab.KHF"), std::string::npos) << missing.err;
    put("AB.khf", "TITLE\r\n");
    // A file holding only its title is found but incomplete: the message is answered OK and the
    // run ends with 1.
    ProgramRun found = run("kuvoh", "answer OK\n"); // found, and incomplete
    EXPECT_EQ(found.exit_code, 1) << found.err;
}

TEST_F(ResultPrograms, MissingFilesEndWithTheirName)
{
    // No kuvow.dat at all: the program ends with 2 and names that file.
    ProgramRun no_hand_off = run("kuvon");
    EXPECT_EQ(no_hand_off.exit_code, 2);
    EXPECT_NE(no_hand_off.err.find("kuvow.dat"), std::string::npos) << no_hand_off.err;

    put("kuvow.dat", "");
    EXPECT_EQ(run("kuvop").exit_code, 2); // an empty hand-off file

    // The blanks after the name do not stop the run here: it gets as far as the missing kuvow.out,
    // which is what it reports.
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
    // The generated file is cut to its first 60 lines and rejoined with CRLF, the line ends the
    // programs read.
    auto lines = text::split_lines(bridge_kpf);
    std::string cut;
    for (std::size_t i = 0; i < 60; ++i) // the file ends inside the header's last group
        cut += lines[i] + "\r\n";
    put("b.KPF", cut);
    put("kuvow.out", "");
    ProgramRun r = run("kuvon", "answer OK\n");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.log, "message 0x1010 \"操作提示\" \"绘图文件数据不全，请先计算再查看结果！ \"\nanswer OK\nend 1\n");

    // With no script line left to answer the message, the program cannot go on and ends with 3,
    // naming what it waited for.
    ProgramRun unanswered = run("kuvop");
    EXPECT_EQ(unanswered.exit_code, 3);
    EXPECT_NE(unanswered.err.find("answer"), std::string::npos) << unanswered.err;
}

namespace {

// The names of the safe writer's temporary files left in `folder` (".NAME.XXXXXX"), one a line.
std::string temporary_files(const fs::path& folder)
{
    // An empty result means no dot-file is left in the folder; any file starting with "." counts,
    // not only the writer's own.
    std::string left;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("."))
            left += entry.path().filename().string() + "\n";
    return left;
}

std::string head_of(const std::string& listing, std::size_t lines)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines && at != std::string::npos; ++i)
        at = listing.find("\r\n", at) + 2;
    return listing.substr(0, at);
}

} // namespace

TEST_F(ResultPrograms, KuvohReportsTheChosenLinesAndWritesTheListing)
{
    put("kuvow.dat", "t1.kuv\r\n");
    put("t1.KHF", khf::write(khf::girder(8, 4)));
    put("T1.kzf", "an old listing\r\n");
    ProgramRun r = run("kuvoh", "dialog 1019 1 3 0\ndialog-ok\nline\nline\n");
    ASSERT_EQ(r.exit_code, 0) << r.err << r.log;
    EXPECT_FALSE(fs::exists(dir / "work" / "t1.KZF")); // replaced under its own name, no twin beside it
    std::string listing = text::gbk_to_utf8(read_text(dir / "work" / "T1.kzf"));
    // The title is padded to 80 characters: "THREE-SPAN GIRDER 40+100+40" is 27 characters,
    // followed by 53 blanks.
    EXPECT_EQ(head_of(listing, 5), "\r\nTHREE-SPAN GIRDER 40+100+40" + std::string(53, ' ') +
                                       "\r\n\r\n                    计算影响线单位力值       1.000\r\n"
                                       "          标准车＋人群活载换算分布集度      10.500\r\n");
    EXPECT_EQ(count(listing, "第  1 影响线图(AUXT1      0.00处的 AXIAL )"), 1u);
    EXPECT_EQ(count(listing, "第  3 影响线图(TOWER2    10.00处的 AXIAL )"), 1u);
    EXPECT_EQ(count(listing, "影响线图"), 2u);
    EXPECT_EQ(count(listing, "自重荷载影响量"), 2u);
    EXPECT_EQ(count(r.log, "picture picture-"), 3u) << r.log; // the window at the dialog, then each line
    // The title drawn in the picture has no blank before the effect name, unlike the heading
    // written to the listing.
    EXPECT_NE(r.log.find("text 150 25 0 \"第  3 影响线图(TOWER2    10.00处的AXIAL )"), std::string::npos) << r.log;
    QImage png(QString::fromStdString((r.record / "picture-002.png").string()));
    ASSERT_FALSE(png.isNull());
}

TEST_F(ResultPrograms, KuvohRunsThroughAfterS)
{
    put("kuvow.dat", "t1.kuv\r\n");
    put("t1.KHF", khf::write(khf::girder(4, 5)));
    ProgramRun r = run("kuvoh", "dialog-ok\nline s\n");
    ASSERT_EQ(r.exit_code, 0) << r.err << r.log;
    // Six pictures, one at the dialog and five more, and five influence lines in the listing.
    // After "line s" the run went on to its end with no further script entries.
    EXPECT_EQ(count(r.log, "picture picture-"), 6u) << r.log;
    EXPECT_EQ(count(text::gbk_to_utf8(read_text(dir / "work" / "t1.KZF")), "影响线图"), 5u);
}

TEST_F(ResultPrograms, KuvohEndedWhileWaitingLeavesTheListingOfWhatItReported)
{
    put("kuvow.dat", "t1.kuv\r\n");
    put("t1.KHF", khf::write(khf::girder(4, 3)));
    ProgramRun r = run("kuvoh", "dialog-ok\nline\n"); // the script runs out at the second picture
    EXPECT_EQ(r.exit_code, 3) << r.err;
    std::string listing = text::gbk_to_utf8(read_text(dir / "work" / "t1.KZF"));
    EXPECT_EQ(count(listing, "影响线图"), 2u);
    // The search starts at size minus 3, skipping the final CRLF, so last_line is where the
    // listing's last line begins.
    std::size_t last_line = listing.rfind("\r\n", listing.size() - 3) + 2; // whole to its last line
    // The self-weight heading sits 15 bytes into the last line of the UTF-8 text, so the listing
    // ends with that whole line and not a part of it.
    EXPECT_EQ(listing.find("自重荷载影响量", last_line), last_line + 15);
    EXPECT_EQ(temporary_files(dir / "work"), "");
}

TEST_F(ResultPrograms, KuvohFindsOutFirstWhetherItsListingCanBeWritten)
{
    // Run as "nobody" when the tests run as root, so that permission bits stop the writes.
    struct Case {
        const char* what;
        std::function<void(const fs::path& work)> make;
        const char* why;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& work) { fs::create_directory(work / "t1.KZF"); write_file(work / "t1.KZF/x", "x"); },
         "不是普通文件"},
        {"a read-only listing", [](const fs::path& work) { fs::permissions(work / "t1.KZF", fs::perms::owner_read); },
         "File access denied"},
        {"a read-only folder",
         [](const fs::path& work) {
             // With no write bit on the folder, nothing new can be created in it, so the program
             // cannot write the listing there.
             fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "File access denied"},
    };
    for (const Case& c : cases) {
        SetUp();
        const fs::path work = dir / "work";
        put("kuvow.dat", "t1.kuv\r\n");
        put("t1.KHF", khf::write(khf::girder(4, 2)));
        // The other cases need an earlier listing in place, both for make to act on and to check
        // afterwards that it is unchanged.
        if (std::string(c.what) != "a folder")
            put("t1.KZF", "the listing of an earlier run\r\n");
        c.make(work);
        ChildLimits unprivileged;
        unprivileged.unprivileged = true;
        ProgramRun r = run("kuvoh", "", unprivileged);
        EXPECT_EQ(r.exit_code, 2) << c.what << r.err << r.log;
        EXPECT_NE(r.err.find(std::string("不能写入文件 t1.KZF：") + c.why + "\n"), std::string::npos) << c.what << r.err;
        EXPECT_EQ(r.log.find("dialog"), std::string::npos) << c.what << r.log; // stopped before the dialog
        // The permissions are given back so that the checks below can read the folder, and the
        // next SetUp can remove it.
        fs::permissions(work, fs::perms::owner_all);
        if (fs::is_directory(work / "t1.KZF"))
            EXPECT_EQ(read_text(work / "t1.KZF/x"), "x") << c.what;
        else
            EXPECT_EQ(read_text(work / "t1.KZF"), "the listing of an earlier run\r\n") << c.what;
        EXPECT_EQ(temporary_files(work), "") << c.what;
    }
}

// The limit lies between the two sizes: pictures of about 70 kB fit under 120000 bytes, and the
// listing of about 170 kB does not. Only the listing's write fails, with error 27, and the earlier
// listing is kept.
TEST_F(ResultPrograms, KuvohBeyondTheFileSizeLimitSaysSoAndKeepsTheOldListing)
{
    put("kuvow.dat", "t1.kuv\r\n");
    put("t1.KHF", khf::write(khf::girder(150, 10))); // a listing of about 170 kB, pictures of about 70 kB
    put("t1.KZF", "the listing of an earlier run\r\n");
    ChildLimits limits;
    limits.file_size = 120000;
    ProgramRun r = run("kuvoh", "dialog-ok\nline s\n", limits);
    EXPECT_EQ(r.exit_code, 2) << r.err << r.log;
    EXPECT_NE(r.err.find("不能写入文件 t1.KZF：I/O error 27 (File too large)\n"), std::string::npos) << r.err;
    EXPECT_EQ(read_text(dir / "work" / "t1.KZF"), "the listing of an earlier run\r\n");
    EXPECT_EQ(temporary_files(dir / "work"), "");
}

TEST_F(ResultPrograms, APictureBeyondTheFileSizeLimitIsReportedAndLeavesNoPartOfItself)
{
    put("kuvow.dat", "bridge1.kuv\r\n");
    put("bridge1.kpf", bridge_kpf);
    put("kuvow.out", "\r\n");
    ChildLimits limits;
    limits.file_size = 1000; // the log fits, the first picture does not
    ProgramRun r = run("kuvon", "dialog-ok\n", limits);
    EXPECT_EQ(r.exit_code, 2) << r.err << r.log;
    const std::string picture = (r.record / "picture-001.png").string();
    // The failed save is reported with the full picture path and the system's error. Neither the
    // picture nor a temporary file may be left in the record folder.
    EXPECT_NE(r.err.find("run-time error: cannot save " + picture + ": I/O error 27 (File too large)\n"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(picture));
    EXPECT_EQ(temporary_files(r.record), "");
}
