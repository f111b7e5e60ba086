// kuvon's dialog on the headless run time: the stage list with its rule, the content code and its
// digits, the part, the dialog that closes only with OK, and a missing template.
#include <gtest/gtest.h>

#include "platform/gwin/headless.h"
#include "platform/gwin/script.h"
#include "results/kuvon/stage_dialog.h"
#include "support/gui_app.h"

using namespace kuvon;

namespace {

struct Outcome {
    std::vector<std::int32_t> list; // LIST(1..NLIST)
    Part kind = Part::towers;
    int code = 0;
    std::string digits;
};

Outcome run_dialog(const std::string& script, int nst = 5, bool with_template = true)
{
    ensure_gui_app();
    gwin::HeadlessHost host(gwin::parse_script(script), std::nullopt);
    gwin::Window w(host);
    host.attach(&w);
    if (with_template)
        w.add_dialog_template(stage_dialog_template());
    State s;
    s.stages.reset(nst);
    STAGE_DIALOG(w, s, nst);
    host.finish(0);
    Outcome o;
    o.list.assign(s.stages.LIST.begin(), s.stages.LIST.begin() + s.stages.NLIST);
    o.kind = s.KIND;
    o.code = s.content_code;
    o.digits = s.DIGIT;
    return o;
}

using L = std::vector<std::int32_t>;

} // namespace

TEST(StageDialog, ListCodeAndPart)
{
    struct Case {
        const char* script;
        Outcome expected;
    };
    const Case cases[] = {
        {"dialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 11111100, "11111100"}},
        {"dialog 1019 2 4 0\ndialog-ok\n", {{2, 4}, Part::towers, 11111100, "11111100"}},
        {"dialog 1019 2 4 7\ndialog-ok\n", {{2, 4}, Part::towers, 11111100, "11111100"}},
        // 2 4 leaves the old third entry 3 after the new 4: the order hint, and the dialog again.
        {"dialog 1019 2 4\ndialog-ok\nanswer OK\ndialog 1019 2 4 0\ndialog-ok\n", {{2, 4}, Part::towers, 11111100, "11111100"}},
        {"dialog 1019 3 2\ndialog-ok\nanswer OK\ndialog 1019 1 2\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 11111100, "11111100"}},
        {"dialog 1019 \ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 11111100, "11111100"}},
        // A list longer than the stages is read up to their number.
        {"dialog 1019 1 2 3 4 5 6 7\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 11111100, "11111100"}},
        // The part clicked stays across the repeated dialog; Esc and the close box do nothing.
        {"dialog-click 1030\ndialog 1019 5 1\ndialog-ok\nanswer OK\ndialog-click 2\ndialog 1019 1 0\ndialog-ok\n",
         {{1}, Part::hangers, 11111100, "11111100"}},
        {"dialog-click 1029\ndialog-click 1031\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::cable, 11111100, "11111100"}},
        {"dialog 1022 0\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 0, "       0"}},
        {"dialog 1022 111\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 111, "     111"}},
        {"dialog 1022 123456789\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 123456789, "********"}},
        {"dialog 1022 abc\ndialog-ok\n", {{1, 2, 3, 4, 5}, Part::towers, 11111100, "11111100"}},
    };
    for (const Case& c : cases) {
        Outcome o = run_dialog(c.script);
        EXPECT_EQ(o.list, c.expected.list) << c.script;
        EXPECT_EQ(o.kind, c.expected.kind) << c.script;
        EXPECT_EQ(o.code, c.expected.code) << c.script;
        EXPECT_EQ(o.digits, c.expected.digits) << c.script;
    }
}

TEST(StageDialog, TextsAsShown)
{
    ensure_gui_app();
    gwin::HeadlessHost host(gwin::parse_script("dialog-ok\n"), std::nullopt);
    gwin::Window w(host);
    host.attach(&w);
    w.add_dialog_template(stage_dialog_template());
    State s;
    s.stages.reset(120);
    SHOW_STAGE_DIALOG(w, s);
    // Every stage of the drawing file is shown, numbers of three digits apart from the one before.
    EXPECT_EQ(s.stage_text.size(), 480u);
    EXPECT_EQ(s.stage_text.substr(0, 9), "  1  2  3");
    EXPECT_NE(s.stage_text.find(" 99 100 101"), std::string::npos);
    EXPECT_EQ(s.code_text, " 11111100" + std::string(23, ' '));
}

TEST(StageDialog, WithoutItsTemplateTheDefaultsStay)
{
    ensure_gui_app();
    gwin::HeadlessHost host({}, std::nullopt);
    gwin::Window w(host);
    host.attach(&w);
    w.picture_for_tests().start_recording();
    State s;
    s.stages.reset(3);
    STAGE_DIALOG(w, s, 3);
    ASSERT_EQ(w.picture().recorded().size(), 1u);
    EXPECT_EQ(w.picture().recorded()[0].text, " error: resource not found");
    EXPECT_EQ(s.stages.NLIST, 3);
    EXPECT_EQ(s.DIGIT, "11111100");
}

TEST(StageDialog, EveryStageOfTheLargestFileFitsTheList)
{
    Outcome o = run_dialog("dialog-ok\n", 499);
    ASSERT_EQ(o.list.size(), 499u);
    EXPECT_EQ(o.list.back(), 499);
    Outcome shortened = run_dialog("dialog 1019 200 498 499 0\ndialog-ok\n", 499);
    EXPECT_EQ(shortened.list, (L{200, 498, 499}));
}
