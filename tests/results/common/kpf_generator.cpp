#include "kpf_generator.h"

#include <cmath>
#include <functional>

#include "platform/text/fixed_width.h"

namespace kpf {

namespace {

// Writes one record group: `per_line` fields a line, the list going on on the next line; an empty
// group is one empty line.
class Group {
public:
    Group(std::string& out, int per_line, std::function<std::string(double)> field)
        : out_(out), per_line_(per_line), field_(std::move(field))
    {
    }
    void add(double v)
    {
        if (count_ > 0 && count_ % per_line_ == 0)
            out_ += "\r\n";
        out_ += field_(v);
        ++count_;
    }
    ~Group() { out_ += "\r\n"; }

private:
    std::string& out_;
    int per_line_;
    std::function<std::string(double)> field_;
    int count_ = 0;
};

auto I(int w) { return [w](double v) { return text::write_i(static_cast<long long>(v), w); }; }
auto F(int w, int d) { return [w, d](double v) { return text::write_f(v, w, d); }; }

} // namespace

Model small_bridge()
{
    Model m;
    m.title = "TEST BRIDGE";
    m.nst = 3;
    for (int i = 0; i < 12; ++i)
        m.nodes.push_back({i * 100.0, i % 3 == 0 ? 50.0 : 10.0 + i});
    for (int e = 1; e <= 11; ++e)
        m.elements.push_back({e, e + 1, e <= 9 ? 0 : 2, e <= 9 ? 0 : 4});
    for (int k = 0; k < 20; ++k)
        m.ip[static_cast<std::size_t>(k)] = k % 12 + 1;
    m.ngs = {1, 1, 1, 3, 2, 2, 1, 0, 2, 2};
    m.xmin = 0;
    m.xmax = 1100;
    m.ymin = -100;
    m.ymax = 200;
    m.f = 50;
    m.l = {std::vector<int>{1, 2}, {3}, {4, 5, 6}, {}};
    m.m = {std::vector<int>{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (int i = 0; i < 50; ++i)
        m.a[static_cast<std::size_t>(i)] = 1.5 + i;
    m.b = {0, 300, 800, 1100};
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 80; ++j)
            m.c[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = 100.0 * k - j;
    m.gh = 3.5;
    m.q = 4.25;
    for (int s = 1; s <= 3; ++s) {
        Stage st;
        for (int i = 0; i < 12; ++i) {
            st.dx.push_back(0.001 * s * i);
            st.dz.push_back(-0.01 * s * i);
        }
        st.r = {1.5 * s, -2.5 * s};
        st.istage = s;
        st.ipmax = 12;
        m.stages.push_back(st);
    }
    return m;
}

Model suspension_bridge()
{
    Model m;
    m.title = "SUSPENSION BRIDGE 120+300+120";
    m.nst = 3;
    auto cable_y = [](double x) {
        if (x <= 120)
            return 5 + 55 * x / 120 - 4 * x * (120 - x) / 14400 * 3;
        if (x >= 420)
            return 5 + 55 * (540 - x) / 120 - 4 * (x - 420) * (540 - x) / 14400 * 3;
        double u = (x - 270) / 150;
        return 60 - 50 * (1 - u * u);
    };
    for (int i = 0; i <= 18; ++i)
        m.nodes.push_back({30.0 * i, 0});
    for (int i = 0; i <= 18; ++i)
        m.nodes.push_back({30.0 * i, cable_y(30.0 * i)});
    for (double x : {120.0, 420.0})
        for (double y : {-30.0, 15.0, 58.0})
            m.nodes.push_back({x, y});
    // Groups 1 and 2: the towers; 4: the girder; 5: the hangers of the main span; 6: the cable;
    // 7: the links from the tower tops to the saddles.
    m.elements = {{39, 40, 0, 0}, {40, 41, 0, 0}, {42, 43, 0, 0}, {43, 44, 0, 0}};
    for (int i = 1; i <= 18; ++i)
        m.elements.push_back({i, i + 1, i == 9 ? 3 : 2, 99});
    for (int i = 6; i <= 14; ++i)
        m.elements.push_back({i, i + 19, 2, 99});
    for (int i = 20; i <= 37; ++i)
        m.elements.push_back({i, i + 1, 0, 0});
    m.elements.push_back({41, 24, 0, 0});
    m.elements.push_back({44, 34, 0, 0});
    m.ngs = {2, 2, 0, 18, 9, 18, 2, 0, 18, 0};
    m.ip = {24, 34, 41, 44, 22, 29, 36, 0, 39, 42, 5, 15, 20, 38, 0, 0, 10, 0, 0, 0};
    m.xmin = -20;
    m.xmax = 560;
    m.ymin = -60;
    m.ymax = 100;
    m.f = 10;
    m.l = {std::vector<int>{}, {1, 2, 3}, {1, 2, 3}, {}};
    m.a[0] = 6;
    m.a[1] = 5;
    m.a[2] = 4;
    m.b = {0, 120, 420, 540};
    for (std::size_t k = 1; k <= 2; ++k) {
        m.c[k][0] = 30;
        m.c[k][1] = 0;
        m.c[k][2] = -30;
    }
    m.gh = 3;
    m.q = 4;
    const double pi = 3.141592653589793;
    for (int s = 1; s <= 3; ++s) {
        Stage st;
        st.dx.assign(m.nodes.size(), 0);
        st.dz.assign(m.nodes.size(), 0);
        for (std::size_t i = 0; i < 19; ++i) {
            double x = 30.0 * double(i);
            double sag = x > 120 && x < 420 ? std::sin(pi * (x - 120) / 300) : -0.2 * std::sin(pi * std::fmod(x, 420) / 120);
            st.dz[i] = -0.06 * s * sag;
            st.dz[i + 19] = -0.05 * s * sag;
            st.dx[i + 19] = 0.002 * s * (x - 270) / 150;
        }
        st.dx[23] = 0.02 * s;  // saddle 1
        st.dx[33] = -0.02 * s; // saddle 2
        st.dx[40] = -0.01 * s; // tower 1 top, against its saddle
        st.dx[43] = -0.01 * s; // tower 2 top, with its saddle
        st.istage = s;
        st.ipmax = 10;
        m.stages.push_back(st);
    }
    return m;
}

std::string write_header(const Model& m)
{
    std::string out = text::write_a(m.title, 80) + "\r\n";
    {
        Group g(out, 10, I(8));
        g.add(static_cast<double>(m.nodes.size()));
        g.add(m.nst);
        g.add(static_cast<double>(m.elements.size()));
        g.add(static_cast<double>(m.ngs.size()));
        for (int v : m.ip)
            g.add(v);
        for (int v : m.ngs)
            g.add(v);
        for (const auto& e : m.elements)
            for (int v : e)
                g.add(v);
    }
    {
        Group g(out, 8, F(12, 4));
        for (const auto& n : m.nodes) {
            g.add(n[0]);
            g.add(n[1]);
        }
    }
    {
        Group g(out, 8, F(12, 4));
        for (double v : {m.xmin, m.xmax, m.ymin, m.ymax, m.f})
            g.add(v);
    }
    {
        Group g(out, 10, I(8));
        for (const auto& l : m.l)
            g.add(static_cast<double>(l.size()));
        for (const auto& l : m.l)
            for (int v : l)
                g.add(v);
        for (const auto& list : m.m)
            for (int v : list)
                g.add(v);
    }
    {
        Group g(out, 8, F(12, 4));
        for (double v : m.a)
            g.add(v);
        for (double v : m.b)
            g.add(v);
        for (const auto& tower : m.c)
            for (double v : tower)
                g.add(v);
        g.add(m.gh);
        g.add(m.q);
    }
    return out;
}

std::string write(const Model& m)
{
    std::string out = write_header(m);
    for (const Stage& s : m.stages) {
        {
            Group g(out, 8, F(12, 5));
            for (std::size_t i = 0; i < s.dx.size(); ++i) {
                g.add(s.dx[i]);
                g.add(s.dz[i]);
            }
        }
        {
            Group g(out, 8, F(12, 5));
            for (double v : s.r)
                g.add(v);
        }
        {
            Group g(out, 10, I(5));
            g.add(s.istage);
            g.add(s.ipmax);
        }
    }
    return out;
}

} // namespace kpf
