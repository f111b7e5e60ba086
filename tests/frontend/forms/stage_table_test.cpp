// The stage table and the output control form, driven through the real forms on the demo project:
// the two counts and their messages, the rows and their output texts, the forms a double click opens
// and the rebuild on their OK, the descriptions, and the live-load question.
#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit14_live_load.h"
#include "frontend/forms/unit16_conc_list.h"
#include "frontend/forms/unit17_forced_list.h"
#include "frontend/forms/unit18_dist_list.h"
#include "frontend/forms/unit19_temp_list.h"
#include "frontend/forms/unit20_output_control.h"
#include "frontend/model/project_file.h"
#include "kuvo_fixture.h"

namespace kuvo_test {
namespace {

using testing_forms::on_form;

class StageTable : public Kuvo {
protected:
    StageTable()
    {
        model::read_project(model::project(), "demo.kuv");
        model::state().project_name = "demo.kuv";
    }
    // A project of `stages` static-load stages, the first `steps` of them construction stages.
    static void stages(int steps, int stages)
    {
        model::Project& p = model::project();
        p.NSTEP = steps;
        // Records from 1 up to but not including kLiveRecord are switched on up to `stages` and
        // off beyond it, and the live-load record is left as it was; stages(4, 5), for instance,
        // gives records 1 to 5 their own numbers and 0 from 6 on.
        for (int s = 1; s < model::kLiveRecord; ++s)
            p.stage_used[s] = s <= stages ? s : 0;
    }
    // The body runs while the table is shown modally, so every body ends by closing the table
    // itself, through close() or Button3.
    static void with_table(std::function<void(TForm12&)> body)
    {
        on_form<TForm12>(body);
        Form12->show_modal();
    }
    static std::vector<std::string> row(TForm12& f, int r)
    {
        std::vector<std::string> cells;
        // Columns 0 to 6 are the stage number, the four load counts, the output text and the
        // description, with row 0 as the header.
        for (int c = 0; c < 7; ++c)
            cells.push_back(f.StringGrid1.cell(c, r));
        return cells;
    }
    // Double-clicks a cell of the table.
    static void dbl_click(TForm12& f, int col, int r)
    {
        // The double click acts on the current cell, so that cell is made current first.
        f.StringGrid1.move_to(col, r);
        f.StringGrid1.dbl_click();
    }
};

TEST_F(StageTable, ShowsEveryStageWithItsCountsOutputAndDescription)
{
    with_table([](TForm12& f) {
        // Edit1 holds NSTEP and Edit2 the stage count; the grid keeps one header row above the
        // stages, so ten stages give 11 rows.
        EXPECT_EQ(f.Edit1.text(), "8");
        EXPECT_EQ(f.Edit2.text(), "10");
        EXPECT_EQ(f.StringGrid1.row_count(), 11);
        EXPECT_EQ(row(f, 0), (std::vector<std::string>{" 阶 段 号 ", "集中荷载数", "分布荷载数", "强迫位移数",
                                                        "温度荷载数", "输出信息", "文字说明"}));
        EXPECT_EQ(row(f, 3), (std::vector<std::string>{"3", "0", "0", "2", "0", "坐标和累计内力", "索鞍第一次顶推"}));
        EXPECT_EQ(row(f, 5), (std::vector<std::string>{"5", "2", "0", "0", "0", "阶段位移和内力", "体系合龙"}));
        // Stages after the last construction stage show its output.
        EXPECT_EQ(row(f, 10), (std::vector<std::string>{"10", "0", "0", "0", "-1", "坐标，累计位移和内力",
                                                         "整体升温 20 度"}));
        f.Button3.click();
    });
    EXPECT_EQ(model::project().NSTAGE, 10);

    // Stage records 1, 2 and 5 give five rows; 3 and 4 are stages without loads.
    stages(1, 0);
    model::project().stage_used[2] = 2;
    model::project().stage_used[5] = 5;
    with_table([](TForm12& f) {
        // The count shown is the highest switched-on record, so records 3 and 4 still get rows,
        // with zero counts.
        EXPECT_EQ(f.Edit2.text(), "5");
        EXPECT_EQ(f.StringGrid1.row_count(), 6);
        EXPECT_EQ(f.StringGrid1.cell(1, 4), "0");
        EXPECT_EQ(f.StringGrid1.cell(4, 4), "0");
        f.close();
    });
}

TEST_F(StageTable, TheCountBoxesRefuseWhatTheyCannotStoreInOrder)
{
    struct Case {
        forms::Edit TForm12::*box;
        const char* text;
        const char* message; // nullptr: stored
        int nstep, nstage;   // afterwards
    };
    const char* const empty = " 输 入 不 能 为 空 !";
    const char* const error = " 输 入 错 误 !";
    const char* const order = " 静载计算阶段总数>=施工阶段总数!";
    const char* const range = " 输 入 值 范 围 不 正 确 !";
    // Starting from four construction stages of five: an empty box is refused as empty; a
    // non-number, or 4294967297, which is above the int range, is refused as an error. A
    // construction count larger in size than the stage count is refused for order whether it is
    // positive or negative (7, -6, -2147483648), while -3 is stored and 0 is out of range. A stage
    // count below NSTEP (3) is refused for order, and 600 for range.
    const Case cases[] = {
        {&TForm12::Edit1, "", empty, 4, 5},
        {&TForm12::Edit1, "abc", error, 4, 5},
        {&TForm12::Edit1, "4294967297", error, 4, 5},
        {&TForm12::Edit1, "-2147483648", order, 4, 5},
        {&TForm12::Edit1, "7", order, 4, 5},
        {&TForm12::Edit1, "-6", order, 4, 5},
        {&TForm12::Edit1, "0", range, 4, 5},
        {&TForm12::Edit1, "-3", nullptr, -3, 5},
        {&TForm12::Edit1, "5", nullptr, 5, 5},
        {&TForm12::Edit2, "", empty, 4, 5},
        {&TForm12::Edit2, "1.5", error, 4, 5},
        {&TForm12::Edit2, "3", order, 4, 5},
        {&TForm12::Edit2, "600", range, 4, 5},
        {&TForm12::Edit2, "4", nullptr, 4, 4},
        {&TForm12::Edit2, "499", nullptr, 4, 499},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box == &TForm12::Edit1 ? "Edit1 " : "Edit2 ") + c.text);
        // Each case resets the counts and switches the live-load record on, so the case can check
        // afterwards that no count change touches that record.
        stages(4, 5);
        model::project().stage_used[model::kLiveRecord] = model::kLiveRecord;
        // A reply is queued only when a message box is expected, and the log is cleared so only
        // this case's beep and message are compared.
        if (c.message)
            dialogs.reply("OK");
        dialogs.log.clear();
        with_table([&](TForm12& f) {
            forms::Edit& box = f.*c.box;
            forms::Edit& other = c.box == &TForm12::Edit1 ? f.Edit2 : f.Edit1;
            // leave_box is true when the typed value was taken; a refused value keeps the focus in
            // its box and the grid at the old stage count plus its header.
            EXPECT_EQ(leave_box(box, c.text, other), c.message == nullptr);
            EXPECT_EQ(box.focused(), c.message != nullptr);
            EXPECT_EQ(f.StringGrid1.row_count(), c.nstage + 1);
            f.close();
        });
        const model::Project& p = model::project();
        EXPECT_EQ(p.NSTEP, c.nstep);
        EXPECT_EQ(p.NSTAGE, c.nstage);
        // Records up to the new stage count are on and those above it off: raising the count to
        // 499 switches records 6 to 499 on, and lowering it to 4 switches record 5 off.
        for (int s : {1, 5, 6, 499})
            EXPECT_EQ(p.stage_used[s], s <= c.nstage ? s : 0) << s;
        EXPECT_EQ(p.stage_used[model::kLiveRecord], model::kLiveRecord);
        if (c.message)
            EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", std::string("message Error | ") + c.message + " -> OK"}));
        else
            EXPECT_TRUE(dialogs.log.empty());
    }
}

