/*
 * Builds kuvon's stage dialog and moves its values between State and the boxes. SHOW_STAGE_DIALOG
 * formats the stage list and the content code into s.stage_text and s.code_text. While the dialog
 * runs, the callback copies every edit and radio change back into s, so those texts carry the
 * user's input out of it. STAGE_DIALOG repeats the showing until the stage list is accepted, then
 * parses the code text and rebuilds DIGIT from it.
 */
#include "stage_dialog.h"

#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"
#include "results/common/list_rule.h"
#include "results/common/plot.h"

namespace kuvon {

namespace {

// The length of the content code's text; the callback refits every edit of that box to it.
constexpr std::size_t CODE_TEXT_LENGTH = 32;

} // namespace

gwin::DialogTemplate stage_dialog_template()
{
    using K = gwin::DialogControl::Kind;
    gwin::DialogTemplate t;
    t.id = DIALOG_ID;
    t.caption = "绘图参数";
    t.width = 319;
    t.height = 69;
    t.controls = {
        {K::default_button, gwin::ID_OK, 281, 47, 25, 14, "OK"},
        {K::static_text, -1, 261, 51, 17, 8, "确定"},
        {K::group_box, -1, 7, 7, 305, 37, "内容选择"},
        {K::static_text, -1, 12, 18, 43, 8, "绘图阶段号"},
        {K::edit, ID_STAGE_LIST, 11, 28, 297, 14, ""},
        {K::static_text, -1, 13, 50, 33, 8, "绘图内容"},
        {K::edit, ID_CONTENT_CODE, 49, 47, 40, 14, ""},
        {K::radio, 1029, 179, 15, 8, 10, "", true},
        {K::static_text, -1, 190, 16, 25, 8, "加劲梁"},
        {K::radio, 1030, 218, 15, 8, 10, ""},
        {K::static_text, -1, 228, 16, 17, 8, "吊杆"},
        {K::radio, 1031, 249, 15, 8, 10, ""},
        {K::static_text, -1, 259, 15, 17, 8, "主缆"},
        {K::radio, 1032, 278, 15, 9, 10, ""},
        {K::static_text, -1, 288, 15, 17, 8, "塔墩"},
    };
    return t;
}

void SHOW_STAGE_DIALOG(gwin::Window& w, State& s)
{
    const StageList& list = s.stages;
    // The length this text gets here, set from the list's capacity, is the length the callback
    // keeps every later edit of the list to.
    s.stage_text = results::format_list({list.LIST.data(), static_cast<std::size_t>(list.NLIST)},
                                        results::stage_list_length(list.capacity()));
    s.code_text = text::write_a(text::write_i(s.content_code, 9), CODE_TEXT_LENGTH);
    std::unique_ptr<gwin::Dialog> d = w.build_dialog(DIALOG_ID);
    if (!d) {
        results::report_missing_dialog(w);
        return;
    }
    d->set_text(ID_STAGE_LIST, s.stage_text);
    d->set_text(ID_CONTENT_CODE, s.code_text);
    // This is 1026 + KIND, the inverse of the callback's KIND = id - 1026: KIND 3 checks 1029, the
    // girder, and KIND 6 checks 1032.
    d->set_checked(ID_FIRST_PART - 3 + static_cast<int>(s.KIND));
    auto callback = [&s](gwin::Dialog& dialog, int id, int kind) { STAGE_DIALOG_CALLBACK(dialog, id, kind, s); };
    // Cancel gets the callback too, and its default branch leaves State as it is.
    for (int id : {1029, 1030, 1031, 1032, ID_STAGE_LIST, ID_CONTENT_CODE, gwin::ID_CANCEL})
        d->set_callback(id, callback);
    w.run_dialog(*d);
}

void STAGE_DIALOG_CALLBACK(gwin::Dialog& d, int id, int, State& s)
{
    switch (id) {
    case ID_STAGE_LIST:
        // The edit is kept to the length the list was formatted with before this showing.
        s.stage_text = text::write_a(d.text(id), s.stage_text.size());
        break;
    case ID_CONTENT_CODE:
        s.code_text = text::write_a(d.text(id), CODE_TEXT_LENGTH);
        break;
    case 1029:
    case 1030:
    case 1031:
    case 1032:
        d.set_checked(id);
        s.KIND = static_cast<Part>(id - 1026);
        break;
    default: // Cancel (Esc): the dialog stays open
        break;
    }
}

void STAGE_DIALOG(gwin::Window& w, State& s, int nst)
{
    StageList& list = s.stages;
    list.NLIST = results::accept_list(
        [&] {
            SHOW_STAGE_DIALOG(w, s);
            return s.stage_text;
        },
        {list.stages(), static_cast<std::size_t>(list.capacity())}, nst, [&] { results::show_order_hint(w); });
    // The value is seeded with the current code, so it stands unless the text gives a new one.
    std::int32_t code = s.content_code;
    text::read_free_ints(s.code_text, {&code, 1});
    s.content_code = code;
    // DIGIT is rebuilt after every accepted dialog: code 1101 gives "    1101", with the leading
    // columns blank.
    s.DIGIT = content_digits(s.content_code);
}

std::string content_digits(int content_code) { return text::write_i(content_code, 8); }

} // namespace kuvon
