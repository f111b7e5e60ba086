/*
 * Reads a project file and builds four sample result texts for a suspension bridge: a drawing
 * mesh, a stage listing of member results, influence lines and an initial state. make_model turns
 * the project's control points into a layout, generates the mesh from it, and stores the span
 * ends, the element number before each group and the cable's load per stage. listing_text,
 * influence_model and state_text then read only that Model and its Project, using closed-form
 * estimates rather than a solved structure. Model keeps a reference to the Project, and the
 * layout's profile lambdas capture it too, so the Project must outlive them; sample_files keeps
 * both alive until all four texts are made.
 */
#include "demo_bridge.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "bridge/interpolation.h"
#include "frontend/model/project_file.h"
#include "initstate/state_file.h"
#include "listing_generator.h"
#include "platform/text/encoding.h"

namespace demo {

namespace {

using model::Project;
constexpr double pi = std::numbers::pi;

// Evaluates at x the parabola through three points, passing them to lagrange_interp in slots 1..3.
double through(double x1, double y1, double x2, double y2, double x3, double y3, double x)
{
    kuvo::Table<double, 3> xs, ys;
    xs[1] = x1, xs[2] = x2, xs[3] = x3;
    ys[1] = y1, ys[2] = y2, ys[3] = y3;
    return bridge::lagrange_interp(3, xs, ys, x);
}

// The cable through the control points: straight back stays, a parabola in each span.
double cable_y(const Project& p, double x)
{
    const auto &X = p.XC, &Z = p.ZC;
    // f is the main span's sag: the mean of Z[2] and Z[3] less ZK2, the height given to the main
    // span's middle below. Each side span's sag scales f by a squared length ratio; with X1 = 0,
    // X2 = 100 and X3 = 300, f1 = f / 9.
    const double f = (Z[2] + Z[3]) / 2 - p.ZK2;
    const double f1 = f * std::pow(X[2] - X[1], 2) / std::pow(X[3] - X[1], 2);
    const double f2 = f * std::pow(X[4] - X[3], 2) / std::pow(X[3] - X[1], 2);
    // Beyond X[1] and X[4] the cable is a straight line out to the points X[5], Z[5] and X[6],
    // Z[6]. Between them, each span is a parabola through its two ends and a middle point lowered
    // by that span's sag.
    if (x <= X[1])
        return Z[5] + (Z[1] - Z[5]) * (x - X[5]) / (X[1] - X[5]);
    if (x <= X[2])
        return through(X[1], Z[1], (X[1] + X[2]) / 2, (Z[1] + Z[2]) / 2 - f1, X[2], Z[2], x);
    if (x <= X[3])
        return through(X[2], Z[2], (X[2] + X[3]) / 2, p.ZK2, X[3], Z[3], x);
    if (x <= X[4])
        return through(X[3], Z[3], (X[3] + X[4]) / 2, (Z[3] + Z[4]) / 2 - f2, X[4], Z[4], x);
    return Z[4] + (Z[6] - Z[4]) * (x - X[4]) / (X[6] - X[4]);
}

// A single parabola through the three girder points serves every x, including x beyond them.
double girder_y(const Project& p, double x) { return through(p.XB[1], p.ZB[1], p.XB[2], p.ZB[2], p.XB[3], p.ZB[3], x); }

struct Model {
    explicit Model(const Project& project) : p(project) {}
    const Project& p;
    kpf::Layout layout;
    kpf::Model mesh;
    // The x of the first pier, tower 1, tower 2 and the last pier, as set in make_model.
    double ends[4] = {};  // piers and towers
    std::vector<double> w; // the cable's load at stage s (kN/m), w[0] unused
    // Element j of a group is numbered first + j.
    int towers_first = 0, girder_first = 0, hangers_first = 0, cable_first = 0; // element numbers before

