/*
 * Draws lines, polylines and polygons from pixels that may be missing, leaving out whatever needs
 * an absent point; point64 and shifted build points from 64-bit values, so an offset past the int
 * range gives nothing rather than a wrapped pixel.
 */
#include "bridge/sketch/pixel_drawing.h"

#include <climits>

namespace bridge {

MaybePoint point64(std::int64_t x, std::int64_t y)
{
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX)
        return std::nullopt;
    return canvas::Point{int(x), int(y)};
}

MaybePoint shifted(MaybePoint p, std::int64_t dx, std::int64_t dy)
{
    if (!p)
        return std::nullopt;
    return point64(p->x + dx, p->y + dy);
}

void draw_line(canvas::Canvas& c, MaybePoint a, MaybePoint b)
{
    if (!a || !b)
        return;
    c.move_to(a->x, a->y);
    c.line_to(b->x, b->y);
}

void draw_polyline(canvas::Canvas& c, const std::vector<MaybePoint>& points)
{
    std::vector<canvas::Point> run;
    // A run shorter than two points is dropped: for a, nothing, b, c only the line b-c is drawn.
    auto flush = [&] {
        if (run.size() >= 2)
            c.polyline(run);
        run.clear();
    };
    for (const MaybePoint& p : points) {
        if (p)
            run.push_back(*p);
        else
            flush();
    }
    flush();
}

void draw_polygon(canvas::Canvas& c, const std::vector<MaybePoint>& points)
{
    std::vector<canvas::Point> corners;
    for (const MaybePoint& p : points) {
        if (!p)
            return;
        corners.push_back(*p);
    }
    c.polygon(corners);
}

} // namespace bridge
