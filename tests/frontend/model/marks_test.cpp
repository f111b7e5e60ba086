/*
 * Tests how load marks and influence marks are drawn over model A's sketches: finding a point on
 * the structure from a structure code and a position, the arrow and temperature-band primitives,
 * the mark for each load list, influence-quantity marks, and a full sketch being the outline
 * followed by the mark. The helpers draw the outline first and start recording only after it, so
 * every expectation lists just the mark's primitives. Each primitive is recorded as a shape line
 * and a style line. The pen and brush left on the canvas are kept too, so tests can check that
 * every mark restores the default styles.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "drawing_models.h"
#include "frontend/model/marks.h"

using model::LoadList;
using model::Project;
using Lines = std::vector<std::string>;

namespace {

// Each test gets its own fresh copy of model A, so rows edited in one test never reach another.
std::unique_ptr<Project> model_a()
{
    auto p = std::make_unique<Project>();
    build_model_a(*p);
    return p;
}

// The mark alone, recorded over model A's load sketch, with each call's pen and brush.
struct Mark {
    Lines shapes, styles;
    canvas::Pen pen_after;
    canvas::Brush brush_after;
};

// The default 601 by 97 canvas is the load sketch. The elevation map is built with the same width,
// height and sketch kind as the outline, so the mark's pixel coordinates line up with it.
Mark record_mark(const std::function<void(canvas::Canvas&, const bridge::ElevationMap&)>& draw, const Project& p,
                 int w = 601, int h = 97)
{
    canvas::Canvas c(w, h);
    bridge::draw_outline(c, p, bridge::Sketch::Load);
    // Recording starts after the outline, so the outline's primitives stay out of the result.
    c.start_recording();
    draw(c, bridge::elevation_map(p, w, h, bridge::Sketch::Load));
    Mark m;
    // Shapes and styles are pushed together, so index i of each belongs to the same primitive.
    for (const canvas::Primitive& q : c.recorded()) {
        m.shapes.push_back(canvas::describe(q));
        m.styles.push_back(canvas::describe_style(q));
    }
    m.pen_after = c.pen;
    m.brush_after = c.brush;
    return m;
}

Mark load_mark(const Project& p, LoadList list)
{
    // Draws stage 1, row 2 of the chosen list; the tests below write their rows at conc(1, 2),
    // dist(1, 2) and so on.
    return record_mark([&](canvas::Canvas& c, const bridge::ElevationMap& m) { model::draw_load_mark(c, p, m, list, 1, 2); },
                       p);
}

Mark influence_mark(const Project& p)
{
    // Marks influence quantity 3 on the 577 by 105 live-load sketch, a different size from the
    // load sketch.
    return record_mark([&](canvas::Canvas& c, const bridge::ElevationMap& m) { model::draw_influence_mark(c, p, m, 3); },
                       p, 577, 105);
}

const std::string red_on_white = "pen red 1 copy, brush white solid";
const std::string black_on_white = "pen black 1 copy, brush white solid";

} // namespace

// For code 1 the position is an x along the whole cable, and for code 2 an x on the girder. For
// codes 3 and 4 it is a height on a main tower, which must lie strictly inside (0, 150) for code
// 3; code 4 still accepts 0.1. Codes 0, 5, 6 and 7 are never located.
TEST(Marks, LocateOnStructure)
{
    auto p = model_a();
    p->XTP[2] = 390; // a tower mark stands on the cable point XC[2], not on the tower's centre
    const struct {
        int code;
        double position;
        bool found;
        double x, z;
    } cases[] = {
        {1, -1, false, 0, 0},        {1, 0, true, 0, 0},           // left backstay, inclusive at both ends
        {1, 100, true, 100, 30},     {1, 200, true, 200, 60},
        {1, 300, true, 300, 100.625}, {1, 400.005, true, 400.005, 150}, // side span 1; the tower top
        {1, 700, true, 700, 80},     {1, 1000.009, true, 1000.009, 150},
        {1, 1100, true, 1100, 100.625}, {1, 1200.005, true, 1200.005, 60}, // side span 3; outer top
        {1, 1300, true, 1300, 30},   {1, 1400, true, 1400, 0},     {1, 1400.5, false, 0, 0},
        {2, 200, false, 0, 0},       {2, 300, true, 300, 63.6},    {2, 700, true, 700, 70}, // girder
        {2, 1200, false, 0, 0},      {2, 1300, false, 0, 0},
        {3, 100, true, 400, 100},    {3, 150, false, 0, 0},        {3, 0, false, 0, 0},  {3, -5, false, 0, 0},
        {4, 149.9, true, 1000, 149.9}, {4, 150, false, 0, 0},      {4, 0.1, true, 1000, 0.1},
        {5, 100, false, 0, 0},       {6, 100, false, 0, 0},        {0, 100, false, 0, 0}, {7, 700, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The outputs start at -99 so the checks can prove they are left untouched when nothing is
        // found.
        double x = -99, z = -99;
        const bool found = model::locate_on_structure(*p, c.code, c.position, x, z);
        EXPECT_EQ(found, c.found) << c.code << " at " << c.position;
        EXPECT_DOUBLE_EQ(x, c.found ? c.x : -99) << c.code << " at " << c.position;
        EXPECT_NEAR(z, c.found ? c.z : -99, 1e-9) << c.code << " at " << c.position;
    }
    // Just before the tower top the side-span curve decides, which is not ZC[2] itself.
    double x = 0, z = 0;
    ASSERT_TRUE(model::locate_on_structure(*p, 1, 399.995, x, z));
    EXPECT_NE(z, 150);
    EXPECT_NEAR(z, 150, 0.01);
}

// Code 1 gives a horizontal arrow and code 3 a vertical one, each with a 10 pixel shaft and a head
// 4 back and 1 to the side. A positive vertical sign points up, toward smaller y. Code 5 gives an
// 8 pixel circle, and codes 0 and 2 draw nothing.
TEST(Marks, Arrows)
{
    const struct {
        int sign, code;
        Lines expected;
    } cases[] = {
        {1, 1, {"line 300,42 310,42", "line 310,42 306,41", "line 310,42 306,43"}},
        {-1, 1, {"line 300,42 290,42", "line 290,42 294,41", "line 290,42 294,43"}},
        {1, 3, {"line 300,42 300,32", "line 300,32 299,36", "line 300,32 301,36"}},
        {-1, 3, {"line 300,42 300,52", "line 300,52 299,48", "line 300,52 301,48"}},
        {1, 5, {"ellipse 296,38 304,46"}},
        {1, 0, {}},
        {1, 2, {}},
    };
    for (const auto& c : cases) {
        canvas::Canvas pic(601, 97);
        pic.start_recording();
        model::arrow(pic, 300, 42, c.sign, c.code);
        EXPECT_EQ(shapes(pic), c.expected) << c.sign << " " << c.code;
    }
}

// A positive end raises the band 10 pixels and fills it fuchsia; a negative end lowers it 10
// pixels and fills it blue. When the two signs differ, the band splits into two triangles that
// meet on the base line at the midpoint in x.
TEST(Marks, TemperatureBand)
{
    const struct {
        int x1, y1, x2, y2, k1, k2;
        Lines expected;
        std::vector<canvas::Color> brushes;
    } cases[] = {
        {10, 20, 50, 25, 1, 1, {"polygon 10,20 10,10 50,15 50,25"}, {canvas::colors::fuchsia}},
        {10, 20, 50, 25, -1, -1, {"polygon 10,20 10,30 50,35 50,25"}, {canvas::colors::blue}},
        {220, 26, 381, 26, 1, -1, {"polygon 220,26 220,16 300,26", "polygon 381,26 381,36 300,26"},
         {canvas::colors::fuchsia, canvas::colors::blue}},
        // From right to left the midpoint is 381 + (-161 div 2) = 301: the division truncates toward 0.
        {381, 26, 220, 27, -1, 1, {"polygon 381,26 381,36 301,26", "polygon 220,27 220,17 301,26"},
         {canvas::colors::blue, canvas::colors::fuchsia}},
    };
    for (const auto& c : cases) {
        canvas::Canvas pic(601, 97);
        // Starting with a clear brush shows that img_rect leaves the default brush behind, not the
        // brush it found.
        pic.brush.style = canvas::BrushStyle::Clear;
        pic.start_recording();
        model::img_rect(pic, c.x1, c.y1, c.x2, c.y2, c.k1, c.k2);
        EXPECT_EQ(shapes(pic), c.expected);
        for (std::size_t i = 0; i < c.brushes.size() && i < pic.recorded().size(); ++i) {
            // Each polygon is filled solid in its own colour and outlined in black.
            EXPECT_EQ(pic.recorded()[i].brush, (canvas::Brush{c.brushes[i], canvas::BrushStyle::Solid}));
            EXPECT_EQ(pic.recorded()[i].pen.color, canvas::colors::black);
        }
        EXPECT_EQ(pic.brush, canvas::Brush{});
    }
}

TEST(Marks, ConcentratedLoads)
{
    auto p = model_a();
    model::ConcLoad& row = p->conc(1, 2);
    row = {2, 2, 3, 700, -10}; // on the girder at 700 (pixel column 300.5 -> 300), downward
    Mark m = load_mark(*p, LoadList::Concentrated);
    EXPECT_EQ(m.shapes, (Lines{"line 300,42 300,52", "line 300,52 299,48", "line 300,52 301,48"}));
    // All three lines of the arrow use a red pen over a white brush.
    EXPECT_EQ(m.styles, Lines(3, red_on_white));
    EXPECT_EQ(m.pen_after, canvas::Pen{});
    EXPECT_EQ(m.brush_after, canvas::Brush{});

    row.LCLO2 = 1;
    row.CLO2 = 0; // zero counts as negative: to the left
    EXPECT_EQ(load_mark(*p, LoadList::Concentrated).shapes,
              (Lines{"line 300,42 290,42", "line 290,42 294,41", "line 290,42 294,43"}));

    row.LCLO2 = 5; // a moment: a red circle filled white
    m = load_mark(*p, LoadList::Concentrated);
    EXPECT_EQ(m.shapes, Lines{"ellipse 296,38 304,46"});
    EXPECT_EQ(m.styles, Lines{red_on_white});

    row.LCLo1 = 5; // an auxiliary tower has no point in the sketch
    EXPECT_TRUE(load_mark(*p, LoadList::Concentrated).shapes.empty());
}

TEST(Marks, ForcedRotationOnATower)
{
    auto p = model_a();
    p->XTP[2] = 390;
    p->forced(1, 2) = {2, 3, 5, 100, 0.01};
    const Mark m = load_mark(*p, LoadList::ForcedDisplacement);
    // Rotation kind 5 on tower code 3 draws the same red circle as a moment. It is placed at x =
    // XC[2] and the given height, not at the moved tower centre XTP[2].
    EXPECT_EQ(m.shapes, Lines{"ellipse 176,26 184,34"}); // at (XC[2], 100)
    EXPECT_EQ(m.styles, Lines{red_on_white});
}

TEST(Marks, DistributedLoads)
{
    const Lines up_at_140 = {"line 140,45 140,35", "line 140,35 139,39", "line 140,35 141,39"};
    const Lines down_at_260 = {"line 260,42 260,52", "line 260,52 259,48", "line 260,52 261,48"};
    auto p = model_a();
    model::DistLoad& row = p->dist(1, 2);
    // A vertical load on the girder from 300 to 600, running from +5 to -5. The fuchsia band goes
    // from the girder line at y 45 up to 35 at the start and down to 52 at the end. An up arrow is
    // drawn at the start and a down arrow at the end.
    row = {2, 2, 3, 300, 600, 5, -5};
    Mark m = load_mark(*p, LoadList::Distributed);
    Lines expected = {"polygon 140,45 140,35 260,52 260,42"};
    expected.insert(expected.end(), up_at_140.begin(), up_at_140.end());
    expected.insert(expected.end(), down_at_260.begin(), down_at_260.end());
    EXPECT_EQ(m.shapes, expected);
    // The band has a black outline over a fuchsia fill, and the arrows after it are red on white.
    EXPECT_EQ(m.styles[0], "pen black 1 copy, brush fuchsia solid");
    EXPECT_EQ(m.styles[1], red_on_white);
    EXPECT_EQ(m.brush_after, canvas::Brush{});

    row.LDLO2 = 1; // horizontal on the girder: a fuchsia line of width 3 and horizontal arrows
    m = load_mark(*p, LoadList::Distributed);
    EXPECT_EQ(m.shapes, (Lines{"line 140,45 260,42", "line 140,45 150,45", "line 150,45 146,44", "line 150,45 146,46",
                               "line 260,42 250,42", "line 250,42 254,41", "line 250,42 254,43"}));
    EXPECT_EQ(m.styles[0], "pen fuchsia 3 copy, brush white solid");
    EXPECT_EQ(m.styles[1], red_on_white);

    row = {2, 4, 1, 20, 120, 1, -1}; // horizontal on main tower 2: a band beside the tower
    m = load_mark(*p, LoadList::Distributed);
    // The band is drawn first, then the start arrow at the bottom pointing right and the end arrow
    // at the top pointing left.
    EXPECT_EQ(m.shapes, (Lines{"polygon 421,62 431,62 411,22 421,22", "line 421,62 431,62", "line 431,62 427,61",
                               "line 431,62 427,63", "line 421,22 411,22", "line 411,22 415,21", "line 411,22 415,23"}));

    row = {2, 2, 3, 300, 1300, 5, -5}; // the end beyond the last bar: nothing at all
    EXPECT_TRUE(load_mark(*p, LoadList::Distributed).shapes.empty());
}

TEST(Marks, TemperatureLoads)
{
    auto p = model_a();
    model::TempLoad& row = p->temp(1, 2);
    row = {2, 1, 500, 900, 20, 0, -5, 0}; // on the cable, warm start and cold end
    Mark m = load_mark(*p, LoadList::Temperature);
    // The two triangles are followed by an up arrow at the warm start and a down arrow at the cold
    // end.
    EXPECT_EQ(m.shapes, (Lines{"polygon 220,26 220,16 300,26", "polygon 381,26 381,36 300,26", "line 220,26 220,16",
                               "line 220,16 219,20", "line 220,16 221,20", "line 381,26 381,36", "line 381,36 380,32",
                               "line 381,36 382,32"}));
    // Index 2 is the first arrow line, after the two triangle polygons.
    EXPECT_EQ(m.styles[2], red_on_white);
    EXPECT_EQ(m.brush_after, canvas::Brush{});

    row = {2, 2, 300, 600, 5, -10, 0, 0}; // on the girder both fibres count; 0 is negative
    m = load_mark(*p, LoadList::Temperature);
    EXPECT_EQ(m.shapes[0], "polygon 140,45 140,55 260,52 260,42");
    EXPECT_EQ(m.styles[0], "pen black 1 copy, brush blue solid");

    row = {2, 4, 20, 120, 3, -1, -3, 1}; // on main tower 2: red arrow at the start, blue at the end
    m = load_mark(*p, LoadList::Temperature);
    // On a tower only the two arrows are drawn, with no band.
    EXPECT_EQ(m.shapes, (Lines{"line 421,62 431,62", "line 431,62 427,61", "line 431,62 427,63", "line 421,22 411,22",
                               "line 411,22 415,21", "line 411,22 415,23"}));
    EXPECT_EQ(m.styles, (Lines{red_on_white, red_on_white, red_on_white, "pen blue 1 copy, brush white solid",
                               "pen blue 1 copy, brush white solid", "pen blue 1 copy, brush white solid"}));
    // The red and blue pens used for the arrows are reset to the default afterwards.
    EXPECT_EQ(m.pen_after, canvas::Pen{});
}

TEST(Marks, InfluenceQuantities)
{
    auto p = model_a();
    const struct {
        int code;
        double position;
        Lines expected;
    } cases[] = {
        // The live-load sketch is 577 wide: x 700 maps to 288.5 -> 288 there.
        {1, 12345, {"ellipse 169,64 177,72"}}, // auxiliary tower 1: at the base of main tower 1
        {4, 0, {"ellipse 400,64 408,72"}},
        {2, 100, {"ellipse 169,25 177,33"}},
        {2, 150, {}},
        {3, 100, {"ellipse 400,25 408,33"}},
        {5, 700, {}}, // hangers are not marked
        {6, 700, {"ellipse 284,33 292,41"}},
        {7, 700, {"ellipse 284,37 292,45"}},
        {7, 1200, {}},
        {0, 700, {}},
    };
    for (const auto& c : cases) {
        // Only the third influence row is rewritten, because influence_mark draws quantity 3.
        p->live.LXXL1[3] = c.code;
        p->live.XXL[3] = c.position;
        const Mark m = influence_mark(*p);
        EXPECT_EQ(m.shapes, c.expected) << c.code << " at " << c.position;
        if (!m.styles.empty()) {
            // Influence marks are circles with both pen and fill in red.
            EXPECT_EQ(m.styles[0], "pen red 1 copy, brush red solid");
        }
        EXPECT_EQ(m.pen_after, canvas::Pen{});
        EXPECT_EQ(m.brush_after, canvas::Brush{});
    }
}

TEST(Marks, SketchIsOutlineThenMark)
{
    auto p = model_a();
    p->conc(1, 2) = {2, 2, 3, 700, -10};
    canvas::Canvas outline(601, 97), sketch(601, 97);
    outline.start_recording();
    sketch.start_recording();
    bridge::draw_outline(outline, *p, bridge::Sketch::Load);
    model::draw_load_sketch(sketch, *p, LoadList::Concentrated, 1, 0); // row 0: the outline only
    EXPECT_EQ(shapes(sketch), shapes(outline));
    // Clearing the recording leaves only the second sketch's primitives to compare.
    sketch.clear_recorded();
    model::draw_load_sketch(sketch, *p, LoadList::Concentrated, 1, 2);
    // The sketch with row 2 holds the outline plus the three arrow lines, and ends with the last
    // arrowhead line.
    EXPECT_EQ(shapes(sketch).size(), shapes(outline).size() + 3);
    EXPECT_EQ(shapes(sketch).back(), "line 300,52 301,48");

    canvas::Canvas live(577, 105);
    live.start_recording();
    p->live.LXXL1[1] = 7;
    p->live.XXL[1] = 700;
    model::draw_live_load_sketch(live, *p, 1);
    // The live-load sketch begins by filling the whole 577 by 105 canvas, from 0,0 to 576,104.
    EXPECT_EQ(shapes(live).front(), "fill 0,0 576,104");
    // The last primitive is the influence mark for row 1, drawn as a filled red circle.
    EXPECT_EQ(canvas::describe_style(live.recorded().back()), "pen red 1 copy, brush red solid");

    // Row numbers past the limits of the load tables throw, just as direct access to the table
    // does: 500 rows for concentrated loads and 200 for temperature loads.
    EXPECT_THROW(model::draw_load_sketch(sketch, *p, LoadList::Concentrated, 1, 501), kuvo::RangeError);
    EXPECT_THROW(model::draw_load_sketch(sketch, *p, LoadList::Temperature, 1, 201), kuvo::RangeError);
}