TEST_F(StageTable, ALoweredStageCountKeepsTheStagesAboveItForWhenItIsRaisedAgain)
{
    with_table([&](TForm12& f) {
        // Row 9 is read before the count drops to 8, so the comparison after raising it back to 10
        // shows the ninth stage returning unchanged.
        const std::vector<std::string> stage9 = row(f, 9);
        EXPECT_TRUE(leave_box(f.Edit2, "8", f.Edit1));
        EXPECT_EQ(f.StringGrid1.row_count(), 9);
        EXPECT_TRUE(leave_box(f.Edit2, "10", f.Edit1));
        EXPECT_EQ(row(f, 9), stage9);
        f.close();
    });
    // ID[9] keeps its demo value through the time the count was below nine.
    EXPECT_EQ(model::project().ID[9], 2);
}

TEST_F(StageTable, ADoubleClickOpensTheFormOfItsColumnAndRebuildsOnlyOnItsOk)
{
    struct Case {
        int col;
        const char* form; // nullptr: nothing opens
        const char* caption;
    };
    // Columns 1 to 4 open the four list forms and column 5 the output form, each captioned as that
    // form builds it; the stage number and description columns open nothing.
    const Case cases[] = {
        {1, "TForm16", "第 3 阶段的荷载信息"}, {2, "TForm18", "第 3 阶段的荷载信息"},
        {3, "TForm17", "第 3 阶段的荷载信息"}, {4, "TForm19", "第 3 阶段的荷载信息"},
        {5, "TForm20", "第3 阶段的荷载信息"},  {0, nullptr, ""},
        {6, nullptr, ""},
    };
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(std::to_string(c.col) + (ok ? " OK" : " frame"));
            // The project and current stage are reset on each pass, so a 77 from an earlier pass
            // cannot show, and a current stage of 3 afterwards proves that the double click set
            // it.
            model::read_project(model::project(), "demo.kuv");
            model::state().cur_stage = 0;
            with_table([&](TForm12& f) {
                if (c.form)
                    on_form<forms::Form>([&](forms::Form& child) {
                        EXPECT_EQ(child.class_name(), c.form);
                        EXPECT_EQ(child.caption(), c.caption);
                        model::project().IC[3] = 77;
                        if (ok)
                            child.set_modal_result(forms::ModalResult::Ok);
                        else
                            child.close();
                    });
                dbl_click(f, c.col, 3);
                EXPECT_EQ(model::state().cur_stage, 3);
                EXPECT_EQ(f.StringGrid1.cell(1, 3), c.form && ok ? "77" : "0");
                f.close();
            });
        }
    }
}

