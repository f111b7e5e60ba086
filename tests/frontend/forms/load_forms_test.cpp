// The load lists and their row editors on the demo project: what the grids show, the count boxes'
// checks, the numbering check, a list closed by its frame, and each editor's OK and its refusals.
#include "frontend/forms/ic1_conc_editor.h"
#include "frontend/forms/id1_dist_editor.h"
#include "frontend/forms/it1_temp_editor.h"
#include "frontend/forms/unit16_conc_list.h"
#include "frontend/forms/unit17_forced_list.h"
#include "frontend/forms/unit18_dist_list.h"
#include "frontend/forms/unit19_temp_list.h"
#include "frontend/model/project_file.h"
#include "kuvo_fixture.h"

namespace kuvo_test {
namespace {

using testing_forms::on_form;

// Fixture that reads demo.kuv into the shared project before each test. Cases that change it read
// it again themselves.
class LoadForms : public Kuvo {
protected:
    LoadForms() { model::read_project(model::project(), "demo.kuv"); }

    // Shows `form` modally for `stage` and runs `body` on it; gives the result it closed with.
    template <typename F>
    forms::ModalResult show(F* form, int stage, std::function<void(F&)> body)
    {
        // The list and editor forms show the stage held in cur_stage, so it is set before the body
        // is queued and the form shown.
        model::state().cur_stage = stage;
        on_form<F>(std::move(body));
        return form->show_modal();
    }

    // Types `text` into a box as a user does, replacing what it held.
    static void type(forms::Edit& box, const std::string& text)
    {
        box.set_focus();
        // Emptied first, then filled with real key events, unlike set_text. The handlers a
        // keystroke triggers therefore run as they would for a user.
        box.set_text("");
        QTest::keyClicks(box.widget(), QString::fromStdString(text));
    }

    // Runs the event loop until a focus put back by a refused exit has arrived: an exit handler's
    // refusal returns it once the focus change under way is over, any other at once.
    static void wait_for_focus_return()
    {
        // Gives up after kTestWaitMs, at which point the expectation fails instead of the test
        // hanging.
        EXPECT_TRUE(QTest::qWaitFor([] { return !forms::Control::exit_refused(); }, kTestWaitMs));
    }

    // Line r of a grid, its cells joined by "|".
    static std::string line(const forms::StringGrid& g, int r)
    {
        std::string s;
        for (int c = 0; c < g.col_count(); ++c)
            s += (c ? "|" : "") + g.cell(c, r);
        return s;
    }

