/*
 * Checks DrawingFile on files made by the kpf writer from a small bridge model. read_header fills
 * a DrawingHeader, and each read_stage_record call then reads the next record using that header's
 * counts. Both return false on a file cut short or on a count or node number outside the tables,
 * and a bad stage record fails only itself. element_present is checked separately on two stage
 * columns of IE set by hand.
 */
#include <gtest/gtest.h>

#include "kpf_generator.h"
#include "platform/text/fixed_width.h"
#include "platform/text/lines.h"
#include "results/common/drawing_file.h"

using namespace results;

namespace {

// Rebuilds the first count lines as CRLF text, stopping early if there are fewer lines; used to
// cut a file short.
std::string join(const std::vector<std::string>& lines, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
        out += lines[i] + "\r\n";
    return out;
}

} // namespace

TEST(DrawingFile, ReadsTheHeaderAndEveryStageRecord)
{
    kpf::Model m = kpf::small_bridge();
    DrawingFile file(kpf::write(m));
    static DrawingHeader h;
    ASSERT_TRUE(file.read_header(h));
    EXPECT_EQ(h.TITLE, text::write_a("TEST BRIDGE", 80));
    EXPECT_EQ(h.NN, 12);
    EXPECT_EQ(h.NST, 3);
    EXPECT_EQ(h.NE, 11);
    EXPECT_EQ(h.NG, 10);
    // Node and element numbers index the tables from 1: X[12] is the last of NN=12 nodes and
    // IE(11, ...) is the last of NE=11 elements.
    EXPECT_EQ(h.IP[17], 5);
    EXPECT_EQ(h.NGS[4], 3);
    EXPECT_EQ(h.NGS[11], 0); // beyond NG
    EXPECT_EQ(h.IE(11, 1), 11);
    EXPECT_EQ(h.IE(11, 4), 4);
    EXPECT_EQ(h.X[12], 1100.0);
    EXPECT_EQ(h.Y[2], 11.0);
    EXPECT_EQ(h.YMIN, -100.0);
    EXPECT_EQ(h.F, 50.0);
    EXPECT_EQ(h.N4[3], 3);
    EXPECT_EQ(h.L(3, 3), 6);
    EXPECT_EQ(h.M(2, 4), 8);
    EXPECT_EQ(h.A[50], 50.5);
    EXPECT_EQ(h.B[3], 800.0);
    EXPECT_EQ(h.C(80, 4), 221.0);
    EXPECT_EQ(h.GH, 3.5);
    EXPECT_EQ(h.Q, 4.25);
    static StageRecord r;
    for (int s = 1; s <= 3; ++s) {
        // The expected values grow with the stage number s: DZ[12] is -0.11 s and R[2] is -2.5 s.
        ASSERT_TRUE(file.read_stage_record(h, r)) << s;
        EXPECT_EQ(r.ISTAGE, s);
        EXPECT_EQ(r.IPMAX, 12);
        EXPECT_DOUBLE_EQ(r.DZ[12], -0.11 * s);
        EXPECT_EQ(r.R[2], -2.5 * s);
    }
    // After NST=3 records nothing is left, so the read returns false.
    EXPECT_FALSE(file.read_stage_record(h, r));
}

TEST(DrawingFile, EmptyListsAndShortLines)
{
    kpf::Model m = kpf::small_bridge();
    m.ngs = {1, 1, 1, 3, 2, 2, 1};      // NG below 10: NGS(9) and NGS(10) are 0
    m.m = {};
    for (auto& s : m.stages)
        s.r.clear();                    // each record keeps one empty R line
    std::string data = kpf::write(m);
    DrawingFile file(data);
    static DrawingHeader h;
    ASSERT_TRUE(file.read_header(h));
    EXPECT_EQ(h.NGS[9], 0);
    EXPECT_EQ(h.NGS[10], 0);
    static StageRecord r;
    for (int s = 1; s <= 3; ++s) {
        ASSERT_TRUE(file.read_stage_record(h, r));
        EXPECT_EQ(r.ISTAGE, s);
    }

    // A coordinate line cut after its first node (the title, 8 lines of counts and elements, then this
    // second line of node coordinates) reads the rest of that line as zero; the list goes on with the next line.
    auto lines = text::split_lines(kpf::write(kpf::small_bridge()));
    // Keeping 24 characters keeps node 5's pair and cuts node 6 onward, so Y[6] reads 0 while node
    // 9 on the next line reads as usual.
    lines[10] = lines[10].substr(0, 24);
    std::string shortened;
    for (auto& l : lines)
        shortened += l + "\r\n";
    DrawingFile short_file(shortened);
    ASSERT_TRUE(short_file.read_header(h));
    EXPECT_EQ(h.X[5], 400.0);
    EXPECT_EQ(h.Y[6], 0.0);
    EXPECT_EQ(h.X[9], 800.0); // the coordinates go on with their third line
}