    double span_sag() const { return (p.ZC[2] + p.ZC[3]) / 2 - p.ZK2; }
    // Horizontal cable force from the parabola rule w L² / (8 f), with L the main span: w = 10, L
    // = 400 and a sag of 40 give 5000.
    double H(int s) const { return w[s] * std::pow(ends[2] - ends[1], 2) / (8 * span_sag()); }
    // A central difference over one unit of x, so it is dz/dx.
    double slope(double x) const { return (cable_y(p, x + 0.5) - cable_y(p, x - 0.5)); }
    // The girder under q: its moment at x, as a continuous beam on piers and towers, or, before the
    // side spans are in place, as the main span alone between the towers.
    double girder_moment(double q, double x, bool continuous) const
    {
        // Before the side spans carry load, the main span is a simple beam between the towers.
        if (!continuous)
            return q * (x - ends[1]) * (ends[2] - x) / 2;
        const double l1 = ends[1] - ends[0], l2 = ends[2] - ends[1], l3 = ends[3] - ends[2];
        // Three-moment equations with the ends free of moment.
        const double a11 = 2 * (l1 + l2), a12 = l2, a22 = 2 * (l2 + l3);
        // Right-hand sides for a uniform q on each span pair. The two inner support moments come
        // from Cramer's rule, and the outer ones stay zero.
        const double b1 = -q * (l1 * l1 * l1 + l2 * l2 * l2) / 4, b2 = -q * (l2 * l2 * l2 + l3 * l3 * l3) / 4;
        const double det = a11 * a22 - a12 * a12;
        const double m[4] = {0, (b1 * a22 - a12 * b2) / det, (a11 * b2 - a12 * b1) / det, 0};
        // Picks the first span whose right end is at or past x, and span 2 takes any x beyond it.
        // The moment is the simple-beam parabola plus the support moments interpolated linearly.
        for (int k = 0; k < 3; ++k)
            if (x <= ends[k + 1] || k == 2) {
                const double a = ends[k], b = ends[k + 1], l = b - a;
                return q * (x - a) * (b - x) / 2 + m[k] * (b - x) / l + m[k + 1] * (x - a) / l;
            }
        return 0;
    }
};

std::unique_ptr<Model> make_model(const Project& p)
{
    auto m = std::make_unique<Model>(p);
    kpf::Layout& l = m->layout;
    l.title = text::utf8_to_gbk(p.title);
    l.stages = p.NSTAGE;
    l.main_span_from = 2;
    // The side spans go up with the first stage that loads the girder along them.
    l.side_spans_from = 2;
    // side_spans_from is the first stage from 2 on that has distributed loads, and it stays 2 if
    // there is none.
    for (int s = 2; s <= p.NSTAGE; ++s)
        if (p.ID[s] > 0) {
            l.side_spans_from = s;
            break;
        }
    // Node x values start at XC[1] and add each segment of spans 1 to 3. After spans 1 and 2, the
    // index of the last x is the tower's: with N(1) = 2, x holds 3 values and tower_at[0] = 2.
    double x = p.XC[1];
    l.x.push_back(x);
    for (int k = 1; k <= 3; ++k) {
        for (int i = 1; i <= p.N(k); ++i)
            l.x.push_back(x += p.LMB(i, k));
        if (k < 3)
            l.tower_at[k - 1] = static_cast<int>(l.x.size()) - 1;
    }
    l.girder_y = [&p](double x) { return girder_y(p, x); };
    l.cable_y = [&p](double x) { return cable_y(p, x); };
    // The tower's segment table lists the lower end of each segment from the top down.
    const double top = p.ZTP(1, 2) + (p.ZTP(1, 2) - p.ZTP(2, 2));
    const double rest = girder_y(p, p.XTP[2]);
    const int half = 5;
    // Gives 11 levels: 0 to rest in five steps, then rest to top in five. j = 5 gives rest once.
    for (int j = 0; j <= 2 * half; ++j)
        l.tower_levels.push_back(j <= half ? rest * j / half : rest + (top - rest) * (j - half) / half);
    l.pier_top = girder_y(p, l.x.front());
    const double length = l.x.back() - l.x.front();
    // The picture window runs 5% of the length past each end, and its height is ±0.4 of its width.
    l.xmin = l.x.front() - 0.05 * length;
    l.xmax = l.x.back() + 0.05 * length;
    l.ymax = 0.4 * (l.xmax - l.xmin);
    l.ymin = -l.ymax;
    l.gh = p.HMB[1];
    l.q = p.RCS;
    l.sag_per_stage = 0.06;
    l.f = 50;
    m->mesh = kpf::suspension_bridge(l);
    m->ends[0] = l.x.front();
    m->ends[1] = l.x[static_cast<std::size_t>(l.tower_at[0])];
    m->ends[2] = l.x[static_cast<std::size_t>(l.tower_at[1])];
    m->ends[3] = l.x.back();
    const auto& ngs = m->mesh.ngs;
    // The group counts give the offsets. Group 0 comes before the towers, the girder comes after
    // groups 0 to 2, the hangers after the girder, and the cable after the hangers.
    m->towers_first = ngs[0];
    m->girder_first = ngs[0] + ngs[1] + ngs[2];
    m->hangers_first = m->girder_first + ngs[3];
    m->cable_first = m->hangers_first + ngs[4];

    // The cable's load, stage by stage.
    const double cable_weight = p.GC[1] * p.AC[1];
    const double girder_weight = p.GMB[1] * p.AMB[1];
    double added = 0;
    m->w.assign(static_cast<std::size_t>(p.NSTAGE) + 1, 0.0);
    for (int s = 1; s <= p.NSTAGE; ++s) {
        for (int j = 1; j <= p.ID[s]; ++j) {
            const model::DistLoad d = p.dist(s, j);
            // Only loads with LDLo1 = 2 and LDLO2 = 3 count. Their mean intensity over the loaded
            // length is spread over the whole length with its sign flipped, so -20 over 100 of
            // 1000 adds 2. added is never reset, so each stage carries every earlier stage's
            // loads.
            if (d.LDLo1 == 2 && d.LDLO2 == 3)
                added += -(d.DLO3 + d.DLO4) / 2 * std::fabs(d.DLO2 - d.DLO1) / length;
        }
        // The girder's weight is included from main_span_from on.
        m->w[static_cast<std::size_t>(s)] = cable_weight + (s >= l.main_span_from ? girder_weight : 0) + added;
    }
    return m;
}

// Element e's x (its middle) and its first node's elevation.
double element_x(const kpf::Model& mesh, int e)
{
    // Element and node numbers are 1-based, and the vectors are 0-based.
    const auto& el = mesh.elements[static_cast<std::size_t>(e - 1)];
    return (mesh.nodes[static_cast<std::size_t>(el[0] - 1)][0] + mesh.nodes[static_cast<std::size_t>(el[1] - 1)][0]) / 2;
}

bool present(const kpf::Model& mesh, int e, int stage)
{
    const auto& el = mesh.elements[static_cast<std::size_t>(e - 1)];
    // An element whose two stage fields are both zero is present at every stage. Any other is
    // present from stage el[2] up to, but not including, el[3]: the fields 2, 99 give stages
    // 2..98.
    return (el[2] == 0 && el[3] == 0) || (el[2] <= stage && stage < el[3]);
}

std::string listing_text(const Model& m)
{
    const Project& p = m.p;
    const auto& mesh = m.mesh;
    const auto& ngs = mesh.ngs;
    listing::Writer out;
    for (int s = 1; s <= p.NSTAGE; ++s) {
        listing::Stage st;
        st.number = s;
        const double w = m.w[static_cast<std::size_t>(s)], H = m.H(s);
        // Main towers from base to top: an unbalanced pull at the saddle, the cable's weight down them.
        for (int k = 1; k <= 2; ++k) {
            // The unbalanced pull is 0.4% of H, positive on tower 1 and negative on tower 2. Its
            // moment grows linearly down from the top.
            const double side = k == 1 ? 1.0 : -1.0, pull = 0.004 * H * side;
            const double top = m.layout.tower_levels.back();
            // modulus is J over half the height, the section modulus. The vertical load is H times
            // the absolute cable slopes one unit either side of the tower.
            const double area = p.ATP[p.ITP(1, k + 1)], modulus = p.JTP[p.ITP(1, k + 1)] / (p.HTP[p.ITP(1, k + 1)] / 2);
            const double load = H * (std::fabs(m.slope(m.ends[k] - 1)) + std::fabs(m.slope(m.ends[k] + 1)));
            for (int j = 0; j < ngs[static_cast<std::size_t>(k)]; ++j) {
                // Tower 2's elements follow tower 1's ngs[1] elements.
                const int e = m.towers_first + (k - 1) * ngs[1] + j + 1;
                // z lies midway between levels j and j + 1, so the level table needs ngs[k] + 1
                // entries.
                const double z = (m.layout.tower_levels[static_cast<std::size_t>(j)] + m.layout.tower_levels[static_cast<std::size_t>(j + 1)]) / 2;
                const double moment = pull * (top - z);
                st.towers[static_cast<std::size_t>(k)].push_back(
                    {e, z, moment, -load / area + moment / modulus, -load / area - moment / modulus});
            }
        }
        // The girder: a hundredth of the load.
        const double section = p.JMB[1] / (p.HMB[1] / 2);
        for (int j = 1; j <= ngs[3]; ++j) {
            const int e = m.girder_first + j;
            if (!present(mesh, e, s))
                continue;
            const double x = element_x(mesh, e);
            // The load is 0.01 w, treated as continuous once stage s reaches side_spans_from.
            const double moment = m.girder_moment(0.01 * w, x, s >= m.layout.side_spans_from);
            st.girder.push_back({e, x, moment, -moment / section, moment / section});
        }
        // The hanger spacing is the bridge length over the girder's element count. A hanger's
        // force is the stage load without the cable's own weight, times that spacing.
        const double spacing = (m.ends[3] - m.ends[0]) / ngs[3];
        for (int j = 1; j <= ngs[4]; ++j) {
            const int e = m.hangers_first + j;
            if (!present(mesh, e, s))
                continue;
            const double force = (w - p.GC[1] * p.AC[1]) * spacing;
            st.hangers.push_back({e, element_x(mesh, e), force, force / p.AS[1], force / (p.ES[1] / 1000 * p.AS[1]) * 20});
        }
        for (int j = 1; j <= ngs[5]; ++j) {
            const int e = m.cable_first + j;
            const double x = element_x(mesh, e), slope = m.slope(x), force = H * std::sqrt(1 + slope * slope);
            // The span is chosen by comparing the element's middle with the tower positions.
            const std::size_t span = x < m.ends[1] ? 0 : x < m.ends[2] ? 1 : 2;
            st.cable[span].push_back({e, x, force, force / p.AC[1], force / (p.EC[1] / 1000 * p.AC[1]) * 10});
        }
        out.stage(st);
    }
    return out.take();
}

// The ordinate at x of an influence line of the given location and content at `pos`.
double ordinate(const Model& m, int location, int content, double pos, double x)
{
    const double* e = m.ends;
    auto lobe = [&](int span) { // a half sine over span 0..2, zero elsewhere
        return x > e[span] && x < e[span + 1] ? std::sin(pi * (x - e[span]) / (e[span + 1] - e[span])) : 0.0;
    };
    // at is the span holding pos. A pos exactly at a tower counts toward the next span.
    const int at = pos < e[1] ? 0 : pos < e[2] ? 1 : 2;
    const double a = e[at], b = e[at + 1], l = b - a;
    switch (location) {
    case 7: // girder
        switch (content) {
        case 3: { // moment: the simple beam's triangle, less a lobe, negative in the spans beside
            // peak is the simple beam's moment ordinate under pos.
            const double peak = (pos - a) * (b - pos) / l;
            const double tri = x < a || x > b ? 0.0 : x <= pos ? (x - a) * (b - pos) / l : (pos - a) * (b - x) / l;
            double v = 0.6 * tri - 0.25 * peak * lobe(at);
            for (int k = 0; k < 3; ++k)
                if (k != at)
                    v -= 0.08 * peak * lobe(k);
            return v;
        }
        case 2: // shear
            return x < a || x > b ? 0.0 : x < pos ? -0.5 * (x - a) / l : 0.5 * (b - x) / l;
        case 5: // vertical displacement: down under the main span, up under the side spans
            return 0.002 * (-lobe(1) + 0.3 * (lobe(0) + lobe(2)));
        case 6: // rotation
            return x < a || x > b ? 0.0 : 1e-5 * std::cos(pi * (x - a) / l);
        default:
            return 0.1 * lobe(1);
        }
    case 6: // cable: every load pulls it
        return 1100.0 / 1000.0 * (lobe(1) + 0.25 * (lobe(0) + lobe(2)));
    case 5: { // hanger: its own load most, the next few a little the other way, the rest nothing
        const double d = (x - pos) / 15.0;
        // d counts units of 15 in x. Ordinates past |d| = 4.5, that is 67.5 in x, are zero.
        return std::fabs(d) < 4.5 ? std::cos(pi * d / 3) * std::exp(-std::fabs(d) / 2.5) : 0.0;
    }
    default: { // towers and piers: the main span one way, the side span beside the other way
        const bool first = location <= 2;
        const double main = lobe(1), side = first ? lobe(0) : lobe(2);
        const double v = (first ? 1.0 : -1.0) * (0.4 * main - 0.55 * side);
        // Content 3 is scaled by 60 and content 4 by 0.0004. Any other content gives the sum of
        // the two lobes.
        return content == 3 ? 60.0 * v : content == 4 ? 0.0004 * v : 0.5 * (main + side);
    }
    }
}

khf::Model influence_model(const Model& m)
{
    const Project& p = m.p;
    khf::Model k;
    k.title = text::utf8_to_gbk(p.title);
    k.p = 1;
    k.q1 = p.live.QRC1, k.q2 = p.live.QRC2, k.l2 = p.live.QRC3, k.q3 = p.live.GHC1, k.l3 = p.live.GHC2, k.q4 = p.live.RMB;
    k.xr = m.layout.x;
    const char* names[14] = {"辅塔1", "主塔1", "主塔2", "辅塔2", "吊杆", "主缆", "主梁",
                             "轴力", "剪力", "弯矩", "X位移", "Z位移", "转角", "其它"};
    for (int i = 0; i < 14; ++i)
        k.names[static_cast<std::size_t>(i)] = text::utf8_to_gbk(names[i]);
    // Every line is weighted by the last stage's cable load.
    const double w = m.w.back();
    for (int q = 1; q <= p.live.XX; ++q) {
        khf::Line line;
        line.location = p.live.LXXL1[q];
        line.effect = p.live.LXXL2[q];
        line.pos = p.live.XXL[q];
        double area = 0;
        for (std::size_t i = 0; i < k.xr.size(); ++i) {
            const double v = ordinate(m, line.location, line.effect, line.pos, k.xr[i]);
            // Ordinates below 5e-7 in size are stored as exactly zero and used as such in the
            // area.
            line.ord.push_back(std::fabs(v) < 5e-7 ? 0.0 : v);
            if (i > 0)
                area += (line.ord[i] + line.ord[i - 1]) / 2 * (k.xr[i] - k.xr[i - 1]);
        }
        line.dl = -w * area;
        k.lines.push_back(line);
    }
    return k;
}

std::string state_text(const Model& m)
{
    const Project& p = m.p;
    const kpf::Model& mesh = m.mesh;
    kuvor::InitialState s;
    s.NCYC = 3;
    s.ZK2 = p.ZK2;
    for (int i = 1; i <= 6; ++i)
        s.XC[i] = p.XC[i], s.ZC[i] = p.ZC[i];
    for (int i = 1; i <= 3; ++i)
        s.ZB[i] = p.ZB[i];
    s.NN = static_cast<int>(mesh.nodes.size());
    s.NE = static_cast<int>(mesh.elements.size());
    const kpf::Stage& final = mesh.stages.back();
    for (int i = 1; i <= s.NN; ++i) {
        const auto& n = mesh.nodes[static_cast<std::size_t>(i - 1)];
        s.X[i] = n[0], s.Y[i] = n[1];
        // The final position adds the last stage's displacements, so the mesh needs at least one
        // stage.
        s.X2[i] = n[0] + final.dx[static_cast<std::size_t>(i - 1)];
        s.Y2[i] = n[1] + final.dz[static_cast<std::size_t>(i - 1)];
    }
    for (int i = 1; i <= 20; ++i)
        s.IP[i] = mesh.ip[static_cast<std::size_t>(i - 1)];
    s.NG = 7;
    for (int g = 1; g <= s.NG; ++g)
        s.NGS[g] = mesh.ngs[static_cast<std::size_t>(g - 1)];
    // The bases of piers and towers and the cable's ends are held.
    for (int n : {mesh.ip[8], mesh.ip[9], mesh.ip[12], mesh.ip[13]})
        for (int j = 1; j <= 3; ++j)
            s.NT(n, j) = 1;
    for (int e = 1; e <= s.NE; ++e) {
        auto el = mesh.elements[static_cast<std::size_t>(e - 1)];
        // Hangers are the elements after hangers_first up to and including cable_first.
        if (e > m.hangers_first && e <= m.cable_first)
            std::swap(el[0], el[1]); // a hanger runs from the girder to its clamp on the cable
        for (int j = 1; j <= 4; ++j)
            s.IE(e, j) = el[static_cast<std::size_t>(j - 1)];
    }
    s.NSTEP = p.NSTAGE;
    for (int st = 1; st <= p.NSTAGE; ++st) {
        // Each stage fills two slots: odd slots hold H and even slots hold w.
        s.SV[2 * st - 1] = m.H(st);
        s.SV[2 * st] = m.w[static_cast<std::size_t>(st)];
    }
    // The state is checked before its text is written.
    kuvor::check_state(s);
    return kuvor::state_file_text(s);
}

} // namespace

Files sample_files(const std::string& project_file)
{
    auto p = std::make_unique<Project>();
    model::read_project(*p, project_file);
    auto m = make_model(*p);
    // The texts go in this order: mesh, listing, influence lines, state.
    return Files{kpf::write(m->mesh), listing_text(*m), khf::write(influence_model(*m)), state_text(*m)};
}

} // namespace demo
