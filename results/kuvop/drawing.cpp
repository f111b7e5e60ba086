#include "drawing.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "platform/text/fixed_width.h"

namespace kuvop {

using results::DRAW_LINE_PX;
using results::DRAW_LINE_W;

namespace {

// The programs' pi, as they write it.
constexpr double PI = 3.1415925;

// arctan(dy / dx); a vertical direction gives +-pi/2, two coincident points no angle at all.
std::optional<double> slope_angle(double dy, double dx)
{
    if (dx == 0 && dy == 0)
        return std::nullopt;
    double a = dx == 0 ? std::copysign(std::numbers::pi / 2, dy) : std::atan(dy / dx);
    if (!std::isfinite(a))
        return std::nullopt;
    return a;
}

struct SaddleArc {
    double xc, yc, a1, a2;
};

// The centre and the angles of the saddle arc at node n, from its neighbours n-1 and n+1; nothing for
// a node without both neighbours or with a neighbour at the centre.
std::optional<SaddleArc> saddle_arc(const DrawingHeader& h, int n)
{
    if (n < 2 || n > h.NN - 1)
        return std::nullopt;
    double xc = h.X[n], yc = h.Y[n] - h.Q;
    auto a1 = slope_angle(yc - h.Y[n - 1], xc - h.X[n - 1]);
    auto a2 = slope_angle(yc - h.Y[n + 1], xc - h.X[n + 1]);
    if (!a1 || !a2)
        return std::nullopt;
    SaddleArc arc{xc, yc, *a1, *a2};
    if (arc.a1 < 0)
        arc.a1 += PI;
    if (arc.a2 < 0)
        arc.a2 += PI;
    return arc;
}

// Element numbers first+1 .. first+count within 1..NE.
ElementRange range_after(const DrawingHeader& h, std::int64_t before, std::int64_t count)
{
    std::int64_t first = std::max<std::int64_t>(before + 1, 1);
    std::int64_t last = std::min<std::int64_t>(before + count, h.NE);
    if (last < first)
        return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::int64_t elements_before(const DrawingHeader& h, int group)
{
    std::int64_t n = 0;
    for (int g = 1; g < group; ++g)
        n += h.NGS[g];
    return n;
}

void horizontal(gwin::Window& w, double xc, double width, double y)
{
    DRAW_LINE_W(w, xc - width / 2, y, xc + width / 2, y);
}

void sides(gwin::Window& w, double xc, double width, double y1, double y2)
{
    DRAW_LINE_W(w, xc - width / 2, y1, xc - width / 2, y2);
    DRAW_LINE_W(w, xc + width / 2, y1, xc + width / 2, y2);
}

// The outline of main tower k (1 or 2): the saddle's post and outer arc, then its segments.
void draw_tower(gwin::Window& w, const DrawingHeader& h, double D, int k)
{
    int n = key_node(h, k), t = key_node(h, k + 2);
    int tower = k + 1;
    double bx = h.B[tower];
    if (n != 0) {
        DRAW_LINE_W(w, h.X[n], h.Y[n], h.X[n], h.Y[n] + D);
        if (auto arc = saddle_arc(h, n))
            DRAW_ARC_W(w, arc->xc, arc->yc, h.Q + D, arc->a2, arc->a1);
    }
    int N = h.N4[tower];
    if (N < 1)
        return;
    auto width = [&](int j) { return h.A[h.L(j, tower)]; };
    if (t != 0) {
        horizontal(w, bx, width(1), h.Y[t]);
        horizontal(w, bx, width(1), h.C(1, tower));
        sides(w, bx, width(1), h.Y[t], h.C(1, tower));
    }
    horizontal(w, bx, width(N), h.C(N, tower));
    for (int j = 2; j <= N; ++j) {
        horizontal(w, bx, width(j), h.C(j - 1, tower));
        horizontal(w, bx, width(j), h.C(j, tower));
        sides(w, bx, width(j), h.C(j - 1, tower), h.C(j, tower));
    }
}

// A number in F10.3 (or F10.2) with its leading blanks removed, in a label's buffer of 47 bytes.
std::string label_text(double v, int decimals)
{
    return results::text_buffer(results::left_adjusted(text::write_f(v, 10, decimals)), 47);
}

void text_at(gwin::Window& w, double x, double y, int rotation, const std::string& text)
{
    w.move_to({x, y});
    w.set_text_rotation(rotation);
    w.draw_text(text);
}

// The three lines of an arrowhead with its tip at (x, z) and its base `base` above (below for a
// negative base) the tip.
void arrowhead(gwin::Window& w, double x, double z, double base, double T)
{
    DRAW_LINE_W(w, x, z, x - 0.3 * T, z + base);
    DRAW_LINE_W(w, x - 0.3 * T, z + base, x + 0.3 * T, z + base);
    DRAW_LINE_W(w, x, z, x + 0.3 * T, z + base);
}

} // namespace

Digits digits_of(int content_code)
{
    std::string code = text::write_i(content_code, 8);
    Digits d;
    for (int g = 1; g <= 8; ++g)
        d.on[static_cast<std::size_t>(g)] = code[static_cast<std::size_t>(g - 1)] == '1';
    return d;
}

void GEOMETRY_EXTENTS(const DrawingHeader& h, PlotExtents& window)
{
    window = PlotExtents{1e10, -1e10, 1e10, -1e10};
    for (int e = 1; e <= h.NE; ++e) {
        for (int end = 1; end <= 2; ++end) {
            int n = h.IE(e, end);
            window.XMIN = std::min(window.XMIN, h.X[n]);
            window.XMAX = std::max(window.XMAX, h.X[n]);
            window.YMIN = std::min(window.YMIN, h.Y[n]);
            window.YMAX = std::max(window.YMAX, h.Y[n]);
        }
    }
}

bool FIT_WINDOW(PlotExtents& window)
{
    PlotExtents& v = window;
    if (v.XMIN > v.XMAX)
        std::swap(v.XMIN, v.XMAX);
    if (v.YMIN > v.YMAX)
        std::swap(v.YMIN, v.YMAX);
    double DX = v.XMAX - v.XMIN, DY = v.YMAX - v.YMIN;
    if (1.25 * DY <= DX) {
        v.XMIN -= 0.05 * DX;
        v.XMAX += 0.05 * DX;
        double h = (0.8 * (v.XMAX - v.XMIN) - DY) / 2;
        v.YMAX += h;
        v.YMIN -= h;
    } else {
        v.YMAX += 0.05 * DY;
        v.YMIN -= 0.05 * DY;
        double w = (1.25 * (v.YMAX - v.YMIN) - DX) / 2;
        v.XMAX += w;
        v.XMIN -= w;
    }
    double width = v.XMAX - v.XMIN, height = v.YMAX - v.YMIN;
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

void walk_elements(const DrawingHeader& h, const Digits& digits, int last_group, int left_out_group,
                   const std::function<void(int, int)>& each)
{
    std::int64_t done = 0; // the running element number
    for (int g = 1; g <= last_group; ++g) {
        if (digits.on[static_cast<std::size_t>(g)] && g != left_out_group) {
            std::int64_t count = g == 6 ? h.NGS[9] : h.NGS[g];
            ElementRange r = range_after(h, done, count);
            for (int e = r.first; e <= r.last; ++e)
                each(g, e);
            done += count;
        } else {
            done += h.NGS[g];
        }
    }
}

ElementRange cable_elements(const DrawingHeader& h) { return range_after(h, elements_before(h, 6), h.NGS[9]); }

ElementRange girder_elements(const DrawingHeader& h) { return range_after(h, elements_before(h, 4), h.NGS[4]); }

int key_node(const DrawingHeader& h, int entry)
{
    int n = h.IP[entry];
    return n >= 1 && n <= h.NN ? n : 0;
}

void DRAW_STRUCTURE(gwin::Window& w, const DrawingHeader& h, const StructureStyle& style, int stage)
{
    w.set_color(gwin::palette::dark_grey);
    bool outlines = style.digits.on[8];
    walk_elements(h, style.digits, 7, 0, [&](int g, int e) {
        if (!(stage == 0 || results::element_present(h, e, stage)))
            return;
        int p = h.IE(e, 1), q = h.IE(e, 2);
        DRAW_LINE_W(w, h.X[p], h.Y[p], h.X[q], h.Y[q]);
        if (!outlines || (g != 4 && g != 6))
            return;
        // A parallel line GH below the girder or D above the cable, closed at both ends; an element
        // whose nodes coincide has no direction and gets none.
        auto a = slope_angle(h.Y[q] - h.Y[p], h.X[q] - h.X[p]);
        if (!a)
            return;
        double o = g == 4 ? -style.GH : style.D;
        double ox = -o * std::sin(*a), oy = o * std::cos(*a);
        DRAW_LINE_W(w, h.X[p], h.Y[p], h.X[p] + ox, h.Y[p] + oy);
        DRAW_LINE_W(w, h.X[q], h.Y[q], h.X[q] + ox, h.Y[q] + oy);
        DRAW_LINE_W(w, h.X[p] + ox, h.Y[p] + oy, h.X[q] + ox, h.Y[q] + oy);
    });
    for (int k = 1; k <= 2; ++k)
        if (int n = key_node(h, k); n != 0)
            if (auto arc = saddle_arc(h, n))
                DRAW_ARC_W(w, arc->xc, arc->yc, h.Q, arc->a2, arc->a1);
    if (outlines)
        for (int k = 1; k <= 2; ++k)
            draw_tower(w, h, style.D, k);
}

void DRAW_ARC_W(gwin::Window& w, double xc, double yc, double r, double s, double e)
{
    w.arc({xc - r, yc + r}, {xc + r, yc - r}, {xc + r * std::cos(s), yc + r * std::sin(s)},
          {xc + r * std::cos(e), yc + r * std::sin(e)});
}

void VALUE_ARROW(gwin::Window& w, double x, double y, int direction, double value)
{
    w.move_to({x, y});
    canvas::Point at = w.position_px();
    int px = at.x, py = at.y;
    // A point far outside the picture (in a zoomed window) gets no arrow: its pixels would not fit the
    // 16-bit pixel lines and would come back inside the picture.
    constexpr int far = 30000;
    if (std::abs(px) > far || std::abs(py) > far)
        return;
    // The arrow's tip and the text's corner, as offsets along the arrow (s) and across it.
    int s = value > 0 ? 1 : -1;
    bool horizontal_arrow = direction == 0;
    auto point = [&](int along, int across) {
        return horizontal_arrow ? canvas::Point{px + s * along, py + across}
                                : canvas::Point{px + across, py - s * along};
    };
    canvas::Point tip = point(36, 0), c1 = point(30, -1), c2 = point(30, 1);
    DRAW_LINE_PX(w, px, py, tip.x, tip.y);
    DRAW_LINE_PX(w, tip.x, tip.y, c1.x, c1.y);
    DRAW_LINE_PX(w, c1.x, c1.y, c2.x, c2.y);
    DRAW_LINE_PX(w, c2.x, c2.y, tip.x, tip.y);
    canvas::Point text_at_px = horizontal_arrow ? canvas::Point{value > 0 ? px - 5 : px - 50, py - 15}
                                                : canvas::Point{px - 15, value > 0 ? py + 5 : py + 50};
    w.move_to_px(text_at_px.x, text_at_px.y);
    w.set_text_rotation(horizontal_arrow ? 0 : 900);
    w.draw_text(text::write_f(value, 9, 3));
}

void COORD_LABEL_UP(gwin::Window& w, double x, double z, double F, double T)
{
    text_at(w, x - 0.7 * T, z + 3 * T, 900, label_text(x * F, 3));
    text_at(w, x - 2 * T, z + 2.2 * T, 0, label_text(z * F, 3));
    arrowhead(w, x, z, 0.8 * T, T);
}

void COORD_LABEL_DOWN(gwin::Window& w, double x, double z, double F, double T)
{
    text_at(w, x - 0.7 * T, z - 9 * T, 900, results::text_buffer(text::write_f(x * F, 10, 3), 47));
    text_at(w, x - T, z - T, 0, label_text(z * F, 3));
    arrowhead(w, x, z, -0.8 * T, T);
}

void VALUE_LABEL_UP(gwin::Window& w, double x, double z, double F, double T)
{
    text_at(w, x - 2 * T, z + 2.2 * T, 0, label_text(z * F, 2));
    arrowhead(w, x, z, 0.8 * T, T);
}

} // namespace kuvop
