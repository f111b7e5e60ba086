// Drawing at pixels outside the picture, up to the ends of the int range. A write past the image's
// memory is caught by the address sanitizer; one that wraps onto another row of the picture shows as a
// pixel that differs from an unclipped reference: the same drawing on a larger canvas, cut out.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "support/gui_app.h"

using namespace canvas;

namespace {

constexpr int kWidth = 20, kHeight = 10;

// One kind of drawing call, made in the box (x1, y1)-(x2, y2).
struct Drawing {
    const char* name;
    std::function<void(Canvas&, int x1, int y1, int x2, int y2)> draw;
};

const std::vector<Drawing> kDrawings = {
    {"pixel", [](Canvas& c, int x1, int y1, int, int) { c.set_pixel(x1, y1, colors::green); }},
    {"line",
     [](Canvas& c, int x1, int y1, int x2, int y2) {
         c.move_to(x1, y1);
         c.line_to(x2, y2);
     }},
    {"polyline", [](Canvas& c, int x1, int y1, int x2, int y2) { c.polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}); }},
    {"polygon", [](Canvas& c, int x1, int y1, int x2, int y2) { c.polygon({{x1, y1}, {x2, y1}, {x1, y2}}); }},
    {"rectangle", [](Canvas& c, int x1, int y1, int x2, int y2) { c.rectangle(x1, y1, x2, y2); }},
    {"fill", [](Canvas& c, int x1, int y1, int x2, int y2) { c.fill_rect(x1, y1, x2, y2); }},
    {"ellipse", [](Canvas& c, int x1, int y1, int x2, int y2) { c.ellipse(x1, y1, x2, y2); }},
    {"arc", [](Canvas& c, int x1, int y1, int x2, int y2) { c.arc(x1, y1, x2, y2, x2, y1, x1, y2); }},
    {"text", [](Canvas& c, int x1, int y1, int, int) { c.text_out(x1, y1, "KV"); }},
};

struct Style {
    const char* name;
    Pen pen;
};

const std::vector<Style> kStyles = {
    {"copy", Pen{colors::red, 1, PenMode::Copy}},
    {"xor", Pen{colors::red, 1, PenMode::Xor}},
    {"wide copy", Pen{colors::red, 3, PenMode::Copy}},
    {"wide xor", Pen{colors::red, 3, PenMode::Xor}},
};

struct Box {
    int x1, y1, x2, y2;
};

std::string describe(const Drawing& d, const Style& s, const Box& b)
{
    return std::string(d.name) + " (" + s.name + ") in " + std::to_string(b.x1) + "," + std::to_string(b.y1) + " " +
           std::to_string(b.x2) + "," + std::to_string(b.y2);
}

Canvas styled(int width, int height, const Style& s)
{
    Canvas c(width, height);
    c.pen = s.pen;
    c.brush.color = colors::yellow;
    c.font.height = 12;
    return c;
}

// "" when the pictures are equal, else the first pixel that differs.
std::string difference(const QImage& got, const QImage& want)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

class DrawingOutside : public testing::Test {
protected:
    static void SetUpTestSuite() { ensure_gui_app(); } // texts are drawn only with an application
};

} // namespace

TEST_F(DrawingOutside, ShapesNearThePictureDrawWhatAnUnclippedCanvasDrawsThere)
{
    const int W = kWidth, H = kHeight;
    const std::vector<Box> boxes = {
        // One pixel beside each edge and corner.
        {-1, -1, 0, 0}, {-1, 3, 0, 4}, {W, 3, W + 1, 4}, {5, -1, 6, 0}, {5, H, 6, H + 1},
        {W, -1, W + 1, 0}, {-1, H, 0, H + 1}, {W, H, W + 1, H + 1},
        // Wholly beside an edge.
        {-12, -2, -2, H + 2}, {W + 2, -5, W + 9, H + 5}, {-5, -9, W + 5, -2}, {-5, H + 1, W + 5, H + 6},
        // Partly inside.
        {-6, -4, 8, 6}, {12, 4, W + 7, H + 5}, {-30, 2, W + 30, 7}, {4, -30, 15, H + 30}, {-3, -3, W + 3, H + 3},
    };
    const int margin = 40; // the reference canvas reaches this far beyond the picture on every side
    for (const Drawing& d : kDrawings)
        for (const Style& s : kStyles)
            for (const Box& b : boxes) {
                Canvas c = styled(W, H, s);
                d.draw(c, b.x1, b.y1, b.x2, b.y2);
                Canvas reference = styled(W + 2 * margin, H + 2 * margin, s);
                d.draw(reference, b.x1 + margin, b.y1 + margin, b.x2 + margin, b.y2 + margin);
                EXPECT_EQ(difference(c.image(), reference.image().copy(margin, margin, W, H)), "")
                    << describe(d, s, b);
            }
}

