#pragma once
// Writes influence-line files (.KHF) for tests and benchmarks, in the layout the static analysis
// writes: the title, the counts and live-load values, the load points, the lines' dead-load effects,
// positions and name indices, the names, then the ordinates load point by load point.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace khf {

struct Line {
    double dl = 0, pos = 0;
    int location = 7, effect = 3; // NAME(location), NAME(7 + effect)
    std::vector<double> ord;      // one per load point
};

struct Model {
    std::string title = "TEST BRIDGE"; // GBK
    double p = 1, q1 = 1, q2 = 2, l2 = 10, q3 = 3, l3 = 10, q4 = 4;
    std::vector<double> xr;
    std::vector<Line> lines;
    std::array<std::string, 14> names{"AUXT1", "TOWER1", "TOWER2", "AUXT2", "HANGER", "CABLE", "GIRDER",
                                      "AXIAL", "SHEAR", "MOMENT", "DX", "DZ", "ROT", "OTHER"};
    // Counts written in place of the real ones (to test the limits).
    std::optional<int> nxr, nchz;
};

// One line over the given load points.
Model single(std::vector<double> xr, std::vector<double> ord);

// A three-span girder with `per_span` intervals in each span (spans 40, 100, 40): `count` lines whose
// ordinates are half sine waves over the spans with alternating and varying heights, so lines change
// sign and touch zero at the supports.
Model girder(int per_span, int count);

// `points` load points 1 apart and `count` lines whose ordinates alternate in sign at every load point:
// the most crossings and segments a file can hold.
Model alternating(int points, int count);

// The file's bytes (GBK, CR LF).
std::string write(const Model& m);

} // namespace khf
