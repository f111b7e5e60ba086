// The girder picture: from top to bottom the outline, the top-fibre stress, the bending moment and the
// bottom-fibre stress along the girder, the extremes of each marked.
#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "platform/text/fixed_width.h"

namespace kuvon {

namespace {

// The moment panel is centred MOMENT_DROP text units below YREF; the fibre-stress panels stand
// PANEL_GAP text units above and below it.
constexpr double MOMENT_DROP = 16;
constexpr double PANEL_GAP = 12;

} // namespace

void GIRDER_PICTURE(const Frame& f, int stage, Block& b)
{
    gwin::Window& w = f.w;
    const double W = f.e.XMAX - f.e.XMIN, TU = f.TU;
    const Block original = b;

    // The moment has a scale of its own; both fibre stresses share one.
    const double SMAX1 = std::max(std::fabs(b.max1.value), std::fabs(b.min1.value));
    const double SMAX2 = std::max({std::fabs(b.max2.value), std::fabs(b.min2.value), std::fabs(b.max3.value),
                                   std::fabs(b.min3.value)});
    const Scale k1 = scale_for(W, SMAX1, F0_04), k2 = scale_for(W, SMAX2, F0_04);
    scale_rows(b.NROW, b.V1, k1.k);
    scale_rows(b.NROW, b.V2, k2.k);
    scale_rows(b.NROW, b.V3, k2.k);
    for (Block::Extreme* e : {&b.max1, &b.min1})
        e->value *= k1.k;
    for (Block::Extreme* e : {&b.max2, &b.min2, &b.max3, &b.min3})
        e->value *= k2.k;

    start_picture(f, stage, " 阶段箱梁弯矩应力图");
    const double YREF = world_y_of_pixel(w, 50, 240);
    auto ends = group_ends(f.h, 4, 2);
    const double XLEFT = ends ? ends->first : b.RX[1], XRIGHT = ends ? ends->second : b.RX[b.NROW];

    auto stress_label = [](double v) { return thousandth_label(v, 5); };
    auto stress_panel = [&](double c, double h, const char* title) {
        line(w, XLEFT, c, XRIGHT, c);
        panel_sides(w, XLEFT, XRIGHT, c - h, c + h);
        line(w, XLEFT, c + h, XRIGHT, c + h);
        line(w, XLEFT, c - h, XRIGHT, c - h);
        panel_title(f, XLEFT, XRIGHT, c + h, title);
    };
    auto stress_ticks = [&](double c, double h) {
        x_ticks(f, XLEFT, XRIGHT, c - h, c + h, 7.5, false);
        y_ticks(f, XLEFT, XRIGHT, c - h, -SMAX2, SMAX2 / 4, h / 4, stress_label, 8);
    };

    // The top-fibre panel, still in the prompt's colour, with the outline above it.
    const double c2 = YREF + k1.size + k2.size - (MOMENT_DROP - PANEL_GAP) * TU, h2 = k2.size;
    stress_panel(c2, h2, " 箱梁上缘应力  (MPa)");
    w.set_font("t'arial'h12w5b");
    DRAW_OUTLINE(f, stage, c2 + h2);
    stress_ticks(c2, h2);

    const double c3 = YREF - (MOMENT_DROP + PANEL_GAP) * TU - k1.size - k2.size, h3 = k2.size;
    w.set_color(gwin::palette::dark_grey);
    stress_panel(c3, h3, " 箱梁下缘应力  (MPa)");
    stress_ticks(c3, h3);

    const double c1 = YREF - MOMENT_DROP * TU, h1 = k1.size;
    w.set_color(gwin::palette::dark_grey);
    panel_sides(w, XLEFT, XRIGHT, c1 - h1, c1 + h1);
    panel_title(f, XLEFT, XRIGHT, c1 + h1, " 箱梁弯矩  (MN.m)");
    x_ticks(f, XLEFT, XRIGHT, c1 - h1, c1 + h1, 7.5, false);
    y_ticks(f, XLEFT, XRIGHT, c1 - h1, -SMAX1, SMAX1 / 4, h1 / 4, [](double v) { return int_label(v * 0.001, 8); }, 9);

    // The curves, each with its largest value marked below the point and its smallest above.
    auto diagram = [&](const kuvo::Table<double, Block::MAX_ROWS>& v, const kuvo::Table<double, Block::MAX_ROWS>& v0,
                       double c, double k, const Block::Extreme& largest, const Block::Extreme& smallest) {
        w.set_color(gwin::palette::black);
        curve(w, b, v, c);
        if (largest.row > 0)
            MARK_VALUE_DOWN(f, b.RX[largest.row], c + v[largest.row], unscaled(v[largest.row], k, v0[largest.row]) * 0.001);
        if (smallest.row > 0)
            MARK_VALUE_UP(f, b.RX[smallest.row], c + v[smallest.row],
                          unscaled(v[smallest.row], k, v0[smallest.row]) * 0.001);
    };
    diagram(b.V1, original.V1, c1, k1.k, b.max1, b.min1);
    diagram(b.V2, original.V2, c2, k2.k, b.max2, b.min2);
    diagram(b.V3, original.V3, c3, k2.k, b.max3, b.min3);
}

} // namespace kuvon
