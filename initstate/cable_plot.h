#pragma once
// kuvor's picture of the main cable of the initial state: the bridge sketches' cable sketch through
// the state's control points, with the clamps of hangers 1..NGS(5) recorded for the grid's marks.
#include "bridge/sketch/cable_sketch.h"
#include "initial_state.h"
#include "platform/canvas/canvas.h"

namespace kuvor {

using bridge::CablePicture;
using bridge::highlight_circle;
using bridge::kClamps;

// Draws the sketch of the state into the canvas and records its pixels in pic (see plot_cable).
void plot(const InitialState& s, canvas::Canvas& c, CablePicture& pic);

} // namespace kuvor