TEST_F(StageTable, DescriptionsAreStoredAsTypedAndTheOtherColumnsTakeNoTyping)
{
    with_table([](TForm12& f) {
        model::state().data_changed = false;
        // A count column refuses typing and leaves the change flag alone, while the description
        // column writes straight into stage_name and sets the flag.
        EXPECT_FALSE(f.StringGrid1.set_cell(2, 1, "9"));
        EXPECT_FALSE(model::state().data_changed);
        EXPECT_TRUE(f.StringGrid1.set_cell(2, 6, "主缆架设"));
        EXPECT_EQ(model::project().stage_name[2], "主缆架设");
        EXPECT_TRUE(model::state().data_changed);
        // A list closing with OK rebuilds the table: the description stays.
        on_form<TForm16>([](TForm16& list) { list.set_modal_result(forms::ModalResult::Ok); });
        dbl_click(f, 1, 2);
        EXPECT_EQ(f.StringGrid1.cell(6, 2), "主缆架设");
        f.close();
    });
}

// Stages 1..6, the first four construction stages; KOUT[4] = 3 stands for stages 5 and 6.
class OutputControl : public StageTable {
protected:
    OutputControl() { set_codes(); }
    static void set_codes()
    {
        stages(4, 6);
        model::Project& p = model::project();
        const int kout[] = {1, -2, 4, 3, 0, -6};
        for (int s = 1; s <= 6; ++s)
            p.KOUT[s] = kout[s - 1];
    }
    static std::vector<int> kout()
    {
        std::vector<int> k;
        for (int s = 1; s <= 6; ++s)
            k.push_back(model::project().KOUT[s]);
        return k;
    }
};

