// The girder support form and the hanger form: counts, directions and the order of the vertical
// bars, the inverted check result, and the hanger layout with its two property sets.
#include "frontend/forms/unit10_supports.h"
#include "frontend/forms/unit11_hangers.h"
#include "platform/text/numbers.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

// The error the support order check shows. In the dialog log it always follows a "beep" line.
const char* const kOrder = "message Error |  垂直支撑坐标应从小到大顺序排列，请修改 ! -> OK";

// Shows the support form directly instead of through the structure menu.
class SupportForm : public StructureForms {
protected:
    // `body` runs once the form shows; this returns after the form has closed.
    void on_supports(std::function<void(TForm10&)> body)
    {
        testing_forms::on_form<TForm10>(body);
        Form10->show_modal();
    }
};

// Only the rows whose direction is vertical are checked for rising positions, and equal positions
// pass. A failing check stores the rows up to and including the failing one, then stops.
TEST_F(SupportForm, TheVerticalBarsComeFirstAndStandInOrder)
{
    struct Case {
        int nspan;
        std::vector<double> x;
        std::vector<std::string> directions;
        // Also the number of leading rows stored when the check fails.
        int failing_row; // 0: the check passes
    };
    const std::vector<Case> cases = {
        {-3, {10, 10, 30, 40, 5}, {"垂 直", "垂 直", "垂 直", "垂 直", "水 平"}, 0},
        {-3, {10, 30, 20, 40, 5}, {"垂 直", "垂 直", "垂 直", "垂 直", "水 平"}, 3},
        {1, {10, 30, 20, 40, 5}, {"垂 直", "垂 直", "水 平", "水 平", "水 平"}, 0},
        {3, {10, 20, 30, 40, 50, 45, 5}, {"垂 直", "垂 直", "垂 直", "垂 直", "垂 直", "垂 直", "水 平"}, 6},
        {2, {10, 30, 20}, {"", "", ""}, 0},
    };
    // Case 1 passes with 10, 10, 30, 40. Case 2 stops at row 3 (20 after 30). In case 3 only two
    // bars are vertical, so the 20 in row 3 goes unchecked. In case 4 the sixth vertical bar, 45,
    // comes after 50. In case 5 no row has a direction, so nothing is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nspan);
        model::Project& p = model::project();
        p.NSPAN = c.nspan;
        p.NBB = int(c.x.size());
        // Cleared so that every position compared afterwards must have come from the form.
        for (int i = 1; i <= p.NBB; ++i)
            p.XBB[i] = 0;
        // The last bar lies beyond any failing row, so the 99 shows whether storing stopped at
        // that row.
        p.XBB[p.NBB] = 99; // stays when the check stops before it
        dialogs.log.clear();
        if (c.failing_row)
            dialogs.reply("OK");
        on_supports([&](TForm10& f) {
            for (int i = 1; i <= p.NBB; ++i) {
                EXPECT_EQ(f.StringGrid1.cell(0, i), std::to_string(i));
                EXPECT_EQ(f.StringGrid1.cell(1, i), c.directions[std::size_t(i - 1)]);
                // Typed with 15 significant digits, which for these whole numbers is just "10",
                // "30" and so on.
                retype(f.StringGrid1, 3, i, text::format_general(c.x[std::size_t(i - 1)], 15));
            }
            f.Button3.click();
            // The form closes only when the check passes.
            EXPECT_EQ(f.closing(), c.failing_row == 0);
            if (!f.closing())
                f.close();
        });
        // For case 2: rows 1 to 3 hold 10, 30 and 20, and bar 5 keeps its 99.
        const int stored = c.failing_row ? c.failing_row : p.NBB;
        for (int i = 1; i <= stored; ++i)
            EXPECT_EQ(p.XBB[i], c.x[std::size_t(i - 1)]) << i;
        if (c.failing_row) {
            EXPECT_EQ(p.XBB[p.NBB], 99);
            EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", kOrder}));
        }
    }
}

