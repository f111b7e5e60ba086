#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gwin/headless.h"
#include "platform/gwin/window.h"
#include "support/gui_app.h"

using namespace gwin;

namespace {

struct TestWindow : testing::Test {
    TestWindow() { ensure_gui_app(); host.attach(&w); }
    HeadlessHost host{{}, std::nullopt};
    Window w{host, 101, 51};
};

} // namespace

TEST_F(TestWindow, WorldAndPixelShareOnePosition)
{
    ASSERT_TRUE(w.set_world(0, -10, 1000, 40)); // 10 world units a pixel each way
    w.move_to({500, 15});
    EXPECT_EQ(w.position_px(), (canvas::Point{50, 25}));
    w.move_to_px(20, 50);
    WorldPoint p = w.position_world();
    EXPECT_DOUBLE_EQ(p.x, 200.0);
    EXPECT_DOUBLE_EQ(p.y, -10.0);
    // A window turned over (y1 above y2) maps y downward; a window of no height is refused.
    ASSERT_TRUE(w.set_world(0, 40, 1000, -10));
    EXPECT_EQ(w.to_pixel({0, 40}), (canvas::Point{0, 50}));
    EXPECT_FALSE(w.set_world(0, 5, 1000, 5));
    EXPECT_FALSE(w.set_world(0, 0, std::numeric_limits<double>::infinity(), 1));
    EXPECT_EQ(w.to_pixel({0, 40}), (canvas::Point{0, 50}));
}

TEST_F(TestWindow, LinesRectanglesAndUnusableReals)
{
    w.set_background(0xFFFFFF);
    w.clear();
    w.set_world(0, 0, 100, 50);
    w.set_color(12);
    w.move_to({0, 25});
    w.line_to({1e300, 25}); // far away: clipped, not converted
    EXPECT_EQ(w.picture().pixel(100, 25), canvas::colors::red);
    w.line_to({std::nan(""), 0}); // not finite: nothing drawn
    w.move_to({-1e308, -1e308});
    w.line_to({50, 50});
    w.set_color(13);
    w.fill_rectangle({80, 10}, {70, 0}); // corners in any order, both included
    EXPECT_EQ(w.picture().pixel(70, 50), canvas::colors::fuchsia);
    EXPECT_EQ(w.picture().pixel(80, 45), canvas::colors::fuchsia);
    EXPECT_EQ(w.picture().pixel(81, 45), canvas::colors::white);
    w.fill_rectangle({std::nan(""), 0}, {1, 1});
}

TEST_F(TestWindow, TextsAndFonts)
{
    w.picture_for_tests().start_recording();
    EXPECT_FALSE(w.set_font("t'arial'h18w10b")); // fonts not initialised yet
    w.init_fonts();
    EXPECT_TRUE(w.set_font("t'arial'h18w10b"));
    w.set_text_rotation(900);
    w.set_color(8);
    w.move_to_px(30, 40);
    w.draw_text("\xB5\xDA 3   "); // "第 3" and its trailing blanks
    const canvas::Primitive& t = w.picture().recorded().back();
    EXPECT_EQ(t.text, "第 3   ");
    EXPECT_EQ(t.points.front(), (canvas::Point{30, 40}));
    EXPECT_EQ(t.font.name, "Arial");
    EXPECT_EQ(t.font.height, 18);
    EXPECT_EQ(t.font.width, 10);
    EXPECT_FALSE(t.font.bold); // b asks for the best match
    EXPECT_EQ(t.font.angle, 900);
    EXPECT_EQ(t.font.color, canvas::colors::gray);
    EXPECT_EQ(t.brush.style, canvas::BrushStyle::Clear);
    EXPECT_EQ(w.position_px(), (canvas::Point{30, 40}));
    w.draw_text("ab\xB5"); // a lead byte left by a cut is dropped
    EXPECT_EQ(w.picture().recorded().back().text, "ab");

    // Written lines go row after row inside the text area and stay on its last row.
    w.set_text_area(5, 1, 6, 40);
    w.set_text_position(5, 5);
    w.write_text(" one");
    w.write_text(" two");
    w.write_text(" three");
    const auto& rec = w.picture().recorded();
    EXPECT_EQ(rec[rec.size() - 3].points.front(), (canvas::Point{32, 64}));
    EXPECT_EQ(rec[rec.size() - 2].points.front(), (canvas::Point{0, 80}));
    EXPECT_EQ(rec[rec.size() - 1].points.front(), (canvas::Point{0, 80}));
}
