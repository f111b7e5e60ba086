/*
 * Tests of the Canvas drawing rules: lines leave out their last pixel, shapes leave out their
 * right and bottom edges, the Xor pen mode undoes itself when drawn twice, and far or extreme
 * coordinates are clipped. Further tests cover the primitives recorded between start_recording and
 * stop_recording with the pen and brush of each call, the OnChange callback, resizing, saving PNG
 * files, the font family mapping and text drawing. The text tests need a GUI application, which
 * their fixture creates once for the suite.
 */
#include <climits>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/canvas/canvas.h"
#include "support/gui_app.h"

using namespace canvas;

namespace {

// Turns each recorded primitive into its describe() text so a test can compare the recorded calls
// as a list of strings.
std::vector<std::string> shapes(const Canvas& c)
{
    std::vector<std::string> out;
    for (const Primitive& p : c.recorded())
        out.push_back(describe(p));
    return out;
}

// Counts non-white pixels in the half-open box x1 <= x < x2, y1 <= y < y2; (0, 0, 30, 20) covers
// all 600 pixels of a 30 by 20 canvas.
int count_not_white(const Canvas& c, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += c.pixel(x, y) != colors::white;
    return n;
}

} // namespace

TEST(Canvas, StartsWhiteWithBlackPenAndSolidWhiteBrush)
{
    Canvas c(30, 20);
    EXPECT_EQ(c.width(), 30);
    EXPECT_EQ(c.height(), 20);
    EXPECT_EQ(count_not_white(c, 0, 0, 30, 20), 0);
    EXPECT_EQ(c.pen, (Pen{colors::black, 1, PenMode::Copy}));
    EXPECT_EQ(c.brush, (Brush{colors::white, BrushStyle::Solid}));
}

TEST(Canvas, LineLeavesOutItsLastPixel)
{
    Canvas c(40, 40);
    c.move_to(10, 10);
    c.line_to(20, 10); // horizontal: 10 .. 19
    c.line_to(20, 30); // vertical, from the left-out pixel: 10 .. 29
    c.move_to(0, 0);
    c.line_to(5, 5); // diagonal: (0,0) .. (4,4)
    EXPECT_EQ(c.pixel(10, 10), colors::black);
    EXPECT_EQ(c.pixel(19, 10), colors::black);
    EXPECT_EQ(c.pixel(20, 10), colors::black); // drawn by the second line
    EXPECT_EQ(c.pixel(20, 29), colors::black);
    EXPECT_EQ(c.pixel(20, 30), colors::white);
    EXPECT_EQ(c.pixel(4, 4), colors::black);
    EXPECT_EQ(c.pixel(5, 5), colors::white);
    // 10 pixels on the horizontal line, 20 on the vertical one (rows 10 to 29) and 5 on the
    // diagonal; (20, 10) is counted once because only the vertical line draws it.
    EXPECT_EQ(count_not_white(c, 0, 0, 40, 40), 10 + 20 + 5);
    // The pen ends at the last point given even though that pixel was left out.
    EXPECT_EQ(c.pen_pos(), (Point{5, 5}));
}

TEST(Canvas, ShapesLeaveOutRightAndBottomEdges)
{
    Canvas c(60, 60);
    c.brush.color = colors::blue;
    c.fill_rect(2, 2, 5, 5);
    // The box (2,2)-(5,5) covers columns and rows 2 to 4: 3 * 3 = 9 pixels.
    EXPECT_EQ(count_not_white(c, 0, 0, 60, 60), 9);
    EXPECT_EQ(c.pixel(4, 4), colors::blue);
    EXPECT_EQ(c.pixel(5, 5), colors::white);

    c.rectangle(10, 10, 15, 14);
    EXPECT_EQ(c.pixel(10, 10), colors::black);
    EXPECT_EQ(c.pixel(14, 13), colors::black);
    EXPECT_EQ(c.pixel(12, 12), colors::blue);
    // Columns 10 to 14 and rows 10 to 13: 5 * 4 = 20 pixels, a black outline around a blue inside.
    EXPECT_EQ(count_not_white(c, 10, 10, 60, 60), 5 * 4);

    // An ellipse in (20,20)-(29,29) covers columns and rows 20 .. 28.
    c.ellipse(20, 20, 29, 29);
    EXPECT_GT(count_not_white(c, 20, 20, 21, 29), 0);
    EXPECT_GT(count_not_white(c, 28, 20, 29, 29), 0);
    EXPECT_GT(count_not_white(c, 20, 28, 29, 29), 0);
    EXPECT_EQ(count_not_white(c, 29, 15, 35, 35), 0);
    EXPECT_EQ(count_not_white(c, 15, 29, 35, 35), 0);
    EXPECT_EQ(c.pixel(24, 24), colors::blue);
}

