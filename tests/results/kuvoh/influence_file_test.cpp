/*
 * Unit tests of kuvoh's influence-line reader. read_stage calls read_title, read_counts and
 * read_lines in that order and returns the first step that failed, or Stage::read, so each case
 * states how far a file gets. The files come from khf::write, sometimes changed line by line
 * through edited. The tests check the InfluenceData fields after a full read, the files refused at
 * each step, and a byte limit on the LineCursor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "khf_generator.h"
#include "platform/text/lines.h"
#include "results/kuvoh/influence_file.h"

using namespace kuvoh;

namespace {

// Listed in reading order: each value except read names the step where reading stopped.
enum class Stage { title, counts, too_many_lines, too_many_points, lines, read };

// How far the reader gets through a file, in the order the program reads it.
Stage read_stage(text::LineCursor& lines, InfluenceData& d)
{
    if (!read_title(lines, d))
        return Stage::title;
    switch (read_counts(lines, d)) {
    case HeadOutcome::incomplete:
        return Stage::counts;
    // When both counts are over the limit, read_counts reports too_many_lines; the "501 lines and
    // 501 points" case below relies on this.
    case HeadOutcome::too_many_lines:
        return Stage::too_many_lines;
    case HeadOutcome::too_many_points:
        return Stage::too_many_points;
    case HeadOutcome::read:
        break;
    }
    return read_lines(lines, d) ? Stage::read : Stage::lines;
}

Stage read_stage(const std::string& file, InfluenceData& d)
{
    // The cursor reads from the in-memory string, with no file on disk.
    text::LineCursor lines(file);
    return read_stage(lines, d);
}

// The file's lines with `edit` applied, joined again.
std::string edited(const std::string& file, const std::function<void(std::vector<std::string>&)>& edit)
{
    // Every line, including the last, is rejoined with CRLF, so the result ends with CRLF whether
    // or not the input did.
    std::vector<std::string> lines = text::split_lines(file);
    edit(lines);
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

khf::Model three_by_two()
{
    // Three load points at 0, 10 and 20. The first line has ordinates 1, 2 and 3; the second line,
    // added below, has 10, 20 and 30. The second line's location 6 and effect 1 are read back as
    // "CABLE " and "AXIAL ".
    khf::Model m = khf::single({0, 10, 20}, {1, 2, 3});
    khf::Line second;
    second.ord = {10, 20, 30};
    second.dl = -2.5;
    second.pos = 12.25;
    second.location = 6;
    second.effect = 1;
    m.lines.push_back(second);
    return m;
}

} // namespace

TEST(InfluenceFile, ReadsEveryGroupInItsLayout)
{
    std::string file = edited(khf::write(three_by_two()), [](auto& l) {
        l[1].replace(12, 12, "           5"); // P without a decimal point takes the field's three decimals
        l.push_back("lines after the ordinates are not read: x y z");
    });
    auto d = std::make_unique<InfluenceData>();
    ASSERT_EQ(read_stage(file, *d), Stage::read);
    EXPECT_EQ(d->TITLE, "TEST BRIDGE" + std::string(69, ' '));
    // The counts come from the counts line. XR, DL, POS and the names are indexed from 1, so XR[3]
    // is the third load point and DL[2] the second line.
    EXPECT_EQ(d->NXR, 3);
    EXPECT_EQ(d->NCHZ, 2);
    EXPECT_EQ(d->P, 0.005);
    EXPECT_EQ(d->Q1, 1);
    EXPECT_EQ(d->L3, 10);
    EXPECT_EQ(d->Q4, 4);
    EXPECT_EQ(d->XR[3], 20);
    EXPECT_EQ(d->DL[2], -2.5);
    EXPECT_EQ(d->POS[2], 12.25);
    EXPECT_EQ(d->location_name(2), "CABLE ");
    EXPECT_EQ(d->effect_name(2), "AXIAL ");
    // The ordinates come load point by load point: 1 10 2 20 3 30.
    EXPECT_EQ(d->ORD(1, 2), 2);
    EXPECT_EQ(d->ORD(2, 1), 10);
    EXPECT_EQ(d->ORD(2, 3), 30);
}

TEST(InfluenceFile, RefusesWhatEndsEarlyDoesNotReadOrCannotBeUsed)
{
    const std::string good = khf::write(three_by_two());
    auto with = [](std::function<void(khf::Model&)> change) {
        khf::Model m = three_by_two();
        change(m);
        return khf::write(m);
    };
    auto cut_after = [&](std::size_t n) {
        return edited(good, [n](auto& l) { l.resize(n); });
    };
    struct Case {
        const char* what;
        std::string file;
        Stage stage;
    };
    // Counts of 500 or less pass read_counts, even zero or negative ones. Such files are refused
    // only in read_lines, together with files that end early or hold unusable values. Two equal
    // load points in a row are accepted as a jump, but all points at one x are not.
    const Case cases[] = {
        {"empty file", "", Stage::title},
        {"title alone", cut_after(1), Stage::counts},
        {"count not a number", edited(good, [](auto& l) { l[1].replace(0, 6, "    3x"); }), Stage::counts},
        {"501 lines and 501 points", with([](auto& m) { m.nchz = 501; m.nxr = 501; }), Stage::too_many_lines},
        {"501 points", with([](auto& m) { m.nxr = 501; }), Stage::too_many_points},
        {"500 lines and points", with([](auto& m) { m.nchz = 500; m.nxr = 500; }), Stage::lines}, // ends early
        {"one load point", with([](auto& m) { m.nxr = 1; }), Stage::lines},
        {"no line", with([](auto& m) { m.nchz = 0; }), Stage::lines},
        {"negative counts", with([](auto& m) { m.nchz = -3; m.nxr = -3; }), Stage::lines},
        {"unit force 0", with([](auto& m) { m.p = 0; }), Stage::lines},
        {"location index 8", with([](auto& m) { m.lines[1].location = 8; }), Stage::lines},
        {"effect index 0", with([](auto& m) { m.lines[0].effect = 0; }), Stage::lines},
        {"ends in the load points", cut_after(2), Stage::lines},
        {"ends before the names", cut_after(6), Stage::lines},
        {"ends before the ordinates", cut_after(7), Stage::lines},
        {"ends inside the ordinates", edited(good, [](auto& l) { l.back() = l.back().substr(0, 40); }), Stage::lines},
        {"load point not a number", edited(good, [](auto& l) { l[2][5] = 'x'; }), Stage::lines},
        {"load points going back", with([](auto& m) { m.xr = {20, 10, 0}; }), Stage::lines},
        {"load points going back at the end", with([](auto& m) { m.xr = {0, 20, 10}; }), Stage::lines},
        {"load point record cut short: its missing fields read as zeros",
         edited(good, [](auto& l) { l[2].resize(28); }), Stage::lines},
        {"load points all at one x", with([](auto& m) { m.xr = {5, 5, 5}; }), Stage::lines},
        {"two load points at one x: a jump", with([](auto& m) { m.xr = {0, 10, 10}; }), Stage::read},
        {"ordinate not a number", edited(good, [](auto& l) { l[7].replace(0, 14, "           abc"); }), Stage::lines},
        {"ordinate infinite", edited(good, [](auto& l) { l[7].replace(0, 14, "           inf"); }), Stage::lines},
        {"ordinate beyond a double", edited(good, [](auto& l) { l[7].replace(0, 14, "        1e9999"); }), Stage::lines},
        {"complete", good, Stage::read},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<InfluenceData>();
        EXPECT_EQ(read_stage(c.file, *d), c.stage) << c.what;
    }
}

TEST(InfluenceFile, AFileFarBeyondItsLimitEndsForTheReader)
{
    // The file is written to the current directory and removed at the end of the test.
    std::filesystem::path path = "large.khf";
    std::string file = khf::write(khf::girder(40, 20)); // about 60 kB
    std::ofstream(path, std::ios::binary) << file;
    auto read_with_limit = [&](std::size_t limit) {
        text::LineCursor lines(path, limit);
        auto d = std::make_unique<InfluenceData>();
        return read_stage(lines, *d);
    };
    EXPECT_EQ(read_with_limit(file.size()), Stage::read);
    // With only 4000 of the roughly 60 kB readable, the title and counts still read, but the
    // cursor ends inside the lines, so the reader stops at Stage::lines.
    EXPECT_EQ(read_with_limit(4000), Stage::lines);
    std::filesystem::remove(path);
}