TEST_F(DrawingOutside, ShapesOutToTheEndsOfTheIntRangeLeaveThePictureAlone)
{
    const int W = kWidth, H = kHeight;
    const std::vector<Box> boxes = {
        {INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1}, {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX},
        {INT_MIN, 3, INT_MIN + 1, 4}, {INT_MAX - 1, 3, INT_MAX, 4}, {3, INT_MIN, 4, INT_MIN + 1},
        {3, INT_MAX - 1, 4, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        // Half-planes beside each edge.
        {INT_MIN, INT_MIN, -2, INT_MAX}, {W + 1, INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, -2},
        {INT_MIN, H + 1, INT_MAX, INT_MAX},
    };
    const QImage white = Canvas(W, H).image();
    for (const Drawing& d : kDrawings)
        for (const Style& s : kStyles)
            for (const Box& b : boxes) {
                Canvas c = styled(W, H, s);
                d.draw(c, b.x1, b.y1, b.x2, b.y2);
                EXPECT_EQ(difference(c.image(), white), "") << describe(d, s, b);
            }
}

TEST_F(DrawingOutside, ShapesOverTheWholeIntRangeDrawAsShapesJustAroundThePicture)
{
    // Both boxes put every edge far outside and the falling diagonal on x + y = -1.
    const Box whole{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, around{-1001, -1001, 1000, 1000};
    for (const Drawing& d : kDrawings)
        for (const Style& s : kStyles) {
            Canvas c = styled(kWidth, kHeight, s);
            d.draw(c, whole.x1, whole.y1, whole.x2, whole.y2);
            Canvas reference = styled(kWidth, kHeight, s);
            d.draw(reference, around.x1, around.y1, around.x2, around.y2);
            EXPECT_EQ(difference(c.image(), reference.image()), "") << describe(d, s, whole);
        }
}

TEST_F(DrawingOutside, BoxesFromTheEndsOfTheIntRangeCoverThePartInside)
{
    struct Case {
        Box far, near; // the same pixels inside the picture
    };
    const std::vector<Case> cases = {
        {{INT_MIN, 2, 5, 8}, {-50, 2, 5, 8}},
        {{5, 2, INT_MAX, 8}, {5, 2, 50, 8}},
        {{3, INT_MIN, 9, 4}, {3, -50, 9, 4}},
        {{3, 4, 9, INT_MAX}, {3, 4, 9, 50}},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, {50, 50, -50, -50}},
    };
    for (const Case& k : cases) {
        Canvas c(kWidth, kHeight), reference(kWidth, kHeight);
        c.brush.color = reference.brush.color = colors::yellow;
        c.fill_rect(k.far.x1, k.far.y1, k.far.x2, k.far.y2);
        reference.fill_rect(k.near.x1, k.near.y1, k.near.x2, k.near.y2);
        EXPECT_EQ(difference(c.image(), reference.image()), "") << "fill " << k.far.x1 << "," << k.far.y1;

        // The same box as the clip limits a fill of the whole picture.
        c = Canvas(kWidth, kHeight);
        c.brush.color = colors::yellow;
        c.set_clip(k.far.x1, k.far.y1, k.far.x2, k.far.y2);
        c.fill_rect(0, 0, kWidth, kHeight);
        EXPECT_EQ(difference(c.image(), reference.image()), "") << "clip " << k.far.x1 << "," << k.far.y1;
    }
}
