/*
 * Builds the line dialog's template and runs the chooser: SHOW_LINE_DIALOG writes LIST(1..NLIST)
 * as the edit box text and copies the box's text back as the engineer edits it. LINE_DIALOG then
 * reads that text through the list rule into LIST and shows the dialog again until the list is
 * accepted.
 */
#include "line_dialog.h"

#include <span>

#include "results/common/list_rule.h"
#include "results/common/plot.h"
#include "results/common/program.h"

namespace kuvoh {

gwin::DialogTemplate line_dialog_template()
{
    using K = gwin::DialogControl::Kind;
    gwin::DialogTemplate t;
    t.id = LINE_DIALOG_ID;
    t.caption = "选择参数";
    t.width = 319;
    t.height = 44;
    t.controls = {
        {K::default_button, gwin::ID_OK, 279, 7, 25, 14, "OK"},
        {K::static_text, -1, 252, 7, 17, 8, "确定"},
        {K::static_text, -1, 14, 7, 43, 8, "影响线号"},
        {K::edit, ID_LINE_LIST, 11, 23, 297, 14, ""},
    };
    return t;
}

namespace {

// The span covers LIST(1..MAX_LINES) only, so the list rule can never write the entry after it,
// which stays 0 and ends the report's walk.
std::span<std::int32_t> entries(LineChoice& c) { return {&c.LIST[1], static_cast<std::size_t>(MAX_LINES)}; }

} // namespace

void SHOW_LINE_DIALOG(gwin::Window& w, LineChoice& c)
{
    // Only the first NLIST entries are formatted, so entries beyond the current list never reach
    // the text.
    c.dialog_text = results::format_list(entries(c).first(static_cast<std::size_t>(c.NLIST)), LIST_TEXT);
    auto dialog = w.build_dialog(LINE_DIALOG_ID);
    // Without a template the text stays as formatted, so the list rule reads back the list it was
    // given.
    if (!dialog) {
        results::report_missing_dialog(w);
        return;
    }
    dialog->set_text(ID_LINE_LIST, c.dialog_text);
    // LINE_DIALOG_CALLBACK: the edit box's text, as the dialog text holds it.
    dialog->set_callback(ID_LINE_LIST, [&c](gwin::Dialog& d, int id, int) {
        // The text is cut to LIST_TEXT bytes, the room the dialog text has.
        c.dialog_text = d.text(id).substr(0, LIST_TEXT);
    });
    w.run_dialog(*dialog);
}

void LINE_DIALOG(gwin::Window& w, LineChoice& c)
{
    for (;;) {
        SHOW_LINE_DIALOG(w, c);
        results::ListOutcome out = results::apply_list_rule(c.dialog_text, entries(c), c.NLIST);
        w.set_color(gwin::palette::light_red);
        w.set_font("t'arial'h20w14b");
        if (out.accepted) {
            // NLIST is taken from the outcome only when the list is accepted.
            c.NLIST = out.NLIST;
            return;
        }
        // The hint keeps the stage wording of the other programs; its closing blank is cut by A38.
        w.move_to_px(10, 400);
        w.draw_text(results::text_buffer(results::text_buffer(results::gbk("★提示：绘图阶段号要从小到大顺序排列！ "), 38), 64));
    }
}

} // namespace kuvoh
