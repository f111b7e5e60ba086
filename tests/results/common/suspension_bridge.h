#pragma once
// A three-span suspension bridge as the static analysis would describe it in its drawing file: side
// piers, two main towers, the stiffening girder, hangers, the main cable and two girder support
// bars, with the key nodes and tower segment tables the result programs use. Its size is chosen by a
// few numbers, so tests use a small one and the benchmark the largest the tables hold.
//
// Spans 0..400, 400..1600 and 1600..2000 (m); the girder at about 100 m, the towers from 0 to 236 m,
// the cable over the saddles at 240 m and sagging to 120 m at mid-span.
#include "kpf_generator.h"

namespace kpf {

struct BridgeShape {
    int stages = 3;
    int panels = 4;         // girder segments per side span; the main span has three times as many
    int tower_segments = 6; // per main tower, an even number
};

Model suspension_bridge(const BridgeShape& shape);

// Where the parts of the bridge stand, for writing forces that belong to it.
double girder_y(double x);
double cable_y(double x);
inline constexpr double SPAN_ENDS[4] = {0, 400, 1600, 2000};
inline constexpr double GIRDER_LEVEL = 100;
inline constexpr double TOWER_TOP = 236;

} // namespace kpf
