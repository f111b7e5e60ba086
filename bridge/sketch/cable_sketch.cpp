/*
 * Draws the main cable in elevation on a canvas and records where its six control points and the
 * clamps fall in pixels. plot_cable scales the picture so control points 5 and 6 span the width
 * inside a 10-pixel margin and the higher tower top sits at the top margin. It then builds one
 * polyline from the control points and parabolic samples of the three spans. CablePicture is
 * filled, and placed set, only when every cable and clamp point maps to a pixel. highlight_circle
 * marks a point with an XOR pen and then puts back the default brush and pen.
 */
#include "bridge/sketch/cable_sketch.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "bridge/interpolation.h"
#include "platform/canvas/pixel.h"

namespace bridge {

namespace {

// Maps x0 to pixel column 10 and ztop to pixel row 10, with rows growing as z falls; gives nothing
// when either coordinate fails canvas::to_pixel.
struct Scale {
    double sx, sy, x0, ztop;
    std::optional<canvas::Point> pixel(double x, double z) const
    {
        std::optional<int> px = canvas::to_pixel(sx * (x - x0) + 10);
        std::optional<int> py = canvas::to_pixel(sy * (ztop - z) + 10);
        if (!px || !py)
            return std::nullopt;
        return canvas::Point{*px, *py};
    }
};

// The samples strictly between the ends of one span, on the parabola through its ends and mid point.
void add_span(std::vector<std::optional<canvas::Point>>& line, const Scale& sc, double x1, double z1, double xm, double zm,
              double x2, double z2, int parts)
{
    kuvo::Table<double, 3> xs, zs;
    xs[1] = x1, xs[2] = xm, xs[3] = x2;
    zs[1] = z1, zs[2] = zm, zs[3] = z2;
    // With parts pieces this adds parts-1 inner samples; the span ends come from control(), so
    // shared points are not duplicated. For parts 10: nine samples at tenths of the span.
    for (int i = 1; i < parts; ++i) {
        double x = x1 + (x2 - x1) * i / parts;
        line.push_back(sc.pixel(x, lagrange_interp(3, xs, zs, x)));
    }
}

} // namespace

void plot_cable(canvas::Canvas& c, const CableShape& s, const std::vector<ElevationPoint>& clamp_points, CablePicture& pic)
{
    const int W = c.width(), H = c.height();
    const double ztop = std::max(s.ZC[2], s.ZC[3]);
    const double zbot = std::min(s.ZC[5], s.ZC[6]);
    // Example: W 620, XC[5] 0, XC[6] 300 gives sx 2, so x 0 lands at column 10 and x 300 at column
    // 610.
    const Scale sc{(W - 20) / (s.XC[6] - s.XC[5]), (H - 20) / (ztop - zbot), s.XC[5], ztop};

    // Side-span sags, both relative to the distance from point 1 to point 3 (as the front end's outline).
    const double f = (s.ZC[2] + s.ZC[3]) / 2 - s.ZK2;
    const double d13 = (s.XC[3] - s.XC[1]) * (s.XC[3] - s.XC[1]);
    const double f1 = f * (s.XC[2] - s.XC[1]) * (s.XC[2] - s.XC[1]) / d13;
    const double f2 = f * (s.XC[4] - s.XC[3]) * (s.XC[4] - s.XC[3]) / d13;

    // The cable runs 5, 1, side span 1, 2, main span, 3, side span 2, 4, 6; vertex_of[k] is where
    // control point k stands in the line.
    std::vector<std::optional<canvas::Point>> line;
    // Index 0 is unused; control() sets entries 1 to 6.
    int vertex_of[7] = {};
    auto control = [&](int k) {
        vertex_of[k] = static_cast<int>(line.size());
        line.push_back(sc.pixel(s.XC[k], s.ZC[k]));
    };
    control(5);
    control(1);
    add_span(line, sc, s.XC[1], s.ZC[1], (s.XC[1] + s.XC[2]) / 2, (s.ZC[1] + s.ZC[2]) / 2 - f1, s.XC[2], s.ZC[2], 10);
    control(2);
    // The main span gets 20 pieces and the side spans 10; its mid point sits at ZK2.
    add_span(line, sc, s.XC[2], s.ZC[2], (s.XC[2] + s.XC[3]) / 2, s.ZK2, s.XC[3], s.ZC[3], 20);
    control(3);
    add_span(line, sc, s.XC[3], s.ZC[3], (s.XC[3] + s.XC[4]) / 2, (s.ZC[3] + s.ZC[4]) / 2 - f2, s.XC[4], s.ZC[4], 10);
    control(4);
    control(6);

    // The background is painted before the checks, so a cable that cannot be placed leaves a blank
    // picture.
    c.fill_rect(0, 0, W, H);

    std::vector<std::optional<canvas::Point>> clamps;
    for (const ElevationPoint& p : clamp_points)
        clamps.push_back(sc.pixel(p.x, p.z));

    // Cleared first so that every early return below leaves the picture unplaced.
    pic.placed = false;
    std::vector<canvas::Point> vertices;
    for (const auto& p : line) {
        if (!p)
            return;
        vertices.push_back(*p);
    }
    for (const auto& p : clamps)
        if (!p)
            return;
    // The picture tables count clamps from 1, one entry per clamp_points element in order.
    for (int i = 1; i <= static_cast<int>(clamps.size()); ++i) {
        pic.clamp_px[i] = clamps[static_cast<std::size_t>(i - 1)]->x;
        pic.clamp_py[i] = clamps[static_cast<std::size_t>(i - 1)]->y;
    }
    for (int k = 1; k <= 6; ++k) {
        pic.point_px[k] = vertices[static_cast<std::size_t>(vertex_of[k])].x;
        pic.point_py[k] = vertices[static_cast<std::size_t>(vertex_of[k])].y;
    }
    c.polyline(vertices);
    pic.placed = true;
}

void highlight_circle(canvas::Canvas& c, int px, int py)
{
    c.brush = canvas::Brush{canvas::colors::teal, canvas::BrushStyle::Solid};
    c.pen = canvas::Pen{canvas::colors::teal, 1, canvas::PenMode::Xor};
    c.ellipse(px - 5, py - 5, px + 5, py + 5);
    // Solid white brush and black copy pen are what later drawing on this canvas expects.
    c.brush = canvas::Brush{canvas::colors::white, canvas::BrushStyle::Solid};
    c.pen = canvas::Pen{canvas::colors::black, 1, canvas::PenMode::Copy};
}

} // namespace bridge
