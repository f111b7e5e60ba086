#include "report.h"

#include <cmath>
#include <vector>

#include "platform/text/fixed_width.h"
#include "results/common/plot.h"
#include "results/common/program.h"

namespace kuvoh {

using namespace results;

namespace {

// The y scale's labels start this many pixels left of their ticks: the widest, "-100%", ends just left
// of the axis.
constexpr int SCALE_LABEL_DX = 55;
// A segment maximum's x below the axis, reading upward, starts this many pixels under the point: about
// the length of its twelve columns, so that it ends near the point.
constexpr int UPWARD_FIELD_LENGTH = 85;
// The summary's lines: the first at this pixel row, each next one this many rows lower.
constexpr int SUMMARY_TOP = 50;
constexpr int SUMMARY_PITCH = 18;

// An integer label: the real truncated toward zero in `width` columns (asterisks when it is too wide or
// no usable number).
std::string truncated_i(double v, int width)
{
    auto t = truncated(v);
    return t ? text::write_i(*t, width) : std::string(static_cast<std::size_t>(width), '*');
}

void text_at(gwin::Window& w, int x, int y, const std::string& gbk)
{
    w.move_to_px(x, y);
    w.draw_text(text_buffer(gbk));
}

canvas::Point pixel_of(gwin::Window& w, double x, double y)
{
    w.move_to({x, y});
    return w.position_px();
}

// The axes with their arrowheads and scales; writes the listing's scale line at the 100 % tick.
void draw_axes(gwin::Window& w, const InfluenceData& d, const PlotExtents& e, double FACTOR, Listing& listing)
{
    const double x1 = d.XR[1], xn = d.XR[d.NXR];
    DRAW_LINE_W(w, x1, 0, xn, 0);
    canvas::Point p = w.position_px();
    DRAW_LINE_PX(w, p.x, p.y, p.x + 18, p.y);
    DRAW_LINE_PX(w, p.x + 18, p.y, p.x + 10, p.y - 2);
    DRAW_LINE_PX(w, p.x + 10, p.y - 2, p.x + 10, p.y + 2);
    DRAW_LINE_PX(w, p.x + 10, p.y + 2, p.x + 18, p.y);

    w.set_text_rotation(900);
    for (int k = 1; k <= 8; ++k) {
        double x = x1 + k * (xn - x1) / 8;
        p = pixel_of(w, x, 0);
        DRAW_LINE_PX(w, p.x, p.y + 2, p.x, p.y);
        text_at(w, p.x - 5, p.y + 45, truncated_i(x, 6));
    }
    w.set_text_rotation(0);

    DRAW_LINE_W(w, x1, 0.3 * e.YMIN, x1, 0.3 * e.YMAX);
    p = w.position_px();
    DRAW_LINE_PX(w, p.x, p.y, p.x, p.y - 18);
    DRAW_LINE_PX(w, p.x, p.y - 18, p.x - 2, p.y - 10);
    DRAW_LINE_PX(w, p.x - 2, p.y - 10, p.x + 2, p.y - 10);
    DRAW_LINE_PX(w, p.x + 2, p.y - 10, p.x, p.y - 18);

    for (int j = 0; j <= 8; ++j) {
        int percent = -100 + 25 * j;
        p = pixel_of(w, x1, 0.3 * e.YMIN + j * 0.075 * std::fabs(e.YMIN));
        DRAW_LINE_PX(w, p.x, p.y, p.x - 2, p.y);
        std::string label = text::write_i(percent, 5) + "%";
        if (percent == 100) {
            label += "    =" + left_adjusted(text::write_g(FACTOR, 12, 4));
            listing.scale(FACTOR);
        }
        text_at(w, p.x - SCALE_LABEL_DX, p.y - 5, label);
    }
}

// A zero crossing: a tick on the axis and its x, reading upward.
void mark_crossing(gwin::Window& w, double x0)
{
    canvas::Point p = pixel_of(w, x0, 0);
    DRAW_LINE_PX(w, p.x, p.y - 4, p.x, p.y);
    w.set_text_rotation(900);
    text_at(w, p.x - 6, p.y - 10, left_adjusted(text::write_f(x0, 12, 3)));
}

// A segment maximum: a line from the axis to the curve, its x reading upward, and its percentage.
void mark_maximum(gwin::Window& w, double x, double yn, double ymax)
{
    DRAW_LINE_W(w, x, 0, x, 0.3 * ymax * yn);
    canvas::Point p = w.position_px();
    w.set_text_rotation(900);
    std::string position = text::write_f(x, 12, 2);
    if (yn > 0)
        text_at(w, p.x - 5, p.y - 20, left_adjusted(position));
    else
        text_at(w, p.x - 5, p.y + UPWARD_FIELD_LENGTH, position);
    w.set_text_rotation(0);
    std::string percent = truncated_i(100 * yn, 5) + "%";
    if (yn > 0) {
        DRAW_LINE_PX(w, p.x, p.y - 3, p.x, p.y);
        text_at(w, p.x - 15, p.y - 15, percent);
    } else {
        DRAW_LINE_PX(w, p.x, p.y + 3, p.x, p.y);
        text_at(w, p.x - 15, p.y + 5, percent);
    }
}

void draw_summary(gwin::Window& w, int first, int last, const Effects& e, double DL)
{
    w.set_font("t'arial'h15w8b");
    w.set_color(gwin::palette::black);
    w.set_text_rotation(0);
    for (int n = first; n <= last; ++n)
        text_at(w, 100, SUMMARY_TOP + SUMMARY_PITCH * (n - 1), summary_line(n, e, DL));
}

} // namespace

void report_line(gwin::Window& w, const InfluenceData& d, int K, Listing& listing)
{
    std::vector<double> ord(static_cast<std::size_t>(d.NXR)), xr(static_cast<std::size_t>(d.NXR));
    for (int i = 1; i <= d.NXR; ++i) {
        ord[static_cast<std::size_t>(i - 1)] = d.ORD(K, i);
        xr[static_cast<std::size_t>(i - 1)] = d.XR[i];
    }
    Normalised line = NORMALISE_LINE(ord, d.P);
    PlotExtents e{d.XR[1], d.XR[d.NXR], 0, 0};
    SET_PLOT_EXTENTS(e);
    listing.line_heading(d, K, line.YN);

    CLEAR_PLOT_WINDOW(w, e);
    w.set_text_rotation(0);
    draw_titles(w, d.TITLE, picture_title(d, K));
    draw_prompt(w, KUVOH);
    w.set_color(gwin::palette::black);
    w.set_font("t'arial'h12w7b");
    draw_axes(w, d, e, line.FACTOR, listing);

    // The curve piece by piece, each followed by what the segment pass meets at its end.
    SegmentPass pass = segment_pass(xr, line.YN);
    auto YN = [&](int i) { return line.YN[static_cast<std::size_t>(i - 1)]; };
    std::size_t next = 0;
    for (int i = 2; i <= d.NXR; ++i) {
        w.set_text_rotation(900);
        DRAW_LINE_W(w, d.XR[i - 1], 0.3 * e.YMAX * YN(i - 1), d.XR[i], 0.3 * e.YMAX * YN(i));
        for (; next < pass.events.size() && pass.events[next].i == i; ++next) {
            const SegmentEvent& ev = pass.events[next];
            if (ev.kind == SegmentEvent::Kind::crossing) {
                listing.crossing(ev.x0);
                if (ev.marked)
                    mark_crossing(w, ev.x0);
            } else if (ev.ISMAX > 0) {
                // A line that is zero everywhere has no maximum to list.
                listing.segment_maximum(YN(ev.ISMAX), d.XR[ev.ISMAX]);
                if (ev.ISMAX >= 2)
                    mark_maximum(w, d.XR[ev.ISMAX], YN(ev.ISMAX), e.YMAX);
            }
        }
    }

    LiveLoad load{d.Q1, d.Q2, d.L2, d.Q3, d.L3, d.Q4};
    Effects effects = live_load_effects(xr, line, pass, load);
    listing.effects(effects, d.DL[K]);
    draw_summary(w, 1, 5, effects, d.DL[K]);
}

void INFLUENCE_LINE_REPORT(gwin::Window& w, const InfluenceData& d, const LineChoice& choice, Listing& listing)
{
    bool AUTO = true;
    int IS = 1;
    for (int K = 1; K <= d.NCHZ; ++K) {
        if (choice.LIST[IS] != K)
            continue;
        ++IS;
        report_line(w, d, K, listing);
        char KEY = wait_after_picture(w, !AUTO);
        if (AUTO && (KEY == 'S' || KEY == 's')) {
            AUTO = false;
            SET_TEXT_AREA(w);
        }
    }
}

} // namespace kuvoh
