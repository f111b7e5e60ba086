#include "raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace canvas {

namespace {

// The offset along the minor axis at step i of a line with major length n and minor length m:
// i * m / n rounded, halves away from the start. Done in 128 bits: both lengths may reach 2^32.
std::int64_t minor_offset(std::int64_t i, std::int64_t m, std::int64_t n)
{
    const __int128 num = __int128(2) * i * m + n;
    return static_cast<std::int64_t>(num / (__int128(2) * n));
}

// The steps i in [0, n) at which start + s * i lies within [lo, hi]; empty when first > last.
std::pair<std::int64_t, std::int64_t> steps_within(std::int64_t start, int s, std::int64_t n, std::int64_t lo,
                                                   std::int64_t hi)
{
    std::int64_t first = 0, last = n - 1;
    if (s > 0) {
        first = std::max(first, lo - start);
        last = std::min(last, hi - start);
    } else if (s < 0) {
        first = std::max(first, start - hi);
        last = std::min(last, start - lo);
    } else if (start < lo || start > hi) {
        last = -1;
    }
    return {first, last};
}

} // namespace

void line_pixels(int x0, int y0, int x1, int y1, const QRect& clip, const std::function<void(int, int)>& plot)
{
    if (clip.isEmpty())
        return;
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    const bool x_major = adx >= ady;
    const std::int64_t n = x_major ? adx : ady;
    if (n == 0)
        return;
    // Only the steps whose major coordinate is inside the clip are visited, so the cost is bounded by
    // the picture's size whatever the end points.
    auto [first, last] = x_major ? steps_within(x0, sx, n, clip.left(), clip.right())
                                 : steps_within(y0, sy, n, clip.top(), clip.bottom());
    for (std::int64_t i = first; i <= last; ++i) {
        std::int64_t x, y;
        if (x_major) {
            x = x0 + sx * i;
            y = y0 + sy * minor_offset(i, ady, adx);
        } else {
            y = y0 + sy * i;
            x = x0 + sx * minor_offset(i, adx, ady);
        }
        if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
            plot(int(x), int(y));
    }
}

std::optional<std::pair<QPointF, QPointF>> clip_segment(QPointF a, QPointF b, const QRectF& box)
{
    // Liang-Barsky.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return std::make_pair(QPointF(a.x() + t0 * dx, a.y() + t0 * dy), QPointF(a.x() + t1 * dx, a.y() + t1 * dy));
}

std::vector<QPointF> clip_polygon(const std::vector<QPointF>& polygon, const QRectF& box)
{
    // One pass per edge of the box: keep what lies inside, add the crossing points.
    auto pass = [](const std::vector<QPointF>& in, auto inside, auto cross) {
        std::vector<QPointF> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const QPointF a = in[i], b = in[(i + 1) % in.size()];
            if (inside(a)) {
                out.push_back(a);
                if (!inside(b))
                    out.push_back(cross(a, b));
            } else if (inside(b)) {
                out.push_back(cross(a, b));
            }
        }
        return out;
    };
    auto at_x = [](double x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    auto at_y = [](double y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    std::vector<QPointF> out = polygon;
    out = pass(out, [&](QPointF p) { return p.x() >= box.left(); }, at_x(box.left()));
    out = pass(out, [&](QPointF p) { return p.x() <= box.right(); }, at_x(box.right()));
    out = pass(out, [&](QPointF p) { return p.y() >= box.top(); }, at_y(box.top()));
    out = pass(out, [&](QPointF p) { return p.y() <= box.bottom(); }, at_y(box.bottom()));
    return out;
}

} // namespace canvas
