#pragma once
// Drawing calls on pixels that may be missing: a point that could not be placed is nothing, and
// whatever needs it is left out of the picture.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas/canvas.h"

namespace bridge {

using MaybePoint = std::optional<canvas::Point>;

// (x + dx, y + dy), or nothing when the point is missing or the sum leaves the 32-bit range.
MaybePoint shifted(MaybePoint p, std::int64_t dx, std::int64_t dy);
// (x, y) from 64-bit values, or nothing outside the 32-bit range.
MaybePoint point64(std::int64_t x, std::int64_t y);

// A line from a to b (move-to, line-to) when both are there.
void draw_line(canvas::Canvas& c, MaybePoint a, MaybePoint b);
// A polyline through the points; a missing point breaks it into the runs of points on either side.
void draw_polyline(canvas::Canvas& c, const std::vector<MaybePoint>& points);
// A polygon when all its corners are there.
void draw_polygon(canvas::Canvas& c, const std::vector<MaybePoint>& points);

} // namespace bridge
