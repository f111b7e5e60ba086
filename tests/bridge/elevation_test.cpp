/*
 * Checks the Lagrange interpolation and the smallest and largest support bar positions on
 * hand-built tables.
 */
#include <memory>

#include <gtest/gtest.h>

#include "bridge/elevation.h"
#include "platform/base/errors.h"

using Project = bridge::Structure;

namespace {

// Fills entries 1 to 3 of a table indexed from 1.
kuvo::Table<double, 3> triple(double a, double b, double c)
{
    kuvo::Table<double, 3> t;
    t[1] = a, t[2] = b, t[3] = c;
    return t;
}

} // namespace

TEST(Elevation, LagrangeInterpolation)
{
    const auto x = triple(0, 1, 2), y = triple(0, 1, 4);
    // The three points lie on y = x², so x = 3 gives 9 and x = 1.5 gives 2.25.
    EXPECT_DOUBLE_EQ(bridge::lagrange_interp(3, x, y, 3), 9);
    EXPECT_DOUBLE_EQ(bridge::lagrange_interp(3, x, y, 1.5), 2.25);
    EXPECT_DOUBLE_EQ(bridge::lagrange_interp(2, x, y, 3), 3); // the line through the first two points
    // Asking for four points from a table of three entries throws.
    EXPECT_THROW(bridge::lagrange_interp(4, x, y, 1), kuvo::RangeError);
}

TEST(Elevation, SupportBarExtent)
{
    auto p = std::make_unique<Project>();
    p->NBB = 4;
    const double bars[4] = {5, 3, 9, 3};
    for (int i = 1; i <= 4; ++i)
        p->XBB[i] = bars[i - 1];
    // The 3 given twice changes neither extent.
    EXPECT_EQ(bridge::min_xbb(*p), 3);
    EXPECT_EQ(bridge::max_xbb(*p), 9);
    p->NBB = 1;
    p->XBB[1] = 7;
    EXPECT_EQ(bridge::min_xbb(*p), 7);
    EXPECT_EQ(bridge::max_xbb(*p), 7);
    p->NBB = 0; // below 2: the first bar
    EXPECT_EQ(bridge::max_xbb(*p), 7);
    p->NBB = 99; // beyond the table: stops at its end instead of failing
    EXPECT_EQ(bridge::max_xbb(*p), 9);
}
