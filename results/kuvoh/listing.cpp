/*
 * Writes the live-load listing into an in-memory line writer and makes the fixed-width texts of a
 * line's picture. head comes first, then per line line_heading, scale, crossing and
 * segment_maximum in the order the report meets them, then effects. save writes the whole text at
 * once to the path found at construction.
 */
#include "listing.h"

#include "platform/text/files.h"
#include "platform/text/fixed_width.h"
#include "results/common/plot.h"
#include "results/common/program.h"

namespace kuvoh {

namespace {

std::string X(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string F12(double v) { return text::write_f(v, 12, 3); }
std::string g(std::string_view utf8) { return results::gbk(utf8); }

// "第  1 影响线图(" name position "处的" [blank] name ")": the listing has a blank after "处的", the
// picture has none.
std::string line_title(const InfluenceData& d, int K, std::string_view after_position)
{
    // One title serves both uses: the location name in 6 columns, the position as F9.2, the
    // caller's text after it, then the effect name in 6 columns.
    return g("第") + text::write_i(K, 3) + g(" 影响线图(") + text::write_a(d.location_name(K), 6) +
           text::write_f(d.POS[K], 9, 2) + g(after_position) + text::write_a(d.effect_name(K), 6) + ")";
}

} // namespace

// The path is found once, so check_writable and save both test and write the same file.
Listing::Listing(std::string name) : name_(std::move(name)), path_(text::find_name(name_).path) {}

void Listing::check_writable() const { text::check_writable(path_); }

void Listing::head(const InfluenceData& d)
{
    out_.line("");
    out_.line(text::write_a(d.TITLE, 80));
    out_.line("");
    out_.line(X(20) + g("计算影响线单位力值") + F12(d.P));
    out_.line(X(10) + g("标准车＋人群活载换算分布集度") + F12(d.Q1));
    out_.line(X(10) + g("加重车＋人群活载换算分布集度") + F12(d.Q2));
    out_.line(X(20) + g("加重车活载分布长度") + F12(d.L2));
    out_.line(X(18) + g("挂车活载换算分布集度") + F12(d.Q3));
    out_.line(X(22) + g("挂车活载分布长度") + F12(d.L3));
    out_.line(X(14) + g("满布人群活载换算分布集度") + F12(d.Q4));
}

void Listing::line_heading(const InfluenceData& d, int K, std::span<const double> YN)
{
    // The flag is set before any row, so a run stopped inside this block still has its listing
    // saved.
    has_lines_ = true;
    out_.line("");
    out_.line(line_title(d, K, "处的 "));
    out_.line("");
    out_.line(X(10) + g("序号  加载点坐标      影响线值"));
    // XR counts from 1 and YN from 0, so row i pairs XR(i) with YN[i-1]; YN must hold at least NXR
    // values.
    for (int i = 1; i <= d.NXR; ++i)
        out_.line(text::write_i(i, 14) + F12(d.XR[i]) + F12(YN[static_cast<std::size_t>(i - 1)]));
}

void Listing::scale(double FACTOR)
{
    out_.line("");
    out_.line(X(10) + g("影响线比例：1 :") + text::write_g(FACTOR, 12, 5));
    out_.line("");
}

void Listing::crossing(double x0)
{
    out_.line("");
    // The label is built once, on the first crossing, and reused after that.
    static const std::string label = X(20) + g("正负区分界点坐标");
    out_.line(label + F12(x0));
}

void Listing::segment_maximum(double yn, double xr)
{
    static const std::string label = X(10) + g("本区段影响线最大值及其位置");
    out_.line(label + F12(yn) + F12(xr));
}

void Listing::effects(const Effects& e, double DL)
{
    out_.line("");
    out_.line(X(13) + g("影响线正值区面积 ") + F12(e.AREA_POS) + X(8) + g("影响线负值区面积 ") + F12(e.AREA_NEG));
    out_.line(X(10) + g("汽车+人群最大影响量 ") + F12(e.VEHMAX) + X(5) + g("汽车+人群最小影响量 ") + F12(e.VEHMIN));
    out_.line(X(15) + g("挂车最大影响量 ") + F12(e.TRLMAX) + X(10) + g("挂车最小影响量 ") + F12(e.TRLMIN));
    out_.line(X(11) + g("满布人群最大影响量 ") + F12(e.CRDMAX) + X(6) + g("满布人群最小影响量 ") + F12(e.CRDMIN));
    out_.line(X(15) + g("自重荷载影响量 ") + F12(DL));
}

void Listing::save() const { text::write_file_safely(path_, out_.str()); }

std::string picture_title(const InfluenceData& d, int K) { return results::text_buffer(line_title(d, K, "处的")); }

// n from 1 to 4 picks the area and effect lines; any other n gives the dead-load line.
std::string summary_line(int n, const Effects& e, double DL)
{
    std::string s;
    switch (n) {
    case 1:
        s = X(5) + g("影响线正值区面积") + F12(e.AREA_POS) + X(13) + g("影响线负值区面积") + F12(e.AREA_NEG);
        break;
    case 2:
        s = g("汽车+人群最大影响量 ") + F12(e.VEHMAX) + X(5) + g("汽车+人群最小影响量 ") + F12(e.VEHMIN);
        break;
    case 3:
        s = X(8) + g("挂车最大影响量 ") + F12(e.TRLMAX) + X(13) + g("挂车最小影响量 ") + F12(e.TRLMIN);
        break;
    case 4:
        s = g("  满布人群最大影响量 ") + F12(e.CRDMAX) + X(7) + g(" 满布人群最小影响量 ") + F12(e.CRDMIN);
        break;
    default:
        s = X(8) + g("自重荷载影响量 ") + F12(DL);
        break;
    }
    // Each line is placed in the 80-byte text buffer that the picture draws.
    return results::text_buffer(s);
}

} // namespace kuvoh
