#include "bridge/sketch/elevation_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "bridge/sketch/pixel_drawing.h"
#include "platform/canvas/pixel.h"

namespace bridge {

using canvas::to_pixel;

std::optional<int> ElevationMap::px(double x) const { return to_pixel((x - x_left) * scale + offset_x); }

std::optional<int> ElevationMap::py(double z) const
{
    if (!offset_y)
        return std::nullopt;
    return to_pixel((z_top - z) * scale + *offset_y);
}

std::optional<canvas::Point> ElevationMap::pixel(double x, double z) const
{
    const auto a = px(x), b = py(z);
    if (!a || !b)
        return std::nullopt;
    return canvas::Point{*a, *b};
}

ElevationMap elevation_map(const Structure& p, int width, int height, Sketch sketch)
{
    ElevationMap m;
    m.x_left = p.XC[5];
    m.z_top = p.ZC[2] > p.ZC[3] ? p.ZC[2] : p.ZC[3];
    const auto b2 = tower_base(p, 2), b3 = tower_base(p, 3);
    if (b2 && b3)
        m.z_base = *b2 < *b3 ? *b2 : *b3;
    else if (b2 || b3)
        m.z_base = b2 ? *b2 : *b3;
    else
        m.z_base = m.z_top; // no tower can be placed: it adds no height
    const double tower_height = m.z_top - m.z_base;
    const double span = p.XC[6] - p.XC[5];
    // The height wins a tie.
    const double extent = tower_height >= span ? tower_height : span;
    m.scale = double(width - 40) / extent;
    m.offset_x = 20;
    m.offset_y = sketch == Sketch::Preview ? to_pixel(height / 2.0 - tower_height * m.scale) : std::optional<int>(10);
    return m;
}

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

bool valid_count(int n) { return n >= 0 && n <= kGirderSegments; }

// The x of the node points of the three spans along one chain: span 1's first point at first, its
// later points counted from count_from; spans 2 and 3 restart at XBB[3] and XBB[5] when the spans are
// simply supported, else go on from the end of the span before. A count beyond its table leaves its
// span without points (and a continuous chain without the spans after it).
std::array<std::vector<double>, 3> chain(const Structure& p, double first, double count_from)
{
    std::array<std::vector<double>, 3> xs;
    double end = kNone;
    if (valid_count(p.N1)) {
        xs[0].push_back(first);
        double x = count_from;
        for (int i = 2; i <= p.N1 + 1; ++i) {
            x = x + p.LMB(i - 1, 1);
            xs[0].push_back(x);
        }
        end = x;
    }
    const int counts[2] = {p.N2, p.N3};
    for (int k = 2; k <= 3; ++k) {
        double x = p.NSPAN == 3 ? p.XBB[k == 2 ? 3 : 5] : end;
        end = kNone;
        if (!valid_count(counts[k - 2]))
            continue;
        for (int i = 1; i <= counts[k - 2]; ++i) {
            x = x + p.LMB(i, k);
            xs[k - 1].push_back(x);
        }
        end = x;
    }
    return xs;
}

struct SpanPoints {
    std::vector<MaybePoint> cable, girder;
};

std::array<SpanPoints, 3> node_points(const Structure& p, const ElevationMap& m, const BridgeCurves& b, Sketch sketch)
{
    std::array<SpanPoints, 3> spans;
    const Curve* cable_curve[3] = {&b.side1, &b.main, &b.side3};
    if (p.NSPAN == 1) {
        // The main span from the leftmost bar; the side spans have nine cable points and no girder.
        if (valid_count(p.N2)) {
            double x = min_xbb(p);
            for (int i = 1; i <= p.N2 + 1; ++i) {
                if (i > 1)
                    x = x + p.LMB(i - 1, 2);
                spans[1].cable.push_back(m.pixel(x, b.main.at(x)));
                spans[1].girder.push_back(m.pixel(x, b.girder.at(x)));
            }
        }
        for (int i = 1; i <= 9; ++i) {
            const double x1 = p.XC[1] + (p.XC[2] - p.XC[1]) * i / 10;
            const double x3 = p.XC[3] + (p.XC[4] - p.XC[3]) * i / 10;
            spans[0].cable.push_back(m.pixel(x1, b.side1.at(x1)));
            spans[2].cable.push_back(m.pixel(x3, b.side3.at(x3)));
        }
        return spans;
    }
    // The preview starts the girder at XBB[1] and, for simply supported spans, counts the cable's
    // later span-1 points from it too; the load sketches start both at the leftmost bar. The two
    // differ only where XBB[1] is not the leftmost bar.
    const double left = min_xbb(p);
    const bool preview = sketch == Sketch::Preview;
    const auto cable_xs = chain(p, left, preview && p.NSPAN == 3 ? p.XBB[1] : left);
    const auto girder_xs = chain(p, preview ? p.XBB[1] : left, preview ? p.XBB[1] : left);
    for (int k = 0; k < 3; ++k) {
        for (double x : cable_xs[k])
            spans[k].cable.push_back(m.pixel(x, cable_curve[k]->at(x)));
        for (double x : girder_xs[k])
            spans[k].girder.push_back(m.pixel(x, b.girder.at(x)));
    }
    return spans;
}

// The anchorage tick at the end e of a backstay from t: 6 pixels wide, at right angles to it.
void anchorage_tick(canvas::Canvas& c, MaybePoint e, MaybePoint t)
{
    if (!e || !t)
        return;
    const double m = (double(t->y) - e->y) / (double(t->x) - e->x);
    const auto y1 = to_pixel(e->y + 3 / m), y2 = to_pixel(e->y - 3 / m);
    if (!y1 || !y2)
        return;
    draw_line(c, point64(std::int64_t(e->x) - 3, *y1), point64(std::int64_t(e->x) + 3, *y2));
}

// The T mark at an outer cable point a, whose side span's chord runs to b; toward is +1 at P1 (the
// main span lies to the right) and -1 at P4.
void t_mark(canvas::Canvas& c, MaybePoint a, MaybePoint b, int toward)
{
    if (!a || !b)
        return;
    const double m = (double(b->y) - a->y) / (double(b->x) - a->x);
    const auto sy = to_pixel(a->y - toward * 4 / m);
    if (!sy)
        return;
    const MaybePoint s = point64(std::int64_t(a->x) + toward * 4, *sy);
    draw_line(c, a, s);
    if (!s)
        return;
    const auto y1 = to_pixel(s->y + toward * 3 * m), y2 = to_pixel(s->y - toward * 3 * m);
    if (y1 && y2)
        draw_line(c, point64(std::int64_t(s->x) + toward * 3, *y1), point64(std::int64_t(s->x) - toward * 3, *y2));
}

void hangers(canvas::Canvas& c, const SpanPoints& s, std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i <= last && i <= s.girder.size() && i <= s.cable.size(); ++i)
        draw_line(c, s.girder[i - 1], s.cable[i - 1]);
}

