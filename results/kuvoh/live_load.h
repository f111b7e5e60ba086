#pragma once
// The live-load effects of one influence line by the influence-line method: the line normalised to
// its largest absolute ordinate, its zero crossings and signed stretches (segments) with the largest
// ordinate of each, the areas of its positive and negative parts, and the effects of the standard
// vehicle and crowd load, the heavy vehicle, the trailer and the full crowd.
//
// Load points are XR(1..n) = xr[0..n-1], ordinates YN(1..n) = yn[0..n-1]; load-point numbers in the
// results count from 1, 0 meaning none. The load points never step back (the reader refuses a file
// whose XR does); two at one x are a jump of the line: their interval has no length and adds no area,
// a sign change across it is a crossing at that x, and a window takes the line on either side of it.
#include <span>
#include <vector>

namespace kuvoh {

struct Normalised {
    std::vector<double> YN; // ordinate / largest absolute ordinate, between -1 and 1
    double FACTOR = 0;      // YN x FACTOR = ordinate / |P|
};

// The largest absolute ordinate is taken as at least 1e-9, so a line that is zero everywhere divides.
Normalised NORMALISE_LINE(std::span<const double> ord, double P);

// What the segment pass meets, in the order it meets them: at each interval i = 2..n the curve piece,
// then a zero crossing (which ends a segment), then the end of that segment; the last segment ends
// after the last piece.
struct SegmentEvent {
    enum class Kind { crossing, segment_end };
    Kind kind = Kind::crossing;
    int i = 0;         // the interval XR(i-1)..XR(i) after whose curve piece the event comes
    double x0 = 0;     // crossing: where the line passes zero
    bool marked = false; // crossing: marked in the picture (not in the first interval)
    int ISMAX = 0;     // segment end: load point of the segment's largest absolute ordinate, 0 if all zero
};

struct SegmentPass {
    std::vector<SegmentEvent> events;
    double AREA_POS = 0, AREA_NEG = 0; // in YN units
    double YMAXP = -1e20, YMAXN = 1e20;
    int IMAXP = 0, IMAXN = 0;          // largest positive and most negative segment maximum, 0: none
};

// Segments end where the sign of the line changes: between two load points of opposite sign, and also
// at a run of exact zeros between ordinates of opposite sign (a support), so that the extreme of each
// sign sets its own centre for the window sums; such a crossing lies at the first zero of the run.
// Every load point belongs to a segment, the last one included.
SegmentPass segment_pass(std::span<const double> xr, std::span<const double> yn);

// The area under the line (straight between neighbouring load points) over the window of length
// `length` centred at load point `centre`, clipped to XR(1)..XR(n).
double window_sum(std::span<const double> xr, std::span<const double> yn, int centre, double length);

struct LiveLoad {
    double Q1 = 0, Q2 = 0, L2 = 0, Q3 = 0, L3 = 0, Q4 = 0;
};

struct Effects {
    double AREA_POS = 0, AREA_NEG = 0; // x FACTOR
    double VEHMAX = 0, VEHMIN = 0, TRLMAX = 0, TRLMIN = 0, CRDMAX = 0, CRDMIN = 0;
};

Effects live_load_effects(std::span<const double> xr, const Normalised& line, const SegmentPass& pass,
                          const LiveLoad& load);

} // namespace kuvoh
