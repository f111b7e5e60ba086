/*
 * Drawing helpers shared by the part pictures: node coordinates checked against the node count,
 * the start of a picture, scales from values to drawing heights, panel sides, titles and tick
 * grids, number labels, curves, the triangle marks of single values and the structure outline. The
 * title, tick and mark helpers set the colour, font or text rotation they use and leave it set for
 * later drawing. Positions are world coordinates, and text offsets are multiples of the frame's
 * text unit TU.
 */
#include "picture_kit.h"

#include <cmath>
#include <cstdint>

#include "platform/text/fixed_width.h"
#include "results/common/program.h"

namespace kuvon {

using results::gbk;
using results::text_buffer;

// Nothing for a node number outside 1..NN.
std::optional<double> node_x(const results::DrawingHeader& h, int node)
{
    if (node < 1 || node > h.NN)
        return std::nullopt;
    return h.X[node];
}

std::optional<double> node_y(const results::DrawingHeader& h, int node)
{
    if (node < 1 || node > h.NN)
        return std::nullopt;
    return h.Y[node];
}

void start_picture(const Frame& f, int stage, std::string_view title_utf8)
{
    results::CLEAR_PLOT_WINDOW(f.w, f.e);
    results::draw_titles(f.w, f.h.TITLE, text_buffer(gbk("第") + text::write_i(stage, 3) + gbk(title_utf8)));
    results::draw_prompt(f.w, results::KUVON);
}

// Moves the pen to the pixel and reads back its world position, so the pen is left there.
double world_y_of_pixel(gwin::Window& w, int px, int py)
{
    w.move_to_px(px, py);
    return w.position_world().y;
}

// k maps values up to base onto room*factor world units, and size is the height base reaches. For
// example, room 1000, base 50 and factor 0.1 give k 2 and size 100. A zero base, or a k or size
// that is zero or not finite, gives k 0 with the full room*factor height, so rows scaled by k come
// out flat.
Scale scale_for(double room, double base, double factor)
{
    double k = room / base * factor;
    double size = k * base;
    if (base == 0 || !std::isfinite(k) || k == 0 || !std::isfinite(size))
        return {0, room * factor};
    return {k, size};
}

void line(gwin::Window& w, double x1, double y1, double x2, double y2) { results::DRAW_LINE_W(w, x1, y1, x2, y2); }

void text_at(gwin::Window& w, double x, double y, const std::string& gbk_text)
{
    w.move_to({x, y});
    w.draw_text(gbk_text);
}

void panel_sides(gwin::Window& w, double xleft, double xright, double bottom, double top)
{
    line(w, xleft, top, xleft, bottom);
    line(w, xright, top, xright, bottom);
}

void panel_title(const Frame& f, double xleft, double xright, double top, std::string_view utf8)
{
    f.w.set_color(gwin::palette::black);
    f.w.set_font("t'arial'h15w8b");
    f.w.set_text_rotation(0);
    text_at(f.w, (xleft + xright) / 2 - 10 * f.TU, top + 5 * f.TU, text_buffer(gbk(utf8)));
}

void x_ticks(const Frame& f, double xleft, double xright, double bottom, double top, double drop, bool line_at_right)
{
    gwin::Window& w = f.w;
    w.set_color(gwin::palette::dark_grey);
    w.set_font("t'arial'h12w5b");
    w.set_text_rotation(900);
    auto label = [&](double x) { text_at(w, x - F0_8 * f.TU, bottom - drop * f.TU, text_buffer(int_label(x, 6))); };
    // Sixteen equal divisions: lines k = 0..15 are each drawn and labelled with their x. The line
    // at xright is drawn only when line_at_right, but its label always is.
    for (int k = 0; k <= 15; ++k) {
        double x = xleft + k * (xright - xleft) / 16;
        line(w, x, bottom, x, top);
        label(x);
    }
    if (line_at_right)
        line(w, xright, bottom, xright, top);
    label(xright);
}

void y_ticks(const Frame& f, double xleft, double xright, double bottom, double v0, double value_step,
             double height_step, const std::function<std::string(double)>& label, double d)
{
    gwin::Window& w = f.w;
    w.set_color(gwin::palette::dark_grey);
    w.set_text_rotation(0);
    // Nine lines from bottom up, height_step apart, labelled v0, v0 + value_step and so on. For
    // example, v0 -100 with step 25 labels -100 up to 100.
    double v = v0, y = bottom;
    for (int k = 0; k <= 8; ++k) {
        text_at(w, xleft - d * f.TU, y + F0_8 * f.TU, text_buffer(label(v)));
        line(w, xleft, y, xright, y);
        v += value_step;
        y += height_step;
    }
}

std::string int_label(double v, int width)
{
    auto t = results::truncated(v);
    // A value results::truncated cannot turn into an integer fills the width with asterisks.
    return t ? text::write_i(*t, width) : std::string(static_cast<std::size_t>(width), '*');
}

std::string thousandth_label(double v, int width)
{
    auto t = results::truncated(v);
    // The truncated value divided by 1000, so the label reads in thousands.
    return t ? text::write_i(*t / 1000, width) : std::string(static_cast<std::size_t>(width), '*');
}

void curve(gwin::Window& w, const Block& b, const kuvo::Table<double, Block::MAX_ROWS>& v, double base)
{
    // Joins consecutive rows, each lifted by base; fewer than two rows draw nothing.
    for (int i = 2; i <= b.NROW; ++i)
        line(w, b.RX[i - 1], base + v[i - 1], b.RX[i], base + v[i]);
}

void scale_rows(int nrow, kuvo::Table<double, Block::MAX_ROWS>& v, double k)
{
    for (int i = 1; i <= nrow; ++i)
        v[i] = v[i] * k;
}

// With k 0 the scaled value carries nothing, so the caller's original value is returned.
double unscaled(double scaled, double k, double original) { return k != 0 ? scaled / k : original; }

namespace {

// A field written into a 47-byte text and moved to its left.
std::string mark_text(const std::string& field) { return results::left_adjusted(text::write_a(field, 47)); }

// A mark pointing up or down: the triangle's base `base_dy` TU above or below the point, the x written
// upward at (x - 0.8 TU, y + x_dy TU) and the value at (x - 3 TU, y + value_dy TU).
void mark_x_value(const Frame& f, double x, double y, double value, double x_dy, double value_dy, double base_dy)
{
    gwin::Window& w = f.w;
    const double tu = f.TU, yb = y + base_dy * tu;
    w.set_color(gwin::palette::black);
    // The triangle's tip is on the point, with its base F0_6 TU either side of x and base_dy TU
    // above (positive) or below the point.
    line(w, x, y, x - F0_6 * tu, yb);
    line(w, x - F0_6 * tu, yb, x + F0_6 * tu, yb);
    line(w, x + F0_6 * tu, yb, x, y);
    // The x is written rotated, then the rotation goes back to 0 for the value and for later text.
    w.set_text_rotation(900);
    text_at(w, x - F0_8 * tu, y + x_dy * tu, mark_text(text::write_f(x, 9, 2)));
    w.set_text_rotation(0);
    text_at(w, x - 3 * tu, y + value_dy * tu, mark_text(text::write_f(value, 10, 2)));
}

// A mark pointing left or right: the triangle's base `base_dx` TU beside the point, the value written
// upward at (x + text_dx TU, y - 2 TU).
void mark_side(const Frame& f, double x, double y, double value, double text_dx, double base_dx)
{
    gwin::Window& w = f.w;
    const double tu = f.TU, xb = x + base_dx * tu;
    w.set_color(gwin::palette::black);
    line(w, x, y, xb, y - F0_6 * tu);
    line(w, xb, y - F0_6 * tu, xb, y + F0_6 * tu);
    line(w, xb, y + F0_6 * tu, x, y);
    w.set_text_rotation(900);
    text_at(w, x + text_dx * tu, y - 2 * tu, mark_text(text::write_f(value, 15, 2)));
}

} // namespace

void MARK_VALUE_UP_HIGH(const Frame& f, double x, double y, double value) { mark_x_value(f, x, y, value, 5, 4, 1.5); }

void MARK_VALUE_UP(const Frame& f, double x, double y, double value) { mark_x_value(f, x, y, value, 2, -1, 1.5); }

// Here the base lies below the point and the x starts 10 TU below it.
void MARK_VALUE_DOWN(const Frame& f, double x, double y, double value) { mark_x_value(f, x, y, value, -10, 2, -1.5); }

void MARK_VALUE_RIGHT(const Frame& f, double x, double y, double value) { mark_side(f, x, y, value, 2, 1.5); }

void MARK_VALUE_LEFT(const Frame& f, double x, double y, double value) { mark_side(f, x, y, value, -5, -1.5); }

void DRAW_OUTLINE(const Frame& f, int stage, double base_height)
{
    const results::DrawingHeader& h = f.h;
    auto top = node_y(h, h.IP[1]), reference = node_y(h, h.IP[9]);
    if (!top || !reference)
        return;
    // HSPAN is the height from the reference node IP(9) to the top node IP(1), and s scales it to
    // 20 TU. For example, HSPAN 200 with TU 5 gives s 0.5, an outline 100 units high.
    const double HSPAN = *top - *reference;
    const double base = base_height + 4 * f.TU;
    const double s = f.TU / HSPAN * 20;
    // A zero HSPAN gives an s that is not finite, and then no outline.
    if (!std::isfinite(s))
        return;
    f.w.set_color(gwin::palette::dark_grey);
    // The groups follow one another in the element table; a count the table does not hold ends the walk.
    std::int64_t e = 0;
    for (int i = 1; i <= 7 && e < h.NE; ++i) {
        // Digit i of DIGIT at '1' selects group i; an unselected group, or a DIGIT shorter than 8,
        // only moves e past its NGS(i) elements.
        if (f.s.DIGIT.size() < 8 || f.s.DIGIT[static_cast<std::size_t>(i - 1)] != '1') {
            e += h.NGS[i];
            continue;
        }
        // Group 6 draws NGS(9) elements instead of NGS(6), and e then advances by that count.
        std::int64_t n = h.NGS[i == 6 ? 9 : i];
        // Clamped to 1..NE, so a count running past the table draws only the elements it holds.
        std::int64_t first = std::max<std::int64_t>(e + 1, 1), last = std::min<std::int64_t>(e + n, h.NE);
        for (std::int64_t k = first; k <= last; ++k) {
            int el = static_cast<int>(k);
            // Stage 0 draws every element; any other stage draws only those element_present
            // reports.
            if (stage != 0 && !results::element_present(h, el, stage))
                continue;
            int a = h.IE(el, 1), b = h.IE(el, 2);
            // x stays in world units, while y is measured from the reference node, scaled by s and
            // lifted to base.
            line(f.w, h.X[a], (h.Y[a] - *reference) * s + base, h.X[b], (h.Y[b] - *reference) * s + base);
        }
        e += n;
    }
}

} // namespace kuvon
