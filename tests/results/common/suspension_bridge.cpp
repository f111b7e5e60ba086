/*
 * Builds the kpf::Model of a three-span suspension bridge. The BridgeShape overload turns a few
 * counts into a Layout of node positions and profiles. The Layout overload lays out the nodes, the
 * element groups, the ngs count table, the key nodes in ip, the tower tables and a set of
 * displacements for each stage. Nodes are numbered from 1 in the order they are added, so the
 * element groups and tables depend on that order: girder, cable, towers, piers.
 */
#include "suspension_bridge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kpf {

// The camber is zero at both ends and 8 m at mid-span: x = 1000 gives 100 + 8·sin(π/2) = 108.
double girder_y(double x) { return GIRDER_LEVEL + 8.0 * std::sin(std::numbers::pi * x / 2000.0); }

double cable_y(double x)
{
    // Side span: the cable rises from the girder level to 240 at the tower, with a dip between. x
    // = 400 gives 100 + 140 − 16·sin(π) = 240, and x = 200 gives 100 + 70 − 16 = 154.
    if (x <= 400)
        return GIRDER_LEVEL + 140.0 * x / 400.0 - 16.0 * std::sin(std::numbers::pi * x / 400.0);
    // The right side span mirrors the left about x = 1000.
    if (x >= 1600)
        return cable_y(2000.0 - x);
    // Main span: a parabola from 240 at each tower (u = ±1) down to 120 at x = 1000 (u = 0).
    double u = (x - 1000.0) / 600.0;
    return 120.0 + 120.0 * u * u;
}

Model suspension_bridge(const BridgeShape& shape)
{
    Layout l;
    l.title = "SUSPENSION BRIDGE 400+1200+400";
    l.stages = shape.stages;
    // At least one panel. The tower segment count is rounded down to an even number of at least 2:
    // 7 gives 6, and 1 gives 2.
    const int p = std::max(shape.panels, 1);
    const int ts = std::max(shape.tower_segments / 2, 1) * 2;
    // Gives 5p + 1 positions, 400/p apart. With p = 4 there are 21 nodes 100 m apart, and the
    // towers stand at indices 4 (x = 400) and 16 (x = 1600).
    for (int i = 0; i <= 5 * p; ++i)
        l.x.push_back(i * (400.0 / p));
    l.tower_at[0] = p;
    l.tower_at[1] = 4 * p;
    l.girder_y = girder_y;
    l.cable_y = cable_y;
    // With ts = 6 the levels are 0, 33.3, 66.7, 100, 145.3, 190.7 and 236, so the middle index
    // ts/2 is the girder level.
    for (int j = 0; j <= ts; ++j) // base to the girder in the lower half, on to the top in the upper
        l.tower_levels.push_back(j <= ts / 2 ? GIRDER_LEVEL * j / (ts / 2)
                                             : GIRDER_LEVEL + (TOWER_TOP - GIRDER_LEVEL) * (j - ts / 2) / (ts / 2));
    l.pier_top = GIRDER_LEVEL;
    l.xmin = -100;
    l.xmax = 2100;
    l.ymin = -900;
    l.ymax = 900;
    return suspension_bridge(l);
}

