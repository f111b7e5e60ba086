/*
 * Tests kuvor::plot, which places a state's cable control points and two clamps on a canvas,
 * records where they fell in a CablePicture and draws the cable as one polyline of sampled spans,
 * plus bridge::highlight_circle. Each test reads the abc.kcf fixture, may overwrite the cable with
 * set_cable, and plots onto a 521x113 canvas. Tests that inspect the drawn primitives call
 * start_recording before plot.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "fixture_path.h"
#include "initstate/cable_plot.h"
#include "initstate/state_file.h"
#include "platform/text/files.h"

using bridge::CablePicture;
using kuvor::InitialState;

namespace {

// A fresh state from the same fixture for each test, so one test's edits to the cable never reach
// another.
std::unique_ptr<InitialState> abc_state()
{
    auto s = std::make_unique<InitialState>();
    text::TokenReader in(text::read_file(initstate_fixture("abc.kcf")));
    kuvor::read_state(*s, in);
    return s;
}

// The arrays are 0-based and the state's tables 1-based, so array entry k - 1 goes to index k.
void set_cable(InitialState& s, std::array<double, 6> xc, std::array<double, 6> zc, double zk2)
{
    for (int k = 1; k <= 6; ++k) {
        s.XC[k] = xc[static_cast<std::size_t>(k - 1)];
        s.ZC[k] = zc[static_cast<std::size_t>(k - 1)];
    }
    s.ZK2 = zk2;
}

// The six placed points in index order 1 to 6, so one vector comparison checks them all.
std::vector<canvas::Point> points_of(const CablePicture& pic)
{
    std::vector<canvas::Point> v;
    for (int k = 1; k <= 6; ++k)
        v.push_back({pic.point_px[k], pic.point_py[k]});
    return v;
}

// The cable is the first polyline recorded; nullptr means plot drew no cable.
const canvas::Primitive* cable_line(const canvas::Canvas& c)
{
    for (const auto& p : c.recorded())
        if (p.shape == canvas::Shape::Polyline)
            return &p;
    return nullptr;
}

} // namespace

TEST(CablePlot, PlacesControlPointsAndClampsWithMargins)
{
    auto s = abc_state();
    canvas::Canvas c(521, 113);
    c.start_recording();
    CablePicture pic;
    kuvor::plot(*s, c, pic);
    ASSERT_TRUE(pic.placed);
    // Points 5 and 6 lie on the 10-pixel margins: x 10 and 511 = 521 - 10, y 103 = 113 - 10.
    std::vector<canvas::Point> expected{{60, 47}, {160, 10}, {361, 10}, {461, 47}, {10, 103}, {511, 103}};
    EXPECT_EQ(points_of(pic), expected);
    EXPECT_EQ((canvas::Point{pic.clamp_px[1], pic.clamp_py[1]}), (canvas::Point{210, 61}));
    EXPECT_EQ((canvas::Point{pic.clamp_px[2], pic.clamp_py[2]}), (canvas::Point{311, 61}));

    // The picture is cleared, then one black polyline: 5, 1, 9 samples, 2, 19 samples, 3, 9 samples, 4, 6.
    ASSERT_EQ(c.recorded().size(), 2u);
    EXPECT_EQ(c.recorded()[0].shape, canvas::Shape::FillRect);
    const canvas::Primitive* line = cable_line(c);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(canvas::describe_style(*line), "pen black 1 copy, brush white solid");
    ASSERT_EQ(line->points.size(), 43u);
    // Polyline positions of points 1 to 6: point 5 at 0, point 1 at 1, 9 samples at 2 to 10, point
    // 2 at 11, 19 samples at 12 to 30, point 3 at 31, 9 samples at 32 to 40, point 4 at 41, point
    // 6 at 42.
    const std::size_t at[6] = {1, 11, 31, 41, 0, 42};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(line->points[at[k]], expected[static_cast<std::size_t>(k)]) << "point " << k + 1;
    // The main span's mid sample (500, ZK2 = 20): px = 0.501 * 500 + 10 = 260.5 goes to the even 260,
    // py = 0.93 * 80 + 10 = 84.4.
    EXPECT_EQ(line->points[21], (canvas::Point{260, 84}));
}

// sx = 501 / 1002 = 0.5 and sy = 93 / 186 = 0.5 put the points on halves, which go to the even pixel.
TEST(CablePlot, RoundsHalvesToEven)
{
    auto s = abc_state();
    set_cable(*s, {1, 3, 5, 7, 0, 1002}, {1, 186, 186, 3, 0, 0}, 180);
    canvas::Canvas c(521, 113);
    CablePicture pic;
    kuvor::plot(*s, c, pic);
    // Point 1: px = 0.5 * 1 + 10 = 10.5 goes to 10, py = 0.5 * (186 - 1) + 10 = 102.5 goes to 102;
    // points 2 and 3 give px 11.5 and 12.5, and both go to 12.
    std::vector<canvas::Point> expected{{10, 102}, {12, 10}, {12, 10}, {14, 102}, {10, 103}, {511, 103}};
    EXPECT_EQ(points_of(pic), expected);
}

TEST(CablePlot, StraightSpansWhenTheMidSpanElevationIsOnTheChord)
{
    auto s = abc_state();
    s->ZK2 = 100;
    canvas::Canvas c(521, 113);
    c.start_recording();
    CablePicture pic;
    kuvor::plot(*s, c, pic);
    const canvas::Primitive* line = cable_line(c);
    ASSERT_NE(line, nullptr);
    // Positions 12 to 30 are the main span's samples; with ZK2 level with points 2 and 3, which
    // plot at py 10, every sample stays at py 10.
    for (std::size_t i = 12; i < 31; ++i)
        EXPECT_EQ(line->points[i].y, 10) << i;
    // Position 6 is the middle of the side span's 9 samples: px = 0.501 * 200 + 10 = 110.2 goes to
    // 110, and chord height 80 gives py = 0.93 * 20 + 10 = 28.6, which goes to 29.
    EXPECT_EQ(line->points[6], (canvas::Point{110, 29})); // x 200 on the chord from (100, 60) to (300, 100)
}

TEST(CablePlot, DrawsOnlyTheBackgroundWhenTheCableCannotBePlaced)
{
    struct {
        const char* what;
        std::array<double, 6> xc, zc;
    } cases[] = {
        {"ends at one x", {100, 300, 700, 900, 0, 0}, {60, 100, 100, 60, 0, 0}},
        {"no height", {100, 300, 700, 900, 0, 1000}, {0, 0, 0, 0, 0, 0}},
        {"side span of no length", {300, 300, 700, 900, 0, 1000}, {60, 100, 100, 60, 0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto s = abc_state();
        // ZK2 stays 20, the value the fixture plots with, so only the cable coordinates make each
        // case unplaceable.
        set_cable(*s, k.xc, k.zc, 20);
        canvas::Canvas c(521, 113);
        c.start_recording();
        CablePicture pic;
        kuvor::plot(*s, c, pic);
        EXPECT_FALSE(pic.placed);
        // Only the clearing FillRect is recorded: no polyline is drawn once placement fails.
        ASSERT_EQ(c.recorded().size(), 1u);
        EXPECT_EQ(c.recorded()[0].shape, canvas::Shape::FillRect);
    }
}

TEST(CablePlot, HighlightDrawnTwiceLeavesThePicture)
{
    auto s = abc_state();
    canvas::Canvas c(521, 113);
    CablePicture pic;
    kuvor::plot(*s, c, pic);
    const QImage before = c.image().copy();

    // One circle over the black cable and one on white show the marking on both backgrounds.
    bridge::highlight_circle(c, pic.point_px[2], pic.point_py[2]); // over the black cable
    bridge::highlight_circle(c, 200, 90);                           // on white
    EXPECT_EQ(c.pixel(pic.point_px[2], pic.point_py[2]), canvas::colors::teal);
    EXPECT_EQ(c.pixel(200, 90), (canvas::Color{255, 127, 127}));
    EXPECT_EQ(c.pixel(196, 90), (canvas::Color{255, 127, 127})); // the rim, combined once like the fill
    // The highlight leaves the canvas pen and brush at their defaults, so later drawing is
    // unaffected.
    EXPECT_EQ(c.pen, canvas::Pen{});
    EXPECT_EQ(c.brush, canvas::Brush{});

    // Drawing each circle again, in reverse order, must give back the plotted picture exactly; the
    // mark is removed without drawing the cable again.
    bridge::highlight_circle(c, 200, 90);
    bridge::highlight_circle(c, pic.point_px[2], pic.point_py[2]);
    EXPECT_TRUE(c.image() == before);
}