void tower(canvas::Canvas& c, const Structure& p, const ElevationMap& m, int t, MaybePoint top, double pile)
{
    const auto base = tower_base(p, t);
    if (!base)
        return;
    const MaybePoint b = m.pixel(p.XTP[t], *base);
    draw_line(c, top, b);
    if (pile > 0)
        draw_polyline(c, {shifted(b, -6, 0), shifted(b, 6, 0), shifted(b, 6, 10), shifted(b, -6, 10), shifted(b, -6, 0)});
    else
        draw_line(c, shifted(b, -6, 0), shifted(b, 6, 0));
}

} // namespace

void draw_outline(canvas::Canvas& c, const Structure& p, Sketch sketch)
{
    const ElevationMap m = elevation_map(p, c.width(), c.height(), sketch);
    const BridgeCurves b = bridge_curves(p);
    MaybePoint P[7];
    for (int k = 1; k <= 6; ++k)
        P[k] = m.pixel(p.XC[k], p.ZC[k]);
    const auto spans = node_points(p, m, b, sketch);

    c.fill_rect(0, 0, c.width() - 1, c.height() - 1);

    draw_line(c, P[5], P[1]);
    anchorage_tick(c, P[5], P[1]);

    std::vector<MaybePoint> side1{P[1]};
    side1.insert(side1.end(), spans[0].cable.begin(), spans[0].cable.end());
    side1.push_back(P[2]);
    draw_polyline(c, side1);
    t_mark(c, P[1], P[2], +1);

    std::vector<MaybePoint> main{P[2]};
    main.insert(main.end(), spans[1].cable.begin(), spans[1].cable.end());
    main.push_back(P[3]);
    main.insert(main.end(), spans[2].cable.begin(), spans[2].cable.end());
    main.push_back(P[4]);
    draw_polyline(c, main);
    t_mark(c, P[4], P[3], -1);

    draw_line(c, P[4], P[6]);
    anchorage_tick(c, P[6], P[4]);

    // The girder is one polyline even where the spans are simply supported.
    std::vector<MaybePoint> girder;
    for (const SpanPoints& s : spans)
        girder.insert(girder.end(), s.girder.begin(), s.girder.end());
    draw_polyline(c, girder);
    if (p.NSPAN == 1) {
        hangers(c, spans[1], 2, std::size_t(std::max(p.N2, 0)));
    } else {
        hangers(c, spans[0], 2, std::size_t(std::max(p.N1, 0)));
        hangers(c, spans[1], 1, std::size_t(std::max(p.N2 - 1, 0)));
        hangers(c, spans[2], 1, std::size_t(std::max(p.N3 - 1, 0)));
    }

    tower(c, p, m, 2, P[2], p.HPI[1]);
    tower(c, p, m, 3, P[3], p.HPI[2]);
}

} // namespace bridge