TEST(Canvas, XorTwiceRestoresThePictureExactly)
{
    Canvas c(50, 50);
    c.brush.color = colors::yellow;
    c.polygon({{0, 0}, {40, 5}, {10, 45}});
    c.move_to(0, 25);
    c.line_to(50, 25);
    // copy() keeps a snapshot that later drawing on the canvas does not change.
    const QImage before = c.image().copy();

    c.pen = Pen{colors::teal, 1, PenMode::Xor};
    c.brush = Brush{colors::teal, BrushStyle::Solid};
    // Ellipse, polyline and rectangle are all drawn with the Xor pen and brush, so a second call
    // must bring back the snapshot.
    auto mark = [&] {
        c.ellipse(15, 15, 26, 26);
        c.polyline({{2, 40}, {20, 30}, {38, 40}});
        c.rectangle(30, 30, 45, 45);
    };
    mark();
    EXPECT_NE(c.image(), before);
    // Fill and outline are combined once: the circle's centre and its rim both show yellow ^ teal.
    const Color once = Color::from_rgb(colors::yellow.rgb() ^ colors::teal.rgb());
    EXPECT_EQ(c.pixel(20, 20), once);
    EXPECT_EQ(c.pixel(15, 20), once);
    mark();
    EXPECT_EQ(c.image(), before);
}

TEST(Canvas, PolylineCornerIsXoredOnce)
{
    Canvas c(30, 30);
    c.pen = Pen{colors::teal, 1, PenMode::Xor};
    // The shared corner (10, 5) is drawn by both segments but combined only once, and the left-out
    // end (20, 20) stays white.
    c.polyline({{2, 20}, {10, 5}, {20, 20}});
    const Color once = Color::from_rgb(colors::white.rgb() ^ colors::teal.rgb());
    EXPECT_EQ(c.pixel(2, 20), once);
    EXPECT_EQ(c.pixel(10, 5), once);
    EXPECT_EQ(c.pixel(20, 20), colors::white);
}

