/*
 * Builds influence-line models for tests and serialises them as fixed-width text. single, girder
 * and alternating each fill a Model with load points and lines of ordinates, and write turns any
 * Model into the file through a LineWriter: scalar records first, then the lists, which the shared
 * list helper breaks into lines. The ordinates are written transposed, with all lines at one load
 * point before the next point.
 */
#include "khf_generator.h"

#include <cmath>

#include "platform/text/fixed_width.h"
#include "platform/text/lines.h"

namespace khf {

namespace {

// A list of values in `per_line` fields, continued line by line (no line for an empty list).
template <typename T, typename Write>
void list(text::LineWriter& out, const std::vector<T>& values, std::size_t per_line, Write write)
{
    // A new line starts after every per_line values and after the last one; for example, seven
    // values at five a line give a line of five and a line of two.
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << write(values[i]);
        if ((i + 1) % per_line == 0 || i + 1 == values.size())
            out.end_line();
    }
}

} // namespace

Model single(std::vector<double> xr, std::vector<double> ord)
{
    Model m;
    m.xr = std::move(xr);
    Line l;
    l.ord = std::move(ord);
    // The line sits at the middle load point, for example xr[2] of five points; with no load
    // points it sits at 0.
    l.pos = m.xr.empty() ? 0 : m.xr[m.xr.size() / 2];
    m.lines.push_back(l);
    return m;
}

Model girder(int per_span, int count)
{
    const double spans[3] = {40, 100, 40};
    Model m;
    m.title = "THREE-SPAN GIRDER 40+100+40";
    m.q1 = 10.5;
    m.q2 = 14.25;
    m.l2 = 12;
    m.q3 = 20;
    m.l3 = 6.4;
    m.q4 = 3.5;
    std::vector<int> span_of;
    std::vector<double> local;
    double start = 0;
    m.xr.push_back(0);
    span_of.push_back(0);
    local.push_back(0);
    // Load points are 0 and then per_span points in each span, 3 * per_span + 1 in all; for
    // per_span 2 that gives 0, 20, 40, 90, 140, 160, 180.
    for (int s = 0; s < 3; ++s) {
        for (int j = 1; j <= per_span; ++j) {
            m.xr.push_back(start + spans[s] * j / per_span);
            span_of.push_back(s);
            // local runs from 0 to 1 within a span, so sin(pi * local) is zero at both span ends.
            local.push_back(static_cast<double>(j) / per_span);
        }
        start += spans[s];
    }
    for (int k = 0; k < count; ++k) {
        Line l;
        l.pos = m.xr[static_cast<std::size_t>(k) % m.xr.size()];
        l.dl = -1000.0 + 37.5 * k;
        l.location = 1 + k % 7;
        // location cycles every line and effect advances only every seven lines, so consecutive
        // lines get different name pairs.
        l.effect = 1 + (k / 7) % 7;
        // Per span, the heights are positive in the first span, negative in the second, and zero
        // or positive in the third, so most lines change sign over the towers.
        const double height[3] = {0.3 + 0.1 * (k % 3), -(1.0 + 0.5 * (k % 4)), 0.2 * (k % 2)};
        for (std::size_t i = 0; i < m.xr.size(); ++i) {
            double v = height[span_of[i]] * std::sin(3.141592653589793 * local[i]) * (1 + k % 5);
            // At local = 1, sin(pi) is about 1e-16 and not zero, so tiny values are forced to an
            // exact zero.
            l.ord.push_back(std::fabs(v) < 5e-7 ? 0.0 : v); // exact zeros at the supports
        }
        m.lines.push_back(l);
    }
    return m;
}

Model alternating(int points, int count)
{
    Model m;
    m.title = "ALTERNATING LINES";
    for (int i = 0; i < points; ++i)
        m.xr.push_back(i);
    for (int k = 0; k < count; ++k) {
        Line l;
        l.pos = k % points;
        l.dl = k;
        l.location = 1 + k % 7;
        l.effect = 1 + k % 7;
        for (int i = 0; i < points; ++i)
            l.ord.push_back((i % 2 == 0 ? 1.0 : -1.0) * (0.5 + 0.001 * ((i * 7 + k) % 500)));
        m.lines.push_back(l);
    }
    return m;
}

std::string write(const Model& m)
{
    text::LineWriter out;
    auto I6 = [](int v) { return text::write_i(v, 6); };
    auto F12 = [](double v) { return text::write_f(v, 12, 3); };
    auto F14 = [](double v) { return text::write_f(v, 14, 4); };
    out.line(text::write_a(m.title, 80));
    // The counts are the real sizes unless nxr or nchz overrides them, which lets a file claim
    // more or fewer entries than it holds.
    out.line(I6(m.nxr.value_or(static_cast<int>(m.xr.size()))) + I6(m.nchz.value_or(static_cast<int>(m.lines.size()))) +
             F12(m.p) + F12(m.q1) + F12(m.q2) + F12(m.l2) + F12(m.q3) + F12(m.l3) + F12(m.q4));
    list(out, m.xr, 5, F14);
    std::vector<double> dl, pos;
    std::vector<int> ij;
    for (const Line& l : m.lines) {
        dl.push_back(l.dl);
        pos.push_back(l.pos);
        ij.push_back(l.location);
        ij.push_back(l.effect);
    }
    list(out, dl, 5, F14);
    list(out, pos, 5, F14);
    // Location and effect alternate, ten integers a line, so each line of the file holds five
    // lines' pairs.
    list(out, ij, 10, I6);
    std::string names;
    for (const std::string& n : m.names)
        names += text::write_a(n, 6);
    out.line(names);
    std::vector<double> ord;
    // Ordinates go load point by load point and then line by line; a line with fewer ordinates
    // than load points gets zeros.
    for (std::size_t i = 0; i < m.xr.size(); ++i)
        for (const Line& l : m.lines)
            ord.push_back(i < l.ord.size() ? l.ord[i] : 0.0);
    // Each ordinate is a blank plus F13.6, 14 columns, six a line.
    list(out, ord, 6, [](double v) { return " " + text::write_f(v, 13, 6); });
    return out.take();
}

} // namespace khf
