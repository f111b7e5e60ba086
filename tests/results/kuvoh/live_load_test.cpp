/*
 * Tests live-load evaluation of influence lines: window_sum integrates the normalised ordinates
 * over a window around a load point, segment_pass finds sign crossings, extremes and the positive
 * and negative areas, and report_line writes the listing and draws the picture. The report helper
 * builds a one-line model, writes it as file text, reads it back in the order read_title,
 * read_counts, read_lines, then runs report_line on a headless window that records what is drawn.
 * Listings are compared in UTF-8 and drawn texts are matched by prefix. The expected numbers are
 * worked by hand from straight-line ordinates between load points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "khf_generator.h"
#include "platform/gwin/headless.h"
#include "platform/text/encoding.h"
#include "results/kuvoh/report.h"
#include "support/gui_app.h"

using namespace kuvoh;

TEST(LiveLoad, WindowSumIsTheAreaOverTheWindowClippedToTheLoadPoints)
{
    // Worked case: centre 3 is x = 20 and length 12 gives the window 14..26, where yn(14) = 0.7,
    // so each side adds (0.7 + 1) / 2 × 6 = 5.1, 10.2 in all; length 4 gives 2 × (0.9 + 1) / 2 × 2
    // = 3.8.
    const std::vector<double> xr{0, 10, 20, 30, 40}, yn{0, 0.5, 1, 0.5, 0};
    // Worked cases: centre 4 (x = 30) with length 6 spans 27..33, clipped to 27..30 with yn(27) =
    // 0.85, so (0.85 + 1) / 2 × 3 = 2.775; length 30 clips to 15..30, giving 2.125 + 7.5 = 9.625.
    const std::vector<double> xr4{0, 10, 20, 30}, yn4{0.1, 0.2, 0.5, 1};
    struct Case {
        const char* what;
        const std::vector<double>& x;
        const std::vector<double>& y;
        int centre;
        double length, sum;
    };
    const Case cases[] = {
        {"ends strictly inside two intervals", xr, yn, 3, 12, 10.2},
        {"ends on load points", xr, yn, 3, 20, 15},
        {"ends in neighbouring intervals", xr, yn, 3, 4, 3.8},
        {"starts before the first load point", xr, yn, 1, 4, 0.1},
        {"longer than the line", xr, yn, 5, 100, 20},
        {"beyond the last load point", xr4, yn4, 4, 6, 2.775},
        {"over several intervals and beyond", xr4, yn4, 4, 30, 9.625},
        {"no length", xr, yn, 3, 0, 0},
        {"negative length", xr, yn, 3, -4, 0},
        {"not a length", xr, yn, 3, std::nan(""), 0},
        {"no centre", xr, yn, 0, 12, 0},
    };
    // Centres count from 1; centre 0, a zero, negative or NaN length all give 0.
    for (const Case& c : cases)
        EXPECT_NEAR(window_sum(c.x, c.y, c.centre, c.length), c.sum, 1e-12) << c.what;
}

TEST(LiveLoad, ASignChangeBetweenOrdinatesTooSmallToMultiplyIsACrossingBetweenThem)
{
    // 1e-170 x -1e-170 is below the smallest double: the product is zero, the signs still differ.
    SegmentPass s = segment_pass(std::vector<double>{0, 10, 20, 30}, std::vector<double>{1, 1e-170, -1e-170, -1});
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].kind, SegmentEvent::Kind::crossing);
    EXPECT_EQ(s.events[0].i, 3);
    // The crossing lies halfway between 10 and 20 because the two ordinates are equal in size and
    // opposite in sign.
    EXPECT_DOUBLE_EQ(s.events[0].x0, 15);
    EXPECT_TRUE(s.events[0].marked);
    EXPECT_EQ(s.events[1].ISMAX, 1);
    EXPECT_EQ(s.events[2].ISMAX, 4);
    // The positive area is about (1 + 1e-170) / 2 × 10 plus a vanishing triangle, so 5; the
    // negative side mirrors it.
    EXPECT_DOUBLE_EQ(s.AREA_POS, 5);
    EXPECT_DOUBLE_EQ(s.AREA_NEG, -5);
}

TEST(LiveLoad, TheShearLineOfASimplySupportedBeamJumpsAtItsSection)
{
    // Span 40, section at 10: the line is -x/40 left of the section and (40 - x)/40 right of it, two
    // ordinates at x = 10. Its areas are -10^2/80 and 30^2/80; a window over 4..16 takes -(10^2 - 4^2)/80
    // on the left of the jump and (30^2 - 24^2)/80 on its right.
    const std::vector<double> xr{0, 5, 10, 10, 25, 40}, ord{0, -0.125, -0.25, 0.75, 0.375, 0};
    // FACTOR is the largest absolute ordinate, 0.75; products with it bring normalised results
    // back to the original units.
    Normalised line = NORMALISE_LINE(ord, 1);
    ASSERT_DOUBLE_EQ(line.FACTOR, 0.75);
    SegmentPass pass = segment_pass(xr, line.YN);
    ASSERT_EQ(pass.events.size(), 3u);
    EXPECT_EQ(pass.events[0].kind, SegmentEvent::Kind::crossing);
    EXPECT_EQ(pass.events[0].i, 4);
    // The jump between the two load points at x = 10 counts as a crossing at that x.
    EXPECT_DOUBLE_EQ(pass.events[0].x0, 10);
    EXPECT_EQ(pass.IMAXN, 3); // either side of the jump
    EXPECT_EQ(pass.IMAXP, 4);
    EXPECT_DOUBLE_EQ(pass.AREA_NEG * line.FACTOR, -100.0 / 80);
    EXPECT_DOUBLE_EQ(pass.AREA_POS * line.FACTOR, 900.0 / 80);
    // (-84 + 324) / 80 = 3.
    const double window = (-(100.0 - 16) + (900.0 - 576)) / 80;
    // Load points 3 and 4 both lie at x = 10, so either one as centre gives the same window 4..16.
    for (int centre : {3, 4})
        EXPECT_DOUBLE_EQ(window_sum(xr, line.YN, centre, 12) * line.FACTOR, window) << centre;
    // A window starting at the jump takes only its right side, one ending there only its left.
    EXPECT_DOUBLE_EQ(window_sum(xr, line.YN, 5, 30) * line.FACTOR, 900.0 / 80);
    EXPECT_DOUBLE_EQ(window_sum(xr, line.YN, 1, 20) * line.FACTOR, -100.0 / 80);
}

namespace {

// host is declared before window, so it exists when window takes it; attach runs once both members
// are built.
struct HeadlessWindow {
    HeadlessWindow() : host({}, std::nullopt)
    {
        ensure_gui_app();
        host.attach(&window);
    }
    gwin::HeadlessHost host;
    gwin::Window window{host, 1024, 768};
};

struct Reported {
    std::string listing;           // UTF-8
    std::vector<std::string> texts; // UTF-8, every text drawn
};

// One line over the load points 0, 10, 20, 30, 40 with P 1, Q1..Q4 1, 2, 3, 4, L2 12 and L3 20.
Reported report(std::vector<double> ord, double dl = 0)
{
    khf::Model m = khf::single({0, 10, 20, 30, 40}, std::move(ord));
    m.l2 = 12;
    m.l3 = 20;
    m.lines[0].dl = dl;
    m.lines[0].pos = 20;
    // khf::write gives the file text, which LineCursor hands to the readers line by line.
    text::LineCursor lines(khf::write(m));
    auto d = std::make_unique<InfluenceData>();
    EXPECT_TRUE(read_title(lines, *d) && read_counts(lines, *d) == HeadOutcome::read && read_lines(lines, *d));
    HeadlessWindow hw;
    hw.window.init_fonts();
    // Recording must start before report_line for its primitives to be kept.
    hw.window.picture_for_tests().start_recording();
    Listing listing("t.KZF");
    report_line(hw.window, *d, 1, listing);
    Reported r;
    r.listing = text::gbk_to_utf8(listing.text());
    // Only text primitives are kept, in drawing order.
    for (const canvas::Primitive& p : hw.window.picture().recorded())
        if (p.shape == canvas::Shape::Text)
            r.texts.push_back(p.text);
    return r;
}

// The listing after its scale line and the empty line that follows it.
std::string after_scale(const std::string& listing)
{
    // The tail starts after the first blank line (CRLF CRLF) following the scale label; with no
    // scale label the result is empty.
    std::size_t scale = listing.find("影响线比例");
    return scale == std::string::npos ? "" : listing.substr(listing.find("\r\n\r\n", scale) + 4);
}

// A label matches only when it is followed by a space, so "10.00" does not match a text starting
// "10.000".
bool drawn(const Reported& r, const std::string& label)
{
    for (const std::string& t : r.texts)
        if (t.rfind(label + " ", 0) == 0)
            return true;
    return false;
}

} // namespace

TEST(LiveLoad, ListingOfALineTouchingZeroAtASupport)
{
    // The zero at 20 ends the positive stretch: both signs get their segment, crossing and window sums.
    Reported r = report({1, 2, 0, -1, -0.5}, -7.5);
    // The ordinates 1, 2, 0, -1, -0.5 divided by their largest, 2, give the listed values and the
    // scale 1 : 2.0; the areas are 15 + 10 = 25 and -5 - 7.5 = -12.5, and the full-crowd lines are
    // 4 × 25 = 100 and 4 × -12.5 = -50.
    EXPECT_EQ(r.listing,
              "\r\n"
              "第  1 影响线图(GIRDER    20.00处的 MOMENT)\r\n"
              "\r\n"
              "          序号  加载点坐标      影响线值\r\n"
              "             1       0.000       0.500\r\n"
              "             2      10.000       1.000\r\n"
              "             3      20.000       0.000\r\n"
              "             4      30.000      -0.500\r\n"
              "             5      40.000      -0.250\r\n"
              "\r\n"
              "          影响线比例：1 :  2.0000    \r\n"
              "\r\n"
              "\r\n"
              "                    正负区分界点坐标      20.000\r\n"
              "          本区段影响线最大值及其位置       1.000      10.000\r\n"
              "          本区段影响线最大值及其位置      -0.500      30.000\r\n"
              "\r\n"
              "             影响线正值区面积       25.000        影响线负值区面积      -12.500\r\n"
              "          汽车+人群最大影响量       43.600     汽车+人群最小影响量      -21.800\r\n"
              "               挂车最大影响量       75.000          挂车最小影响量      -37.500\r\n"
              "           满布人群最大影响量      100.000      满布人群最小影响量      -50.000\r\n"
              "               自重荷载影响量       -7.500\r\n");
    EXPECT_TRUE(drawn(r, "20.000")); // the crossing, marked at the support
    EXPECT_TRUE(drawn(r, "10.00"));  // both maxima with their positions
    EXPECT_TRUE(drawn(r, "  -50%"));
}

TEST(LiveLoad, ListingsOfHandWorkedLines)
{
    struct Case {
        const char* what;
        std::vector<double> ord;
        const char* tail;
        const char* unmarked; // a crossing label the picture leaves out
    };
    // In each case the full-crowd lines are 4 times the areas, e.g. 40 gives 160 and -10 gives
    // -40.
    const Case cases[] = {
        {"no sign change; window ends inside intervals (10.2) and on load points (15)",
         {0, 1, 2, 1, 0},
         "          本区段影响线最大值及其位置       1.000      20.000\r\n"
         "\r\n"
         "             影响线正值区面积       40.000        影响线负值区面积        0.000\r\n"
         "          汽车+人群最大影响量       60.400     汽车+人群最小影响量        0.000\r\n"
         "               挂车最大影响量       90.000          挂车最小影响量        0.000\r\n"
         "           满布人群最大影响量      160.000      满布人群最小影响量        0.000\r\n"
         "               自重荷载影响量        0.000\r\n",
         nullptr},
        {"one crossing",
         {1, 2, 1, -1, -0.5},
         "\r\n"
         "                    正负区分界点坐标      25.000\r\n"
         "          本区段影响线最大值及其位置       1.000      10.000\r\n"
         "          本区段影响线最大值及其位置      -0.500      30.000\r\n"
         "\r\n"
         "             影响线正值区面积       32.500        影响线负值区面积      -10.000\r\n"
         "          汽车+人群最大影响量       52.900     汽车+人群最小影响量      -17.500\r\n"
         "               挂车最大影响量       90.000          挂车最小影响量      -22.500\r\n"
         "           满布人群最大影响量      130.000      满布人群最小影响量      -40.000\r\n"
         "               自重荷载影响量        0.000\r\n",
         nullptr},
        {"a crossing in the first interval, listed and not marked; maximum at the first load point",
         {-2, 2, 4, 2, 0},
         "\r\n"
         "                    正负区分界点坐标       5.000\r\n"
         "          本区段影响线最大值及其位置      -0.500       0.000\r\n"
         "          本区段影响线最大值及其位置       1.000      20.000\r\n"
         "\r\n"
         "             影响线正值区面积       75.000        影响线负值区面积       -5.000\r\n"
         "          汽车+人群最大影响量      115.800     汽车+人群最小影响量       -9.800\r\n"
         "               挂车最大影响量      180.000          挂车最小影响量        0.000\r\n"
         "           满布人群最大影响量      300.000      满布人群最小影响量      -20.000\r\n"
         "               自重荷载影响量        0.000\r\n",
         "5.000"},
        {"a crossing in the last interval: the last load point is a segment; its window passes the end",
         {1, 2, 4, 2, -2},
         "\r\n"
         "                    正负区分界点坐标      35.000\r\n"
         "          本区段影响线最大值及其位置       1.000      20.000\r\n"
         "          本区段影响线最大值及其位置      -0.500      40.000\r\n"
         "\r\n"
         "             影响线正值区面积       80.000        影响线负值区面积       -5.000\r\n"
         "          汽车+人群最大影响量      120.800     汽车+人群最小影响量       -9.800\r\n"
         "               挂车最大影响量      180.000          挂车最小影响量        0.000\r\n"
         "           满布人群最大影响量      320.000      满布人群最小影响量      -20.000\r\n"
         "               自重荷载影响量        0.000\r\n",
         nullptr},
        {"zero everywhere: no segment maximum, no window sum",
         {0, 0, 0, 0, 0},
         "\r\n"
         "             影响线正值区面积        0.000        影响线负值区面积        0.000\r\n"
         "          汽车+人群最大影响量        0.000     汽车+人群最小影响量        0.000\r\n"
         "               挂车最大影响量        0.000          挂车最小影响量        0.000\r\n"
         "           满布人群最大影响量        0.000      满布人群最小影响量        0.000\r\n"
         "               自重荷载影响量        0.000\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        Reported r = report(c.ord);
        EXPECT_EQ(after_scale(r.listing), c.tail) << c.what;
        if (c.unmarked) {
            EXPECT_FALSE(drawn(r, c.unmarked)) << c.what;
        }
    }
    // The scale of a line that is zero everywhere, in the listing and at the 100 % tick.
    Reported zero = report({0, 0, 0, 0, 0});
    // A line that is zero everywhere gets the scale 1e-9 rather than a zero scale.
    EXPECT_NE(zero.listing.find("影响线比例：1 : 0.10000E-08\r\n"), std::string::npos);
    EXPECT_TRUE(drawn(zero, "  100%    =0.1000E-08"));
}

// 9999.4 fits the G12.4 tick as "9999." and the G12.5 listing as "9999.4"; 99999.4 needs an
// exponent at the tick but fits the listing as "99999.".
TEST(LiveLoad, AScaleWithNoDecimalsLeftKeepsItsPoint)
{
    // G12.4 at the 100 % tick, G12.5 in the listing.
    Reported thousands = report({0, 9999.4, 0, 0, 0});
    EXPECT_TRUE(drawn(thousands, "  100%    =9999."));
    EXPECT_NE(thousands.listing.find("影响线比例：1 :  9999.4    \r\n"), std::string::npos);
    Reported tens_of_thousands = report({0, 99999.4, 0, 0, 0});
    EXPECT_TRUE(drawn(tens_of_thousands, "  100%    =0.1000E+06"));
    EXPECT_NE(tens_of_thousands.listing.find("影响线比例：1 :  99999.    \r\n"), std::string::npos);
}
