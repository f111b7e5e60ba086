/*
 * Writes result listings for tests. Writer builds one GBK text with CR LF line ends: line converts
 * UTF-8 text and raw appends bytes already converted. The block methods write their fixed headings
 * and then rows formatted by the static row functions, and stage chains them in listing order.
 * bridge_stage makes smooth synthetic forces for one stage of a bridge shape, and bridge_listing
 * writes every stage into one Writer.
 */
#include "listing_generator.h"

#include <cmath>
#include <numbers>

#include "platform/text/encoding.h"
#include "platform/text/fixed_width.h"

namespace listing {

namespace {

using text::write_f;
using text::write_i;

// All UTF-8 text passes through this one conversion before it is appended.
std::string gbk(std::string_view utf8) { return text::utf8_to_gbk(utf8); }

// `n` points spread evenly over [a, b], each in the middle of its share.
std::vector<double> spread(double a, double b, int n)
{
    // Each point sits at the middle of its share: a = 0, b = 10, n = 2 gives 2.5 and 7.5, and n <=
    // 0 gives no points.
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(a + (b - a) * (i + 0.5) / n);
    return x;
}

} // namespace

// Every listing starts with the title line and one empty line, written before any stage.
Writer::Writer() { line(" 悬索桥施工阶段静力分析 计算结果").line(""); }

Writer& Writer::raw(std::string_view gbk_line)
{
    out_.append(gbk_line);
    out_.append("\r\n");
    return *this;
}

Writer& Writer::line(std::string_view utf8) { return raw(gbk(utf8)); }

Writer& Writer::header(int stage)
{
    // Stages 0 to 99 fill exactly two columns, so 7 becomes " 7"; other numbers, including
    // negative ones, are written at their full length.
    std::string number = stage >= 0 && stage <= 99 ? write_i(stage, 2) : std::to_string(stage);
    return raw(gbk("              ****** 第") + number + gbk(" 阶段 ******"));
}

Writer& Writer::force_section() { return line(" 结构各部位单元累计内力  (kN, kN.m, kPa)"); }

std::string Writer::girder_row(const Row& r)
{
    // The two leading values are derived from v1 (half and one hundredth) so that the skipped
    // columns hold numbers; the row is 8 + 12 + 5 * 14 = 90 columns.
    return write_i(r.element, 8) + write_f(r.x, 12, 3) + write_f(0.5 * r.v1, 14, 2) + write_f(0.01 * r.v1, 14, 2) +
           write_f(r.v1, 14, 2) + write_f(r.v2, 14, 2) + write_f(r.v3, 14, 2);
}

std::string Writer::hanger_row(const Row& r)
{
    return write_i(r.element, 8) + write_f(r.x, 12, 3) + write_f(r.v1, 14, 2) + write_f(r.v2, 14, 2) +
           write_f(r.v3, 14, 2);
}

std::string Writer::cable_row(const Row& r)
{
    return write_i(r.element, 13) + write_f(r.x, 10, 3) + write_f(r.v1, 15, 2) + write_f(r.v2, 15, 2) +
           write_f(r.v3, 10, 3);
}

Writer& Writer::towers(const std::array<std::vector<Row>, 4>& towers)
{
    line(" 塔墩").line("  单元号     高程        轴力        剪力        弯矩      左侧应力    右侧应力");
    // The heading for tower 1 is written before the loop, so inside the loop only towers 2 to 4
    // get a heading line.
    line("             (m)        (kN)        (kN)      (kN.m)       (kPa)       (kPa)").line(" 塔墩  1");
    for (int k = 0; k < 4; ++k) {
        if (k > 0)
            line(" 塔墩  " + std::to_string(k + 1));
        for (const Row& r : towers[static_cast<std::size_t>(k)])
            raw(girder_row(r));
    }
    return *this;
}

Writer& Writer::girder(const std::vector<Row>& rows, int page_every)
{
    line(" 主梁").line("  单元号      x (m)       轴力        剪力        弯矩      上缘应力    下缘应力");
    line("                          (kN)        (kN)      (kN.m)       (kPa)       (kPa)");
    int n = 0;
    for (const Row& r : rows) {
        raw(girder_row(r));
        // n is counted only when paging is on; with page_every 3 the page line follows rows 3, 6
        // and so on.
        if (page_every > 0 && ++n % page_every == 0)
            line(" 续表");
    }
    return *this;
}

Writer& Writer::hangers(const std::vector<Row>& rows)
{
    line(" 吊杆").line("  单元号      x (m)    轴力 (kN)   应力 (kPa)     伸长 (m)");
    for (const Row& r : rows)
        raw(hanger_row(r));
    return *this;
}

Writer& Writer::cable(const std::array<std::vector<Row>, 3>& spans)
{
    line(" 主缆").line("       单元号     x (m)      轴力 (kN)     应力 (kPa)   伸长 (m)");
    line("");
    for (std::size_t k = 0; k < spans.size(); ++k) {
        // Spans 2 and 3 each get a heading, an empty line, the column heading and another empty
        // line before their rows.
        if (k > 0)
            line(" 第 " + std::to_string(k + 1) + " 跨").line("").line("       单元号     x (m)").line("");
        for (const Row& r : spans[k])
            raw(cable_row(r));
    }
    return line(" 主缆内力输出完毕");
}

Writer& Writer::stage(const Stage& s)
{
    header(s.number).line("   荷载步完成").line("");
    force_section();
    towers(s.towers);
    girder(s.girder);
    hangers(s.hangers);
    return cable(s.cable);
}

Stage bridge_stage(const kpf::BridgeShape& shape, int number, int rows)
{
    using kpf::SPAN_ENDS;
    Stage s;
    s.number = number;
    // The scale grows with the stage up to 1 at the last stage; for 4 stages, stage 2 gives 0.75.
    // The max keeps a zero stage count from dividing by zero.
    const double f = 0.5 + 0.5 * number / std::max(shape.stages, 1);
    const double pi = std::numbers::pi;
    const int p = std::max(shape.panels, 1);
    int element = 0;
    auto count = [&](int per_element) { return rows > 0 ? rows : per_element; };

    // Towers 2 and 3 (the main towers) from base to top; towers 1 and 4 (the piers) are listed with
    // the girder supports, not here.
    const int ts = std::max(shape.tower_segments / 2, 1) * 2;
    // Element numbers start at 5 and run on through towers, girder, hangers and cable; only
    // towers[1] and towers[2] get rows.
    element = 4;
    for (int k = 1; k <= 2; ++k) {
        double side = k == 1 ? 1.0 : -1.0;
        // Each tower is capped at 300 rows, even when rows asks for more.
        for (double z : spread(0, kpf::TOWER_TOP, std::min(count(ts), 300))) {
            // The moment falls linearly from 260000 f at the base to -60000 f at the top, so it
            // changes sign; side flips it for the second tower.
            double m = f * side * (320000.0 * (1.0 - z / kpf::TOWER_TOP) - 60000.0);
            double n = f * 90000.0 * (1.2 - z / kpf::TOWER_TOP);
            s.towers[static_cast<std::size_t>(k)].push_back({++element, z, m, -n / 60.0 + m / 900.0, -n / 60.0 - m / 900.0});
        }
    }
    for (double x : spread(SPAN_ENDS[0], SPAN_ENDS[3], count(5 * p))) {
        double m = f * (90000.0 * std::sin(2.0 * pi * (x - 400.0) / 1200.0) - 40000.0 * std::cos(2.0 * pi * x / 400.0));
        s.girder.push_back({++element, x, m, -m / 11.0 - 1500.0, m / 16.0 - 800.0});
    }
    // The hanger rows stay 400 / p inside each end, with 5p - 3 of them unless rows sets the
    // count.
    for (double x : spread(SPAN_ENDS[0] + 400.0 / p, SPAN_ENDS[3] - 400.0 / p, count(5 * p - 3))) {
        double force = f * (1700.0 + 300.0 * std::cos(2.0 * pi * x / 600.0));
        s.hangers.push_back({++element, x, force, force / 0.0045, 0.002 * force / 1000.0});
    }
    for (int k = 0; k < 3; ++k) {
        // With rows set, each span gets rows / 3 points (at least one); otherwise the spans get p,
        // 3p and p points.
        int n = rows > 0 ? std::max(rows / 3, 1) : (k == 1 ? 3 * p : p);
        for (double x : spread(SPAN_ENDS[k], SPAN_ENDS[k + 1], n)) {
            // The slope is a constant 0.35 outside x 400 to 1600, and inside that range it is
            // linear and zero at x 1000.
            double slope = x < 400 || x > 1600 ? 0.35 : (x - 1000.0) / 1500.0;
            double force = f * 180000.0 * std::sqrt(1.0 + slope * slope);
            s.cable[static_cast<std::size_t>(k)].push_back({++element, x, force, force / 0.3, 0.01 * f});
        }
    }
    return s;
}

std::string bridge_listing(const kpf::BridgeShape& shape, int rows)
{
    Writer w;
    // Stages are numbered from 1; a shape with no stages yields only the title lines.
    for (int s = 1; s <= shape.stages; ++s)
        w.stage(bridge_stage(shape, s, rows));
    return w.take();
}

} // namespace listing
