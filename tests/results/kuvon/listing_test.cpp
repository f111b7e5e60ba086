// The scan of the result listing: which stages are found, what each part's block holds, where the
// questions come, on generated listings.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "listing_generator.h"
#include "platform/text/encoding.h"
#include "results/kuvon/listing.h"

using namespace kuvon;

namespace {

// Writes down what the scan hands on, one line a call, and answers its questions in turn.
class Recorder : public ScanEvents {
public:
    // One line per event in call order, so tests can compare whole logs, including the order of
    // questions and blocks.
    std::vector<std::string> log;
    // Taken from the front one per question; once empty, every question is answered OK.
    std::deque<bool> answers;
    std::vector<Block> blocks;

    // Each question arrives as 80 bytes of GBK; trailing spaces are trimmed after conversion, so
    // expected texts carry no padding.
    bool ask(const std::string& text) override
    {
        EXPECT_EQ(text.size(), 80u);
        std::string t = text::gbk_to_utf8(text);
        t.erase(t.find_last_not_of(' ') + 1);
        bool ok = answers.empty() || answers.front();
        if (!answers.empty())
            answers.pop_front();
        log.push_back("ask [" + t + "] " + (ok ? "OK" : "Cancel"));
        return ok;
    }
    // The part is logged as its integer value, which is 3, 4 and 5 for girder, hangers and cable
    // in these logs; the block is copied for later value checks.
    void block_ready(Part part, int stage, Block& b) override
    {
        log.push_back("block " + std::to_string(int(part)) + " stage " + std::to_string(stage) + " rows " +
                      std::to_string(b.NROW));
        blocks.push_back(b);
    }
    // Tower output is handed on per stage as a start, one call per panel, and an end.
    void tower_start(int stage) override { log.push_back("towers " + std::to_string(stage)); }
    void tower_panel(int stage, int panel, Block& b) override
    {
        log.push_back("panel " + std::to_string(panel) + " stage " + std::to_string(stage) + " rows " +
                      std::to_string(b.NROW));
        blocks.push_back(b);
    }
    void tower_end(int stage) override { log.push_back("end " + std::to_string(stage)); }
};

const kpf::BridgeShape shape{5, 2, 4};

// The list is reset to every stage, then typed overwrites its first entries from LIST[0] on; later
// entries and NLIST keep their reset values.
std::vector<std::string> scan(const std::string& listing, Part part, std::vector<std::int32_t> typed = {},
                              std::deque<bool> answers = {}, Recorder* out = nullptr)
{
    Recorder r;
    r.answers = std::move(answers);
    StageList list;
    list.reset(shape.stages);
    for (std::size_t i = 0; i < typed.size(); ++i)
        list.LIST[i] = typed[i];
    Listing(listing).scan(part, list, r);
    if (out)
        *out = r;
    return r.log;
}

listing::Row row(int e, double x, double v1, double v2 = 0, double v3 = 0) { return {e, x, v1, v2, v3}; }

using Log = std::vector<std::string>;

} // namespace