Model suspension_bridge(const Layout& l)
{
    Model m;
    m.title = l.title;
    m.nst = l.stages;
    // last_node is the index of the last position in x, which is also the number of girder (and
    // cable) segments.
    const int last_node = static_cast<int>(l.x.size()) - 1;
    const int ts = static_cast<int>(l.tower_levels.size()) - 1;
    const int t0 = l.tower_at[0], t1 = l.tower_at[1];
    // Returns the new node's 1-based number, the size of the list after the push.
    auto node = [&](double x, double y) {
        m.nodes.push_back({x, y});
        return static_cast<int>(m.nodes.size());
    };
    // Piers, towers and cable span 0 to 0. The girder, hangers and support bars span from their
    // starting stage to stages + 1.
    const int always = 0, last = l.stages + 1;
    auto element = [&](int a, int b, int from, int to) { m.elements.push_back({a, b, from, to}); };
    // A starting stage beyond the stage count is clipped: with 2 stages, side_spans_from 3 becomes
    // 2.
    auto from_stage = [&](int s) { return std::min(s, l.stages); };

    // Nodes: girder, cable, the two main towers, the two side piers.
    std::vector<int> g, c;
    // With p = 4 and ts = 6: girder nodes 1–21, cable 22–42, towers 43–49 and 50–56, piers 57–59
    // and 60–62.
    for (double x : l.x)
        g.push_back(node(x, l.girder_y(x)));
    for (double x : l.x)
        c.push_back(node(x, l.cable_y(x)));
    std::vector<int> tower[2];
    for (int k = 0; k < 2; ++k)
        for (double y : l.tower_levels)
            tower[k].push_back(node(l.x[static_cast<std::size_t>(l.tower_at[k])], y));
    int pier[2][3];
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            pier[k][j] = node(k == 0 ? l.x.front() : l.x.back(), l.pier_top / 2 * j);

    // Elements group after group: piers, tower 1, tower 2, girder, hangers, cable, support bars.
    std::vector<int> ngs;
    // Each call appends the number of elements its body added. The seven groups take positions 1
    // to 7 of ngs, in the order piers, tower 1, tower 2, girder, hangers, cable, bars.
    auto group = [&](auto add) {
        std::size_t before = m.elements.size();
        add();
        ngs.push_back(static_cast<int>(m.elements.size() - before));
    };
    group([&] {
        for (auto& pr : pier)
            for (int j = 0; j < 2; ++j)
                element(pr[j], pr[j + 1], always, always);
    });
    for (auto& t : tower)
        group([&] {
            for (int j = 0; j < ts; ++j)
                element(t[static_cast<std::size_t>(j)], t[static_cast<std::size_t>(j + 1)], always, always);
        });
    group([&] { // the main span goes up first, the side spans later
        for (int i = 0; i < last_node; ++i) {
            bool main_span = i >= t0 && i < t1;
            element(g[static_cast<std::size_t>(i)], g[static_cast<std::size_t>(i + 1)],
                    from_stage(main_span ? l.main_span_from : l.side_spans_from), last);
        }
    });
    group([&] {
        // A hanger is left out at both ends, where i starts at 1, and at the two tower positions.
        // With p = 4 that gives 19 − 2 = 17 hangers.
        for (int i = 1; i < last_node; ++i)
            if (i != t0 && i != t1)
                element(c[static_cast<std::size_t>(i)], g[static_cast<std::size_t>(i)], from_stage(l.main_span_from), last);
    });
    group([&] {
        for (int i = 0; i < last_node; ++i)
            element(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)], always, always);
    });
    group([&] {
        for (int k = 0; k < 2; ++k)
            element(g[static_cast<std::size_t>(l.tower_at[k])], tower[k][static_cast<std::size_t>(ts / 2)],
                    from_stage(l.side_spans_from), last);
    });
    // Index 5 is the sixth group, the cable, which comes after piers, the two towers, girder and
    // hangers.
    int cable_elements = ngs[5];
    ngs.push_back(0);              // 8
    ngs.push_back(cable_elements); // 9: the count the cable is walked with
    ngs.push_back(0);              // 10: no M lists
    ngs.push_back(0);              // 11
    ngs.push_back(12);             // 12: the girder's nodes follow from position 13
    for (int n : g)
        ngs.push_back(n);
    m.ngs = ngs;

    auto at = [](const std::vector<int>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    // With p = 4: t0 = 4, t1 = 16 and last_node = 20, so the side and main mid-spans are at
    // indices 2, 10 and 18.
    const int mid1 = t0 / 2, mid2 = (t0 + t1) / 2, mid3 = (t1 + last_node) / 2;
    m.ip = {at(c, t0),         at(c, t1),         at(tower[0], ts), at(tower[1], ts),   at(c, mid1),
            at(c, mid2),       at(c, mid3),       at(g, mid2),      at(tower[0], 0),    at(tower[1], 0),
            at(tower[0], ts / 2), at(tower[1], ts / 2), at(c, 0), at(c, last_node), pier[0][2],
            pier[1][2],        at(g, 0),          at(g, last_node), at(g, t0),        at(g, t1)};

    m.xmin = l.xmin;
    m.xmax = l.xmax;
    m.ymin = l.ymin;
    m.ymax = l.ymax;
    m.f = l.f;

    // Towers 1 and 4 are the piers (two segments), 2 and 3 the main towers, segment 1 at the top.
    m.l[0] = {1, 1};
    m.l[3] = {1, 1};
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= ts; ++j)
            m.l[static_cast<std::size_t>(k)].push_back(1 + j / 2);
    for (int i = 0; i < 50; ++i)
        m.a[static_cast<std::size_t>(i)] = 8.0 + 1.0 * i;
    // The x of the left pier, the two towers and the right pier: 0, 400, 1600 and 2000 for a
    // BridgeShape bridge.
    m.b = {l.x.front(), l.x[static_cast<std::size_t>(t0)], l.x[static_cast<std::size_t>(t1)], l.x.back()};
    for (int k = 0; k < 4; ++k) {
        bool main_tower = k == 1 || k == 2;
        int n = main_tower ? ts : 2;
        // Levels are listed from the top down, each segment's lower end. A main tower with ts = 6
        // gets 190.7 down to 0; a pier gets pier_top/2 and then 0.
        for (int j = 1; j <= n; ++j)
            m.c[static_cast<std::size_t>(k)][static_cast<std::size_t>(j - 1)] =
                main_tower ? l.tower_levels[static_cast<std::size_t>(ts - j)] : l.pier_top / 2 * (2 - j);
    }
    m.gh = l.gh;
    m.q = l.q;

    // For each stage, dx varies a little from node to node and grows with the stage. dz is a sag
    // that is zero at both ends and deepest at mid-span. With sag 0.1 at stage 3, the node at x =
    // 1000 gets −0.3.
    const double length = l.x.back() - l.x.front();
    for (int s = 1; s <= l.stages; ++s) {
        Stage st;
        for (std::size_t i = 0; i < m.nodes.size(); ++i) {
            st.dx.push_back(0.002 * s * std::sin(0.1 * double(i)));
            st.dz.push_back(-l.sag_per_stage * s * std::sin(std::numbers::pi * (m.nodes[i][0] - l.x.front()) / length));
        }
        st.istage = s;
        st.ipmax = at(g, mid2);
        m.stages.push_back(st);
    }
    return m;
}

} // namespace kpf
