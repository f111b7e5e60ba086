#pragma once
// A three-span suspension bridge as the static analysis would describe it in its drawing file: side
// piers, two main towers, the stiffening girder, hangers, the main cable and two girder support
// bars, with the key nodes and tower segment tables the result programs use. Its size is chosen by a
// few numbers, so tests use a small one and the benchmark the largest the tables hold; any other
// bridge of that kind is described by a Layout.
//
// Spans 0..400, 400..1600 and 1600..2000 (m); the girder at about 100 m, the towers from 0 to 236 m,
// the cable over the saddles at 240 m and sagging to 120 m at mid-span.
#include <functional>
#include <string>
#include <vector>

#include "kpf_generator.h"

namespace kpf {

struct BridgeShape {
    int stages = 3;
    int panels = 4;         // girder segments per side span; the main span has three times as many
    int tower_segments = 6; // per main tower, an even number
};

Model suspension_bridge(const BridgeShape& shape);

// Where a bridge's parts stand. The girder and the cable share their node positions, from the left
// pier to the right one; a hanger hangs at each of them but the piers and towers.
struct Layout {
    std::string title; // GBK
    int stages = 3;
    int main_span_from = 2, side_spans_from = 3; // stages from which the girder's spans are in place
    std::vector<double> x;                      // girder and cable nodes, ascending
    int tower_at[2] = {0, 0};                   // indices in x of the two main towers
    std::function<double(double)> girder_y, cable_y;
    std::vector<double> tower_levels; // base to top, an odd count, the middle one where the girder rests
    double pier_top = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, f = 100; // the drawing window and magnification
    double gh = 4, q = 2;                                    // girder depth, saddle radius
    double sag_per_stage = 0.1;                              // mid-span deflection added by each stage
};

Model suspension_bridge(const Layout& layout);

// Where the parts of the bridge stand, for writing forces that belong to it.
double girder_y(double x);
double cable_y(double x);
inline constexpr double SPAN_ENDS[4] = {0, 400, 1600, 2000};
inline constexpr double GIRDER_LEVEL = 100;
inline constexpr double TOWER_TOP = 236;

} // namespace kpf