TEST(Listing, LineKindsByTheirFirst23Bytes)
{
    auto g = [](const char* utf8) { return text::utf8_to_gbk(utf8); };
    // A header is recognised by its first 23 bytes, so one fewer leading space is not a header.
    EXPECT_TRUE(is_stage_header(g("              ****** 第 3 阶段")));
    EXPECT_FALSE(is_stage_header(g("             ****** 第 3 阶段")));
    struct Case {
        const char* line;
        std::optional<int> number;
    };
    // Only the two bytes after the header prefix are read: a blank number reads as 0, and a
    // non-digit gives no number at all.
    const Case cases[] = {
        {"              ****** 第 3 阶段", 3},
        {"              ****** 第12", 12},
        {"              ****** 第123 阶段", 12}, // columns 24-25 only
        {"              ****** 第", 0},
        {"              ****** 第 x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stage_number(g(c.line)), c.number) << c.line;
}

TEST(Listing, TheListedStagesAreFoundInTheirOrder)
{
    const std::string whole = listing::bridge_listing(shape);
    std::string without_4;
    {
        listing::Writer w;
        for (int s : {1, 2, 3, 5})
            w.stage(listing::bridge_stage(shape, s));
        without_4 = w.take();
    }
    struct Case {
        const char* what;
        const std::string* listing;
        std::vector<std::int32_t> typed;
        Log found;
    };
    const Case cases[] = {
        {"every stage", &whole, {}, {"1", "2", "3", "4", "5"}},
        {"3 5 0", &whole, {3, 5, 0}, {"3", "5"}},
        // A listed stage missing from the listing ends the pictures silently.
        {"2 4 5 without 4", &without_4, {2, 4, 5}, {"2"}},
        {"first entry 0", &whole, {0, 2, 3}, {}},
        // A list closed by a number above the stages awaits that number after the last one.
        {"2 3 closed by 5", &whole, {2, 3, 5}, {"2", "3", "5"}},
    };
    for (const Case& c : cases) {
        Log stages;
        for (const std::string& line : scan(*c.listing, Part::hangers, c.typed))
            stages.push_back(line.substr(line.find("stage ") + 6, 1));
        EXPECT_EQ(stages, c.found) << c.what;
    }
}

TEST(Listing, NothingIsAwaitedPastTheEndOfTheList)
{
    // Headers without a number read as stage 0, the entry after the last listed stage: once that is
    // met too, no later header is compared with anything.
    listing::Writer w;
    for (int s : {1, 0, 0, 1})
        w.stage(listing::bridge_stage(shape, s));
    StageList list;
    list.reset(1);
    Recorder r;
    Listing(w.take()).scan(Part::hangers, list, r);
    // The second and third headers both read as stage 0; the first of them meets the entry awaited
    // after stage 1, and the fourth header, a second stage 1, is no longer compared.
    EXPECT_EQ(r.log, (Log{"block 4 stage 1 rows 7", "block 4 stage 0 rows 7"}));
    EXPECT_EQ(list.IS, 3);
    EXPECT_FALSE(list.awaited());
}

TEST(Listing, EachPartReadsItsBlock)
{
    const std::string text = listing::bridge_listing(shape);
    const listing::Stage s1 = listing::bridge_stage(shape, 1);
    struct Case {
        Part part;
        std::size_t rows;
        double first_x, v1;
    };
    const Case cases[] = {
        {Part::girder, s1.girder.size(), s1.girder[0].x, s1.girder[0].v1},
        {Part::hangers, s1.hangers.size(), s1.hangers[0].x, s1.hangers[0].v1},
        {Part::cable, s1.cable[0].size() + s1.cable[1].size() + s1.cable[2].size(), s1.cable[0][0].x, s1.cable[0][0].v1},
    };
    for (const Case& c : cases) {
        Recorder r;
        Log log = scan(text, c.part, {}, {}, &r);
        ASSERT_EQ(log.size(), 5u) << int(c.part);
        EXPECT_EQ(log[0], "block " + std::to_string(int(c.part)) + " stage 1 rows " + std::to_string(c.rows));
        // The listing prints rounded values, hence the tolerances.
        EXPECT_NEAR(r.blocks[0].RX[1], c.first_x, 1e-3);
        EXPECT_NEAR(r.blocks[0].V1[1], c.v1, 0.01);
    }
    // Tower panels are numbered 2 and 3; each stage in the list gets both, between its start and
    // end.
    Log towers = scan(text, Part::towers, {1, 2, 0});
    const Log expected = {"towers 1", "panel 2 stage 1 rows 4", "panel 3 stage 1 rows 4", "end 1",
                          "towers 2", "panel 2 stage 2 rows 4", "panel 3 stage 2 rows 4", "end 2"};
    EXPECT_EQ(towers, expected);
}

TEST(Listing, BlockEndsAndExtremes)
{
    // Each listing starts with the stage 1 header and its force section, followed by the case's
    // lines.
    auto stage = [](std::function<void(listing::Writer&)> body) {
        listing::Writer w;
        w.header(1).force_section();
        body(w);
        return w.take();
    };
    auto rows = [](listing::Writer& w, std::initializer_list<listing::Row> rs, bool cable = false) {
        for (const listing::Row& r : rs)
            w.line(text::gbk_to_utf8(cable ? listing::Writer::cable_row(r) : listing::Writer::girder_row(r)));
    };
    struct Case {
        const char* what;
        Part part;
        std::string listing;
        Log log;
        std::vector<double> v1; // the block's V1 column
        int max_row = 0, min_row = 0;
    };
    // Worked first case: V1 is 5, 7, 7, -2, so the maximum stays at row 2, the first of the equal
    // 7s, and the minimum is row 4; row 5 after the hanger heading is not read.
    const Case cases[] = {
        {"girder: page headings pass, the hanger heading ends", Part::girder, stage([&](listing::Writer& w) {
             w.line(" 主梁").line("a").line("b");
             rows(w, {row(1, 0, 5), row(2, 10, 7)});
             w.line(" 续表").line("").line(" 续表");
             rows(w, {row(3, 20, 7)});
             w.line(" 续表");
             rows(w, {row(4, 30, -2)});
             w.line(" 吊杆");
             rows(w, {row(5, 40, 99)});
         }),
         {"block 3 stage 1 rows 4"}, {5, 7, 7, -2}, 2, 4},
        {"girder: the fifth other line ends the block", Part::girder, stage([&](listing::Writer& w) {
             w.line(" 主梁").line("a").line("b");
             for (int i = 0; i < 5; ++i) {
                 rows(w, {row(i + 1, 10.0 * i, i)});
                 w.line("page");
             }
             rows(w, {row(9, 90, 9)});
         }),
         {"block 3 stage 1 rows 5"}, {0, 1, 2, 3, 4}, 5, 1},
        {"hangers: the first other line ends the block", Part::hangers, stage([&](listing::Writer& w) {
             w.line(" 吊杆").line("a");
             // The second row continues on the next line, so the block holds two rows before "end"
             // ends it.
             w.line("  1  10.0  100  2000  0").line("  2  20.0").line("     300 500 0"); // a row over two lines
             w.line("end");
             rows(w, {row(3, 30, 400)});
         }),
         {"block 4 stage 1 rows 2"}, {100, 300}, 2, 1},
        {"cable: blank row is zero, two gaps of four lines, the third ends", Part::cable, stage([&](listing::Writer& w) {
             w.line(" 主缆").line("a").line("b");
             rows(w, {row(1, 10, 50), row(2, 20, 60)}, true);
             w.line("");
             w.line("span 2").line("x").line("y").line("z");
             rows(w, {row(3, 30, 60)}, true);
             w.line("span 3").line("").line("").line("");
             rows(w, {row(4, 40, 40)}, true);
             w.line("end");
             rows(w, {row(5, 50, 1000)}, true);
         }),
         {"block 5 stage 1 rows 5"}, {50, 60, 0, 60, 40}, 2, 3},
        {"girder block without rows draws nothing", Part::girder, stage([&](listing::Writer& w) { w.line(" 主梁").line("a").line("b").line(" 吊杆"); }),
         {}, {}, 0, 0},
        {"the end of the file inside a block drops the stage", Part::girder, stage([&](listing::Writer& w) {
             w.line(" 主梁").line("a").line("b");
             rows(w, {row(1, 0, 5)});
         }),
         {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Recorder r;
        // {1, 0} lists stage 1 only, closed by 0.
        EXPECT_EQ(scan(c.listing, c.part, {1, 0}, {}, &r), c.log) << c.what;
        if (r.blocks.empty())
            continue;
        const Block& b = r.blocks[0];
        std::vector<double> v1;
        // Rows are indexed from 1 up to NROW.
        for (int i = 1; i <= b.NROW; ++i)
            v1.push_back(b.V1[i]);
        EXPECT_EQ(v1, c.v1) << c.what;
        EXPECT_EQ(b.max1.row, c.max_row) << c.what;
        EXPECT_EQ(b.min1.row, c.min_row) << c.what;
    }
}

TEST(Listing, TowerPanelsFollowTheLinesBetweenTheTowers)
{
    auto rows = [](int n, double base) {
        std::vector<listing::Row> rs;
        for (int i = 0; i < n; ++i)
            rs.push_back(row(i + 1, base + i, base + i));
        return rs;
    };
    listing::Writer w;
    // The four tower groups have 3, 4, 5 and 2 rows; panel 2 gets the first two groups (7 rows),
    // panel 3 the third (5 rows), and the last group of 2 is not handed on.
    w.header(1).force_section().towers({rows(3, 100), rows(4, 200), rows(5, 300), rows(2, 400)});
    w.line(" 主梁");
    std::string text = w.take();
    Recorder r;
    const Log expected = {"towers 1", "panel 2 stage 1 rows 7", "panel 3 stage 1 rows 5", "end 1"};
    EXPECT_EQ(scan(text, Part::towers, {1, 0}, {}, &r), expected);
    EXPECT_EQ(r.blocks[0].V1[1], 100); // the rows before the first line between towers stay
    EXPECT_EQ(r.blocks[1].V1[1], 300);

    // The listing ends before the second line: the outlines only.
    std::string cut = text.substr(0, text.find(text::utf8_to_gbk(" 塔墩  3")));
    EXPECT_EQ(scan(cut, Part::towers, {1, 0}), Log{"towers 1"});
}

TEST(Listing, QuestionsForMissingOutputAndParts)
{
    listing::Writer w;
    // Stage 1 lacks its force section, stage 3 its hanger heading, and stage 5's hangers all carry
    // zero V1, giving three questions in that order.
    w.header(1).line("other");                      // no force section before the next header
    w.stage(listing::bridge_stage(shape, 2));
    w.header(3).force_section().line(" 主梁");      // no hangers before the next header
    w.stage(listing::bridge_stage(shape, 4));
    {
        listing::Stage s = listing::bridge_stage(shape, 5);
        for (auto& h : s.hangers)
            h.v1 = 0;
        w.stage(s);
    }
    const std::string text = w.take();
    const std::string no_output = "              ****** 第  1 阶段未输出内力 !";
    const std::string no_hangers = "              ****** 第  3 阶段无吊杆内力 !";
    const std::string no_force = "          第  5 阶段无吊杆内力 !";
    struct Case {
        std::deque<bool> answers;
        Log log;
    };
    // Cancel at any question ends the scan: nothing after it is logged.
    const Case cases[] = {
        {{true, true, true},
         {"ask [" + no_output + "] OK", "block 4 stage 2 rows 7", "ask [" + no_hangers + "] OK", "block 4 stage 4 rows 7",
          "ask [" + no_force + "] OK"}},
        {{false}, {"ask [" + no_output + "] Cancel"}},
        {{true, false}, {"ask [" + no_output + "] OK", "block 4 stage 2 rows 7", "ask [" + no_hangers + "] Cancel"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scan(text, Part::hangers, {}, c.answers), c.log);
    // The girder part finds its heading in stage 3 and reads on into stage 4, whose header it passes
    // over with the lines after its heading: no rows, no picture, and stage 4 is not found again.
    EXPECT_EQ(scan(text, Part::girder, {3, 4, 0}), Log{});
}

TEST(Listing, EachPartAsksForItsMissingHeading)
{
    struct Case {
        Part part;
        const char* missing;
        const char* block;
    };
    const Case cases[] = {
        {Part::girder, "无箱梁内力", "block 3 stage 2 rows 10"},
        {Part::hangers, "无吊杆内力", "block 4 stage 2 rows 7"},
        {Part::cable, "无主缆内力", "block 5 stage 2 rows 10"},
    };
    listing::Writer w;
    // Stage 1 has a force section with only a tower heading, so each of the other parts asks about
    // its own missing heading.
    w.header(1).force_section().line(" 塔墩").line("other");
    w.stage(listing::bridge_stage(shape, 2));
    const std::string text = w.take();
    for (const Case& c : cases) {
        const std::string asked = "ask [              ****** 第  1 阶段" + std::string(c.missing) + " !] ";
        EXPECT_EQ(scan(text, c.part, {}, {true}), (Log{asked + "OK", c.block}));
        EXPECT_EQ(scan(text, c.part, {}, {false}), (Log{asked + "Cancel"}));
    }
    // The hangers without forces: Cancel ends the scan too.
    listing::Stage zero = listing::bridge_stage(shape, 1);
    for (auto& h : zero.hangers)
        h.v2 = 0;
    listing::Writer z;
    z.stage(zero).stage(listing::bridge_stage(shape, 2));
    // Zero V2 in every hanger asks the same question as zero V1 in the earlier test, and Cancel
    // ends the scan before stage 2.
    EXPECT_EQ(scan(z.take(), Part::hangers, {}, {false}), Log{"ask [          第  1 阶段无吊杆内力 !] Cancel"});
}

TEST(Listing, BlocksLongerThanTheTableKeepTheirFirstRows)
{
    listing::Writer w;
    w.header(1).force_section().line(" 吊杆").line("a");
    // The 1e6 at row 400 lies beyond the 300 rows the block keeps, so the maximum stays at row 300
    // with value 300.
    for (int i = 1; i <= 450; ++i)
        w.line(text::gbk_to_utf8(listing::Writer::hanger_row(row(i, i, i == 400 ? 1e6 : i, 1))));
    w.line("end");
    Recorder r;
    EXPECT_EQ(scan(w.take(), Part::hangers, {1, 0}, {}, &r), Log{"block 4 stage 1 rows 300"});
    EXPECT_EQ(r.blocks[0].max1.row, 300);
    EXPECT_EQ(r.blocks[0].max1.value, 300);
}
