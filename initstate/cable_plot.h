#pragma once
// kuvor's small elevation picture of the main cable of the initial state, and the circle that marks
// the point of the selected grid row.
#include "initial_state.h"
#include "platform/base/table.h"
#include "platform/canvas/canvas.h"

namespace kuvor {

constexpr int kClamps = 1000;

// The pixel positions that plot records: control points 1..6 and the clamps of hangers 1..NGS(5).
struct CablePicture {
    kuvo::Table<int, 6> point_px, point_py;
    kuvo::BigTable<int, kClamps> clamp_px, clamp_py;
    // False when the state gives no picture (a zero scale, or two equal x in a span): nothing was
    // drawn beyond the white background and no position was recorded.
    bool placed = false;
};

// Clears the canvas and draws the cable through its six control points: the two side spans and the
// main span as the parabolas through their ends and a mid point, 9, 19 and 9 samples each. Stretched
// to fill the picture with 10-pixel margins. Hangers and girder are not drawn.
void plot(const InitialState& s, canvas::Canvas& c, CablePicture& pic);

// Toggles a filled teal circle of radius 5 at (px, py) in XOR mode: drawn twice, the picture is as it
// was. Leaves the canvas with a white solid brush and a black pen in copy mode.
void highlight_circle(canvas::Canvas& c, int px, int py);

} // namespace kuvor
