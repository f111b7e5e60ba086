// The tower picture: the outlines of the two main towers, and over each a panel of three diagrams up
// the tower's height (the left-face stress, the moment, the right-face stress), extremes marked.
#include <algorithm>
#include <cmath>

#include "pictures.h"
#include "platform/text/fixed_width.h"
#include "results/common/program.h"

namespace kuvon {

namespace {

constexpr double XOFF_OF_TOWER[2] = {180, 540};

// Each tower's panel holds three grids of 8 columns of 10 units: the moment's about the tower's centre
// line XOFF, the left-face stress's FACE_OFFSET to its left, the right-face stress's as far to its
// right. The largest value of a diagram reaches the edge of its grid.
constexpr double COLUMN = 10;
constexpr double GRID_HALF_WIDTH = 4 * COLUMN;
constexpr double FACE_OFFSET = 110;
// An upward label starts this far left of its grid line, a level label this far right of the panel.
constexpr double LABEL_GAP = 5;

double grid_left(double centre) { return centre - GRID_HALF_WIDTH; }

// The width of segment j of tower k scaled; nothing for a segment the tables do not hold.
std::optional<double> segment_width(const results::DrawingHeader& h, int j, int k, double scale)
{
    if (j < 1 || j > h.N4[k] || j > results::MAX_TOWER_SEGMENTS)
        return std::nullopt;
    return h.A[h.L(j, k)] * scale;
}

} // namespace

void tower_outlines(const Frame& f)
{
    const results::DrawingHeader& h = f.h;
    gwin::Window& w = f.w;
    results::CLEAR_PLOT_WINDOW(w, f.e);
    const double scale = 2 * h.YMAX / (h.XMAX - h.XMIN);
    // Towers 2 and 3 of the segment tables are the main towers; the girder block under each takes the
    // width of tower 2's last segment.
    auto girder_width = segment_width(h, h.N4[2], 2, scale);
    for (int k = 1; k <= 2; ++k) {
        const double XOFF = XOFF_OF_TOWER[k - 1];
        const int t = k + 1;
        w.set_color(gwin::palette::light_magenta);
        if (auto y = node_y(h, h.IP[10 + k]); y && girder_width)
            w.fill_rectangle({XOFF + 2 * *girder_width, *y}, {XOFF - 2 * *girder_width, *y - h.GH});
        if (auto top = node_y(h, h.IP[2 + k]), a1 = segment_width(h, 1, t, scale); top && a1)
            w.fill_rectangle({XOFF - *a1, *top}, {XOFF + *a1, h.C(1, t)});
        for (int j = 1; j < std::min(h.N4[t], results::MAX_TOWER_SEGMENTS); ++j) {
            double a = *segment_width(h, j + 1, t, scale);
            w.set_color(gwin::palette::light_magenta);
            w.fill_rectangle({XOFF - a, h.C(j, t)}, {XOFF + a, h.C(j + 1, t)});
            w.set_color(gwin::palette::black);
            line(w, XOFF - a, h.C(j, t), XOFF + a, h.C(j, t));
        }
    }
}

void tower_panel(const Frame& f, int stage, int c, Block& b)
{
    gwin::Window& w = f.w;
    const results::DrawingHeader& h = f.h;
    const double TU = f.TU;
    if (c == 2) {
        results::draw_titles(w, h.TITLE,
                             results::text_buffer(results::gbk("第") + text::write_i(stage, 3) +
                                                  results::gbk(" 阶段塔墩弯矩应力图")));
        results::draw_prompt(w, results::KUVON);
    }
    if (b.NROW == 0)
        return;
    const double XOFF = XOFF_OF_TOWER[c - 2];
    const Block original = b;

    const double SMAX1 = std::max(std::fabs(b.max1.value), std::fabs(b.min1.value));
    const double SMAX2 = std::max({std::fabs(b.max2.value), std::fabs(b.min2.value), std::fabs(b.max3.value),
                                   std::fabs(b.min3.value)});
    const Scale k1 = scale_for(GRID_HALF_WIDTH, SMAX1, 1.0), k2 = scale_for(GRID_HALF_WIDTH, SMAX2, 1.0);
    scale_rows(b.NROW, b.V1, k1.k);
    scale_rows(b.NROW, b.V2, k2.k);
    scale_rows(b.NROW, b.V3, k2.k);

    // The panel stands from the tower's bottom node IP(c + 7) to its top node IP(c + 1).
    auto top = node_y(h, h.IP[c + 1]), bottom = node_y(h, h.IP[c + 7]);
    const double left_face = XOFF - FACE_OFFSET, right_face = XOFF + FACE_OFFSET;
    if (top && bottom) {
        w.set_color(gwin::palette::black);
        w.set_text_rotation(0);
        w.set_font("t'arial'h15w8b");
        text_at(w, XOFF - 20, *top + 6 * TU, results::text_buffer(results::gbk("塔墩") + text::write_i(c, 2)));
        w.set_font("t'arial'h12w5b");
        const double heading = *top + 4.5 * TU;
        // Each heading over its grid; the moment's shorter heading one column in.
        text_at(w, grid_left(left_face), heading, results::text_buffer(results::gbk(" 左侧应力  (kPa)")));
        text_at(w, grid_left(right_face), heading, results::text_buffer(results::gbk(" 右侧应力  (kPa)")));
        text_at(w, grid_left(XOFF) + COLUMN, heading, results::text_buffer(results::gbk(" 弯矩  (kN.m)")));

        auto level = [&](int k) { return *bottom + k * (*top - *bottom) / 8; };
        w.set_color(gwin::palette::dark_grey);
        for (double p : {grid_left(left_face), grid_left(XOFF), grid_left(right_face)})
            for (int k = 0; k <= 8; ++k) {
                line(w, p, level(k), p + 2 * GRID_HALF_WIDTH, level(k));
                line(w, p + COLUMN * k, *top, p + COLUMN * k, *bottom);
            }
        for (int k = 0; k <= 8; ++k) {
            w.set_text_rotation(0);
            text_at(w, right_face + GRID_HALF_WIDTH + LABEL_GAP, level(k) + 0.5 * TU,
                    results::left_adjusted(results::text_buffer(text::write_f(level(k), 15, 2))));
            w.set_text_rotation(900);
            const double column = COLUMN * k - LABEL_GAP;
            text_at(w, grid_left(XOFF) + column, *bottom - 4.5 * TU,
                    results::text_buffer(int_label(-SMAX1 + k * SMAX1 / 4, 8)));
            std::string stress = results::text_buffer(int_label(-SMAX2 + k * SMAX2 / 4, 8));
            text_at(w, grid_left(left_face) + column, *bottom - 4 * TU, stress);
            text_at(w, grid_left(right_face) + column, *bottom - 4 * TU, stress);
        }
    }

    // The moment about the middle grid's centre line, the face stresses about the outer grids'.
    w.set_color(gwin::palette::black);
    for (int i = 2; i <= b.NROW; ++i) {
        line(w, XOFF + b.V1[i - 1], b.RX[i - 1], XOFF + b.V1[i], b.RX[i]);
        line(w, left_face + b.V2[i - 1], b.RX[i - 1], left_face + b.V2[i], b.RX[i]);
        line(w, right_face + b.V3[i - 1], b.RX[i - 1], right_face + b.V3[i], b.RX[i]);
    }
    auto marks = [&](const kuvo::Table<double, Block::MAX_ROWS>& v, const kuvo::Table<double, Block::MAX_ROWS>& v0,
                     double centre, double k, const Block::Extreme& largest, const Block::Extreme& smallest) {
        if (largest.row > 0)
            MARK_VALUE_RIGHT(f, centre + v[largest.row], b.RX[largest.row], unscaled(v[largest.row], k, v0[largest.row]));
        if (smallest.row > 0)
            MARK_VALUE_LEFT(f, centre + v[smallest.row], b.RX[smallest.row],
                            unscaled(v[smallest.row], k, v0[smallest.row]));
    };
    marks(b.V1, original.V1, XOFF, k1.k, b.max1, b.min1);
    marks(b.V2, original.V2, left_face, k2.k, b.max2, b.min2);
    marks(b.V3, original.V3, right_face, k2.k, b.max3, b.min3);
}

} // namespace kuvon
