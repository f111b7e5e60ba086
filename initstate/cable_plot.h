#pragma once
// kuvor's picture of the main cable of the initial state: the cable sketch of bridge/sketch through
// the state's control points, with the clamps of hangers 1..NGS(5) recorded for the grid's marks.
#include "bridge/sketch/cable_sketch.h"
#include "initstate/initial_state.h"
#include "platform/canvas/canvas.h"

namespace kuvor {

// Draws the sketch of the state into the canvas and records its pixels in pic (see plot_cable); the
// form marks a point with bridge::highlight_circle.
void plot(const InitialState& s, canvas::Canvas& c, bridge::CablePicture& pic);

} // namespace kuvor
