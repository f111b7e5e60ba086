/*
 * Computes one influence line's live-load effects in three steps that the report calls in order.
 * NORMALISE_LINE scales the ordinates to the largest absolute one, and segment_pass walks the
 * intervals once, collecting areas, crossings and segment maxima as events. live_load_effects then
 * combines the areas with the uniform loads and, through window_sum, adds the partial loads
 * centred at the extreme maxima.
 */
#include "live_load.h"

#include <algorithm>
#include <cmath>

namespace kuvoh {

namespace {

int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

} // namespace

Normalised NORMALISE_LINE(std::span<const double> ord, double P)
{
    // Example: ord {2, -4} with P 2 gives top 4, YN {0.5, -1} and FACTOR 2, and 0.5 x 2 = 2 / 2 as
    // required.
    double top = 1e-9;
    for (double v : ord)
        if (std::fabs(v) > top)
            top = std::fabs(v);
    Normalised n;
    n.YN.reserve(ord.size());
    for (double v : ord)
        n.YN.push_back(v / top);
    n.FACTOR = std::fabs(top / P);
    return n;
}

SegmentPass segment_pass(std::span<const double> xr, std::span<const double> yn)
{
    SegmentPass s;
    const int n = static_cast<int>(std::min(xr.size(), yn.size()));
    auto XR = [&](int i) { return xr[static_cast<std::size_t>(i - 1)]; };
    auto YN = [&](int i) { return yn[static_cast<std::size_t>(i - 1)]; };

    int ISEG = 1;
    auto end_segment = [&](int i, int e) {
        int ISMAX = 0;
        double m = 0;
        // Only a strictly larger value replaces the one found, so the first of equal absolute
        // maxima wins. ISMAX stays 0 for a segment of zeros.
        for (int j = ISEG; j <= e; ++j) {
            if (std::fabs(YN(j)) > m) {
                m = std::fabs(YN(j));
                ISMAX = j;
            }
        }
        SegmentEvent ev;
        ev.kind = SegmentEvent::Kind::segment_end;
        ev.i = i;
        ev.ISMAX = ISMAX;
        s.events.push_back(ev);
        if (ISMAX > 0 && YN(ISMAX) > 0 && YN(ISMAX) > s.YMAXP) {
            s.YMAXP = YN(ISMAX);
            s.IMAXP = ISMAX;
        }
        if (ISMAX > 0 && YN(ISMAX) < 0 && YN(ISMAX) < s.YMAXN) {
            s.YMAXN = YN(ISMAX);
            s.IMAXN = ISMAX;
        }
        // The next segment starts right after the point this one ended at.
        ISEG = e + 1;
    };
    auto add_area = [&](double area, int by_sign) {
        if (by_sign > 0)
            s.AREA_POS += area;
        else if (by_sign < 0)
            s.AREA_NEG += area;
    };

    int last_sign = sign(n > 0 ? YN(1) : 0); // sign of the last non-zero ordinate
    int first_zero = 0;                      // first of the zeros since that ordinate
    if (n > 0 && YN(1) == 0)
        first_zero = 1;
    for (int i = 2; i <= n; ++i) {
        double a = YN(i - 1), b = YN(i);
        double dx = XR(i) - XR(i - 1);
        double x0 = 0;
        // The signs tell a sign change: the product of two tiny ordinates can round to zero.
        if (sign(a) * sign(b) >= 0) {
            // Neighbours of one sign, or with a zero, give one trapezoid, booked by a's sign or by
            // b's when a is zero. Two zeros add nothing.
            add_area((a + b) * dx / 2, a != 0 ? sign(a) : sign(b));
        } else {
            // Linear interpolation gives the zero: a 1 and b -3 over 0..4 give x0 1, area 0.5
            // positive and -4.5 negative. A jump has dx 0, so x0 is XR(i-1) and both areas are 0.
            x0 = XR(i - 1) + std::fabs(a) * dx / (std::fabs(a) + std::fabs(b));
            add_area((x0 - XR(i - 1)) * a / 2, sign(a));
            add_area((XR(i) - x0) * b / 2, sign(b));
        }
        // Zeros keep last_sign, so a run of zeros between opposite signs is seen as one crossing
        // once a non-zero ordinate follows.
        if (b == 0) {
            if (first_zero == 0)
                first_zero = i;
            continue;
        }
        if (last_sign != 0 && sign(b) != last_sign) {
            SegmentEvent ev;
            ev.kind = SegmentEvent::Kind::crossing;
            ev.i = i;
            if (a != 0) {
                ev.x0 = x0;
                ev.marked = i > 2;
            } else {
                ev.x0 = XR(first_zero);
                ev.marked = first_zero > 2;
            }
            s.events.push_back(ev);
            // The segment ends at the point before i, including any run of zeros before it.
            end_segment(i, i - 1);
        }
        last_sign = sign(b);
        first_zero = 0;
    }
    if (n > 0)
        end_segment(n, n);
    return s;
}

double window_sum(std::span<const double> xr, std::span<const double> yn, int centre, double length)
{
    const std::size_t n = std::min(xr.size(), yn.size());
    if (n < 2 || centre < 1 || static_cast<std::size_t>(centre) > n)
        return 0;
    // Example: xr {0, 10}, yn {0, 1}, centre 2, length 4 give the window 8..12, clipped to 8..10;
    // ya 0.8 and yb 1 then give a sum of 1.8.
    double xs = xr[static_cast<std::size_t>(centre - 1)] - length / 2;
    double xe = xs + length;
    double lo = std::max(xs, xr[0]);
    double hi = std::min(xe, xr[n - 1]);
    if (!(lo < hi))
        return 0;
    double sum = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double x1 = xr[i - 1], x2 = xr[i], y1 = yn[i - 1], y2 = yn[i];
        double a = std::max(x1, lo), b = std::min(x2, hi);
        // An interval of zero length never passes this test, so the division below never meets a
        // zero width.
        if (!(a < b))
            continue;
        // The line is straight over the interval: its area over a..b is the mean of its ends there.
        double ya = y1 + (y2 - y1) * (a - x1) / (x2 - x1);
        double yb = y1 + (y2 - y1) * (b - x1) / (x2 - x1);
        sum += (ya + yb) * (b - a) / 2;
    }
    return sum;
}

