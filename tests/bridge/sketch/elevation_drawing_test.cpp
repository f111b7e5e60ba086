/*
 * Tests how bridge models are placed and drawn in elevation. elevation_map gives the scale and
 * offsets for the preview picture (529 by 237) and the load sketch (601 by 97), and draw_outline
 * emits primitives for models A, B and C of drawing_models.h. The tests compare those primitives
 * as text, check the canvas style used and restored, sample rendered pixels, and make sure broken
 * models neither throw nor draw parts that cannot be placed. The helper make builds a model,
 * picture picks the canvas size for a Sketch kind, and outline records one draw into "line x,y
 * x,y" texts. The last test reads the demo project from the directory in KUVO_SOURCE_DIR and saves
 * its preview as a PNG.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include <QImage>

#include <gtest/gtest.h>

#include "drawing_models.h"
#include "bridge/sketch/elevation_drawing.h"
#include "bridge/structure_file.h"
#include "platform/text/files.h"

using Project = bridge::Structure;
using bridge::Sketch;
using Lines = std::vector<std::string>;

namespace {

// Default-constructs the structure on the heap, lets the builder fill it, and hands ownership to
// the caller.
std::unique_ptr<Project> make(void (*build)(Project&))
{
    auto p = std::make_unique<Project>();
    build(*p);
    return p;
}

// Preview pictures are 529 by 237 and every other Sketch kind gets 601 by 97. These are the sizes
// that the placement test passes to elevation_map.
canvas::Canvas picture(Sketch s) { return s == Sketch::Preview ? canvas::Canvas(529, 237) : canvas::Canvas(601, 97); }

Lines outline(const Project& p, Sketch s)
{
    canvas::Canvas c = picture(s);
    // Recording has to start before the draw so that the clear is captured too; it is always the
    // first recorded line.
    c.start_recording();
    bridge::draw_outline(c, p, s);
    return shapes(c);
}

} // namespace

// Both pictures keep a 20-pixel margin left and right: 529 - 40 = 489 and 601 - 40 = 561 columns
// carry the extent.
TEST(Elevation, PlacementOfPreviewAndLoadSketch)
{
    auto a = make(build_model_a);
    const auto preview = bridge::elevation_map(*a, 529, 237, Sketch::Preview);
    EXPECT_DOUBLE_EQ(preview.scale, 489.0 / 1400);
    // offset_y is the row of the highest point. The base z 0 sits on the middle row 118, and the
    // top z 150 lies 150 * 489 / 1400 ≈ 52.4 rows above it: round(118.5 - 52.4) = 66.
    EXPECT_EQ(preview.offset_y, 66);
    EXPECT_EQ(preview.pixel(0, 0), (canvas::Point{20, 118}));     // P5: the lower base at mid-height
    EXPECT_EQ(preview.pixel(1400, 0), (canvas::Point{509, 118})); // P6: 20 pixels from the right edge
    // The load sketch puts the highest point on row 10, so the model's base falls on row 10 + 150
    // * 561 / 1400 ≈ 70.
    const auto sketch = bridge::elevation_map(*a, 601, 97, Sketch::Load);
    EXPECT_EQ(sketch.offset_y, 10);
    EXPECT_EQ(sketch.pixel(400, 150), (canvas::Point{180, 10})); // the higher top on row 10
    // (700 - 0) * 561 / 1400 + 20 is exactly 300.5: halves go to the even pixel.
    EXPECT_EQ(sketch.px(700), 300);

    // Span 978 and height 152: scale 0.5 and offset round(118.5 - 76) = 42, not 43.
    a->XC[6] = 978;
    // Both tower tops are raised, so the height is 152 whichever top is taken.
    a->ZC[2] = a->ZC[3] = 152;
    const auto tie = bridge::elevation_map(*a, 529, 237, Sketch::Preview);
    // The exact comparison holds because 489 / 978 is exactly 0.5.
    EXPECT_EQ(tie.scale, 0.5);
    EXPECT_EQ(tie.offset_y, 42);
    // 42 + 152 * 0.5 = 118, so the base stays on the middle row.
    EXPECT_EQ(tie.py(0), 118);

    // Height equal to the span: the height governs and the left end is still at column 20.
    a->XC[6] = 152;
    const auto tall = bridge::elevation_map(*a, 601, 97, Sketch::Load);
    EXPECT_DOUBLE_EQ(tall.scale, 561.0 / 152);
    EXPECT_EQ(tall.px(0), 20);
    // A tower point at z -10 stretches the vertical extent to 152 - (-10) = 162, and the scale
    // follows it.
    a->ZTP(2, 2) = -10; // now the height is larger than the span
    EXPECT_DOUBLE_EQ(bridge::elevation_map(*a, 601, 97, Sketch::Load).scale, 561.0 / 162);
}

TEST(Elevation, OutlinesOfTheThreeStructureTypes)
{
    // Draw order: the clear, the left backstay and its tick, the left side-span cable with two
    // marks at its end, the main and right cables, the right backstay, the girder, its hangers,
    // and then the two towers.
    const Lines a_sketch = {
        "fill 0,0 600,96",
        "line 20,70 100,46", "line 17,60 23,80", // left backstay and anchorage tick
        "polyline 100,46 100,46 140,30 180,10 180,10", "line 100,46 104,55", "line 107,54 101,56",
        "polyline 180,10 260,35 341,35 421,10 421,10 461,30 501,46 501,46", "line 501,46 497,55",
        "line 494,54 500,56",
        "line 501,46 581,70", "line 578,80 584,60",
        "polyline 100,46 140,45 180,43 260,42 341,42 421,43 461,45 501,46",
        "line 140,45 140,30", "line 260,42 260,35", "line 341,42 341,35", "line 461,45 461,30",
        "line 180,10 180,70", "polyline 174,70 186,70 186,80 174,80 174,70", // tower 2 on piles
        "line 421,10 421,70", "line 415,70 427,70"};                         // tower 3 on the ground
    // The same shapes as a_sketch at scale 489 / 1400, with the base row at 118 instead of 70.
    const Lines a_preview = {
        "fill 0,0 528,236",
        "line 20,118 90,97", "line 17,108 23,128",
        "polyline 90,97 90,97 125,83 160,66 160,66", "line 90,97 94,106", "line 97,105 91,107",
        "polyline 160,66 230,88 299,88 369,66 369,66 404,83 439,97 439,97", "line 439,97 435,106",
        "line 432,105 438,107",
        "line 439,97 509,118", "line 506,128 512,108",
        "polyline 90,97 125,96 160,95 230,94 299,94 369,95 404,96 439,97",
        "line 125,96 125,83", "line 230,94 230,88", "line 299,94 299,88", "line 404,96 404,83",
        "line 160,66 160,118", "polyline 154,118 166,118 166,128 154,128 154,118",
        "line 369,66 369,118", "line 363,118 375,118"};
    // Simply supported: span 2 restarts at XBB[3] = 410 and span 3 at XBB[5] = 990. The sketch starts
    // span 1 at the leftmost bar 200; the preview counts the cable's later span-1 points and the
    // whole girder from XBB[1] = 250.
    const Lines b_sketch = {
        "fill 0,0 600,96",
        "line 20,70 100,46", "line 17,60 23,80",
        "polyline 100,46 100,46 140,30 180,10 180,10", "line 100,46 104,55", "line 107,54 101,56",
        "polyline 180,10 264,36 345,34 425,8 421,10 457,28 497,45 501,46", "line 501,46 497,55",
        "line 494,54 500,56",
        "line 501,46 581,70", "line 578,80 584,60",
        "polyline 100,46 140,45 180,43 264,42 345,42 425,44 457,44 497,46",
        "line 140,45 140,30", "line 264,42 264,36", "line 345,42 345,34", "line 457,44 457,28",
        "line 180,10 180,70", "polyline 174,70 186,70 186,80 174,80 174,70",
        "line 421,10 421,70", "line 415,70 427,70"};
    const Lines b_preview = {
        "fill 0,0 528,236",
        "line 20,118 90,97", "line 17,108 23,128",
        "polyline 90,97 90,97 142,75 177,56 160,66", "line 90,97 94,106", "line 97,105 91,107",
        "polyline 160,66 233,88 303,87 373,64 369,66 401,82 436,96 439,97", "line 439,97 435,106",
        "line 432,105 438,107",
        "line 439,97 509,118", "line 506,128 512,108",
        "polyline 107,97 142,96 177,95 233,94 303,94 373,95 401,96 436,97",
        "line 142,96 142,75", "line 233,94 233,88", "line 303,94 303,87", "line 401,96 401,82",
        "line 160,66 160,118", "polyline 154,118 166,118 166,128 154,128 154,118",
        "line 369,66 369,118", "line 363,118 375,118"};
    // Single span: nine cable points in each side span, the main span from the leftmost bar, no side
    // girder, one hanger. Its middle node at x 700 is the tie 300.5 -> 300 in the sketch.
    const Lines c_sketch = {
        "fill 0,0 600,96",
        "line 20,70 100,46", "line 17,60 23,80",
        "polyline 100,46 108,43 116,40 124,37 132,33 140,30 148,26 156,22 164,18 172,14 180,10",
        "line 100,46 104,55", "line 107,54 101,56",
        "polyline 180,10 180,10 300,38 421,10 421,10 429,14 437,18 445,22 453,26 461,30 469,33 477,37 485,40 "
        "493,43 501,46",
        "line 501,46 497,55", "line 494,54 500,56",
        "line 501,46 581,70", "line 578,80 584,60",
        "polyline 180,43 300,42 421,43", "line 300,42 300,38",
        "line 180,10 180,70", "line 174,70 186,70",
        "line 421,10 421,70", "line 415,70 427,70"};
    const Lines c_preview = {
        "fill 0,0 528,236",
        "line 20,118 90,97", "line 17,108 23,128",
        "polyline 90,97 97,95 104,92 111,89 118,86 125,83 132,80 139,77 146,73 153,70 160,66",
        "line 90,97 94,106", "line 97,105 91,107",
        "polyline 160,66 160,66 264,90 369,66 369,66 376,70 383,73 390,77 397,80 404,83 411,86 418,89 425,92 "
        "432,95 439,97",
        "line 439,97 435,106", "line 432,105 438,107",
        "line 439,97 509,118", "line 506,128 512,108",
        "polyline 160,95 264,94 369,95", "line 264,94 264,90",
        "line 160,66 160,118", "line 154,118 166,118",
        "line 369,66 369,118", "line 363,118 375,118"};
    // expected is a reference to the local lists above, which outlive the loop.
    const struct {
        const char* name;
        void (*build)(Project&);
        Sketch sketch;
        const Lines& expected;
    } cases[] = {{"A sketch", build_model_a, Sketch::Load, a_sketch},
                 {"A preview", build_model_a, Sketch::Preview, a_preview},
                 {"B sketch", build_model_b, Sketch::Load, b_sketch},
                 {"B preview", build_model_b, Sketch::Preview, b_preview},
                 {"C sketch", build_model_c, Sketch::Load, c_sketch},
                 {"C preview", build_model_c, Sketch::Preview, c_preview}};
    // A fresh model is built for each case, so no case sees another's drawing. The name marks
    // which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(outline(*make(c.build), c.sketch), c.expected) << c.name;
}

TEST(Elevation, OutlineDrawsWithTheCanvasStateAndLeavesIt)
{
    auto a = make(build_model_a);
    canvas::Canvas c(601, 97);
    c.start_recording();
    bridge::draw_outline(c, *a, Sketch::Load);
    // Every primitive, the clear included, is drawn with the default black 1-pixel copy-mode pen
    // and the white solid brush.
    for (const canvas::Primitive& p : c.recorded())
        EXPECT_EQ(canvas::describe_style(p), "pen black 1 copy, brush white solid") << canvas::describe(p);
    // After the draw, the pen and brush equal their defaults again.
    EXPECT_EQ(c.pen, canvas::Pen{});
    EXPECT_EQ(c.brush, canvas::Brush{});
}

TEST(Elevation, RenderedPixels)
{
    auto a = make(build_model_a);
    canvas::Canvas c(601, 97);
    c.brush.color = canvas::colors::red; // a stale picture: the clear leaves the last row and column
    // The whole canvas is painted red first, so any pixel the outline's clear misses stays red.
    c.fill_rect(0, 0, 601, 97);
    c.brush = canvas::Brush{};
    bridge::draw_outline(c, *a, Sketch::Load);
    EXPECT_EQ(c.pixel(0, 0), canvas::colors::white);
    // The bottom-right corner keeps the red because the clear only reaches 600,96.
    EXPECT_EQ(c.pixel(600, 96), canvas::colors::red);
    EXPECT_EQ(c.pixel(20, 70), canvas::colors::black); // P5
    // Tower 3's ground line from (415,70) to (427,70) leaves out its last pixel.
    EXPECT_EQ(c.pixel(415, 70), canvas::colors::black);
    EXPECT_EQ(c.pixel(426, 70), canvas::colors::black);
    EXPECT_EQ(c.pixel(427, 70), canvas::colors::white);

    // A highlight toggled in XOR mode over the drawing, twice, gives back the drawing exactly.
    const QImage before = c.image().copy();
    c.pen = canvas::Pen{canvas::colors::teal, 1, canvas::PenMode::Xor};
    c.brush.color = canvas::colors::teal;
    c.ellipse(175, 5, 186, 16);
    // One XOR ellipse must change some pixels, or the equality after the second one would prove
    // nothing.
    EXPECT_NE(c.image(), before);
    c.ellipse(175, 5, 186, 16);
    EXPECT_EQ(c.image(), before);
}

// Each case breaks one part of model A; drawing it in both sketches must still neither throw nor
// record nothing.
TEST(Elevation, WhatCannotBeDrawnIsLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        std::function<void(Project&)> change;
    } cases[] = {
        {"equal x in the side-span curve", [](Project& p) { p.XC[1] = p.XC[2]; }},
        {"horizontal backstay", [](Project& p) { p.ZC[5] = p.ZC[1]; }},
        {"vertical backstay", [](Project& p) { p.XC[5] = p.XC[1]; }},
        {"zero extent", [](Project& p) { p.XC[6] = p.XC[5]; p.ZC[2] = p.ZC[3] = 0; }},
        {"equal girder x", [](Project& p) { p.XB[1] = p.XB[2] = p.XB[3]; }},
        {"tower 2 without elements", [](Project& p) { p.NTP[2] = 0; }},
        {"towers beyond their table", [](Project& p) { p.NTP[2] = 81; p.NTP[3] = -1; }},
        {"segment counts beyond their table", [](Project& p) { p.N1 = -1; p.N2 = 201; p.N3 = 100000; }},
        {"bars beyond their table", [](Project& p) { p.NBB = 25; }},
        {"no bars", [](Project& p) { p.NBB = 0; }},
        {"NaN mid-span elevation", [nan](Project& p) { p.ZK2 = nan; }},
        {"pixels beyond 32 bits", [](Project& p) { p.XC[6] = 1e-300; p.XC[4] = 1e300; }},
        {"a model read from an empty file", [](Project& p) {
             p = Project{};
             text::TokenReader in("");
             // This case expects read_structure to return on empty input; an exception here would
             // fail the test.
             bridge::read_structure(p, in);
         }},
    };
    auto p = std::make_unique<Project>();
    for (const auto& c : cases) {
        build_model_a(*p);
        c.change(*p);
        for (Sketch s : {Sketch::Load, Sketch::Preview}) {
            canvas::Canvas pic = picture(s);
            pic.start_recording();
            EXPECT_NO_THROW(bridge::draw_outline(pic, *p, s)) << c.name;
            // The clear is always recorded, so an empty record would mean the draw stopped before
            // its first step.
            EXPECT_FALSE(pic.recorded().empty()) << c.name; // at least the clear
        }
    }
}

TEST(Elevation, LeftOutPartsLeaveTheRest)
{
    auto p = make(build_model_a);
    p->NTP[2] = 0; // tower 2 cannot be placed: tower 3 alone gives the base
    Lines lines = outline(*p, Sketch::Load);
    // With tower 2 left out, only tower 3's vertical line remains.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 180,10 180,70"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 421,10 421,70"), 1);

    p = make(build_model_a);
    p->ZC[5] = p->ZC[1]; // horizontal backstay: no tick, the backstay itself stays
    lines = outline(*p, Sketch::Load);
    // Without the tick, the side-span cable moves up from index 3 to index 2.
    EXPECT_EQ(lines[1], "line 20,46 100,46");
    EXPECT_EQ(lines[2], "polyline 100,46 100,46 140,30 180,10 180,10");

    // A default-constructed structure holds only zeros; the clear is the only primitive.
    p = std::make_unique<Project>(); // all zero: nothing can be placed
    EXPECT_EQ(outline(*p, Sketch::Preview), Lines{"fill 0,0 528,236"});
}

TEST(Elevation, DemoPreviewAsPng)
{
    const char* source = std::getenv("KUVO_SOURCE_DIR");
    // ASSERT ends the test here when the variable is unset, before the path is built from a null
    // pointer.
    ASSERT_NE(source, nullptr);
    auto p = std::make_unique<Project>();
    text::TokenReader in(text::read_file(std::filesystem::path(source) / "examples/demo/demo.kuv"));
    bridge::read_structure(*p, in);
    canvas::Canvas c(529, 237);
    bridge::draw_preview(c, *p);
    // The PNG is written to the working directory for inspection; nothing reads it back.
    c.save_png("demo_preview.png");
    // The lower tower base lies on row 118 or 119 and the left end 20 pixels in.
    const auto m = bridge::elevation_map(*p, 529, 237, Sketch::Preview);
    // The lower of the two tower bases is mapped to its row. px, py and tower_base give values
    // that are dereferenced here, so the demo model must place both towers.
    const int base_row = *m.py(std::min(*bridge::tower_base(*p, 2), *bridge::tower_base(*p, 3)));
    EXPECT_TRUE(base_row == 118 || base_row == 119) << base_row;
    // The left end of the backstay, P5, is drawn black.
    EXPECT_EQ(c.pixel(*m.px(p->XC[5]), *m.py(p->ZC[5])), canvas::colors::black);
    // A pixel near the corner shows only the white clear.
    EXPECT_EQ(c.pixel(5, 5), canvas::colors::white);
}