    static std::vector<std::string> lines(const forms::StringGrid& g)
    {
        std::vector<std::string> all;
        // Row 0, the heading, is included.
        for (int r = 0; r < g.row_count(); ++r)
            all.push_back(line(g, r));
        return all;
    }
};

TEST_F(LoadForms, GridsShowTheStageRowsWithTheirTexts)
{
    show<TForm16>(Form16, 1, [](TForm16& f) {
        // Stage 1 of the demo has two concentrated loads spread over three rows, and these appear
        // under the heading.
        EXPECT_EQ(f.counts[0]->box.text(), "2");
        EXPECT_EQ(f.counts[1]->box.text(), "3");
        EXPECT_EQ(lines(f.grid), (std::vector<std::string>{" 编 号 | 部 位 | 方 向 | 位 置 | 量 值 ",
                                                           "1|主 缆|垂 直 力|270|-60", "1|主 缆|垂 直 力|1470|-60",
                                                           "2|主 缆|垂 直 力|870|-180"}));
        EXPECT_EQ(f.grid.fixed_rows(), 1);
        f.close();
    });
    // The forced-displacement list shows each row's number, which its numbering check tests.
    model::project().forced(3, 2).No = 7;
    model::project().forced(3, 2).LFLO2 = 5;
    show<TForm17>(Form17, 3, [](TForm17& f) {
        EXPECT_EQ(line(f.grid, 2), "7|主塔2|转 角|232|0.45");
        f.close();
    });
    // Codes without a text show nothing; the concentrated list's own spelling of code 5.
    model::project().dist(4, 1).LDLo1 = 0;
    model::project().dist(4, 1).LDLO2 = 5;
    model::project().dist(4, 2).DLO1 = 0.00005;
    model::project().dist(4, 2).DLO2 = 1234567.891234567;
    show<TForm18>(Form18, 4, [](TForm18& f) {
        EXPECT_EQ(line(f.grid, 1), "1|||120|420|-185|-185");
        EXPECT_EQ(line(f.grid, 2), "2|加劲梁|垂 直|5E-5|1234567.89123|-185|-185");
        f.close();
    });
    // The same code 5 that shows empty in the distributed list has its own text in the
    // concentrated list.
    model::project().conc(1, 1).LCLo1 = 5;
    show<TForm16>(Form16, 1, [](TForm16& f) {
        EXPECT_EQ(f.grid.cell(1, 1), "辐塔1");
        f.close();
    });
    // A count of 0 leaves the heading alone, not fixed; one uniform temperature shows one line.
    show<TForm18>(Form18, 1, [](TForm18& f) {
        EXPECT_EQ(f.grid.row_count(), 1);
        EXPECT_EQ(f.grid.fixed_rows(), 0);
        f.close();
    });
    // Stage 10's count of -1 stands for one uniform difference, so there is exactly one data row.
    show<TForm19>(Form19, 10, [](TForm19& f) {
        EXPECT_EQ(f.counts[0]->box.text(), "-1");
        ASSERT_EQ(f.grid.row_count(), 2);
        EXPECT_EQ(f.grid.cell(4, 1), "20");
        f.close();
    });
}

TEST_F(LoadForms, CountBoxesStoreOnlyWhatTheyMayHold)
{
    struct Case {
        const char* what;
        forms::Form* form;
        const char* box;
        int stage;
        const char* typed;
        const char* message; // nullptr: stored
        int expected;        // the stage's count afterwards
        model::Table<int, model::kStages> model::Project::*count;
    };
    // (The offscreen platform does not activate a form shown twice in a row: the forms alternate.)
    const std::vector<Case> cases = {
        {"distributed, too many", Form18, "Edit2", 4, "201", " 输 入 值 范 围 不 正 确 !", 2, &model::Project::ID},
        {"concentrated rows, too many", Form16, "Edit5", 1, "501", " 输 入 值 范 围 不 正 确 !", 3, &model::Project::NCLO},
        {"empty", Form17, "Edit3", 3, "", " 输 入 不 能 为 空 !", 2, &model::Project::IF},
        {"not an integer", Form16, "Edit1", 1, "1.5", " 输 入 错 误 !", 2, &model::Project::IC},
        {"uniform temperature", Form19, "Edit4", 7, "-1", nullptr, -1, &model::Project::IT},
        {"beyond 32 bits", Form16, "Edit1", 1, "4294967297", " 输 入 错 误 !", 2, &model::Project::IC},
        {"temperature below -1", Form19, "Edit4", 7, "-2", " 输 入 值 范 围 不 正 确 !", 2, &model::Project::IT},
        {"distributed lowered", Form18, "Edit2", 4, "1", nullptr, 1, &model::Project::ID},
    };
    // Each case gives the form, the named box, the stage, the typed text, the refusal message, the
    // count it should end with, and the project table that count is read from. The numbers bound
    // the ranges: 201 and 501 are refused as out of range. 4294967297 does not fit in 32 bits and
    // is refused as a bad entry, not as out of range. For the temperature count, -1 is stored
    // while -2 is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.log.clear();
        if (c.message)
            dialogs.reply("OK");
        model::state().cur_stage = c.stage;
        // A plain forms::Form body matches whichever list is shown, so one body serves all four.
        on_form<forms::Form>([&](forms::Form& f) {
            auto* box = dynamic_cast<forms::Edit*>(f.find_control(c.box));
            // An ASSERT inside the lambda ends only the lambda, so the form would stay open.
            ASSERT_TRUE(box);
            type(*box, c.typed);
            f.find_control("Button1")->click(); // leaving the box checks it first
            // On a refusal the form stays open with the focus back in the box and is closed here.
            // An accepted count lets Button1 close the form.
            if (c.message) {
                EXPECT_FALSE(f.closing());
                wait_for_focus_return();
                EXPECT_TRUE(box->focused());
                f.close();
            }
        });
        c.form->show_modal();
        if (c.message) {
            EXPECT_EQ(dialogs.log,
                      (std::vector<std::string>{"beep", std::string("message Error | ") + c.message + " -> OK"}));
        }
        EXPECT_EQ((model::project().*c.count)[c.stage], c.expected);
        // Read again so that the next case sees the demo's counts, whether or not this case
        // stored.
        model::read_project(model::project(), "demo.kuv");
    }
}

TEST_F(LoadForms, RaisedRowsShowTheReadDefaultsAndFailTheNumberingCheck)
{
    dialogs.reply("OK");
    show<TForm16>(Form16, 2, [&](TForm16& f) {
        // Raising stage 2's rows to 3 fills the new row with defaults. The numbering check then
        // refuses Button1 and puts the focus back on the grid.
        type(f.counts[1]->box, "3");
        f.Button1.click();
        EXPECT_EQ(line(f.grid, 3), "1|主 缆|垂 直 力|0|0");
        EXPECT_FALSE(f.closing());
        wait_for_focus_return();
        EXPECT_TRUE(f.grid.focused());
        f.close();
    });
    // Rows (1, 1, 1) with IC = 1: the reader would stop at the first row.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error | 末 位 编 号 输 入 不 对 ! -> OK"}));
}

TEST_F(LoadForms, NumberingCheckNamesTheFirstRuleBroken)
{
    struct Case {
        std::vector<int> numbers;
        int count;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, 3, nullptr},      {{2, 2, 3}, 3, "首 位 编 号 输 入 不 对 !"},
        {{1, 2, 2}, 3, "末 位 编 号 输 入 不 对 !"}, {{1, 0, 3}, 3, "编 号 输 入 不 能 为 0 !"},
        {{1, 3, 3}, 3, "末 位 编 号 输 入 不 对 !"}, {{}, 0, nullptr},
    };
    model::Project& p = model::project();
    for (const Case& c : cases) {
        // Both checks get the same count and numbers for stage 1, and each case must give the same
        // verdict from both.
        const int n = static_cast<int>(c.numbers.size());
        p.ID[1] = n;
        p.IF[1] = n;
        for (int r = 1; r <= n; ++r)
            p.dist(1, r).No = p.forced(1, r).No = c.numbers[static_cast<std::size_t>(r - 1)];
        // A null fault becomes "none" so that the strings can be compared.
        const auto fault = [](const char* f) { return std::string(f ? f : "none"); };
        // Row numbers 2, 2, 3 fail the first-number rule. Numbers 1, 0, 3 fail the zero rule.
        // Numbers 1, 3, 3 end in 3, which equals the count, yet still fail the last-number rule,
        // so that rule does not look at the last row alone. An empty list with a count of 0
        // passes.
        EXPECT_EQ(fault(TForm18::numbering_fault(model::DISTRIBUTED, p, 1)), fault(c.fault)) << n;
        EXPECT_EQ(fault(TForm17::numbering_fault(model::FORCED_DISPLACEMENT, p, 1)), fault(c.fault)) << n;
    }
    // Concentrated loads: several rows may share a number, but a count needs rows to carry it.
    p.IC[1] = 2;
    p.NCLO[1] = 0;
    EXPECT_STREQ(TForm16::numbering_fault(model::CONCENTRATED, p, 1), "末 位 编 号 输 入 不 对 !");
    p.NCLO[1] = 3;
    p.conc(1, 1).No = p.conc(1, 2).No = 1;
    p.conc(1, 3).No = 2;
    EXPECT_EQ(TForm16::numbering_fault(model::CONCENTRATED, p, 1), nullptr);
    // One uniform temperature difference has no numbered rows.
    p.IT[1] = -1;
    p.temp(1, 1).No = 9;
    EXPECT_EQ(TForm19::numbering_fault(model::TEMPERATURE, p, 1), nullptr);
}

