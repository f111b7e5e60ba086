/*
 * Writes drawing files for tests from a small model. A Group appends fixed-width fields to a
 * shared output string and breaks lines at a fixed count; its destructor ends the last line.
 * write_header and write open each Group in its own block, so each record group is closed before
 * the next one begins, and write puts the per-stage records after the header. small_bridge
 * supplies a model whose counts fit together.
 */
#include "kpf_generator.h"

#include <functional>

#include "platform/text/fixed_width.h"

namespace kpf {

namespace {

// Writes one record group: `per_line` fields a line, the list going on on the next line; an empty
// group is one empty line.
class Group {
public:
    // Holds a reference to the output string, so a Group must be destroyed before that string is.
    Group(std::string& out, int per_line, std::function<std::string(double)> field)
        : out_(out), per_line_(per_line), field_(std::move(field))
    {
    }
    void add(double v)
    {
        // The break is written before the field that starts a new line, not after a full line; for
        // example, at eight a line the ninth add first writes CR LF, and there is no empty line
        // after the last field.
        if (count_ > 0 && count_ % per_line_ == 0)
            out_ += "\r\n";
        out_ += field_(v);
        ++count_;
    }
    // Ends the group's last line; a group with no fields therefore leaves one empty line.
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
    // Its four lists have 2, 1, 3 and 0 entries, so the last list writes only its count.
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

std::string write_header(const Model& m)
{
    std::string out = text::write_a(m.title, 80) + "\r\n";
    {
        Group g(out, 10, I(8));
        // The four counts lead the group, followed by the 20 IP values, the NGS values and the
        // element entries, ten I8 fields a line; small_bridge gives 4 + 20 + 10 + 44 = 78 fields
        // on eight lines.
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
        // All four list lengths come before any list entries, so a reader learns the sizes first.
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
    // Each stage writes three groups: node displacement pairs, its r values, and then istage and
    // ipmax in I5.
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