// Edit1 (the number of bars) and Edit2 each check their value when left. The count is stored as
// left, even when the form is closed afterwards, and a row added by a larger count is read as it
// stands, blank.
TEST_F(SupportForm, CountsAreStoredAsTheyAreLeftAndNewRowsAreReadAsTheyStand)
{
    // One OK for each of the three error boxes expected below.
    for (int i = 0; i < 3; ++i)
        dialogs.reply("OK");
    on_supports([&](TForm10& f) {
        EXPECT_EQ(f.Edit1.text(), "4");
        EXPECT_EQ(f.StringGrid2.cell(3, 1), "2.06E+11");
        retype(f.Edit1, "25");
        f.Edit2.set_focus();
        // Lets the queued error and the return of focus happen before focus is checked.
        QApplication::processEvents();
        EXPECT_TRUE(f.Edit1.focused());
        // 25 was refused, so the grid keeps its 4 bars plus the header row.
        EXPECT_EQ(f.StringGrid1.row_count(), 5);
        retype(f.Edit1, "6");
        f.Edit2.set_focus();
        // The count of 6 adds rows 5 and 6. Row 6 is horizontal, numbered, and has an empty
        // position.
        EXPECT_EQ(f.StringGrid1.row_count(), 7);
        EXPECT_EQ(f.StringGrid1.cell(0, 6), "6");
        EXPECT_EQ(f.StringGrid1.cell(1, 6), "水 平");
        EXPECT_EQ(f.StringGrid1.cell(3, 6), "");
        retype(f.Edit2, "0");
        f.StringGrid2.set_focus();
        QApplication::processEvents();
        // The refused 0 leaves the stored value at 2.
        EXPECT_EQ(model::project().MBB, 2);
        // Set without a key press, so this box is not re-checked. The click then reads row 6's
        // empty position and fails with an input error.
        f.Edit2.set_text("2");
        f.Button3.click();
        EXPECT_FALSE(f.closing());
        EXPECT_TRUE(f.StringGrid1.focused());
        f.close();
    });
    // The count of 6 was stored when Edit1 was left, even though the form was later closed without
    // passing the check.
    EXPECT_EQ(model::project().NBB, 6);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK",
                                                     "beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK",
                                                     "beep", "message Error |  输 入 错 误 ! -> OK"}));
}

// Cells are read back only once some key was typed on the form, and then only the typed cells.
// Values shown with fewer digits keep every digit in the model.
TEST_F(SupportForm, ReadsBackOnlyAfterAKeyAndThenOnlyWhatWasTyped)
{
    model::project().EBB[1] = 2.065e5;
    model::project().XBB[4] = 1620.56789012345678;
    on_supports([&](TForm10& f) {
        // 2.065e5 shows as three significant digits, 2.07E+5.
        EXPECT_EQ(f.StringGrid2.cell(3, 1), "2.07E+5");
        EXPECT_EQ(f.StringGrid1.cell(3, 4), "1620.56789012346");
        // Written without a key event, so it counts as nothing typed.
        f.StringGrid1.set_cell_text(3, 1, "junk");
        // With nothing typed, this call logs no message for the junk cell, and the later click
        // still closes the form.
        EXPECT_FALSE(f.check_form10());
        // Help, which logs "help kuv.hlp 10".
        f.Button2.click();
        f.Button3.click();
        EXPECT_TRUE(f.closing());
    });
    EXPECT_EQ(model::project().EBB[1], 2.065e5);
    on_supports([&](TForm10& f) {
        // A typed cell: HBB of bar 2.
        retype(f.StringGrid2, 1, 2, "2");
        f.Button3.click();
    });
    EXPECT_EQ(model::project().HBB[2], 2);
    EXPECT_EQ(model::project().EBB[1], 2.065e5);
    // Neither the support's modulus nor bar 4's position was typed, so both keep their full value.
    EXPECT_EQ(model::project().XBB[4], 1620.56789012345678);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help kuv.hlp 10"});
}

// The order check compares the positions as they will be stored: bar 1 a hair past bar 2 is out of
// order though both show "10". The text shown typed again is still that text and changes nothing.
TEST_F(SupportForm, TheOrderCheckComparesThePositionsAsTheyWillBeStored)
{
    // Bar 1 is stored slightly above 10, yet both bars show "10".
    model::Project& p = model::project();
    p.XBB[1] = 10.000000000000002;
    p.XBB[2] = 10;
    dialogs.reply("OK");
    on_supports([&](TForm10& f) {
        EXPECT_EQ(f.StringGrid1.cell(3, 1), "10");
        EXPECT_EQ(f.StringGrid1.cell(3, 2), "10");
        // A key typed elsewhere makes the check read the grid, and it compares the stored
        // 10.000000000000002 against 10.
        retype(f.StringGrid2, 1, 2, "2");
        f.Button3.click();
        EXPECT_FALSE(f.closing());
        retype(f.StringGrid1, 3, 1, "10.0"); // a text of its own: read as it stands, in order now
        f.Button3.click();
        EXPECT_TRUE(f.closing());
    });
    // The retyped "10.0" is read as 10, so bar 1 now equals bar 2 and is in order.
    EXPECT_EQ(p.XBB[1], 10);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", kOrder}));
}

// Reaches the hanger form through Button7 of the structure menu.
class HangerForm : public StructureForms {
protected:
    void on_hangers(std::function<void(TForm11&)> body) { from_menu<TForm11>(&TForm4::Button7, body); }
};

