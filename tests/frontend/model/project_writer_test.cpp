/*
 * Tests the project writer by building models in memory, rendering them with project_file_text,
 * and checking exact lines. Each written text must read back through read_project_text to the same
 * bytes, and write_project must refuse any model whose file would not read back, leaving the
 * existing file on disk unchanged. small_project supplies a minimal model with one row in each
 * structure table, and each test alters it before writing. expect_round_trip holds the shared
 * rule: a written text reads back byte for byte and ends with "@" and CR LF. Tests that touch disk
 * use directories under the current path; the demo test compares against a stored example under
 * the source directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

#include "demo_project.h"
#include "frontend/model/project_file.h"
#include "platform/base/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "platform/text/lines.h"

namespace fs = std::filesystem;
using model::Project;

namespace {

// Uses KUVO_SOURCE_DIR when it is set and the current directory otherwise; getenv is called once
// for the test and again for the value.
fs::path source_dir() { return fs::path(std::getenv("KUVO_SOURCE_DIR") ? std::getenv("KUVO_SOURCE_DIR") : "."); }

// Tests index these lines by position, so any change to the header lines the writer puts first
// shifts every index used below.
std::vector<std::string> lines_of(const Project& p) { return text::split_lines(model::project_file_text(p)); }

// A small project with one of each structure table row.
std::unique_ptr<Project> small_project(int nspan, int ns)
{
    auto p = std::make_unique<Project>();
    p->title = "小桥";
    // The sign of NSPAN selects which spans get segment rows: the segment test expects 1 to write
    // span 2 only and -3 to write spans 1 to 3.
    p->NSPAN = nspan;
    p->NSTEP = 2;
    // Two output codes to go with NSTEP = 2; the byte-exact test later shows the number of KOUT
    // values written follows |NSTEP|.
    p->KOUT[1] = 3;
    p->KOUT[2] = -6;
    p->N1 = 2;
    p->N2 = 3;
    p->N3 = 1;
    p->N4 = p->N5 = 1;
    p->M1 = p->M2 = p->M3 = p->M4 = p->M5 = 2;
    // With NSTAGE at 2, a description on stage 3 lies beyond the stages, and gbk_refusal ignores
    // it in the GBK test.
    p->NSTAGE = 2;
    p->MTP = 1;
    p->NTP[2] = 1;
    p->ZTP(1, 2) = 120.5;
    p->ITP(1, 2) = 3;
    p->MMB = 1;
    // Rows 1 to 3 are filled on all three spans, so every span NSPAN selects has segment rows; LMB
    // is 10*k+i, for example 31 for row 1 of span 3.
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 3; ++i) {
            p->I(i, k) = i;
            p->LMB(i, k) = 10 * k + i;
        }
    p->NS = ns;
    p->SS[1] = 1;
    p->SS[2] = 2;
    p->MBB = 1;
    p->NBB = 2;
    p->IBB[1] = p->IBB[2] = 1;
    p->XBB[2] = 100;
    model::set_load_defaults(*p);
    return p;
}

// Writes, reads into a fresh Project, and writes again; EXPECT_TRUE on == reports only the message
// on a mismatch, not both whole texts.
void expect_round_trip(const Project& p)
{
    std::string first = model::project_file_text(p);
    auto back = std::make_unique<Project>();
    model::read_project_text(*back, first);
    EXPECT_TRUE(model::project_file_text(*back) == first) << "the file does not read back as written";
    // Guards the substr below, which would throw if the text were shorter than three bytes.
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first.substr(first.size() - 3), "@\r\n");
}

} // namespace

TEST(ProjectWriter, DemoProjectIsWhatTheWriterWritesAndReadsBackByteForByte)
{
    auto demo = std::make_unique<Project>();
    build_demo_project(*demo);
    std::string text = model::project_file_text(*demo);
    fs::path file = source_dir() / "examples/demo/demo.kuv";
    // With KUVO_WRITE_DEMO set, the stored demo is regenerated first and the comparison passes by
    // construction; without it, a changed writer or demo shows up as a mismatch.
    if (std::getenv("KUVO_WRITE_DEMO"))
        text::write_file_safely(file, text);
    std::string stored = text::read_file(file);
    EXPECT_EQ(stored, text);

    auto back = std::make_unique<Project>();
    // Reads from the path rather than from text, so the on-disk read is covered; the counts
    // checked after it are those of the demo: 10 stages and 3 concentrated rows in stage 1.
    model::read_project(*back, file);
    EXPECT_EQ(model::project_file_text(*back), stored);
    EXPECT_EQ(back->NSTAGE, 10);
    EXPECT_EQ(back->NCLO[1], 3);
    EXPECT_EQ(back->IC[1], 2);
    EXPECT_EQ(back->stage_name[10], "整体升温 20 度");
    EXPECT_EQ(back->title, demo->title);
    EXPECT_EQ(back->M4, 2);
}

TEST(ProjectWriter, ItemsAndValueLinesAreByteExact)
{
    auto p = small_project(3, 1);
    // A negative NSTEP is written as -12, yet twelve KOUT values follow, each "3" padded to six
    // columns as built in kout.
    p->NSTEP = -12;
    for (int s = 1; s <= 12; ++s)
        p->KOUT[s] = 3;
    std::vector<std::string> l = lines_of(*p);
    EXPECT_EQ(l[3], "NSPAN    NSTEP   NPLOTS");
    EXPECT_EQ(l[4], "3   -12   00000000");
    std::string kout;
    for (int s = 0; s < 12; ++s)
        kout += "3     ";
    EXPECT_EQ(l[6], kout);
    EXPECT_EQ(l[13].substr(0, 20), "30   60   90   120  ");
    EXPECT_EQ(l[13].substr(l[13].size() - 6), "360   ");
    EXPECT_EQ(l[15].size(), 117u);
    // No saddle adjustments: "NCS", "0", "LCS" and an empty line.
    EXPECT_EQ(l[16], "NCS");
    EXPECT_EQ(l[17], "0");
    EXPECT_EQ(l[18], "LCS");
    EXPECT_EQ(l[19], "");
    // The row with ZTP = 120.5 in E format and ITP = 3 is searched for anywhere, since its
    // position depends on every table before it.
    bool found = false;
    for (const std::string& line : l)
        found = found || line == " 1.205000E+0002      3    10    40";
    EXPECT_TRUE(found);
}

TEST(ProjectWriter, SegmentsHangerSetsAndRecordsFollowTheStructureType)
{
    // Returns the number of lines strictly between the first line equal to header and the next
    // line equal to next; both must be present in l. For example, header at 10 and next at 14
    // gives 3.
    auto count_after = [](const std::vector<std::string>& l, const std::string& header, const std::string& next) {
        std::size_t i = 0;
        while (l[i] != header)
            ++i;
        std::size_t j = i + 1;
        while (l[j] != next)
            ++j;
        return j - i - 1;
    };
    const std::string seg = "     I   LMB             DMB              SMB   FMB   IMB";
    EXPECT_EQ(count_after(lines_of(*small_project(1, 1)), seg, " RB"), 3u);  // span 2 only
    EXPECT_EQ(count_after(lines_of(*small_project(-3, 1)), seg, " RB"), 6u); // spans 1, 2, 3
    const std::string hangers = "    SS              GS              AS              ES              TS";
    struct H {
        int ns;
        std::size_t lines;
        const char* first;
    };
    // Each case pairs NS with the expected number of hanger lines and the first six columns of the
    // first one: -1 starts at set 2, while 0 and 3 write none. Every variant must also round-trip.
    for (H h : {H{0, 0, ""}, H{1, 1, "     1"}, H{2, 2, "     1"}, H{-1, 1, "     2"}, H{3, 0, ""}}) {
        std::vector<std::string> l = lines_of(*small_project(3, h.ns));
        EXPECT_EQ(count_after(l, hangers, "MBB"), h.lines) << h.ns;
        if (h.lines) {
            std::size_t i = 0;
            while (l[i] != hangers)
                ++i;
            EXPECT_EQ(l[i + 1].substr(0, 6), h.first);
        }
        expect_round_trip(*small_project(3, h.ns));
    }
}

TEST(ProjectWriter, StageAndLiveRecordsRoundTrip)
{
    // Segments on all three spans and two hanger lines; NSTAGE 5 with stages 1, 2 and 5 used
    // leaves 3 and 4 to be written as empty records.
    auto p = small_project(-3, 2);
    p->NSTAGE = 5;
    p->stage_used[1] = 1;
    p->stage_used[2] = 2;
    p->stage_used[5] = 5;
    p->stage_name[1] = "一";
    p->IC[1] = 2;
    p->NCLO[1] = 3;
    p->conc(1, 1).No = 1;
    p->conc(1, 2).No = 1;
    p->conc(1, 3) = {2, 2, 5, 15.5, -3.25};
    p->ID[2] = 1;
    p->dist(2, 1) = {1, 2, 3, 0, 100, -1, -2};
    p->IF[2] = 1;
    p->IT[5] = -1;
    p->temp(5, 1).TL03 = 5;
    p->IT[2] = 2;
    p->temp(2, 2).TL06 = -7.5;
    std::vector<std::string> l = lines_of(*p);
    std::size_t at = 0;
    // The temperature marker line is found by its raw bytes; the line after it holds stage 5's
    // single TL03 value.
    while (l[at] != "\xCE\xC2\xB6\xC8")
        ++at;
    EXPECT_EQ(l[at + 1], " 5.000000E+0000"); // no blank after the single temperature
    // Stages 3 and 4 are written as empty records: the 32-byte header and the counts.
    std::size_t s3 = 0;
    while (l[s3] != "     3     0     0     0     0")
        ++s3;
    EXPECT_EQ(l[s3 - 1], "  ISTEP   IC    ID    IF    IT  ");
    EXPECT_EQ(l[s3 + 1], "  ISTEP   IC    ID    IF    IT  ");
    expect_round_trip(*p);

    // The live-load record: no influence header when XX is 0.
    p->stage_used[model::kLiveRecord] = model::kLiveRecord;
    p->live.QR = 1;
    p->live.MB = 1;
    p->live.RMB = 3.5;
    l = lines_of(*p);
    std::size_t live = 0;
    while (l[live] != " ISTEP    XX    QR    GC    MB")
        ++live;
    EXPECT_EQ(l[live + 1], "   500     0     1     0     1");
    EXPECT_EQ(l[live + 2], " QRC1            QRC2             QRC3");
    EXPECT_EQ(l[live + 4], "RMB");
    EXPECT_EQ(l[live + 5], " 3.500000E+0000 ");
    expect_round_trip(*p);
    // XX 2 with an NXXL entry and GC 1 adds the influence and trailer parts; only the round trip
    // is checked for these.
    p->live.XX = 2;
    p->live.NXXL[2] = 9;
    p->live.GC = 1;
    expect_round_trip(*p);
    // l was taken before the XX and GC changes, so this checks the last line of the earlier text.
    EXPECT_EQ(l.back(), "@");
}

TEST(ProjectWriter, CableTypesAreWrittenLoweredWithoutChangingTheModel)
{
    auto p = small_project(3, 1);
    // The file holds each type minus 2, so 2, 3, 3, 2, 3 appear as 0 1 1 0 1 on one line; the
    // model keeps its values, and a second write gives the same text.
    const int types[5] = {2, 3, 3, 2, 3};
    for (int k = 1; k <= 5; ++k)
        p->M(k) = types[k - 1];
    std::string first = model::project_file_text(*p);
    EXPECT_NE(first.find("\r\n     0     1     1     0     1\r\n"), std::string::npos);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(p->M(k), types[k - 1]);
    EXPECT_EQ(model::project_file_text(*p), first);
    // The two GC fields are separate: cable unit weight in the cable lines, the trailer flag in the live record.
    p->GC[1] = 78.5;
    p->stage_used[model::kLiveRecord] = model::kLiveRecord;
    p->live.GC = 1;
    std::string text = model::project_file_text(*p);
    EXPECT_NE(text.find("\r\n 7.850000E+0001  0.000000E+0000"), std::string::npos);
    EXPECT_NE(text.find("\r\n   500     0     0     1     0\r\n GHC1"), std::string::npos);
}

TEST(ProjectWriter, SaveThatWouldNotReadBackIsRefusedAndLeavesTheOldFile)
{
    // Each refused save must leave the old contents and exactly one entry in this directory, so no
    // temporary file may be left behind either.
    const fs::path dir = fs::current_path() / "refused";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "refused.kuv";
    text::write_file_safely(file, "old contents\r\n");
    struct Bad {
        const char* what;
        void (*spoil)(Project&);
        const char* text;
    };
    const Bad cases[] = {
        {"repeated count", [](Project& p) { p.IC[2] = 1; p.NCLO[2] = 2; p.conc(2, 1).No = 1; p.conc(2, 2).No = 1; },
         "阶段 2 的集中荷载"},
        {"count without rows", [](Project& p) { p.IC[1] = 3; p.NCLO[1] = 0; }, "阶段 1 的集中荷载"},
        {"last row not the count", [](Project& p) { p.ID[2] = 2; p.dist(2, 2).No = 5; }, "阶段 2 的分布荷载"},
        {"forced row repeats", [](Project& p) { p.IF[1] = 2; p.forced(1, 1).No = 2; }, "阶段 1 的强迫位移"},
        {"temperature", [](Project& p) { p.IT[2] = 1; p.temp(2, 1).No = 0; }, "阶段 2 的温度荷载"},
        {"too many stages", [](Project& p) { p.NSTAGE = 500; }, "500"},
        {"line break in title", [](Project& p) { p.title = "a\nb"; }, "标题"},
        // A character GBK lacks would be written as "?" while the form goes on showing it.
        {"hangul in title", [](Project& p) { p.title = "悬索桥한"; }, "标题含有 GBK 以外的字符 한, 无法存贮"},
        {"emoji in organisation", [](Project& p) { p.user_org = "设计院😀"; }, "使用单位含有 GBK 以外的字符 😀, 无法存贮"},
        {"hangul in user name", [](Project& p) { p.user_name = "한"; }, "用户姓名含有 GBK 以外的字符 한, 无法存贮"},
        {"emoji in a description", [](Project& p) { p.stage_name[2] = "吊装😀"; },
         "阶段 2 的文字说明含有 GBK 以外的字符 😀, 无法存贮"},
        // A six-column value in an I6 field that follows another one runs into it ("     1123456"),
        // so the two read back as one number. Such values come from a deck whose fields were apart.
        {"wide location code", [](Project& p) { p.IC[1] = 1; p.NCLO[1] = 1; p.conc(1, 1) = {1, 123456, 3, 0, 0}; },
         "阶段 1 的集中荷载"},
        {"wide direction code", [](Project& p) { p.IF[2] = 1; p.forced(2, 1) = {1, 1, -10000, 0, 0}; },
         "阶段 2 的强迫位移"},
        {"wide stage count", [](Project& p) { p.IT[2] = -99999; }, "阶段 2"},
        {"wide element count", [](Project& p) { p.N5 = 1000000; }, "N5"},
        {"wide segment type", [](Project& p) { p.IMB(1, 3) = 100000; }, "IMB"},
        {"wide influence code",
         [](Project& p) { p.stage_used[500] = 500; p.live.XX = 1; p.live.LXXL2[1] = 123456; }, "LXXL2"},
    };
    // Each case spoils a fresh small_project and must throw a RunError whose message contains the
    // case's text.
    for (const Bad& b : cases) {
        auto p = small_project(3, 1);
        p->NSTAGE = 2;
        b.spoil(*p);
        try {
            model::write_project(*p, file);
            ADD_FAILURE() << b.what << " was saved";
        } catch (const kuvo::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(b.text), std::string::npos) << b.what << ": " << e.what();
        }
        EXPECT_EQ(text::read_file(file), "old contents\r\n") << b.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1) << b.what;
    }
    // A table beyond its bound raises the range error before the file is touched.
    auto p = small_project(3, 1);
    // 51 is above the table's bound, as the reader test's range check also shows; the write throws
    // RangeError before the file is opened for change.
    p->MTP = 51;
    EXPECT_THROW(model::write_project(*p, file), kuvo::RangeError);
    EXPECT_EQ(text::read_file(file), "old contents\r\n");
    // A sound model replaces the file; the widest values that keep a blank in front still read back.
    p->MTP = 1;
    p->IC[1] = 1;
    p->NCLO[1] = 1;
    // 99999 and -9999 fill five of six columns and keep a leading blank, so adjacent I6 fields
    // read back apart; the six-column values in the cases above are refused.
    p->conc(1, 1) = {1, 99999, -9999, 0, 0};
    p->N5 = 99999;
    // Only now is the file replaced, and its bytes must equal project_file_text of the same model.
    model::write_project(*p, file);
    EXPECT_EQ(text::read_file(file), model::project_file_text(*p));
    auto back = std::make_unique<Project>();
    model::read_project(*back, file);
    EXPECT_EQ(back->conc(1, 1).LCLo1, 99999);
    EXPECT_EQ(back->conc(1, 1).LCLO2, -9999);
    EXPECT_EQ(back->N5, 99999);
}

// The refusal a save gets before anything is asked: the first text, in the file's order, and its first
// character GBK lacks; the writer refuses with the same words.
TEST(ProjectWriter, GbkRefusalNamesTheFirstTextAndCharacterGbkLacks)
{
    // A refusal of nullopt means gbk_refusal finds nothing, and the writer check is skipped for
    // that case.
    struct Case {
        const char* what;
        void (*spoil)(Project&);
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"sound", [](Project&) {}, std::nullopt},
        {"title before user name", [](Project& p) { p.user_name = "한"; p.title = "桥😀한"; },
         "标题含有 GBK 以外的字符 😀, 无法存贮"},
        {"user name", [](Project& p) { p.user_name = "김"; }, "用户姓名含有 GBK 以外的字符 김, 无法存贮"},
        {"description", [](Project& p) { p.stage_name[2] = "吊한装"; }, "阶段 2 的文字说明含有 GBK 以外的字符 한, 无法存贮"},
        {"description beyond the stages", [](Project& p) { p.stage_name[3] = "한"; }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = small_project(3, 1);
        c.spoil(*p);
        // gbk_refusal reports without throwing; whenever a refusal is expected,
        // check_project_writable must throw with the identical words.
        EXPECT_EQ(model::gbk_refusal(*p), c.refusal);
        if (c.refusal)
            try {
                model::check_project_writable(*p);
                ADD_FAILURE() << "not refused by the writer";
            } catch (const kuvo::RunError& e) {
                EXPECT_EQ(e.what(), *c.refusal);
            }
    }
}

// The file holds a cable element type as the type minus 2 and the reader adds 2 to every type, while
// the writer takes 2 off only types above 1: a type below 2 would come back 2 higher on every save,
// so such a save is refused, naming the span; every other type reads back as it is.
TEST(ProjectWriter, CableTypeBelowTwoIsRefusedOthersReadBackAsTheyAre)
{
    const fs::path dir = fs::current_path() / "cable_types";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "types.kuv";
    struct Case {
        int span, type;
        bool saved;
    };
    // Types -3, -1, 0 and 1 on various spans must be refused; 2, 3 and 4 must be saved and read
    // back unchanged.
    const Case cases[] = {{1, -3, false}, {2, -1, false}, {3, 0, false}, {5, 1, false},
                          {1, 2, true},   {4, 3, true},   {5, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("M" + std::to_string(c.span) + " = " + std::to_string(c.type));
        // The old contents are rewritten before each case, so a refusal can be checked against
        // them.
        text::write_file_safely(file, "old contents\r\n");
        auto p = small_project(3, 1);
        p->M(c.span) = c.type;
        // The expected message starts with this span label, followed by ": " and the element type
        // name for the same span.
        const std::string span = "主缆第 " + std::to_string(c.span) + " 跨";
        try {
            model::write_project(*p, file);
            EXPECT_TRUE(c.saved) << "the save was not refused";
        } catch (const kuvo::RunError& e) {
            EXPECT_FALSE(c.saved) << e.what();
            EXPECT_NE(std::string(e.what()).find(span + ": 单元类型 M" + std::to_string(c.span)), std::string::npos)
                << e.what();
            EXPECT_EQ(text::read_file(file), "old contents\r\n");
            continue;
        }
        auto back = std::make_unique<Project>();
        model::read_project(*back, file);
        EXPECT_EQ(back->M(c.span), c.type);
        EXPECT_TRUE(model::project_file_text(*back) == text::read_file(file));
    }

    // A file holding -3 reads as type -1; its save is refused and the file stays as it was.
    std::string stored = model::project_file_text(*small_project(3, 1));
    // The second field after the M5 header holds span 2's stored type; writing -3 there reads back
    // as -3 + 2 = -1.
    const std::string types = "M5\r\n     0     0";
    ASSERT_NE(stored.find(types), std::string::npos);
    stored.replace(stored.find(types), types.size(), "M5\r\n     0    -3");
    text::write_file_safely(file, stored);
    auto p = std::make_unique<Project>();
    model::read_project(*p, file);
    EXPECT_EQ(p->M2, -1);
    try {
        model::write_project(*p, file);
        ADD_FAILURE() << "a type -1 was saved";
    } catch (const kuvo::RunError& e) {
        EXPECT_STREQ(e.what(), "主缆第 2 跨: 单元类型 M2 = -1 小于 2, 读回时将成为 1, 无法存贮");
    }
    // The refused save leaves the hand-edited bytes exactly as they were written above.
    EXPECT_TRUE(text::read_file(file) == stored);
}

TEST(ProjectWriter, TextsWithBytesGbkDoesNotDefineAreWrittenBackAsReadUnlessChanged)
{
    auto demo = std::make_unique<Project>();
    build_demo_project(*demo);
    const std::string original = model::project_file_text(*demo);
    // "\xFF\x30", "\xA2\xA0" and "\xD7\xFA" are no GBK characters; "\xC7\xC5" is "桥".
    std::string file = original;
    auto put = [&](const std::string& from, const std::string& to) {
        std::size_t at = file.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        file.replace(at, from.size(), to);
    };
    // The title mixes undefined bytes with a valid GBK character, so partly valid texts are
    // covered too.
    const std::string title = "Bridge \xFF\x30 \xC7\xC5", stage = "stage \xFF\xFF two";
    put(text::utf8_to_gbk(demo->title) + "\r\n", title + "\r\n");
    put(text::utf8_to_gbk(demo->user_org) + "\r\n", "\xA2\xA0 org\r\n");
    put(text::utf8_to_gbk(demo->user_name) + "\r\n", "name \xD7\xFA\r\n");
    put("  ISTEP   IC    ID    IF    IT  " + text::utf8_to_gbk(demo->stage_name[2]) + "\r\n",
        "  ISTEP   IC    ID    IF    IT  " + stage + "\r\n");

    auto p = std::make_unique<Project>();
    model::read_project_text(*p, file);
    // Texts holding bytes GBK does not define are written back as the same bytes, so the whole
    // edited file round-trips.
    EXPECT_TRUE(model::project_file_text(*p) == file);
    EXPECT_NO_THROW(model::check_project_writable(*p)); // the "?" they show is not a character typed
    EXPECT_EQ(model::gbk_refusal(*p), std::nullopt);

    // A text the user changed is written from what it holds now; the others keep their bytes.
    p->title = "新桥";
    p->stage_name[2] = "第二阶段";
    std::string changed = file;
    changed.replace(changed.find(title), title.size(), text::utf8_to_gbk("新桥"));
    changed.replace(changed.find(stage), stage.size(), text::utf8_to_gbk("第二阶段"));
    EXPECT_TRUE(model::project_file_text(*p) == changed);
}
