// The live-load form and the influence-quantity editor, opened from the stage table on the demo
// project: the count and its switch of the live-load record, the load values and their flags, the
// grid and the sketch's mark, and the editor's OK and its refusal.
#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit14_live_load.h"
#include "frontend/forms/unit15_influence_editor.h"
#include "frontend/model/marks.h"
#include "frontend/model/project_file.h"
#include "kuvo_fixture.h"
#include "platform/canvas/canvas.h"

namespace kuvo_test {
namespace {

using testing_forms::on_form;

// Fixture for the live-load tests: on top of Kuvo's scratch copy and recorded program starts, it
// reads demo.kuv into the shared model and names it as the current project. Every form these tests
// open works on that same model::project(). A test that needs the demo's values back must read the
// file again.
class LiveLoad : public Kuvo {
protected:
    LiveLoad()
    {
        model::read_project(model::project(), "demo.kuv");
        // Sets the project name by hand, because these tests open the stage table directly and
        // never go through the file chooser.
        model::state().project_name = "demo.kuv";
    }
    // Opens the live-load form through the stage table's " 活 载" and runs `body` on it.
    static void with_live_load(std::function<void(TForm14&)> body)
    {
        // on_form queues a body for the next form of that type that is shown. The live-load body
        // is queued before the table's button is clicked, so it is waiting when that form appears.
        // If the live-load form's own button did not already close the table, the table is closed
        // here so that show_modal can return.
        on_form<TForm12>([&](TForm12& table) {
            on_form<TForm14>(body);
            table.Button1.click();
            if (!table.closing())
                table.close();
        });
        // Runs the queued bodies inside the table's modal loop and returns only after the table
        // has closed.
        Form12->show_modal();
    }
    // The four cells of grid row r. Row 0 is the heading; the demo's quantities start at row 1.
    static std::vector<std::string> line(TForm14& f, int r)
    {
        return {f.StringGrid1.cell(0, r), f.StringGrid1.cell(1, r), f.StringGrid1.cell(2, r), f.StringGrid1.cell(3, r)};
    }
    // What the sketch drew since `c` started recording, and what the live-load sketch with `row`
    // marked draws.
    static std::vector<std::string> drawn(const canvas::Canvas& c)
    {
        std::vector<std::string> shapes;
        // Each recorded primitive becomes its description plus its style, so the mark's colour or
        // pen counts as well as its shape.
        for (const canvas::Primitive& q : c.recorded())
            shapes.push_back(canvas::describe(q) + " " + canvas::describe_style(q));
        return shapes;
    }
    static std::vector<std::string> sketch_with(int row)
    {
        // Draws into a canvas of its own with nothing but the model function. A test can then
        // compare what the form drew on selecting a row with what the model draws for that row.
        canvas::Canvas c(577, 105);
        c.start_recording();
        model::draw_live_load_sketch(c, model::project(), row);
        return drawn(c);
    }
    // A reference into the shared project, so changes made here are seen by the forms and survive
    // from one case to the next.
    static model::LiveLoad& live() { return model::project().live; }
};

TEST_F(LiveLoad, ShowsTheQuantitiesAndLoadsAndMarksTheSelectedQuantity)
{
    with_live_load([](TForm14& f) {
        // The demo holds 6 quantities, so the grid has 7 rows with one fixed heading, and no row
        // is marked when the form opens.
        EXPECT_EQ(f.Edit1.text(), "6");
        EXPECT_EQ(f.StringGrid1.row_count(), 7);
        EXPECT_EQ(f.StringGrid1.fixed_rows(), 1);
        EXPECT_EQ(line(f, 0), (std::vector<std::string>{" 编 号", " 部 位", " 位 置", "影响内容"}));
        EXPECT_EQ(line(f, 1), (std::vector<std::string>{"1", "加劲梁", "870", "弯 矩"}));
        EXPECT_EQ(line(f, 4), (std::vector<std::string>{"4", "吊 杆", "645", "轴 力"}));
        EXPECT_EQ(f.Edit2.text(), "31.5");
        EXPECT_EQ(f.Edit6.text(), "6.4");
        EXPECT_EQ(f.Edit7.text(), "7.5");
        EXPECT_EQ(f.sel_row, 0);

        canvas::Canvas& c = f.Image1.canvas();
        c.start_recording();
        f.StringGrid1.move_to(2, 3);
        EXPECT_EQ(f.sel_row, 3);
        EXPECT_EQ(drawn(c), sketch_with(3));
        EXPECT_NE(sketch_with(3), sketch_with(0));
        c.stop_recording();
        f.close();
    });
}

TEST_F(LiveLoad, TheCountIsCheckedAndACountOfZeroSwitchesTheRecordOffAtOnce)
{
    struct Case {
        const char* text;
        const char* message; // nullptr: stored
        int xx;
        int record;
    };
    // Each case gives the typed count, the refusal it raises, and XX and the live record
    // afterwards. Empty text, text that is not a number, 201 and -1 all keep 6 and 500. The value
    // 200 is stored. The value 0 sets both to 0 while the form is still open.
    const Case cases[] = {
        {"", " 输 入 不 能 为 空 !", 6, 500}, {"abc", " 输 入 错 误 !", 6, 500},
        {"201", " 输 入 值 范 围 不 正 确 !", 6, 500}, {"-1", " 输 入 值 范 围 不 正 确 !", 6, 500},
        {"200", nullptr, 200, 500}, {"0", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Read again on each pass, because an earlier case may have changed XX and the record.
        model::read_project(model::project(), "demo.kuv");
        // An OK is queued only for the refusal box. An extra reply would be left over for a later
        // case.
        if (c.message)
            dialogs.reply("OK");
        dialogs.log.clear();
        with_live_load([&](TForm14& f) {
            // leave_box is false when the refused box kept the focus, so it must be true exactly
            // when the case stores.
            EXPECT_EQ(leave_box(f.Edit1, c.text, f.Edit2), c.message == nullptr);
            EXPECT_EQ(live().XX, c.xx);
            EXPECT_EQ(model::project().stage_used[model::kLiveRecord], c.record);
            // The grid follows the count: XX plus the heading. With no quantities the lone heading
            // row is not fixed.
            EXPECT_EQ(f.StringGrid1.row_count(), c.xx + 1);
            EXPECT_EQ(f.StringGrid1.fixed_rows(), c.xx > 0 ? 1 : 0);
            f.close(); // by the frame: the record stays as the count left it
        });
        EXPECT_EQ(model::project().stage_used[model::kLiveRecord], c.record);
        // A refusal logs a beep followed by the error box answered OK. A stored count logs
        // nothing.
        const std::vector<std::string> refused = {"beep", std::string("message Error | ") + (c.message ? c.message : "") + " -> OK"};
        EXPECT_EQ(dialogs.log, c.message ? refused : std::vector<std::string>{});
    }
}

TEST_F(LiveLoad, TheReturnButtonsSetTheRecordByTheCountLeft)
{
    struct Case {
        const char* count;
        forms::Button TForm14::*button;
        int record;
        bool table_closes;
    };
    // Each case gives the count left in the box, the return button (nullptr meaning the window
    // frame), the live record afterwards, and whether the stage table closes as well.
    const Case cases[] = {
        // A count raised again after 0 had switched the record off keeps what was entered.
        {"3", &TForm14::Button3, 500, false},
        {"3", &TForm14::Button1, 500, true},
        {"0", &TForm14::Button3, 0, false},
        {"0", &TForm14::Button1, 0, true},
        // Left by its frame, the form switches the record on for the quantities too, never off.
        {"3", nullptr, 500, false},
        {"0", nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        model::read_project(model::project(), "demo.kuv");
        bool table_closed = false;
        on_form<TForm12>([&](TForm12& table) {
            on_form<TForm14>([&](TForm14& f) {
                leave_box(f.Edit1, "0", f.Edit2);
                leave_box(f.Edit1, c.count, f.Edit2);
                EXPECT_EQ(model::project().stage_used[model::kLiveRecord], 0);
                if (c.button)
                    (f.*c.button).click();
                else
                    f.close();
            });
            // This click shows the live-load form, which runs the body above. Once it returns,
            // closing() tells whether the live-load form's button also closed the table.
            table.Button1.click();
            table_closed = table.closing();
            if (!table_closed)
                table.close();
        });
        Form12->show_modal();
        EXPECT_EQ(table_closed, c.table_closes);
        EXPECT_EQ(model::project().stage_used[model::kLiveRecord], c.record);
    }
    // No case across the whole loop raises a dialog.
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(LiveLoad, ALoadValueSetsTheFlagOfItsGroup)
{
    struct Case {
        forms::Edit TForm14::*box;
        const char* text;
        bool stored;
        int model::LiveLoad::*flag;
        int flag_after;
    };
    // Before: QRC1 0.00005, QRC2 0.00005, QRC3 0, GHC1 0, GHC2 0, RMB 0, all flags 1.
    const Case cases[] = {
        {&TForm14::Edit4, "0", true, &model::LiveLoad::QR, 0}, // the sum 0.0001 is not above it
        {&TForm14::Edit3, "0.00006", true, &model::LiveLoad::QR, 1},
        {&TForm14::Edit5, "0", true, &model::LiveLoad::GC, 0},
        {&TForm14::Edit6, "-2", true, &model::LiveLoad::GC, 1},
        {&TForm14::Edit7, "-1", true, &model::LiveLoad::MB, 1},
        {&TForm14::Edit7, "0", true, &model::LiveLoad::MB, 0},
        {&TForm14::Edit3, "", false, &model::LiveLoad::QR, 1},
        {&TForm14::Edit2, "1e", false, &model::LiveLoad::QR, 1},
    };
    // Each case gives the value box, the text typed into it, whether it is stored, the group flag
    // it should set, and that flag's value afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        model::LiveLoad& l = live();
        // The loads are reset on every pass because earlier cases store into them. For example,
        // the Edit3 case leaves QRC2 at 0.00006.
        l.QRC1 = l.QRC2 = 0.00005;
        l.QRC3 = l.GHC1 = l.GHC2 = l.RMB = 0;
        if (!c.stored)
            dialogs.reply("OK");
        with_live_load([&](TForm14& f) {
            // From the count box (leaving a value box stores it), with every flag set.
            f.Edit1.set_focus();
            QApplication::processEvents();
            l.QR = l.GC = l.MB = 1;
            EXPECT_EQ(leave_box(f.*c.box, c.text, f.Edit1), c.stored);
            EXPECT_EQ(l.*c.flag, c.flag_after);
            f.close();
        });
        // Only a stored Edit3 case writes QRC2. The refused empty Edit3 keeps 0.00005.
        EXPECT_EQ(l.QRC2, c.stored && c.box == &TForm14::Edit3 ? 0.00006 : 0.00005);
    }
}

TEST_F(LiveLoad, AValueBoxLeftAsShownKeepsEveryDigit)
{
    live().QRC2 = 1.23456789012;
    with_live_load([&](TForm14& f) {
        EXPECT_EQ(f.Edit3.text(), "1.23456789");
        f.Edit1.set_focus();
        QApplication::processEvents();
        EXPECT_TRUE(leave_box(f.Edit3, f.Edit3.text(), f.Edit1));
        f.close();
    });
    EXPECT_EQ(live().QRC2, 1.23456789012);
}

TEST_F(LiveLoad, TheEditorChecksThePositionBeforeItStoresTheQuantity)
{
    // One OK is queued for the refusal of "abc".
    dialogs.reply("OK");
    with_live_load([](TForm14& f) {
        model::state().data_changed = false;
        on_form<TForm15>([](TForm15& e) {
            EXPECT_EQ(e.caption(), "");
            EXPECT_EQ(e.Edit1.text(), "4");
            EXPECT_TRUE(e.RadioButton5.checked());
            EXPECT_TRUE(e.RadioButton8.checked());
            EXPECT_EQ(e.Edit2.text(), "645");
            e.RadioButton6.click();
            e.RadioButton12.click();
            // A bad position is refused before anything is stored. The editor stays open, the
            // focus goes back to Edit2 (or nowhere on the offscreen platform), both codes keep
            // their old values, and the flag stays clear.
            e.Edit2.set_text("abc");
            e.Button1.click();
            EXPECT_FALSE(e.closing());
            EXPECT_TRUE(e.Edit2.focused() || QApplication::focusWidget() == nullptr);
            EXPECT_EQ(live().LXXL1[4], 5);
            EXPECT_EQ(live().LXXL2[4], 1);
            EXPECT_FALSE(model::state().data_changed);
            e.Edit2.set_text("700.5");
            e.Button1.click();
        });
        f.StringGrid1.move_to(1, 4);
        f.StringGrid1.dbl_click();
        EXPECT_EQ(line(f, 4), (std::vector<std::string>{"4", "主 缆", "700.5", "垂直位移"}));
        EXPECT_TRUE(model::state().data_changed);
        EXPECT_EQ(f.sel_row, 4);
        f.close();
    });
    // Row r of the grid is stored at index r of the quantity arrays, as row 4 is here.
    EXPECT_EQ(live().XXL[4], 700.5);
}

TEST_F(LiveLoad, AQuantityWithoutALocationOpensWithNoButtonCheckedAndKeepsItsCode)
{
    // Row 2's location code is cleared, a value with no button.
    live().LXXL1[2] = 0;
    with_live_load([](TForm14& f) {
        // The editors are taken in the order they open: first row 3, then row 2.
        on_form<TForm15>([](TForm15& e) { e.Button1.click(); }); // line 3: 主 缆
        f.StringGrid1.move_to(0, 3);
        f.StringGrid1.dbl_click();
        on_form<TForm15>([](TForm15& e) {
            EXPECT_FALSE(e.RadioButton6.checked());
            e.Button1.click();
        });
        f.StringGrid1.move_to(0, 2);
        f.StringGrid1.dbl_click();
        EXPECT_EQ(f.StringGrid1.cell(1, 2), "");
        // Without quantities a double click opens nothing.
        leave_box(f.Edit1, "0", f.StringGrid1);
        // After the count goes to 0 no editor body is queued, so a double click here must not open
        // an editor.
        f.StringGrid1.dbl_click();
        f.close();
    });
    EXPECT_EQ(live().LXXL1[2], 0);
}

TEST_F(LiveLoad, KeysSetTheFlagAndHelpOpensTopicFourteen)
{
    with_live_load([](TForm14& f) {
        model::state().data_changed = false;
        f.Edit4.set_focus();
        // One keystroke in a value box sets data_changed, even before the box is left.
        QTest::keyClick(f.Edit4.widget(), Qt::Key_5);
        EXPECT_TRUE(model::state().data_changed);
        f.Button2.click();
        f.close();
    });
    // The help button is the only source of a dialog entry: help opened with topic 14.
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help kuv.hlp 14"});
}

} // namespace
} // namespace kuvo_test