TEST(DrawingFile, TruncatedFilesFailWithoutHarm)
{
    auto lines = text::split_lines(kpf::write(kpf::small_bridge()));
    std::size_t header_lines = text::split_lines(kpf::write_header(kpf::small_bridge())).size();
    static DrawingHeader h;
    // Every cut shorter than the full header fails, from an empty file up to one line short.
    for (std::size_t n = 0; n < header_lines; ++n) {
        DrawingFile file(join(lines, n));
        EXPECT_FALSE(file.read_header(h)) << n << " lines";
    }
    // A file that ends right after the header has a header and no stage record.
    DrawingFile header_only(join(lines, header_lines));
    ASSERT_TRUE(header_only.read_header(h));
    static StageRecord r;
    EXPECT_FALSE(header_only.read_stage_record(h, r));
}

TEST(DrawingFile, CountsAndNumbersOutsideTheTablesAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(kpf::Model&)> change;
    };
    // Each case breaks one table limit. These are NN past 500, NE past 1000, NST of 500 or below
    // 0, an element node outside 1..NN, a key node below 0 or above NN, more than 80 tower
    // segments, a width number outside 1..50, M lists of 201 and a negative NGS(10).
    const Case cases[] = {
        {"NN 501", [](kpf::Model& m) { m.nodes.resize(501, {0, 0}); }},
        {"NE 1001", [](kpf::Model& m) { m.elements.resize(1001, {1, 2, 0, 0}); }},
        {"NST 500", [](kpf::Model& m) { m.nst = 500; }},
        {"NST -1", [](kpf::Model& m) { m.nst = -1; }},
        {"element node 0", [](kpf::Model& m) { m.elements[3][1] = 0; }},
        {"element node 13", [](kpf::Model& m) { m.elements[3][0] = 13; }},
        {"key node 13", [](kpf::Model& m) { m.ip[19] = 13; }},
        {"key node -1", [](kpf::Model& m) { m.ip[0] = -1; }},
        {"tower segments 81", [](kpf::Model& m) { m.l[1].assign(81, 1); }},
        {"width number 51", [](kpf::Model& m) { m.l[0][1] = 51; }},
        {"width number 0", [](kpf::Model& m) { m.l[2][0] = 0; }},
        {"M lists of 201", [](kpf::Model& m) {
             m.ngs[9] = 201;
             for (auto& l : m.m)
                 l.assign(201, 1);
         }},
        {"negative NGS(10)", [](kpf::Model& m) { m.ngs[9] = -1; }},
    };
    static DrawingHeader h;
    for (const Case& c : cases) {
        kpf::Model m = kpf::small_bridge();
        c.change(m);
        DrawingFile file(kpf::write(m));
        EXPECT_FALSE(file.read_header(h)) << c.what;
    }
    // Every stage the front end allows is read.
    kpf::Model most = kpf::small_bridge();
    // 499 is one below the refused 500.
    most.nst = 499;
    DrawingFile most_stages(kpf::write(most));
    ASSERT_TRUE(most_stages.read_header(h));
    EXPECT_EQ(h.NST, 499);

    // A key node of 0 is no such node, not a fault.
    kpf::Model m = kpf::small_bridge();
    // The model's ip list counts from 0, so m.ip[4] becomes the header's IP[5].
    m.ip[4] = 0;
    DrawingFile no_node(kpf::write(m));
    ASSERT_TRUE(no_node.read_header(h));
    EXPECT_EQ(h.IP[5], 0);

    // IPMAX outside 1..NN fails its stage record only.
    m = kpf::small_bridge();
    // Only the second record is bad; the first and third still read, so the reader keeps its place
    // past the failed record.
    m.stages[1].ipmax = 13;
    DrawingFile file(kpf::write(m));
    static StageRecord r;
    ASSERT_TRUE(file.read_header(h));
    EXPECT_TRUE(file.read_stage_record(h, r));
    EXPECT_FALSE(file.read_stage_record(h, r));
    EXPECT_TRUE(file.read_stage_record(h, r));
    EXPECT_EQ(r.ISTAGE, 3);
}

TEST(DrawingFile, ElementPresence)
{
    static DrawingHeader h;
    h.NE = 4;
    // Per the cases, an element with both columns 0 is present at every stage. Otherwise it is
    // present from the column-3 stage up to, but not including, the column-4 stage. So {3, 6} is
    // present at 3 and 5 but not 6, {0, 5} at 0 and 3, and {3, 0} never.
    const int stages[4][2] = {{0, 0}, {3, 6}, {3, 0}, {0, 5}};
    for (int e = 1; e <= 4; ++e) {
        h.IE(e, 3) = stages[e - 1][0];
        h.IE(e, 4) = stages[e - 1][1];
    }
    struct Case {
        int e, stage;
        bool present;
    };
    const Case cases[] = {
        {1, 2, true},  {1, 6, true},   {2, 2, false}, {2, 3, true},  {2, 5, true},
        {2, 6, false}, {3, 3, false},  {3, 9, false}, {4, 0, true},  {4, 3, true},
        {4, 5, false}, {4, 6, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(element_present(h, c.e, c.stage), c.present) << c.e << " at " << c.stage;
}
