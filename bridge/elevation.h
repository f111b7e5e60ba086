#pragma once
// The bridge in elevation: the curves of the main cable and the girder, the ends of the drawn girder
// and the bases of the main towers. The bridge sketches (bridge/sketch/) draw from these.
#include <optional>

#include "bridge/interpolation.h"
#include "bridge/structure.h"

namespace bridge {

// The smallest and largest support-bar position XBB[1..NBB]: the ends of the drawn girder. With NBB
// below 2 both are XBB[1]; a count beyond the table stops at the table's end.
double min_xbb(const Structure& p);
double max_xbb(const Structure& p);

// A curve through three points.
struct Curve {
    Table<double, 3> x, y;
    double at(double xq) const { return lagrange_interp(3, x, y, xq); }
};

// The three cable curves and the girder curve of the elevation.
struct BridgeCurves {
    Curve side1, main, side3, girder;
};
BridgeCurves bridge_curves(const Structure& p);

// The base elevation ZTP[NTP[t], t] of main tower t (2 or 3), or nothing when its element count is
// outside the table.
std::optional<double> tower_base(const Structure& p, int t);

} // namespace bridge
