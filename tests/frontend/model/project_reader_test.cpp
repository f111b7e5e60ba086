#include <gtest/gtest.h>

#include <memory>

#include "demo_project.h"
#include "frontend/model/project_file.h"
#include "platform/base/errors.h"

using model::Project;

namespace {

std::string demo_text()
{
    auto p = std::make_unique<Project>();
    build_demo_project(*p);
    return model::project_file_text(*p);
}

// The text with the first occurrence of `from` replaced.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

// The text up to and including the first occurrence of `marker`.
std::string cut_after(const std::string& s, const std::string& marker)
{
    std::size_t at = s.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return s.substr(0, at == std::string::npos ? s.size() : at + marker.size());
}

std::string error_of(Project& p, const std::string& text)
{
    try {
        model::read_project_text(p, text);
    } catch (const kuvo::RunError& e) {
        return e.what();
    }
    return "";
}

// The project file from the structure part and the given stage part.
std::string with_stages(const std::string& stages)
{
    std::string t = demo_text();
    std::size_t at = t.find("STEPS LOAD DATA ****************\r\n");
    return t.substr(0, at) + "STEPS LOAD DATA ****************\r\n" + stages;
}

const std::string kEnd = "ISTEP        IC        ID     IF     IT\r\n0            0         0      0      0\r\n \r\n \r\nEND\r\n@\r\n";

} // namespace

TEST(ProjectReader, FreshModelIsZero)
{
    auto p = std::make_unique<Project>();
    EXPECT_EQ(p->NSPAN, 0);
    EXPECT_EQ(p->live.NXXL[200], 0);
    EXPECT_EQ(p->conc(500, 500).No, 0);
    EXPECT_TRUE(p->stage_name[1].empty());
    EXPECT_THROW(p->KOUT[501], kuvo::RangeError);
    EXPECT_THROW(p->conc(1, 0), kuvo::RangeError);
}

TEST(ProjectReader, FindsEverythingByPosition)
{
    std::string original = demo_text();
    // Other header texts, tabs, LF line ends and KOUT spread over two lines read the same.
    std::string t = replaced(original, "MMB      for main beam", "anything at all");
    t = replaced(t, "XC(1-6)          ZC(1-6)", "x");
    t = replaced(t, "\r\n1     4     4     5     -5     ", "\r\n1\t4\n4  5\r\n-5 ");
    auto p = std::make_unique<Project>();
    model::read_project_text(*p, t);
    EXPECT_EQ(model::project_file_text(*p), original);

    // A bare-LF file reads the same as the CR LF one.
    std::string lf;
    for (char c : original)
        if (c != '\r')
            lf += c;
    auto q = std::make_unique<Project>();
    model::read_project_text(*q, lf);
    EXPECT_EQ(model::project_file_text(*q), original);
}

TEST(ProjectReader, StageRecordsGapsAndOddRecords)
{
    const std::string head = "  ISTEP   IC    ID    IF    IT  ";
    std::string stages = head + "first stage\r\n     1     2     0     0     0\r\n"
                         "   No. LCLo1 LCLO2 CLO1            CLO2\r\n"
                         "     1     1     3  1.0E+0001  2.0E+0000 \r\n"
                         "     1     1     3  1.5E+0001  2.0E+0000 \r\n"
                         "     2     2     3  3.0E+0001 -1.0E+0000 \r\n"
                         "short\r\n   600     1     1     1     1\r\n" // an unknown record: two lines only
                         + head + "\r\n     5     0     0     0    -1\r\n\xCE\xC2\xB6\xC8\r\n 2.000000E+0001\r\n" + kEnd;
    auto p = std::make_unique<Project>();
    p->stage_used[500] = 500; // cleared by reading
    model::read_project_text(*p, with_stages(stages));
    EXPECT_EQ(p->NCLO[1], 3); // rows numbered 1, 1, 2
    EXPECT_EQ(p->conc(1, 3).CLO2, -1.0);
    EXPECT_EQ(p->stage_name[1], "first stage");
    EXPECT_EQ(p->stage_used[2], 0);
    EXPECT_EQ(p->stage_used[5], 5);
    EXPECT_EQ(p->stage_name[5], ""); // header of 32 bytes: no description
    EXPECT_EQ(p->temp(5, 1).TL03, 20.0);
    EXPECT_EQ(p->NSTAGE, 8); // |NSTEP| of the demo is larger than the last stage
    EXPECT_EQ(p->stage_used[500], 0);
    EXPECT_EQ(p->live.NXXL[7], 7); // live-load defaults
    EXPECT_EQ(p->conc(3, 1).LCLO2, 3);
}

