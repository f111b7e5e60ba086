#include <gtest/gtest.h>

#include "bridge/sketch/cable_sketch.h"

// The cable form draws the sketch from the structure's control points alone, with no clamps; the
// picture and the points are those kuvor draws for the same cable.
TEST(CableSketch, DrawsFromControlPointsWithoutClamps)
{
    bridge::CableShape cable;
    const double xc[6] = {100, 300, 700, 900, 0, 1000}, zc[6] = {60, 100, 100, 60, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        cable.XC[k] = xc[k - 1];
        cable.ZC[k] = zc[k - 1];
    }
    cable.ZK2 = 20;
    canvas::Canvas c(521, 113);
    c.start_recording();
    bridge::CablePicture pic;
    bridge::plot_cable(c, cable, {}, pic);
    ASSERT_TRUE(pic.placed);
    const canvas::Point expected[6] = {{60, 47}, {160, 10}, {361, 10}, {461, 47}, {10, 103}, {511, 103}};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ((canvas::Point{pic.point_px[k], pic.point_py[k]}), expected[k - 1]) << "point " << k;
    ASSERT_EQ(c.recorded().size(), 2u);
    EXPECT_EQ(c.recorded()[1].shape, canvas::Shape::Polyline);
    EXPECT_EQ(c.recorded()[1].points.size(), 43u);
}