TEST(Canvas, FarCoordinatesAreClippedQuickly)
{
    Canvas c(20, 10);
    // At 2e9 the difference between two coordinates, 4e9, no longer fits in an int.
    const int far = 2'000'000'000;
    c.move_to(-far, -far);
    c.line_to(far, far);
    EXPECT_EQ(c.pixel(5, 5), colors::black);
    c.brush.color = colors::red;
    c.polygon({{-far, -far}, {far, -far}, {far, far}});
    EXPECT_EQ(c.pixel(15, 2), colors::red);
    c.ellipse(-far, -far, far, far);
    c.pen.width = 3;
    c.move_to(-far, 8);
    c.line_to(far, 8);
    EXPECT_EQ(c.pixel(10, 8), colors::black);
    c.fill_rect(-far, -far, far, far);
    EXPECT_EQ(c.pixel(19, 9), colors::red);
    // Empty boxes at the very end of the integer range.
    c.brush.color = colors::blue;
    // Boxes with no width or height: the blue fill draws nothing, and a fill under an empty clip
    // draws nothing either, so (19, 9) keeps the earlier red.
    c.fill_rect(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    c.set_clip(INT_MIN, INT_MIN, INT_MIN, INT_MIN);
    c.fill_rect(0, 0, 20, 10);
    c.clear_clip();
    EXPECT_EQ(c.pixel(19, 9), colors::red);
}

TEST(Canvas, HugeEllipsesAndArcsAreDrawnWhereTheyCrossThePicture)
{
    // Circles of radius r whose leftmost point is (10, 5): the rim runs down column 10 of the picture,
    // the inside lies to its right and nothing to its left.
    for (int r : {1000, 20000, 100000, 1000000, 100000000}) {
        Canvas c(20, 10);
        c.pen.color = colors::red;
        c.brush.color = colors::blue;
        // The right and bottom edges are left out, so the box spans columns 10 to 10 + 2r: centre
        // (10 + r, 5), radius r.
        c.ellipse(10, 5 - r, 10 + 2 * r + 1, 5 + r + 1);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(c.pixel(9, y), colors::white) << r << " row " << y;
            EXPECT_EQ(c.pixel(10, y), colors::red) << r << " row " << y;
            EXPECT_EQ(c.pixel(15, y), colors::blue) << r << " row " << y;
        }
        // The left part of the rim alone, counter-clockwise from above the picture to below it.
        Canvas a(20, 10);
        // The start and end points (10, -20) and (10, 30) lie above and below the picture on the
        // left side; the arc uses the default black pen.
        a.arc(10, 5 - r, 10 + 2 * r + 1, 5 + r + 1, 10, -20, 10, 30);
        for (int y = 0; y < 10; ++y)
            EXPECT_EQ(a.pixel(10, y), colors::black) << r << " row " << y;
        EXPECT_EQ(count_not_white(a, 11, 0, 20, 10), 0) << r;
    }
}

TEST(Canvas, ClipLimitsDrawing)
{
    Canvas c(20, 20);
    // The clip covers columns and rows 5 to 9, so the fill of the whole canvas leaves 5 * 5 = 25
    // red pixels.
    c.set_clip(5, 5, 10, 10);
    c.brush.color = colors::red;
    c.fill_rect(0, 0, 20, 20);
    EXPECT_EQ(count_not_white(c, 0, 0, 20, 20), 25);
    // Once the clip is cleared, the line reaches row 19 again.
    c.clear_clip();
    c.move_to(0, 0);
    c.line_to(0, 20);
    EXPECT_EQ(c.pixel(0, 19), colors::black);
}

