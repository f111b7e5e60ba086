// The cable picture: the outline, the cable stresses and, below them, the cable forces along the
// cable from its first to its last row, each diagram from its smallest value on the panel's base up
// to its largest; the rows of the largest and smallest force marked in both.
#include "pictures.h"

#include "platform/text/fixed_width.h"

namespace kuvon {

void CABLE_PICTURE(const Frame& f, int stage, Block& b)
{
    gwin::Window& w = f.w;
    const double W = f.e.XMAX - f.e.XMIN, TU = f.TU;
    const Block original = b;

    // Ranges, not magnitudes.
    const double SMAX1 = b.max1.value - b.min1.value, SMAX2 = b.max2.value - b.min2.value;
    const double lowest1 = b.min1.value, lowest2 = b.min2.value;
    const Scale k1 = scale_for(W, SMAX1, F0_09), k2 = scale_for(W, SMAX2, F0_09);
    for (int i = 1; i <= b.NROW; ++i) {
        b.V1[i] = k1.k != 0 ? (b.V1[i] - lowest1) * k1.k : 0;
        b.V2[i] = k2.k != 0 ? (b.V2[i] - lowest2) * k2.k : 0;
    }

    start_picture(f, stage, " 阶段主缆轴力应力图");
    const double YREF = world_y_of_pixel(w, 50, 250);
    const double XLEFT = b.RX[1], XRIGHT = b.RX[b.NROW];
    auto label = [](double v) { return text::write_f(v * 0.001, 8, 1); };

    const double b2 = YREF + k1.size - 18 * TU;
    line(w, XLEFT, b2, XRIGHT, b2); // still in the prompt's colour
    const double t2 = b2 + k2.size;
    DRAW_OUTLINE(f, stage, t2 + 5 * TU);
    panel_title(f, XLEFT, XRIGHT, t2, " 主缆应力  (MPa)");
    x_ticks(f, XLEFT, XRIGHT, b2, t2, 8.5, true);
    y_ticks(f, XLEFT, XRIGHT, b2, lowest2, SMAX2 / 8, k2.size / 8, label, 10);

    const double b1 = YREF - 40 * TU, t1 = b1 + k1.size;
    w.set_color(gwin::palette::dark_grey);
    panel_sides(w, XLEFT, XRIGHT, b1, t1);
    panel_title(f, XLEFT, XRIGHT, t1, " 主缆轴力  (MN)");
    x_ticks(f, XLEFT, XRIGHT, b1, t1, 8.5, true);
    y_ticks(f, XLEFT, XRIGHT, b1, lowest1, SMAX1 / 8, k1.size / 8, label, 10);

    // The force curve and its marks, then the stress marks at the same rows and the stress curve.
    const int rows[2] = {b.max1.row, b.min1.row};
    w.set_color(gwin::palette::black);
    curve(w, b, b.V1, b1);
    for (int r : rows)
        if (r > 0)
            MARK_VALUE_DOWN(f, b.RX[r], b1 + b.V1[r], original.V1[r] * 0.001);
    for (int r : rows)
        if (r > 0)
            MARK_VALUE_DOWN(f, b.RX[r], b2 + b.V2[r], original.V2[r] * 0.001);
    w.set_color(gwin::palette::black);
    curve(w, b, b.V2, b2);
}

} // namespace kuvon
