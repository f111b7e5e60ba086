#pragma once
// Writes drawing files (.KPF) for tests, in the layout the static analysis writes, from a small model.
#include <array>
#include <string>
#include <vector>

namespace kpf {

struct Stage {
    std::vector<double> dx, dz; // one per node
    std::vector<double> r;      // NGS(10) values
    int istage = 0, ipmax = 1;
};

struct Model {
    std::string title;                           // GBK, up to 80 bytes
    int nst = 0;
    std::vector<std::array<double, 2>> nodes;    // X, Y
    std::vector<std::array<int, 4>> elements;    // IE(e, 1..4)
    std::array<int, 20> ip{};
    std::vector<int> ngs;                        // NGS(1..NG)
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, f = 0;
    std::array<std::vector<int>, 4> l;           // L(1..N4(k), k)
    std::array<std::vector<int>, 4> m;           // M(1..NGS(10), k)
    std::array<double, 50> a{};
    std::array<double, 4> b{};
    std::array<std::array<double, 80>, 4> c{};
    double gh = 0, q = 0;
    std::vector<Stage> stages;
};

// A small three-span bridge: 12 nodes, 11 elements in 10 groups, 2 entries per M list, 3 stages.
Model small_bridge();

// The file's bytes: the header, then one record per stage; lines end in CR LF.
std::string write(const Model& model);
// The header alone (title, counts and elements, coordinates, drawing window, shapes, widths).
std::string write_header(const Model& model);

} // namespace kpf
