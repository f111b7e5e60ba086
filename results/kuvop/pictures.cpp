// kuvop's pictures: the discretisation picture, and for a listed stage record the displacement picture
// (the deformed shape magnified by F, with arrows and values) or the coordinate picture (the current
// shape with coordinate labels). Each draws the undeformed structure first, in grey.
#include <cmath>

#include "platform/text/fixed_width.h"
#include "results/common/program.h"
#include "results/kuvop/program.h"

namespace kuvop {

using results::gbk;
using results::StageRecord;

namespace {

bool is_w(char key) { return key == 'W' || key == 'w'; }

// Each element of `range` whose x interval, from its first node to its second, holds x, with the
// fraction t of the interval at x; an element of zero width has no fraction and is passed over.
void elements_at(const DrawingHeader& h, ElementRange range, double x,
                 const std::function<void(int p, int q, double t)>& each)
{
    for (int e = range.first; e <= range.last; ++e) {
        int p = h.IE(e, 1), q = h.IE(e, 2);
        if (h.X[p] <= x && x <= h.X[q] && h.X[p] != h.X[q])
            each(p, q, (x - h.X[p]) / (h.X[q] - h.X[p]));
    }
}

double between(double a, double b, double t) { return a + (b - a) * t; }

// The shape of groups 1 to 6 without the hangers, each element present at the stage drawn between
// the nodes' points, in black.
void draw_shape(gwin::Window& w, const DrawingHeader& h, const Digits& digits, int stage,
                const std::function<gwin::WorldPoint(int node)>& point)
{
    w.set_color(gwin::palette::black);
    walk_elements(h, digits, 6, 5, [&](int, int e) {
        if (!results::element_present(h, e, stage))
            return;
        gwin::WorldPoint a = point(h.IE(e, 1)), b = point(h.IE(e, 2));
        results::DRAW_LINE_W(w, a.x, a.y, b.x, b.y);
    });
}

std::string stage_title(int stage, const char* what)
{
    return results::text_buffer(gbk("第") + text::write_i(stage, 3) + gbk(what));
}

} // namespace

StructureStyle Kuvop::style() const { return StructureStyle{digits_of(settings.content_code), settings.GH, settings.D}; }

bool Kuvop::listed(int stage) const
{
    return IS >= 1 && IS <= settings.NLIST && IS <= static_cast<int>(settings.LIST.size()) &&
           settings.LIST[static_cast<std::size_t>(IS - 1)] == stage;
}

bool Kuvop::near_largest_displacement() const
{
    double x = h_.X[record_.IPMAX];
    for (int k = 0; k < settings.NXP; ++k)
        if (std::fabs(x - settings.XP[static_cast<std::size_t>(k)]) < 2 * TEXT_UNIT_)
            return true;
    return false;
}

bool Kuvop::begin_picture(const std::string& title, bool window_fits)
{
    if (!window_fits)
        w_.message_box(gbk("★提示：窗口范围的宽度或高度为零，无法绘图！"), gbk(results::CAPTION),
                       results::STYLE_EXCLAMATION);
    results::CLEAR_PLOT_WINDOW(w_, settings.window);
    TEXT_UNIT_ = 0.01 * (settings.window.XMAX - settings.window.XMIN);
    results::draw_titles(w_, h_.TITLE, title);
    results::draw_prompt(w_, results::KUVOP);
    return window_fits;
}

void Kuvop::DISPLACEMENT_DIAGRAM(int flag)
{
    KEY_ = ' ';
    for (;;) {
        bool redraw = is_w(KEY_);
        if (flag == 1 && !redraw) {
            if (!results::READ_STAGE_RECORD(file_, h_, record_)) {
                // A listed stage without its record is told once, not again on every pass that follows.
                if (IS <= settings.NLIST && !missing_stage_told_) {
                    missing_stage_told_ = true;
                    w_.message_box(gbk("绘图文件不全，请先计算再查看结果！ "), gbk(results::CAPTION),
                                   results::STYLE_STOP);
                }
                return;
            }
            if (!listed(record_.ISTAGE))
                return;
            ++IS;
        }
        if (!redraw)
            GEOMETRY_EXTENTS(h_, settings.window);
        bool fits = FIT_WINDOW(settings.window);
        std::string title = flag == 0 ? results::free_format(gbk(" 结 构 单 元 离 散 图"))
                                      : stage_title(record_.ISTAGE, " 阶 段 结 构 位 移 图");
        if (begin_picture(title, fits)) {
            DRAW_STRUCTURE(w_, h_, style(), flag == 0 ? 0 : record_.ISTAGE);
            if (flag == 1)
                displacements();
        }
        KEY_ = results::read_key(w_);
        if (!is_w(KEY_))
            return;
        PLOT_DIALOG();
    }
}

void Kuvop::displacements()
{
    const StageRecord& r = record_;
    const double F = settings.F;
    w_.set_color(gwin::palette::black);
    w_.set_font("t'arial'h12w5b");
    auto moved = [&](int n) { return gwin::WorldPoint{h_.X[n] + F * r.DX[n], h_.Y[n] + F * r.DZ[n]}; };
    auto horizontal_arrow = [&](int n) { VALUE_ARROW(w_, moved(n).x, moved(n).y, 0, F * r.DX[n]); };

    // The saddles' horizontal displacements, and a tower top's where it moves against its saddle.
    int saddle1 = key_node(h_, 1), saddle2 = key_node(h_, 2), tower1 = key_node(h_, 3), tower2 = key_node(h_, 4);
    if (saddle1)
        horizontal_arrow(saddle1);
    if (saddle2)
        horizontal_arrow(saddle2);
    if (tower1 && saddle1 && r.DX[tower1] * r.DX[saddle1] < 0)
        horizontal_arrow(tower1);
    if (tower2 && saddle2 && r.DX[tower2] * r.DX[saddle2] < 0)
        horizontal_arrow(tower2);

    // Vertical displacements of the cable at the marked points, and at the node of the largest one
    // unless a marked point lies near it.
    for (int k = 0; k < settings.NXP; ++k) {
        double x = settings.XP[static_cast<std::size_t>(k)];
        elements_at(h_, cable_elements(h_), x, [&](int p, int q, double t) {
            double dz = between(r.DZ[p], r.DZ[q], t);
            VALUE_ARROW(w_, x + F * between(r.DX[p], r.DX[q], t), between(h_.Y[p], h_.Y[q], t) + F * dz, 90, F * dz);
        });
    }
    if (!near_largest_displacement())
        VALUE_ARROW(w_, moved(r.IPMAX).x, moved(r.IPMAX).y, 90, F * r.DZ[r.IPMAX]);

    // The three lines of values; a node the structure does not have shows no value.
    auto value = [&](int n, const kuvo::Table<double, results::MAX_NODES>& of) {
        return n ? text::write_f(F * of[n], 10, 3) : std::string(10, ' ');
    };
    w_.set_text_rotation(0);
    w_.set_font("t'arial'h15w8b");
    const std::string lines[3] = {
        gbk("鞍1 DX =") + value(saddle1, r.DX) + gbk(" 塔1 DX =") + value(tower1, r.DX) + gbk(" 鞍2 DX =") +
            value(saddle2, r.DX) + gbk(" 塔2 DX =") + value(tower2, r.DX),
        gbk("一跨中缆 DZ =") + value(key_node(h_, 5), r.DZ) + gbk("  二跨中缆 DZ =") + value(key_node(h_, 6), r.DZ) +
            gbk(" 三跨中缆 DZ =") + value(key_node(h_, 7), r.DZ),
        gbk("最大竖向位移在 X =") + text::write_f(F * h_.X[r.IPMAX], 10, 3) + gbk("   处 DZ =") +
            text::write_f(F * r.DZ[r.IPMAX], 10, 3) + gbk("  放大系数=") + text::write_f(F, 10, 3),
    };
    for (int i = 0; i < 3; ++i) {
        w_.move_to_px(50, 55 + 20 * i);
        w_.draw_text(results::text_buffer(lines[i]));
    }

    draw_shape(w_, h_, style().digits, r.ISTAGE, moved);
}

void Kuvop::COORDINATE_DIAGRAM()
{
    KEY_ = ' ';
    GEOMETRY_EXTENTS(h_, settings.window);
    bool fits = FIT_WINDOW(settings.window);
    if (!results::READ_STAGE_RECORD(file_, h_, record_))
        return;
    // From here on the record holds the current coordinates, so a redraw adds nothing twice.
    for (int i = 1; i <= h_.NN; ++i) {
        record_.DX[i] += h_.X[i];
        record_.DZ[i] += h_.Y[i];
    }
    if (!listed(record_.ISTAGE))
        return;
    ++IS;
    for (;;) {
        if (begin_picture(stage_title(record_.ISTAGE, " 阶 段 结 构 坐 标 图"), fits)) {
            DRAW_STRUCTURE(w_, h_, style(), record_.ISTAGE);
            coordinates();
        }
        KEY_ = results::read_key(w_);
        if (!is_w(KEY_))
            return;
        PLOT_DIALOG();
        fits = FIT_WINDOW(settings.window);
    }
}

void Kuvop::coordinates()
{
    const StageRecord& r = record_;
    const double F = settings.F, T = TEXT_UNIT_;
    w_.set_color(gwin::palette::black);
    w_.set_font("t'arial'h12w5b");
    using Label = void (*)(gwin::Window&, double, double, double, double);
    auto at_node = [&](Label label, int n) {
        if (n >= 1 && n <= h_.NN)
            label(w_, r.DX[n], r.DZ[n], F, T);
    };
    for (int entry : {1, 2, 13, 14})
        at_node(COORD_LABEL_UP, key_node(h_, entry));
    for (int entry : {9, 10, 17, 18})
        at_node(COORD_LABEL_DOWN, key_node(h_, entry));
    for (int entry : {11, 12})
        at_node(VALUE_LABEL_UP, key_node(h_, entry));
    at_node(COORD_LABEL_DOWN, 1);
    at_node(COORD_LABEL_DOWN, h_.NN);

    // The marked points on the cable (labelled above) and on the girder present at this stage (below).
    for (int k = 0; k < settings.NXP; ++k) {
        double x = settings.XP[static_cast<std::size_t>(k)];
        auto label_at = [&](Label label) {
            return [&, label](int p, int q, double t) {
                label(w_, between(r.DX[p], r.DX[q], t), between(r.DZ[p], r.DZ[q], t), F, T);
            };
        };
        elements_at(h_, cable_elements(h_), x, label_at(COORD_LABEL_UP));
        ElementRange girder = girder_elements(h_);
        for (int e = girder.first; e <= girder.last; ++e)
            if (results::element_present(h_, e, r.ISTAGE))
                elements_at(h_, ElementRange{e, e}, x, label_at(COORD_LABEL_DOWN));
    }
    // The node of the largest vertical displacement, above when it lies no lower than the middle of the
    // main span (or when the structure has no such node).
    if (!near_largest_displacement()) {
        int middle = key_node(h_, 6);
        bool above = middle == 0 || h_.Y[middle] <= h_.Y[r.IPMAX];
        at_node(above ? COORD_LABEL_UP : COORD_LABEL_DOWN, r.IPMAX);
    }

    draw_shape(w_, h_, style().digits, r.ISTAGE, [&](int n) { return gwin::WorldPoint{r.DX[n], r.DZ[n]}; });
}

} // namespace kuvop