TEST(Canvas, RecordsCallsWithPenAndBrush)
{
    Canvas c(100, 100);
    // Only calls made between start and stop are recorded; the polygon after stop_recording is not
    // in the list.
    c.start_recording();
    c.fill_rect(0, 0, 99, 99);
    c.move_to(20, 70);
    c.line_to(100, 46);
    c.pen.color = colors::red;
    c.pen.width = 3;
    c.polyline({{1, 2}, {3, 4}});
    c.brush.color = Color{1, 2, 3};
    c.ellipse(296, 38, 304, 46);
    c.set_pixel(1, 1, colors::teal);
    c.text_out(5, 6, "桥");
    c.stop_recording();
    c.polygon({{0, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(shapes(c), (std::vector<std::string>{"fill 0,0 99,99", "line 20,70 100,46", "polyline 1,2 3,4",
                                                  "ellipse 296,38 304,46", "pixel 1,1 teal", "text 5,6 \"桥\""}));
    // Each record keeps the pen and brush in force at its call; the text record adds the default
    // font, Arial 16 black at angle 0.
    EXPECT_EQ(describe_style(c.recorded()[0]), "pen black 1 copy, brush white solid");
    EXPECT_EQ(describe_style(c.recorded()[3]), "pen red 3 copy, brush #010203 solid");
    EXPECT_EQ(describe_style(c.recorded()[5]), "pen red 3 copy, brush #010203 solid, font Arial 16 black 0");
    c.clear_recorded();
    EXPECT_TRUE(c.recorded().empty());
}

TEST(Canvas, OnChangeFollowsEveryDrawingCall)
{
    Canvas c(10, 10);
    int calls = 0;
    // move_to changes no pixels and does not call OnChange; line_to and fill_rect each call it
    // once.
    c.OnChange = [&] { ++calls; };
    c.move_to(1, 1);
    c.line_to(5, 5);
    c.fill_rect(0, 0, 2, 2);
    EXPECT_EQ(calls, 2);
}

TEST(Canvas, ResizeKeepsTheTopLeft)
{
    Canvas c(10, 10);
    c.set_pixel(9, 9, colors::red);
    // Shrinking to a height of 5 drops the red pixel, and growing again fills the new area white
    // instead of bringing it back.
    c.resize(20, 5);
    EXPECT_EQ(c.width(), 20);
    EXPECT_EQ(c.pixel(9, 4), colors::white);
    c.resize(12, 12);
    EXPECT_EQ(c.pixel(11, 11), colors::white);
}

TEST(Canvas, SavesPng)
{
    Canvas c(16, 8);
    c.brush.color = colors::fuchsia;
    c.fill_rect(0, 0, 8, 8);
    c.save_png("out.png");
    QImage back("out.png");
    // The file is read back as RGB32 to match the canvas image; a path in a missing directory
    // throws InOutError.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.image());
    EXPECT_THROW(c.save_png("no/such/dir/out.png"), kuvo::InOutError);
}

TEST(Fonts, ProgramFontsMapToInstalledFamilies)
{
    // font_families gives the candidate families in order, the first preferred; for "arial" the
    // CJK family comes last as a fallback.
    EXPECT_EQ(font_families("宋体").front(), "WenQuanYi Micro Hei");
    EXPECT_EQ(font_families("楷体_GB2312").front(), "WenQuanYi Micro Hei");
    EXPECT_EQ(font_families("arial").back(), "WenQuanYi Micro Hei");
    EXPECT_EQ(font_families("Courier New").front(), "Liberation Mono");
    // 9 points at 4/3 pixels per point give 12 pixels.
    EXPECT_EQ(Font::points_to_pixels(9), 12);
}

class CanvasText : public testing::Test {
protected:
    // Text is drawn only with an application, created once for the whole suite.
    static void SetUpTestSuite() { ensure_gui_app(); }
};

TEST_F(CanvasText, DrawsFromTheUpperLeftCorner)
{
    Canvas c(200, 200);
    // A Clear brush leaves only the glyphs, so no pixel above row 100 or left of column 50 may
    // change.
    c.brush.style = BrushStyle::Clear;
    c.font = Font{"宋体", 20};
    c.font.color = colors::red;
    c.text_out(50, 100, "桥梁 KUVO");
    const int w = c.text_width("桥梁 KUVO"), h = c.text_height("桥梁 KUVO");
    EXPECT_GT(w, 40);
    EXPECT_GT(h, 15);
    EXPECT_GT(count_not_white(c, 50, 100, 50 + w, 100 + h), 20);
    EXPECT_EQ(count_not_white(c, 0, 0, 200, 100), 0);
    EXPECT_EQ(count_not_white(c, 0, 0, 50, 200), 0);
}

TEST_F(CanvasText, RotatedTextReadsUpward)
{
    Canvas c(200, 200);
    // The angle is given in tenths of a degree: 900 is a quarter turn, and the text reads upward.
    c.font.angle = 900;
    c.brush.style = BrushStyle::Clear;
    c.text_out(100, 150, "Arial text");
    // Turned about its upper-left corner: the text runs up from (100, 150), its cell to the right.
    EXPECT_GT(count_not_white(c, 100, 50, 130, 150), 20);
    EXPECT_EQ(count_not_white(c, 0, 151, 200, 200), 0);
    EXPECT_EQ(count_not_white(c, 0, 0, 99, 200), 0);
}

TEST_F(CanvasText, SolidBrushFillsTheCell)
{
    Canvas c(100, 40);
    c.brush.color = colors::yellow;
    // The default solid brush, here yellow, fills the text cell from its upper-left corner (10,
    // 10), while column 9 stays white.
    c.text_out(10, 10, "ab");
    EXPECT_EQ(c.pixel(10, 10), colors::yellow);
    EXPECT_EQ(c.pixel(9, 10), colors::white);
}
