#include "influence_file.h"

#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"

namespace kuvoh {

namespace {

const text::FieldLayout A80("A80");
const text::FieldLayout COUNTS("2I6,7F12.3");
const text::FieldLayout REALS("5F14.4");
const text::FieldLayout INDICES("10I6");
const text::FieldLayout NAMES_LAYOUT("14A6");

// The load points never step back and span a length. A record cut short, whose missing fields read
// as zeros, steps back; two load points at one x are a jump of the line, as in a shear line.
bool load_points_go_forward(const InfluenceData& d)
{
    for (int i = 2; i <= d.NXR; ++i)
        if (d.XR[i] < d.XR[i - 1])
            return false;
    return d.XR[d.NXR] > d.XR[1];
}

} // namespace

bool read_title(text::LineCursor& lines, InfluenceData& d)
{
    try {
        text::FixedRead r(lines, A80);
        d.TITLE = r.read_text();
        return true;
    } catch (const text::ReadFailure&) {
        return false;
    }
}

HeadOutcome read_counts(text::LineCursor& lines, InfluenceData& d)
{
    try {
        text::FixedRead r(lines, COUNTS);
        d.NXR = r.read_int();
        d.NCHZ = r.read_int();
        for (double* v : {&d.P, &d.Q1, &d.Q2, &d.L2, &d.Q3, &d.L3, &d.Q4})
            *v = r.read_real();
    } catch (const text::ReadFailure&) {
        return HeadOutcome::incomplete;
    }
    if (d.NCHZ > MAX_LINES)
        return HeadOutcome::too_many_lines;
    if (d.NXR > MAX_POINTS)
        return HeadOutcome::too_many_points;
    return HeadOutcome::read;
}

bool read_lines(text::LineCursor& lines, InfluenceData& d)
{
    // With fewer than two load points there is no line to draw, and a unit force of 0 gives no scale.
    if (d.NXR < 2 || d.NCHZ < 1 || d.P == 0)
        return false;
    try {
        {
            text::FixedRead r(lines, REALS);
            for (int i = 1; i <= d.NXR; ++i)
                d.XR[i] = r.read_real();
        }
        if (!load_points_go_forward(d))
            return false;
        for (auto* table : {&d.DL, &d.POS}) {
            text::FixedRead r(lines, REALS);
            for (int k = 1; k <= d.NCHZ; ++k)
                (*table)[k] = r.read_real();
        }
        {
            text::FixedRead r(lines, INDICES);
            for (int k = 1; k <= d.NCHZ; ++k) {
                d.IJ(1, k) = r.read_int();
                d.IJ(2, k) = r.read_int();
                if (d.IJ(1, k) < 1 || d.IJ(1, k) > 7 || d.IJ(2, k) < 1 || d.IJ(2, k) > 7)
                    return false;
            }
        }
        {
            text::FixedRead r(lines, NAMES_LAYOUT);
            for (int n = 1; n <= NAMES; ++n)
                d.NAME[n] = r.read_text();
        }
    } catch (const text::ReadFailure&) {
        return false;
    }
    // The ordinates, load point by load point; the free-list reader takes finite numbers only.
    text::FreeListRead r(lines);
    for (int i = 1; i <= d.NXR; ++i)
        for (int k = 1; k <= d.NCHZ; ++k)
            if (r.read_real(d.ORD(k, i)) != text::FreeStatus::ok)
                return false;
    return true;
}

} // namespace kuvoh