Effects live_load_effects(std::span<const double> xr, const Normalised& line, const SegmentPass& pass,
                          const LiveLoad& load)
{
    Effects e;
    e.AREA_POS = pass.AREA_POS * line.FACTOR;
    e.AREA_NEG = pass.AREA_NEG * line.FACTOR;
    // The standard vehicle and the crowd act as uniform loads over each whole signed area.
    e.VEHMAX = load.Q1 * e.AREA_POS;
    e.VEHMIN = load.Q1 * e.AREA_NEG;
    e.CRDMAX = load.Q4 * e.AREA_POS;
    e.CRDMIN = load.Q4 * e.AREA_NEG;
    // The heavy vehicle adds only its excess over Q1 across the window of length L2. The trailer
    // acts only across its window of length L3, so its effects stay 0 when no segment of that sign
    // has a maximum.
    const double heavy = (load.Q2 - load.Q1) * line.FACTOR, trailer = load.Q3 * line.FACTOR;
    if (pass.IMAXP > 0)
        e.VEHMAX += heavy * window_sum(xr, line.YN, pass.IMAXP, load.L2);
    if (pass.IMAXN > 0)
        e.VEHMIN += heavy * window_sum(xr, line.YN, pass.IMAXN, load.L2);
    if (pass.IMAXP > 0)
        e.TRLMAX = trailer * window_sum(xr, line.YN, pass.IMAXP, load.L3);
    if (pass.IMAXN > 0)
        e.TRLMIN = trailer * window_sum(xr, line.YN, pass.IMAXN, load.L3);
    return e;
}

} // namespace kuvoh