TEST_F(LoadForms, EditorOkRebuildsTheListAndAFrameCloseUndoesTheVisit)
{
    const model::ConcLoad before = model::project().conc(1, 2);
    const auto result = show<TForm16>(Form16, 1, [&](TForm16& f) {
        type(f.counts[1]->box, "2");
        f.grid.set_focus();
        EXPECT_EQ(model::project().NCLO[1], 2);
        f.grid.move_to(2, 2);
        on_form<TIC_form>([](TIC_form& e) {
            // The editor opens on row 2, whose first location button is checked and whose first
            // value is 1470, as in the grid.
            EXPECT_TRUE(e.locations[0]->checked());
            EXPECT_EQ(e.values[0]->box.text(), "1470");
            type(e.values[0]->box, "1500.5");
            e.Button1.click();
        });
        f.grid.dbl_click();
        EXPECT_EQ(f.sel_row, 2);
        EXPECT_EQ(line(f.grid, 2), "1|主 缆|垂 直 力|1500.5|-60");
        // Closing by the frame gives Cancel and puts back the stage's row count and the row's
        // value. data_changed stays set.
        f.close();
    });
    EXPECT_EQ(result, forms::ModalResult::Cancel);
    EXPECT_EQ(model::project().NCLO[1], 3);
    EXPECT_EQ(model::project().conc(1, 2).CLO1, before.CLO1);
    EXPECT_TRUE(model::state().data_changed);
}

