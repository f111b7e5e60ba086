/*
 * Checks the gwin Dialog model with no window shown: a DialogTemplate lists each control's kind,
 * id, position, size and text, and a Dialog built from it keeps texts, check marks and callbacks
 * by id. Program-side set_text does not fire a callback, while user_edit and user_click do. Radio
 * buttons keep one checked per group. A click on OK or Cancel ends the run and sets its result
 * unless a callback is set for that id; restart starts a new run.
 */
#include <gtest/gtest.h>

#include "platform/gwin/dialog.h"

using namespace gwin;
using Kind = DialogControl::Kind;

namespace {

DialogTemplate sample()
{
    // Id 101, caption, width, height, and then the controls.
    DialogTemplate t{101, "绘图参数", 319, 69, {}};
    t.controls = {
        {Kind::default_button, ID_OK, 281, 47, 25, 14, "OK"},
        {Kind::edit, 1019, 11, 28, 297, 14, ""},
        {Kind::radio, 1029, 179, 15, 8, 10, "", true},
        {Kind::radio, 1030, 218, 15, 8, 10, ""},
        {Kind::radio, 1031, 249, 15, 8, 10, ""},
        {Kind::radio, 1040, 249, 30, 8, 10, "", true}, // a second group
        {Kind::static_text, -1, 12, 18, 43, 8, "绘图阶段号"},
    };
    return t;
}

} // namespace

TEST(Dialog, CallbacksRunForTheUserNotForTheProgram)
{
    Dialog d(sample());
    std::vector<std::string> seen;
    auto cb = [&](Dialog& dlg, int id, int) { seen.push_back(std::to_string(id) + "=" + dlg.text(id)); };
    EXPECT_TRUE(d.set_text(1019, "  1  2"));
    EXPECT_TRUE(d.set_callback(1019, cb));
    EXPECT_TRUE(d.set_text(1019, "  3"));
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(d.user_edit(1019, "2 4 0"));
    EXPECT_EQ(seen, std::vector<std::string>{"1019=2 4 0"});
    // An unknown id, an edit on a radio and a click on the static text's -1 all return false.
    EXPECT_FALSE(d.set_text(999, "x"));
    EXPECT_FALSE(d.user_edit(1029, "x")); // not an edit box
    EXPECT_FALSE(d.user_click(-1));
}

TEST(Dialog, RadioButtonsKeepOneCheckedPerGroup)
{
    Dialog d(sample());
    int kind = 0;
    d.set_checked(1030);
    d.set_checked(1040);
    for (int id : {1029, 1030, 1031})
        d.set_callback(id, [&](Dialog&, int which, int) { kind = which - 1026; });
    EXPECT_TRUE(d.user_click(1031));
    EXPECT_EQ(kind, 5);
    EXPECT_FALSE(d.checked(1030));
    EXPECT_TRUE(d.checked(1031));
    EXPECT_TRUE(d.checked(1040)); // the other group is left alone
}

TEST(Dialog, OkAndCancelEndTheRunUnlessACallbackTakesThem)
{
    Dialog d(sample());
    EXPECT_TRUE(d.user_click(ID_CANCEL));
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.result(), ID_CANCEL);

    d.restart();
    int cancels = 0;
    d.set_callback(ID_CANCEL, [&](Dialog&, int, int) { ++cancels; });
    d.user_click(ID_CANCEL); // Esc or the close box: the callback runs instead
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(cancels, 1);
    d.user_click(ID_OK);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.result(), ID_OK);

    d.restart();
    d.set_callback(1030, [](Dialog& dlg, int, int) { dlg.end(1018); }); // a callback may end the run
    d.user_click(1030);
    EXPECT_EQ(d.result(), 1018);
}