TEST_F(OutputControl, ShowsTheCodeThatAppliesAndStoresWhereItIsRead)
{
    struct Case {
        int steps, stage;
        int shown;          // the button checked on showing (0..6), -1 none
        bool cumulative;    // 累计 ticked on showing
        int choose;         // the button then clicked, -1 none
        bool tick;          // 累计 afterwards
        std::vector<int> kout;
        const char* text5;  // output text of row 5 afterwards
    };
    // Third case traced: with NSTEP 4, stage 5 shows KOUT[4] = 3 as button 3 with 累计 ticked.
    // Choosing button 1 and unticking stores -1 in KOUT[4], KOUT[5] and KOUT[6], and row 5 then
    // reads 坐标. With NSTEP 6, each stage keeps its own code, and code 0 shows button 0 with 累计
    // ticked.
    const Case cases[] = {
        {4, 2, 2, false, 4, true, {1, 4, 4, 3, 0, -6}, "累计内力"},
        {4, 6, 3, true, -1, true, {1, -2, 4, 3, 3, 3}, "累计内力"},
        {4, 5, 3, true, 1, false, {1, -2, 4, -1, -1, -1}, "坐标"},
        {4, 4, 3, true, 2, false, {1, -2, 4, -2, -2, -2}, "阶段位移"},
        {6, 5, 0, true, 6, true, {1, -2, 4, 3, 6, -6}, "坐标，累计位移和内力"},
        {6, 6, 6, false, 0, false, {1, -2, 4, 3, 0, 0}, "不输出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("NSTEP " + std::to_string(c.steps) + ", stage " + std::to_string(c.stage));
        set_codes();
        stages(c.steps, 6);
        with_table([&](TForm12& f) {
            on_form<TForm20>([&](TForm20& out) {
                EXPECT_EQ(out.Edit1.text(), std::to_string(c.stage));
                EXPECT_FALSE(out.Edit1.enabled());
                forms::RadioButton* buttons[] = {&out.RadioButton1, &out.RadioButton2, &out.RadioButton3,
                                                 &out.RadioButton4, &out.RadioButton5, &out.RadioButton6,
                                                 &out.RadioButton7};
                for (int i = 0; i < 7; ++i)
                    EXPECT_EQ(buttons[i]->checked(), i == c.shown) << i;
                EXPECT_EQ(out.CheckBox1.checked(), c.cumulative);
                if (c.choose >= 0)
                    buttons[c.choose]->click();
                // The tick box is clicked only when it differs from the wanted state, since a
                // click toggles it.
                if (out.CheckBox1.checked() != c.tick)
                    out.CheckBox1.click();
                out.Button1.click();
            });
            dbl_click(f, 5, c.stage);
            EXPECT_EQ(f.StringGrid1.cell(5, 5), c.text5);
            f.close();
        });
        EXPECT_EQ(kout(), c.kout);
    }
}

TEST_F(OutputControl, OnlyAChangedChoiceSetsTheFlagAndAFrameCloseStoresNothing)
{
    struct Case {
        int stage;
        bool click_frame, tick; // a click on the frame, on 累计
        bool changed;
    };
    // Stage 4 and stage 6 both show 内力: the second showing checks no other button.
    const Case cases[] = {{4, false, false, true}, {6, false, false, false}, {6, false, true, false},
                          {6, true, false, true}};
    with_table([&](TForm12& f) {
        // In these cases the flag follows the radio choice and not the tick box. Showing stage 4
        // checks button 3 and sets the flag. Stage 6 then checks the same button and leaves the
        // flag alone, and a click on 累计 leaves it too. A click on the frame sets it.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.stage);
            model::state().data_changed = false;
            on_form<TForm20>([&](TForm20& out) {
                if (c.click_frame)
                    out.RadioGroup1.click();
                if (c.tick)
                    out.CheckBox1.click();
                out.close();
            });
            dbl_click(f, 5, c.stage);
            EXPECT_EQ(model::state().data_changed, c.changed);
        }
        f.close();
    });
    // Every case closes the form without Button1, so no code changes.
    EXPECT_EQ(kout(), (std::vector<int>{1, -2, 4, 3, 0, -6}));
}

