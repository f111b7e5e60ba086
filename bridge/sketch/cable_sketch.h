#pragma once
// The small elevation picture of the main cable through its six control points, drawn by the main
// cable form and by kuvor, and the circle that marks a selected point on it.
//
// Contract: plot_cable clears the canvas and draws the cable through its control points: the two
// side spans and the main span as the parabolas through their ends and a mid point, 9, 19 and 9
// samples each, as one black polyline 5, 1, ..., 4, 6, stretched to fill the picture with 10-pixel
// margins (x and y scaled apart). Hangers and girder are not drawn. It records the pixels of the
// control points and of the given clamp points. When the cable cannot be placed (a zero scale, two
// equal x in a span, a pixel outside the 32-bit range) only the white background is drawn and
// nothing is recorded. Reals become pixels through the checked rounding of platform/canvas.
#include <vector>

#include "platform/base/table.h"
#include "platform/canvas/canvas.h"

namespace bridge {

constexpr int kClamps = 1000;

// The cable as the sketch needs it: control points 1-4 over towers and piers, 5 the left end, 6 the
// right end, and ZK2 the mid-span elevation of the main span.
struct CableShape {
    kuvo::Table<double, 6> XC, ZC;
    double ZK2 = 0;
};

// A point (x, z) of the elevation.
struct ElevationPoint {
    double x = 0, z = 0;
};

// The pixel positions that the sketch records: control points 1..6 and the clamps 1..n given.
struct CablePicture {
    kuvo::Table<int, 6> point_px, point_py;
    kuvo::BigTable<int, kClamps> clamp_px, clamp_py;
    bool placed = false; // false when nothing beyond the background was drawn
};

void plot_cable(canvas::Canvas& c, const CableShape& cable, const std::vector<ElevationPoint>& clamps, CablePicture& pic);

// Toggles a filled teal circle of radius 5 at (px, py) in XOR mode: drawn twice, the picture is as it
// was. Leaves the canvas with a white solid brush and a black pen in copy mode.
void highlight_circle(canvas::Canvas& c, int px, int py);

} // namespace bridge