TEST_F(LoadForms, SelectionMarksTheSketchAndACountKeyUnmarksTheSelectedRow)
{
    show<TForm18>(Form18, 4, [](TForm18& f) {
        f.Image1.canvas().start_recording();
        // Selecting a cell marks its row and draws into the sketch.
        f.grid.move_to(3, 2);
        EXPECT_EQ(f.mark_row, 2);
        EXPECT_FALSE(f.Image1.canvas().recorded().empty());
        f.close();
    });
    show<TForm17>(Form17, 3, [](TForm17& f) {
        f.grid.move_to(3, 2);
        EXPECT_EQ(f.sel_row, 2);
        // A count typed into the forced-displacement list clears the selection back to 0.
        type(f.counts[0]->box, "2");
        EXPECT_EQ(f.sel_row, 0);
        f.close();
    });
}

TEST_F(LoadForms, EditorNumberBox)
{
    struct Case {
        const char* typed;
        const char* message; // nullptr: accepted
    };
    const std::vector<Case> cases = {{"500", nullptr}, {"0", " 输 入 值 范 围 不 正 确 !"},
                                     {"501", " 输 入 值 范 围 不 正 确 !"}, {"", " 输 入 不 能 为 空 !"},
                                     {"1.5", " 输 入 错 误 !"}};
    // The editor works on the row named by its list's sel_row: row 1 of stage 1 here.
    Form16->sel_row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.log.clear();
        if (c.message)
            dialogs.reply("OK");
        const auto result = show<TIC_form>(IC_form, 1, [&](TIC_form& e) {
            type(e.Edit1, c.typed);
            e.Button1.click();
            if (c.message)
                e.close();
        });
        // An accepted number closes with Ok and is stored. Refused numbers (0, 501, empty, 1.5)
        // leave the editor open, and the close after them gives Cancel.
        EXPECT_EQ(result, c.message ? forms::ModalResult::Cancel : forms::ModalResult::Ok);
        EXPECT_EQ(model::project().conc(1, 1).No, c.message ? 1 : 500);
        // Row 1's number goes back to 1 for the next case.
        model::project().conc(1, 1).No = 1;
    }
}

