// The hanger picture: the outline, the hanger stresses and, below them, the hanger forces as bars
// rising from their panel's base, the rows of the largest and smallest force marked in both.
#include "pictures.h"

namespace kuvon {

void HANGER_PICTURE(const Frame& f, int stage, Block& b)
{
    gwin::Window& w = f.w;
    const double W = f.e.XMAX - f.e.XMIN, TU = f.TU;
    const Block original = b;

    // The largest values themselves, not their magnitudes.
    const double SMAX1 = b.max1.value, SMAX2 = b.max2.value;
    const Scale k1 = scale_for(W, SMAX1, F0_09), k2 = scale_for(W, SMAX2, F0_09);
    scale_rows(b.NROW, b.V1, k1.k);
    scale_rows(b.NROW, b.V2, k2.k);
    b.max1.value *= k1.k;
    b.min1.value *= k1.k;

    start_picture(f, stage, " 阶段吊杆轴力应力图");
    const double YREF = world_y_of_pixel(w, 50, 250);
    auto ends = group_ends(f.h, 5, 1);
    const double XLEFT = ends ? ends->first : b.RX[1], XRIGHT = ends ? ends->second : b.RX[b.NROW];

    const double b2 = YREF + k1.size - 28 * TU, t2 = b2 + k2.size;
    DRAW_OUTLINE(f, stage, t2 + 5 * TU);
    w.set_color(gwin::palette::dark_grey);
    panel_sides(w, XLEFT, XRIGHT, b2, t2);
    panel_title(f, XLEFT, XRIGHT, t2, " 吊杆应力  (MPa)");
    x_ticks(f, XLEFT, XRIGHT, b2, t2, 7.5, false);
    y_ticks(f, XLEFT, XRIGHT, b2, 0, SMAX2 / 8, k2.size / 8, [](double v) { return thousandth_label(v, 5); }, 8);

    const double b1 = YREF - 40 * TU, t1 = b1 + k1.size;
    w.set_color(gwin::palette::dark_grey);
    panel_sides(w, XLEFT, XRIGHT, b1, t1);
    panel_title(f, XLEFT, XRIGHT, t1, " 吊杆轴力  (kN)");
    x_ticks(f, XLEFT, XRIGHT, b1, t1, 7.5, false);
    y_ticks(f, XLEFT, XRIGHT, b1, 0, SMAX1 / 8, k1.size / 8, [](double v) { return int_label(v, 8); }, 10);

    // Bars, then the marks at the rows of the largest and the smallest force (in the stress panel too).
    auto bars = [&](const kuvo::Table<double, Block::MAX_ROWS>& v, const kuvo::Table<double, Block::MAX_ROWS>& v0,
                    double base, double k, double unit) {
        w.set_color(gwin::palette::black);
        for (int i = 1; i <= b.NROW; ++i)
            for (double dx : {-F0_1 * TU, F0_1 * TU})
                line(w, b.RX[i] + dx, base + v[i], b.RX[i] + dx, base);
        for (int r : {b.max1.row, b.min1.row})
            if (r > 0)
                MARK_VALUE_UP_HIGH(f, b.RX[r], base + v[r], unscaled(v[r], k, v0[r]) * unit);
    };
    bars(b.V1, original.V1, b1, k1.k, 1.0);
    bars(b.V2, original.V2, b2, k2.k, 0.001);
}

} // namespace kuvon
