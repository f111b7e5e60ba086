#include "suspension_bridge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kpf {

double girder_y(double x) { return GIRDER_LEVEL + 8.0 * std::sin(std::numbers::pi * x / 2000.0); }

double cable_y(double x)
{
    if (x <= 400)
        return GIRDER_LEVEL + 140.0 * x / 400.0 - 16.0 * std::sin(std::numbers::pi * x / 400.0);
    if (x >= 1600)
        return cable_y(2000.0 - x);
    double u = (x - 1000.0) / 600.0;
    return 120.0 + 120.0 * u * u;
}

Model suspension_bridge(const BridgeShape& shape)
{
    Model m;
    m.title = "SUSPENSION BRIDGE 400+1200+400";
    m.nst = shape.stages;
    const int p = std::max(shape.panels, 1);
    const int ts = std::max(shape.tower_segments / 2, 1) * 2;
    const int girder_segments = 5 * p;
    const double dx = 400.0 / p;
    auto node = [&](double x, double y) {
        m.nodes.push_back({x, y});
        return static_cast<int>(m.nodes.size());
    };
    const int always = 0, last = shape.stages + 1;
    auto element = [&](int a, int b, int from, int to) { m.elements.push_back({a, b, from, to}); };
    auto from_stage = [&](int s) { return std::min(s, shape.stages); };

    // Nodes: girder, cable, the two main towers, the two side piers.
    std::vector<int> g, c;
    for (int i = 0; i <= girder_segments; ++i)
        g.push_back(node(i * dx, girder_y(i * dx)));
    for (int i = 0; i <= girder_segments; ++i)
        c.push_back(node(i * dx, cable_y(i * dx)));
    std::vector<int> tower[2];
    std::vector<double> tower_levels;
    for (int j = 0; j <= ts; ++j) // base to the girder in the lower half, on to the top in the upper
        tower_levels.push_back(j <= ts / 2 ? GIRDER_LEVEL * j / (ts / 2)
                                           : GIRDER_LEVEL + (TOWER_TOP - GIRDER_LEVEL) * (j - ts / 2) / (ts / 2));
    for (int k = 0; k < 2; ++k)
        for (double y : tower_levels)
            tower[k].push_back(node(SPAN_ENDS[k + 1], y));
    int pier[2][3];
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            pier[k][j] = node(SPAN_ENDS[3 * k], GIRDER_LEVEL / 2 * j);

    // Elements group after group: piers, tower 1, tower 2, girder, hangers, cable, support bars.
    std::vector<int> ngs;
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
    group([&] { // the main span goes up at stage 2, the side spans at stage 3
        for (int i = 0; i < girder_segments; ++i) {
            bool main_span = i >= p && i < 4 * p;
            element(g[static_cast<std::size_t>(i)], g[static_cast<std::size_t>(i + 1)], from_stage(main_span ? 2 : 3), last);
        }
    });
    group([&] {
        for (int i = 1; i < girder_segments; ++i)
            if (i != p && i != 4 * p)
                element(c[static_cast<std::size_t>(i)], g[static_cast<std::size_t>(i)], from_stage(2), last);
    });
    group([&] {
        for (int i = 0; i < girder_segments; ++i)
            element(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(i + 1)], always, always);
    });
    group([&] {
        for (int k = 0; k < 2; ++k)
            element(g[static_cast<std::size_t>(k == 0 ? p : 4 * p)],
                    tower[k][static_cast<std::size_t>(ts / 2)], from_stage(3), last);
    });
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
    m.ip = {at(c, p),         at(c, 4 * p),     at(tower[0], ts), at(tower[1], ts),   at(c, p / 2),
            at(c, 5 * p / 2), at(c, 9 * p / 2), at(g, 5 * p / 2), at(tower[0], 0),    at(tower[1], 0),
            at(tower[0], ts / 2), at(tower[1], ts / 2), at(c, 0), at(c, girder_segments), pier[0][2],
            pier[1][2],       at(g, 0),         at(g, girder_segments), at(g, p), at(g, 4 * p)};

    m.xmin = -100;
    m.xmax = 2100;
    m.ymin = -900;
    m.ymax = 900;
    m.f = 100;

    // Towers 1 and 4 are the piers (two segments), 2 and 3 the main towers, segment 1 at the top.
    m.l[0] = {1, 1};
    m.l[3] = {1, 1};
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= ts; ++j)
            m.l[static_cast<std::size_t>(k)].push_back(1 + j / 2);
    for (int i = 0; i < 50; ++i)
        m.a[static_cast<std::size_t>(i)] = 8.0 + 1.0 * i;
    m.b = {SPAN_ENDS[0], SPAN_ENDS[1], SPAN_ENDS[2], SPAN_ENDS[3]};
    for (int k = 0; k < 4; ++k) {
        bool main_tower = k == 1 || k == 2;
        int n = main_tower ? ts : 2;
        for (int j = 1; j <= n; ++j)
            m.c[static_cast<std::size_t>(k)][static_cast<std::size_t>(j - 1)] =
                main_tower ? tower_levels[static_cast<std::size_t>(ts - j)] : GIRDER_LEVEL / 2 * (2 - j);
    }
    m.gh = 4.0;
    m.q = 2.0;

    for (int s = 1; s <= shape.stages; ++s) {
        Stage st;
        for (std::size_t i = 0; i < m.nodes.size(); ++i) {
            st.dx.push_back(0.002 * s * std::sin(0.1 * double(i)));
            st.dz.push_back(-0.1 * s * std::sin(std::numbers::pi * m.nodes[i][0] / 2000.0));
        }
        st.istage = s;
        st.ipmax = at(g, 5 * p / 2);
        m.stages.push_back(st);
    }
    return m;
}

} // namespace kpf