TEST_F(LoadForms, RefusedEditorStoresNothing)
{
    dialogs.reply("OK");
    Form16->sel_row = 1;
    const model::ConcLoad before = model::project().conc(1, 1);
    show<TIC_form>(IC_form, 1, [&](TIC_form& e) {
        e.locations[3]->set_checked(true);
        e.directions[2]->set_checked(true);
        type(e.Edit1, "2");
        type(e.values[0]->box, "99");
        type(e.values[1]->box, "abc");
        // The bad second value stops the OK. None of the other changes made in the editor, to
        // buttons, number or first value, is stored, and the flag stays clear.
        e.Button1.click();
        wait_for_focus_return();
        EXPECT_TRUE(e.values[1]->box.focused());
        e.close();
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 错 误 ! -> OK"}));
    const model::ConcLoad& after = model::project().conc(1, 1);
    EXPECT_EQ(std::tie(after.No, after.LCLo1, after.LCLO2, after.CLO1, after.CLO2),
              std::tie(before.No, before.LCLo1, before.LCLO2, before.CLO1, before.CLO2));
    EXPECT_FALSE(model::state().data_changed);
}

TEST_F(LoadForms, ACodeWithoutAButtonOpensWithNoneChecked)
{
    model::Project& p = model::project();
    // Row 1's location code of 4 checks the fourth button. Row 2's codes, 0 and 5, match no
    // button.
    p.dist(4, 1).LDLo1 = 4;
    p.dist(4, 2).LDLo1 = 0;
    p.dist(4, 2).LDLO2 = 5;
    p.dist(4, 2).No = 0; // a stored number the read-only box cannot change is not range-checked
    for (int row : {1, 2}) {
        Form18->sel_row = row;
        show<TID_form>(ID_form, 4, [&](TID_form& e) {
            EXPECT_EQ(e.locations[3]->checked(), row == 1);
            e.Button1.click();
        });
    }
    // After OK on row 2 both codes come back as 0. Code 5 had no button checked, so it is not
    // kept.
    EXPECT_EQ(p.dist(4, 2).LDLo1, 0);
    EXPECT_EQ(p.dist(4, 2).LDLO2, 0);
    EXPECT_EQ(p.dist(4, 2).No, 0);
}

// OK on an editor whose boxes show what they were shown keeps every digit of the row.
TEST_F(LoadForms, AnEditorLeftAsShownKeepsEveryDigit)
{
    model::project().temp(10, 1).TL03 = 20.0000000001; // the uniform difference, "20"
    Form19->sel_row = 1;
    show<TIT_form>(IT_form, 10, [](TIT_form& e) {
        EXPECT_EQ(e.values[2]->box.text(), "20");
        e.Button1.click();
    });
    EXPECT_EQ(model::project().temp(10, 1).TL03, 20.0000000001);
}

TEST_F(LoadForms, TemperatureEditorInUniformMode)
{
    Form19->sel_row = 1;
    show<TIT_form>(IT_form, 10, [](TIT_form& e) {
        // With the uniform count of stage 10, only the third value box is visible, under the
        // uniform-difference caption. Stage 7 shows every box, and the third has another caption.
        EXPECT_FALSE(e.GroupBox1.visible());
        EXPECT_FALSE(e.Edit1.visible());
        for (std::size_t k = 0; k < e.values.size(); ++k)
            EXPECT_EQ(e.values[k]->box.visible(), k == 2) << k;
        EXPECT_EQ(e.values[2]->label.name(), "Label4");
        EXPECT_EQ(e.values[2]->label.caption(), "整体温差");
        EXPECT_EQ(e.values[2]->box.text(), "20");
        type(e.values[2]->box, "12.5");
        e.Button1.click();
    });
    EXPECT_EQ(model::project().temp(10, 1).TL03, 12.5);
    show<TIT_form>(IT_form, 7, [](TIT_form& e) {
        EXPECT_TRUE(e.GroupBox1.visible());
        for (const auto& v : e.values)
            EXPECT_TRUE(v->box.visible());
        EXPECT_EQ(e.values[2]->label.caption(), "起点上缘温度");
        EXPECT_EQ(e.values[2]->box.text(), "12");
        e.close();
    });
}

} // namespace
} // namespace kuvo_test
