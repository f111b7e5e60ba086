/*
 * Places and draws the marks of the load sketch. locate_on_structure turns a location code and a
 * position into model coordinates, place maps them through an ElevationMap to a pixel, and the
 * per-kind drawers put arrows, bands and circles there. draw_load_sketch and draw_live_load_sketch
 * draw the outline first, then the mark of one load row or one influence row, and both leave pen
 * and brush at their defaults. A point that cannot be located, or that has no pixel, leaves its
 * mark or that part of it out.
 */
#include "frontend/model/marks.h"

#include <cmath>

#include "bridge/sketch/pixel_drawing.h"

namespace model {

using namespace bridge;

using canvas::Brush;
using canvas::Pen;
namespace colors = canvas::colors;

// Code 1 is the cable, 2 the girder, 3 and 4 the main towers; any other code fails, and x and z
// are written only on success. On the cable, the stretches from XC[5] to XC[1] and from XC[4] to
// XC[6] are straight lines, the three spans between them follow the bridge curves, and a position
// within 0.01 of XC[2], XC[3] or XC[4] takes that point's height. With XC[5]=0, ZC[5]=10,
// XC[1]=100, ZC[1]=50, a position of 25 gives z = 10 + 25·40/100 = 20.
bool locate_on_structure(const Project& p, int code, double position, double& x, double& z)
{
    const double s = position;
    const auto& XC = p.XC;
    const auto& ZC = p.ZC;
    // On the cable and the girder the position is the horizontal coordinate, so x stays at it.
    double found_x = s, found_z = 0;
    switch (code) {
    case 1: {
        const BridgeCurves b = bridge_curves(p);
        if (XC[5] <= s && s <= XC[1])
            found_z = ZC[5] + (s - XC[5]) * (ZC[1] - ZC[5]) / (XC[1] - XC[5]);
        else if (XC[1] < s && s < XC[2])
            found_z = b.side1.at(s);
        else if (std::fabs(s - XC[2]) < 0.01)
            found_z = ZC[2];
        else if (XC[2] < s && s < XC[3])
            found_z = b.main.at(s);
        else if (std::fabs(s - XC[3]) < 0.01)
            found_z = ZC[3];
        else if (XC[3] < s && s < XC[4])
            found_z = b.side3.at(s);
        else if (std::fabs(s - XC[4]) < 0.01)
            found_z = ZC[4];
        else if (XC[4] < s && s <= XC[6])
            found_z = ZC[4] + (s - XC[4]) * (ZC[6] - ZC[4]) / (XC[6] - XC[4]);
        else
            return false;
        break;
    }
    case 2:
        // The girder is located only strictly between the outermost support bars.
        if (!(min_xbb(p) < s && s < max_xbb(p)))
            return false;
        found_z = bridge_curves(p).girder.at(s);
        break;
    case 3:
    case 4: {
        // A load on a main tower is drawn on the cable point at its top, not at the tower's centre XTP.
        const int t = code - 1;
        // On a tower the position is a height, accepted strictly between the tower's base and its
        // top cable height ZC[t]; code 3 uses t=2 and code 4 uses t=3. A tower without a base
        // fails.
        const auto base = tower_base(p, t);
        if (!base || !(*base < s && s < ZC[t]))
            return false;
        found_x = XC[t];
        found_z = s;
        break;
    }
    default:
        return false;
    }
    x = found_x;
    z = found_z;
    return true;
}

// Zero counts as negative: sign_of(0) is -1.
int sign_of(double v) { return v > 0 ? 1 : -1; }

namespace {

void back_to_black_and_white(canvas::Canvas& c)
{
    c.pen = Pen{};
    c.brush = Brush{};
}

void circle(canvas::Canvas& c, MaybePoint centre)
{
    // An 8-by-8 pixel ellipse around the point; it draws nothing when either corner has no pixel.
    const MaybePoint a = shifted(centre, -4, -4), b = shifted(centre, 4, 4);
    if (a && b)
        c.ellipse(a->x, a->y, b->x, b->y);
}

MaybePoint place(const Project& p, const ElevationMap& m, int code, double position)
{
    double x = 0, z = 0;
    if (!locate_on_structure(p, code, position, x, z))
        return std::nullopt;
    return m.pixel(x, z);
}

void arrow_at(canvas::Canvas& c, MaybePoint at, int sign, int code)
{
    if (at)
        arrow(c, at->x, at->y, sign, code);
}

// A line of pen width 3 in fuchsia, then the pen black and of width 1 again.
void thick_line(canvas::Canvas& c, MaybePoint a, MaybePoint b)
{
    c.pen.color = colors::fuchsia;
    c.pen.width = 3;
    draw_line(c, a, b);
    c.pen.width = 1;
    c.pen.color = colors::black;
}

void fuchsia_band(canvas::Canvas& c, const std::vector<MaybePoint>& corners)
{
    c.brush = Brush{colors::fuchsia, canvas::BrushStyle::Solid};
    draw_polygon(c, corners);
    // The brush stays solid, with only its colour changed to white.
    c.brush.color = colors::white;
}

void concentrated_or_forced(canvas::Canvas& c, MaybePoint at, int sign, int direction)
{
    if (!at)
        return;
    c.pen.color = colors::red;
    arrow_at(c, at, sign, direction);
    c.pen.color = colors::black;
}

void distributed(canvas::Canvas& c, const Project& p, const ElevationMap& m, const DistLoad& r)
{
    const MaybePoint a = place(p, m, r.LDLo1, r.DLO1), b = place(p, m, r.LDLo1, r.DLO2);
    if (!a || !b)
        return;
    // On the cable or girder, direction 1 draws a thick line and direction 3 a band offset 10
    // pixels in y, toward smaller y for a positive value. On a tower the roles swap: direction 1
    // gives a band offset 10 pixels in x, toward larger x for a positive value, and direction 3 a
    // thick line.
    if (r.LDLo1 == 1 || r.LDLo1 == 2) {
        if (r.LDLO2 == 1)
            thick_line(c, a, b);
        else if (r.LDLO2 == 3)
            fuchsia_band(c, {a, shifted(a, 0, r.DLO3 > 0 ? -10 : 10), shifted(b, 0, r.DLO4 > 0 ? -10 : 10), b});
    } else {
        if (r.LDLO2 == 1)
            fuchsia_band(c, {a, shifted(a, r.DLO3 > 0 ? 10 : -10, 0), shifted(b, r.DLO4 > 0 ? 10 : -10, 0), b});
        else if (r.LDLO2 == 3)
            thick_line(c, a, b);
    }
    // Each end's arrow is signed by its own value, DLO3 at the start and DLO4 at the end.
    c.pen.color = colors::red;
    arrow_at(c, a, sign_of(r.DLO3), r.LDLO2);
    c.pen.color = colors::red;
    arrow_at(c, b, sign_of(r.DLO4), r.LDLO2);
    c.pen.color = colors::black;
}

void temperature(canvas::Canvas& c, const Project& p, const ElevationMap& m, const TempLoad& r)
{
    const MaybePoint a = place(p, m, r.LTLo1, r.TLO1), b = place(p, m, r.LTLo1, r.TLO2);
    if (!a || !b)
        return;
    if (r.LTLo1 == 1 || r.LTLo1 == 2) {
        // On the cable the top-fibre temperatures alone give the signs; on the girder both fibres.
        const int k1 = r.LTLo1 == 1 ? sign_of(r.TL03) : sign_of(r.TL03 + r.TL04);
        const int k2 = r.LTLo1 == 1 ? sign_of(r.TL05) : sign_of(r.TL05 + r.TL06);
        // Both end arrows are vertical (code 3) and signed like the band's two ends.
        img_rect(c, a->x, a->y, b->x, b->y, k1, k2);
        c.pen.color = colors::red;
        arrow_at(c, a, k1, 3);
        c.pen.color = colors::red;
        arrow_at(c, b, k2, 3);
    } else {
        // On a tower both arrows are horizontal, red at the start and blue at the end.
        c.pen.color = colors::red;
        arrow_at(c, a, sign_of(r.TL03 + r.TL04), 1);
        c.pen.color = colors::blue;
        arrow_at(c, b, sign_of(r.TL05 + r.TL06), 1);
    }
    c.pen.color = colors::black;
}

} // namespace

void arrow(canvas::Canvas& c, int x, int y, int sign, int code)
{
    const MaybePoint at = canvas::Point{x, y};
    // Code 5 draws a circle; codes 1 (horizontal) and 3 (vertical) draw a 10-pixel shaft with a
    // head; other codes draw nothing. For code 1 with a positive sign the shaft runs from (x,y) to
    // (x+10,y) and the head strokes end at (x+6,y-1) and (x+6,y+1).
    if (code == 5) {
        circle(c, at);
        return;
    }
    if (code != 1 && code != 3)
        return;
    // Along the shaft (dx, dy) unit steps; the head's two strokes lie one pixel to either side.
    const int dir = sign > 0 ? 1 : -1;
    const int dx = code == 1 ? dir : 0;
    const int dy = code == 3 ? -dir : 0;
    const MaybePoint tip = shifted(at, 10 * dx, 10 * dy);
    draw_line(c, at, tip);
    draw_line(c, tip, shifted(at, 6 * dx - (code == 3), 6 * dy - (code == 1)));
    draw_line(c, tip, shifted(at, 6 * dx + (code == 3), 6 * dy + (code == 1)));
}

void img_rect(canvas::Canvas& c, int x1, int y1, int x2, int y2, int k1, int k2)
{
    const MaybePoint a = canvas::Point{x1, y1}, b = canvas::Point{x2, y2};
    // k1 and k2 pick each end's offset (1 gives -10 in y, any other value +10) and its colour (1
    // fuchsia, any other value blue).
    const MaybePoint a_off = shifted(a, 0, k1 == 1 ? -10 : 10), b_off = shifted(b, 0, k2 == 1 ? -10 : 10);
    auto colour = [](int k) { return k == 1 ? colors::fuchsia : colors::blue; };
    c.brush.style = canvas::BrushStyle::Solid;
    if (k1 == k2) {
        c.brush.color = colour(k1);
        draw_polygon(c, {a, a_off, b_off, b});
    } else {
        // The midpoint truncates toward zero, as integer division does.
        const MaybePoint mid = point64(x1 + (std::int64_t(x2) - x1) / 2, y1 + (std::int64_t(y2) - y1) / 2);
        c.brush.color = colour(k1);
        draw_polygon(c, {a, a_off, mid});
        c.brush.color = colour(k2);
        draw_polygon(c, {b, b_off, mid});
    }
    c.brush.color = colors::white;
}

void draw_load_mark(canvas::Canvas& c, const Project& p, const ElevationMap& m, LoadList list, int stage, int row)
{
    // Row 0 draws nothing.
    if (row == 0)
        return;
    switch (list) {
    case LoadList::Concentrated: {
        const ConcLoad& r = p.conc(stage, row);
        // Concentrated loads and forced displacements share one drawer: an arrow at the located
        // point, in the row's direction code and signed by its value.
        concentrated_or_forced(c, place(p, m, r.LCLo1, r.CLO1), sign_of(r.CLO2), r.LCLO2);
        break;
    }
    case LoadList::ForcedDisplacement: {
        const ForcedDisp& r = p.forced(stage, row);
        concentrated_or_forced(c, place(p, m, r.LFLo1, r.FLO1), sign_of(r.FLO2), r.LFLO2);
        break;
    }
    case LoadList::Distributed:
        distributed(c, p, m, p.dist(stage, row));
        break;
    case LoadList::Temperature:
        temperature(c, p, m, p.temp(stage, row));
        break;
    }
    back_to_black_and_white(c);
}

void draw_influence_mark(canvas::Canvas& c, const Project& p, const ElevationMap& m, int row)
{
    if (row == 0)
        return;
    const int code = p.live.LXXL1[row];
    const double position = p.live.XXL[row];
    MaybePoint at;
    // Influence codes are mapped to structure codes here: 2 and 3 to the towers (3, 4), 6 to the
    // cable, 7 to the girder.
    switch (code) {
    case 1: // auxiliary tower 1 is marked at the base of main tower 1, whatever the position
    case 4: {
        // Code 1 takes tower index 2 and code 4 tower index 3; the mark sits at that tower's
        // centre XTP and its base height, and nothing is drawn without a base.
        const int t = code == 1 ? 2 : 3;
        if (const auto base = tower_base(p, t))
            at = m.pixel(p.XTP[t], *base);
        break;
    }
    case 2: at = place(p, m, 3, position); break;
    case 3: at = place(p, m, 4, position); break;
    case 6: at = place(p, m, 1, position); break;
    case 7: at = place(p, m, 2, position); break;
    default: break; // hangers and unknown codes have no point
    }
    if (at) {
        c.brush = Brush{colors::red, canvas::BrushStyle::Solid};
        c.pen.color = colors::red;
        circle(c, at);
    }
    back_to_black_and_white(c);
}

void draw_load_sketch(canvas::Canvas& c, const Project& p, LoadList list, int stage, int row)
{
    // The elevation map is built from the same canvas size and sketch as the outline, so the mark
    // lands on the outline just drawn.
    draw_outline(c, p, Sketch::Load);
    draw_load_mark(c, p, elevation_map(p, c.width(), c.height(), Sketch::Load), list, stage, row);
}

void draw_live_load_sketch(canvas::Canvas& c, const Project& p, int row)
{
    draw_outline(c, p, Sketch::Load);
    draw_influence_mark(c, p, elevation_map(p, c.width(), c.height(), Sketch::Load), row);
}

} // namespace model