// NS chooses the layout. 1 and -1 show one row, 2 shows two rows, and 5 checks no radio button and
// shows no rows. The moduli are shown with four significant digits.
TEST_F(HangerForm, EachLayoutShowsItsSetsAndAnUnknownOneShowsNothing)
{
    struct Case {
        int NS;
        bool r1, r2, r3;
        std::vector<std::string> labels;
    };
    const Case cases[] = {{1, true, false, false, {"垂直吊杆"}},
                          {2, false, true, false, {"垂直吊杆", " 斜吊杆"}},
                          {-1, false, false, true, {" 斜吊杆"}},
                          {5, false, false, false, {}}};
    // Shows as 2.061E+11, rounded from the model's value.
    model::project().ES[2] = 2.06055e11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.NS);
        model::project().NS = c.NS;
        on_hangers([&](TForm11& f) {
            EXPECT_EQ(f.RadioButton1.checked(), c.r1);
            EXPECT_EQ(f.RadioButton2.checked(), c.r2);
            EXPECT_EQ(f.RadioButton3.checked(), c.r3);
            // One header row plus one row per property set shown.
            ASSERT_EQ(f.StringGrid1.row_count(), int(c.labels.size()) + 1);
            for (std::size_t r = 0; r < c.labels.size(); ++r)
                EXPECT_EQ(f.StringGrid1.cell(0, int(r) + 1), c.labels[r]);
            if (c.NS == 2) {
                EXPECT_EQ(f.StringGrid1.cell(4, 1), "1.950E+11");
                EXPECT_EQ(f.StringGrid1.cell(4, 2), "2.061E+11");
            }
            f.Button3.click();
            EXPECT_TRUE(f.closing());
        });
        EXPECT_EQ(model::project().NS, c.NS); // no key typed, the layout unchanged
    }
    // Neither opening the forms nor closing them by Button3 without typing marked the data as
    // changed.
    EXPECT_FALSE(model::state().data_changed);
}

// Clicking a radio button leaves the grid first, which stores its typed rows into the sets of the
// layout being left. Only Button4 stores the new layout.
TEST_F(HangerForm, LeavingTheGridStoresTheRowsOfTheLayoutShownAndTheReturnStoresTheLayout)
{
    model::project().NS = 2;
    model::project().ES[2] = 2.06055e11; // "2.061E+11"
    model::project().TS[2] = 1.23456e-5; // "1.235E-05"
    on_hangers([&](TForm11& f) {
        retype(f.StringGrid1, 1, 2, "5");
        // Row 2 of layout 2 is set 2, so the typed 5 goes to SS[2].
        f.RadioButton3.click(); // the grid is left first: row 2 goes into set 2
        EXPECT_EQ(model::project().SS[2], 5);
        EXPECT_EQ(model::project().ES[2], 2.06055e11); // untouched: every digit kept
        EXPECT_EQ(model::project().TS[2], 1.23456e-5);
        // Layout -1 shows a single row, and it shows set 2's values, hence the 5.
        EXPECT_EQ(f.StringGrid1.row_count(), 2);
        EXPECT_EQ(f.StringGrid1.cell(1, 1), "5");
        // The radio click alone does not change NS.
        EXPECT_EQ(model::project().NS, 2);
        // Button4 stores the layout and closes both this form and the menu.
        f.Button4.click();
        EXPECT_TRUE(f.closing());
        EXPECT_TRUE(Form4->closing());
    });
    EXPECT_EQ(model::project().NS, -1);

    // One row with a bad cell: the other cells are stored, the error has no beep, the click is dropped.
    dialogs.reply("OK");
    // Layout -1 is stored now, so row 1 is set 2.
    on_hangers([&](TForm11& f) {
        retype(f.StringGrid1, 2, 1, "80");
        retype(f.StringGrid1, 3, 1, "x");
        f.Button3.click();
        // Lets the error box and the return of focus to the grid happen before the checks.
        QApplication::processEvents();
        EXPECT_FALSE(f.closing());
        EXPECT_TRUE(f.StringGrid1.focused());
        f.close();
    });
    // The good cell in the same row is stored even though another cell of that row was refused.
    EXPECT_EQ(model::project().GS[2], 80);
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message Error |  输 入 错 误 ! -> OK"});
}

// A layout changed by a click alone, with no key typed, is still stored by Button3, and it sets
// the changed flag.
TEST_F(HangerForm, ALayoutChangedWithoutAKeySetsTheDataChangedFlag)
{
    on_hangers([&](TForm11& f) {
        f.RadioButton3.click();
        f.Button3.click();
    });
    EXPECT_EQ(model::project().NS, -1);
    EXPECT_TRUE(model::state().data_changed);
}

} // namespace
} // namespace kuvo_test
