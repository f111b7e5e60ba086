#pragma once
// Geometry the canvas does itself rather than through the painter: the pixels of a one-pixel line
// (so that the last pixel is left out exactly and far-away end points cost nothing) and clipping of
// segments and polygons with very large coordinates before they reach the painter.
#include <functional>
#include <optional>
#include <vector>

#include <QPointF>
#include <QRect>

namespace canvas {

// Calls plot(x, y) for each pixel of the line (x0, y0) -> (x1, y1), the last pixel left out, that
// lies inside clip. A line of length zero has no pixel.
void line_pixels(int x0, int y0, int x1, int y1, const QRect& clip, const std::function<void(int, int)>& plot);

// The part of a segment inside box, or nothing when it misses the box.
std::optional<std::pair<QPointF, QPointF>> clip_segment(QPointF a, QPointF b, const QRectF& box);

// The polygon cut to box (Sutherland-Hodgman); inside box it covers what the polygon covers.
std::vector<QPointF> clip_polygon(const std::vector<QPointF>& polygon, const QRectF& box);

} // namespace canvas