TEST(ProjectReader, ReadingLeavesDescriptionsOfEarlierProjects)
{
    auto p = std::make_unique<Project>();
    model::read_project_text(*p, demo_text());
    std::string stages = "  ISTEP   IC    ID    IF    IT  b1\r\n     1     0     0     0     0\r\n" + kEnd;
    model::read_project_text(*p, with_stages(stages));
    EXPECT_EQ(p->stage_name[1], "b1");
    EXPECT_EQ(p->stage_name[9], "二期恒载");
    EXPECT_EQ(p->ID[9], 0);
    EXPECT_EQ(p->conc(1, 2).No, 1);
}

TEST(ProjectReader, ErrorsLeaveWhatWasReadSoFar)
{
    std::string demo = demo_text();
    {
        auto p = std::make_unique<Project>();
        model::read_project_text(*p, demo);
        p->title = "old";
        std::string bad = replaced(demo, "\r\n-3   8   00000000", "\r\n1.5   8   00000000");
        EXPECT_EQ(error_of(*p, bad), "Invalid numeric input");
        EXPECT_EQ(p->title, "示范工程: 三跨连续悬索桥 300 + 900 + 300 m"); // overwritten before the error
        EXPECT_EQ(p->stage_used[1], 0);                                // cleared first
        EXPECT_EQ(p->NSTAGE, 10);                                      // kept
        EXPECT_EQ(p->IC[1], 2);                                        // defaults not reached
    }
    struct Case {
        std::string text;
        const char* error;
    };
    const std::string zk2 = " 1.400000E+0002 ";
    const Case cases[] = {
        {replaced(demo, zk2, "nan"), "Invalid numeric input"},
        {replaced(demo, zk2, "inf"), "Invalid numeric input"},
        {replaced(demo, zk2, "0x10"), "Invalid numeric input"},
        {replaced(demo, zk2, "1,5"), "Invalid numeric input"},
        // Counts above a table's bound, with the values that follow reading as zeros at the end.
        {cut_after(replaced(demo, "MTP\r\n3\r\n", "MTP\r\n51\r\n"), "MTP\r\n51\r\n"), "Range check error"},
        {cut_after(replaced(demo, "   500     6", "   500   201"), " NXXL  LXXL1 LXXL2             XXL\r\n"),
         "Range check error"},
        {cut_after(replaced(demo, "\r\n-3   8   ", "\r\n-3   501   "), "KOUT\r\n"), "Range check error"},
        // The file ends inside a concentrated-load table: the rows never reach the count.
        {demo.substr(0, demo.find("     2     1     3  8.700000E+0002")), "Range check error"},
        {replaced(demo, "\r\n     1     1     1     0     0\r\n", "\r\n     1     1     1     0  2147483647\r\n"),
         "Integer overflow"},
    };
    for (const Case& c : cases) {
        auto p = std::make_unique<Project>();
        EXPECT_EQ(error_of(*p, c.text), c.error);
    }
}

TEST(ProjectReader, TruncatedFilesReadWithZeros)
{
    std::string demo = demo_text();
    auto p = std::make_unique<Project>();
    // Ends after a stage's counts with no closing record: no error.
    std::string t = with_stages("  ISTEP   IC    ID    IF    IT  x\r\n     3     0     0     0     0\r\n");
    EXPECT_EQ(error_of(*p, t), "");
    EXPECT_EQ(p->NSTAGE, 8);
    // An empty file reads as all zeros.
    auto q = std::make_unique<Project>();
    EXPECT_EQ(error_of(*q, ""), "");
    EXPECT_EQ(q->NSTAGE, 0);
    EXPECT_EQ(q->M1, 2);
}

TEST(ProjectReader, WriterOutputOfConcentratedRowsSharingTheCountDoesNotReadBack)
{
    // Why the writer refuses such a table: the reader stops at the first row numbered IC and takes
    // the second row as the next record.
    std::string stages = "  ISTEP   IC    ID    IF    IT  \r\n     1     1     0     0     0\r\n"
                         "   No. LCLo1 LCLO2 CLO1            CLO2\r\n"
                         "     1     1     3  1.000000E+0001  2.000000E+0000 \r\n"
                         "     1     1     3  1.500000E+0001  2.000000E+0000 \r\n" + kEnd;
    auto p = std::make_unique<Project>();
    EXPECT_EQ(error_of(*p, with_stages(stages)), "Invalid numeric input");
}
