// kuvop's parameter dialog: every box is backed by a text that the program formats before the dialog
// is shown and parses after OK, so each confirmation keeps the reals to the decimals shown.
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"
#include "results/common/list_rule.h"
#include "results/common/program.h"
#include "results/kuvop/program.h"

namespace kuvop {

using results::gbk;
using results::text_buffer;

namespace {

// The points box's text length: 30 points of nine columns fill 270 of it.
constexpr std::size_t list_text_length = 320;
constexpr std::size_t value_text_length = 32;

// The value is written F16.3 with its leading blanks removed, in a 32-character text. For example,
// 12.34567 shows as 12.346, and that is what parse_texts reads back.
std::string real_text(double v) { return text_buffer(results::left_adjusted(text::write_f(v, 16, 3)), 32); }

// One value from a text; false (the value kept) when the text holds none.
bool read_one(const std::string& text, double& value) { return text::read_free_reals(text, std::span(&value, 1)) == 1; }

// The text is read through a 32-bit integer, the type read_free_ints fills; a text with no integer
// keeps value.
void read_one(const std::string& text, int& value)
{
    std::int32_t v = 0;
    if (text::read_free_ints(text, std::span(&v, 1)) == 1)
        value = v;
}

} // namespace

gwin::DialogTemplate plot_dialog_template()
{
    using Kind = gwin::DialogControl::Kind;
    auto label = [](int x, int y, int width, const char* text) {
        return gwin::DialogControl{Kind::static_text, -1, x, y, width, 10, text};
    };
    auto edit = [](int control, int x, int y, int width) {
        return gwin::DialogControl{Kind::edit, control, x, y, width, 14, ""};
    };
    // Template 101 is 319 wide and 145 high; SHOW_PLOT_DIALOG builds it by that id.
    return gwin::DialogTemplate{
        101, "绘图参数", 319, 145,
        {
            {Kind::group_box, -1, 7, 7, 305, 81, "内容选择"},
            label(258, 15, 20, "位移"),
            {Kind::radio, id::displacement, 247, 15, 8, 10, "", true},
            label(288, 15, 20, "坐标"),
            {Kind::radio, id::coordinates, 280, 15, 8, 10, ""},
            label(12, 18, 60, "绘图阶段号"),
            edit(id::stages, 11, 28, 297),
            label(11, 47, 33, "绘图内容"),
            edit(id::content, 44, 44, 40),
            label(85, 47, 33, "放大系数"),
            edit(id::factor, 118, 44, 40),
            label(160, 47, 33, "箱梁高度"),
            edit(id::girder_depth, 193, 44, 40),
            label(235, 47, 33, "主缆直径"),
            edit(id::cable_diameter, 268, 44, 40),
            label(11, 61, 80, "标注点水平位置"),
            edit(id::points, 9, 71, 299),
            {Kind::group_box, -1, 7, 93, 238, 45, "窗口范围参数"},
            label(83, 105, 33, "左上角X"),
            edit(id::xmin, 117, 101, 40),
            label(162, 104, 33, "左上角Y"),
            edit(id::ymin, 196, 101, 40),
            label(83, 123, 33, "右下角X"),
            edit(id::xmax, 117, 120, 40),
            label(161, 122, 33, "右下角Y"),
            edit(id::ymax, 196, 119, 40),
            label(14, 114, 33, "鼠标定界"),
            {Kind::button, id::mouse, 48, 112, 30, 14, "&Mouse"},
            label(249, 104, 33, "恢复初值"),
            {Kind::button, id::restore, 284, 101, 25, 14, "&R"},
            label(258, 126, 20, "确定"),
            {Kind::default_button, gwin::ID_OK, 285, 122, 25, 14, "OK"},
        }};
}

void Kuvop::format_texts(const Settings& from)
{
    // NLIST is clamped to 0..LIST.size(), so a negative or oversized count formats an empty or
    // full list instead of reading past LIST.
    std::span<const std::int32_t> listed(from.LIST.data(), static_cast<std::size_t>(std::clamp<int>(from.NLIST, 0, static_cast<int>(from.LIST.size()))));
    texts_[id::stages] = results::format_list(listed, results::stage_list_length(h_.NST));
    std::string points;
    // At most 30 points are written, each in nine columns with two decimals.
    for (int i = 0; i < std::clamp(from.NXP, 0, 30); ++i)
        points += text::write_f(from.XP[static_cast<std::size_t>(i)], 9, 2);
    texts_[id::points] = text_buffer(points, list_text_length);
    texts_[id::content] = text_buffer(text::write_i(from.content_code, 9), value_text_length);
    texts_[id::factor] = real_text(from.F);
    texts_[id::girder_depth] = real_text(from.GH);
    texts_[id::cable_diameter] = real_text(from.D);
    texts_[id::xmin] = real_text(from.window.XMIN);
    texts_[id::ymin] = real_text(from.window.YMIN);
    texts_[id::xmax] = real_text(from.window.XMAX);
    texts_[id::ymax] = real_text(from.window.YMAX);
}

void Kuvop::SHOW_PLOT_DIALOG()
{
    // The boxes are refilled from settings on every showing. Text typed before pressing Mouse is
    // therefore replaced, and after a rejected OK the boxes show what parse_texts stored.
    format_texts(settings);
    std::unique_ptr<gwin::Dialog> d = w_.build_dialog(101);
    if (!d) {
        results::report_missing_dialog(w_);
        return;
    }
    for (const auto& [control, text] : texts_)
        d->set_text(control, text);
    // MODE 1 checks the displacement button; any other value checks coordinates.
    d->set_checked(settings.MODE == 1 ? id::displacement : id::coordinates);
    for (int control : {id::displacement, id::coordinates, id::factor, id::girder_depth, id::stages, id::points,
                        id::content, id::cable_diameter, id::xmin, id::ymin, id::xmax, id::ymax, id::restore,
                        id::mouse})
        d->set_callback(control, [this](gwin::Dialog& dialog, int control, int) { PLOT_DIALOG_CALLBACK(dialog, control); });
    w_.run_dialog(*d);
}

void Kuvop::PLOT_DIALOG_CALLBACK(gwin::Dialog& d, int control)
{
    switch (control) {
    case id::displacement:
        settings.MODE = 1;
        break;
    case id::coordinates:
        settings.MODE = 2;
        break;
    case id::restore:
        // This refills the texts from initial_, but the radio button still follows settings.MODE,
        // which restore leaves alone. The restored values reach settings only through parse_texts
        // after OK.
        format_texts(initial_);
        for (const auto& [box, text] : texts_)
            d.set_text(box, text);
        d.set_checked(settings.MODE == 1 ? id::displacement : id::coordinates);
        break;
    case id::mouse:
        // The flag tells PLOT_DIALOG that the dialog ended for the mouse and not for OK, so the
        // texts are not parsed.
        mouse_ = true;
        d.end(id::mouse);
        break;
    default: // an edit box: its text, in the length of its dialog text
        // The new text is refitted to its box's formatted length: 320 for the points and 32 for
        // the single values.
        texts_[control] = text_buffer(d.text(control), texts_[control].size());
        break;
    }
}

bool Kuvop::parse_texts()
{
    Settings& s = settings;
    // NLIST is stored before the check, so a rejected list still sets it.
    results::ListOutcome listed = results::apply_list_rule(texts_[id::stages], s.LIST, h_.NST);
    s.NLIST = listed.NLIST;
    if (!listed.accepted) {
        results::show_order_hint(w_);
        return false;
    }

    // The marked points are the values the text holds, up to a 0 that follows a larger point; a text
    // without a value keeps them.
    int n = static_cast<int>(text::read_free_reals(texts_[id::points], s.XP));
    if (n > 0) {
        int count = n;
        // Worked case: "10 20 30 0" gives n = 4 and stops at i = 4, since 0 follows 30, so NXP =
        // 3. "10 10" or "10 5" fail the order test at i = 2.
        for (int i = 2; i <= n; ++i) {
            double before = s.XP[static_cast<std::size_t>(i - 2)], point = s.XP[static_cast<std::size_t>(i - 1)];
            // The zero test comes first, so a closing 0 ends the list rather than tripping the
            // order message; a 0 as the first point is kept.
            if (std::fabs(point) < 1e-20 && before > point) {
                count = i - 1;
                break;
            }
            if (before >= point) {
                // NXP takes all n values read, so the next showing lists the rejected points for
                // correction.
                s.NXP = n;
                w_.message_box(gbk("★提示：标注点水平位置坐标要从小到大顺序排列！"), gbk("输入提示"),
                               results::STYLE_EXCLAMATION);
                return false;
            }
        }
        s.NXP = count;
    }

    // Each field keeps its old value when its text holds no number.
    read_one(texts_[id::content], s.content_code);
    read_one(texts_[id::factor], s.F);
    read_one(texts_[id::girder_depth], s.GH);
    read_one(texts_[id::cable_diameter], s.D);
    read_one(texts_[id::xmax], s.window.XMAX);
    read_one(texts_[id::ymax], s.window.YMAX);
    read_one(texts_[id::xmin], s.window.XMIN);
    read_one(texts_[id::ymin], s.window.YMIN);
    return true;
}

bool Kuvop::mouse_mode()
{
    w_.message_box(gbk("请用鼠标左键在要放大的部位选两点确定放大区域或用右键查询坐标 "), gbk("鼠标用法"),
                   results::STYLE_EXCLAMATION);
    w_.set_color(gwin::palette::dark_grey);
    // A right press (key state 2) writes the world coordinates and waits again. Any other press
    // starts a box whose second corner must be a left press (key state 1); otherwise the mode ends
    // with false.
    for (;;) {
        gwin::MouseEvent first = w_.wait_mouse();
        int x = first.x, y = first.y;
        results::DRAW_LINE_PX(w_, x - 2, y, x + 2, y);
        results::DRAW_LINE_PX(w_, x, y - 2, x, y + 2);
        if (first.key_state == 2) {
            // The window coordinates of the pixel, written where it was pressed.
            w_.move_to_px(x, y);
            gwin::WorldPoint p = w_.position_world();
            auto number = [](double v) {
                std::string f = results::left_adjusted(text::write_f(v, 16, 3));
                // Trailing blanks are cut: 12.5 gives "12.500", so the point (12.5, 3) is written
                // " (12.500,3.000)".
                return f.substr(0, f.find_last_not_of(' ') + 1);
            };
            w_.draw_text(text_buffer(" (" + number(p.x) + "," + number(p.y) + ")"));
            continue;
        }
        gwin::MouseEvent second = w_.wait_mouse();
        if (second.key_state != 1)
            return false;
        // The corners are ordered so that either press can be either corner.
        int x1 = std::min(x, second.x), x2 = std::max(x, second.x);
        int y1 = std::min(y, second.y), y2 = std::max(y, second.y);
        w_.rectangle_px(x1, y1, x2, y2);
        w_.move_to_px(x1, y1);
        gwin::WorldPoint top_left = w_.position_world();
        w_.move_to_px(x2, y2);
        gwin::WorldPoint bottom_right = w_.position_world();
        // YMIN takes the top-left corner's y and YMAX the bottom-right corner's, matching the
        // dialog's top-left Y and bottom-right Y boxes.
        settings.window = PlotExtents{top_left.x, bottom_right.x, top_left.y, bottom_right.y};
        return true;
    }
}

void Kuvop::PLOT_DIALOG()
{
    // The loop repeats until OK's texts parse or the mouse selection is given up. An accepted
    // selection shows the dialog again with the new corners in its boxes.
    for (;;) {
        // The flag is cleared before each showing, since only the Mouse button sets it.
        mouse_ = false;
        SHOW_PLOT_DIALOG();
        if (mouse_) {
            if (!mouse_mode())
                return;
            continue;
        }
        if (parse_texts())
            return;
    }
}

} // namespace kuvop
