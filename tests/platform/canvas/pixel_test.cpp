/*
 * Checks canvas::to_pixel, which gives an optional int. Exact halves go to the even neighbour
 * whatever the rounding mode. A value no int holds gives nothing: 2147483647.5 would round to
 * 2147483648, so it gives nothing, while -2147483648.5 rounds to INT_MIN.
 */
#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/canvas/pixel.h"

using canvas::to_pixel;

TEST(ToPixel, RoundsHalvesToEven)
{
    const struct {
        double v;
        int expected;
    } cases[] = {{300.5, 300}, {301.5, 302}, {42.5, 42}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999999, 2}, {2.5000001, 3}, {-7.2, -7}, {0.0, 0}, {2147483647.0, INT_MAX},
                 {-2147483648.5, INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(to_pixel(c.v), c.expected) << c.v;
}

TEST(ToPixel, DoesNotDependOnTheRoundingMode)
{
    const int old = std::fegetround();
    // Under FE_UPWARD a rounding that followed the current mode would give 301 for 300.5, and
    // under FE_DOWNWARD it would give 300 for 301.5.
    std::fesetround(FE_UPWARD);
    const auto up = to_pixel(300.5);
    std::fesetround(FE_DOWNWARD);
    const auto down = to_pixel(301.5);
    std::fesetround(old);
    EXPECT_EQ(up, 300);
    EXPECT_EQ(down, 302);
}

TEST(ToPixel, GivesNothingForWhatNoIntegerHolds)
{
    const double cases[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), 2147483647.5, -2147483649.0, 1e300};
    for (double v : cases)
        EXPECT_FALSE(to_pixel(v).has_value()) << v;
}