TEST_F(OutputControl, AProjectWithoutConstructionStagesOrWithAnUnknownCodeShowsNoChoice)
{
    for (const int steps : {0, 4}) {
        SCOPED_TRACE(steps);
        set_codes();
        model::project().NSTEP = steps;
        // Code 9 matches no button. With NSTEP 4, rows 4 and 6 both go by it and stay blank, and
        // with NSTEP 0 the output column is blank as well. In both cases the form opens with no
        // button checked.
        model::project().KOUT[4] = 9;
        if (steps == 0)
            dialogs.reply("OK"); // a count of 0 is refused when the focus leaves its box for the table
        with_table([&](TForm12& f) {
            EXPECT_EQ(f.StringGrid1.cell(5, 4), "");
            EXPECT_EQ(f.StringGrid1.cell(5, 6), "");
            on_form<TForm20>([&](TForm20& out) {
                EXPECT_FALSE(out.RadioButton1.checked() || out.RadioButton2.checked() || out.RadioButton3.checked() ||
                             out.RadioButton4.checked() || out.RadioButton5.checked() ||
                             out.RadioButton6.checked() || out.RadioButton7.checked());
                // The first OK, with no choice made, beeps and keeps the form open, and that beep
                // is the log's last entry. After the third button is chosen, the second OK stores
                // 2 in KOUT[6].
                out.Button1.click();
                EXPECT_FALSE(out.closing());
                out.RadioButton3.click();
                out.Button1.click();
            });
            dbl_click(f, 5, 6);
            f.close();
        });
        EXPECT_EQ(dialogs.log.back(), "beep");
        dialogs.log.clear();
        EXPECT_EQ(model::project().KOUT[6], 2);
    }
}

TEST_F(StageTable, TheLiveLoadButtonAsksForARecordAndSwitchesItOnOnYes)
{
    // The live-load record starts switched off, and the two queued replies answer, in turn, the
    // question asked on each Button1 click.
    model::project().stage_used[model::kLiveRecord] = 0;
    dialogs.reply("No");
    dialogs.reply("Yes");
    with_table([](TForm12& f) {
        f.Button1.click();
        // This is set up only after the first click, whose No opened nothing. The Yes switches the
        // record on and opens the live-load form, captioned with the project name.
        on_form<TForm14>([](TForm14& live) {
            EXPECT_EQ(live.caption(), "demo.kuv");
            live.close();
        });
        f.Button1.click();
        f.close();
    });
    EXPECT_EQ(model::project().stage_used[model::kLiveRecord], model::kLiveRecord);
    const std::string question = "message Information | 该 文 件 没 有 活 载 信 息，是 否 增 加 ？ -> ";
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", question + "No", "beep", question + "Yes"}));
}

TEST_F(StageTable, KeysSetTheFlagAndHelpOpensTopicTwelve)
{
    with_table([](TForm12& f) {
        model::state().data_changed = false;
        f.Edit2.set_focus();
        // A digit followed by a backspace leaves the text as it was, yet the keys alone set the
        // change flag.
        QTest::keyClick(f.Edit2.widget(), Qt::Key_0);
        QTest::keyClick(f.Edit2.widget(), Qt::Key_Backspace);
        EXPECT_TRUE(model::state().data_changed);
        // Button2 logs the help topic and Button3 closes the table, so the log holds nothing else.
        f.Button2.click();
        f.Button3.click();
    });
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help kuv.hlp 12"});
}

} // namespace
} // namespace kuvo_test
