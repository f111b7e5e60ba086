// The tower and pier form: one tower/pier at a time, the exits that store at once, the copies that
// new rows start from, and the elevation rules of the check.
#include "frontend/forms/unit8_towers.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

// Shown when an element's elevation is too high at the cable (a tower also counts the saddle
// height).
const char* const kFirstElement = "message Error | 塔墩第一单元下侧高程错 ! -> OK";
// Shown when a tower's element elevations do not strictly fall from one element to the next.
const char* const kOverlap = "message Error | 塔墩单元高程上下重叠错 ! -> OK";

// Reaches the tower form through Button3 of the structure menu.
class TowerForm : public StructureForms {
protected:
    void on_towers(std::function<void(TForm8&)> body) { from_menu<TForm8>(&TForm4::Button3, body); }
};

// Raising tower 2's element count copies its last row into each new row. The check rejects the
// copies because their elevations equal row 10's; a count of 10 passes again, and only typed
// values reach the model.
TEST_F(TowerForm, ShowsOneTowerAtATimeAndNewElementsCopyTheLastOne)
{
    dialogs.reply("OK");
    // Shown as "420", so only retyping the box could change the stored value.
    model::project().XTP[2] = 420.0000000000001; // "420"
    on_towers([&](TForm8& f) {
        EXPECT_TRUE(f.RadioButton1.checked());
        EXPECT_EQ(f.Edit2.text(), "4");
        EXPECT_EQ(f.Edit3.text(), "120");
        EXPECT_EQ(f.StringGrid1.cell(1, 1), "45");
        EXPECT_EQ(f.StringGrid2.cell(6, 1), "3.5E+10"); // 3.45E+10 with two digits
        EXPECT_EQ(f.StringGrid3.cell(0, 2), " 塔 墩 3  ");
        f.RadioButton2.click();
        // Tower 2 has 10 elements plus the header row.
        EXPECT_EQ(f.StringGrid1.row_count(), 11);
        retype(f.StringGrid1, 1, 10, "1");
        retype(f.Edit2, "12"); // the grid was left first: its last row is stored, then copied
        f.Edit3.set_focus();
        // 12 elements plus the header row; rows 11 and 12 copy row 10, including the typed 1.
        EXPECT_EQ(f.StringGrid1.row_count(), 13);
        EXPECT_EQ(f.StringGrid1.cell(1, 12), "1");
        EXPECT_EQ(f.StringGrid1.cell(2, 12), "3");
        f.Button3.click(); // element 11 and 12 at the same elevation as 10
        EXPECT_FALSE(f.closing());
        retype(f.Edit2, "10");
        f.Edit3.set_focus();
        f.Button3.click();
        EXPECT_TRUE(f.closing());
    });
    const model::Project& p = model::project();
    EXPECT_EQ(p.NTP[2], 10);
    // The copied rows beyond the count stay in the model after the count drops back to 10.
    EXPECT_EQ(p.ZTP(12, 2), 1);
    EXPECT_EQ(p.ETP[1], 3.45e10); // untouched: every digit kept, not the two shown
    EXPECT_EQ(p.ETP[3], 3.25e10);
    EXPECT_EQ(p.XTP[2], 420.0000000000001); // its box was left untouched
    EXPECT_EQ(dialogs.log, std::vector<std::string>{kOverlap});
}

// On a main tower, element 1's elevation plus the saddle height HCS must stay below the cable's
// ZC. An outer pier's element 1 must stay below ZC by itself. Elevations along a tower must
// strictly fall.
TEST_F(TowerForm, TheElevationRulesOverAllFourTowers)
{
    struct Case {
        const char* what;
        int t, j;
        double z;
        const char* message; // nullptr: passes
    };
    const model::Project& demo = model::project();
    // With element 1 at ZC[2] - HCS the check fails; 0.001 lower passes. On pier 4, element 1
    // fails at ZC[4] with no saddle height taken off.
    const Case cases[] = {
        {"main tower: its element and the saddle reach the cable", 2, 1, demo.ZC[2] - demo.HCS, kFirstElement},
        {"main tower just below", 2, 1, demo.ZC[2] - demo.HCS - 0.001, nullptr},
        {"outer pier: its element alone", 4, 1, demo.ZC[4], kFirstElement},
        {"two equal elevations", 3, 5, demo.ZTP(4, 3), kOverlap},
        {"rising elevations", 1, 3, 31, kOverlap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloaded for each case so that only the one elevation differs from the demo.
        model::read_project(model::project(), "demo.kuv");
        model::project().ZTP(c.j, c.t) = c.z;
        dialogs.log.clear();
        if (c.message)
            dialogs.reply("OK");
        on_towers([&](TForm8& f) {
            // With no change marked, the check tests nothing and returns 0 whatever the elevations
            // are.
            model::state().data_changed = false;
            EXPECT_EQ(f.check_form8(), 0); // nothing typed: nothing tested
            model::state().data_changed = true;
            // Returns 1 when it shows a message; the focus then goes to the element grid.
            EXPECT_EQ(f.check_form8(), c.message ? 1 : 0);
            if (c.message) {
                EXPECT_TRUE(f.StringGrid1.focused());
            }
            f.close();
        });
        EXPECT_EQ(dialogs.log, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

// A refused exit from a box beeps, shows its error and keeps the focus, so the radio click that
// would switch towers is dropped and the model keeps the demo's counts.
TEST_F(TowerForm, TheExitsReportAndKeepTheModel)
{
    struct Case {
        forms::Edit TForm8::*box;
        const char* text;
        const char* message;
    };
    // An empty count box reports "empty" and a non-number reports an input error; 0 and 81 are
    // both refused as out of range. Edit3 reports an input error when empty, and 51 is out of
    // range for Edit4.
    const Case cases[] = {{&TForm8::Edit2, "", " 输 入 不 能 为 空 !"},
                          {&TForm8::Edit2, "a", " 输 入 错 误 !"},
                          {&TForm8::Edit2, "0", " 输 入 值 范 围 不 正 确 !"},
                          {&TForm8::Edit2, "81", " 输 入 值 范 围 不 正 确 !"},
                          {&TForm8::Edit3, "", " 输 入 错 误 !"},
                          {&TForm8::Edit4, "51", " 输 入 值 范 围 不 正 确 !"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.log.clear();
        dialogs.reply("OK");
        on_towers([&](TForm8& f) {
            retype(f.*c.box, c.text);
            f.RadioButton3.click(); // dropped: the box keeps the focus
            // Lets the refused exit return the focus before it is checked.
            QApplication::processEvents();
            EXPECT_TRUE((f.*c.box).focused());
            EXPECT_TRUE(f.RadioButton1.checked());
            f.close();
        });
        EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", std::string("message Error | ") + c.message + " -> OK"}));
        EXPECT_EQ(model::project().NTP[1], 4);
        EXPECT_EQ(model::project().XTP[1], 120);
        EXPECT_EQ(model::project().MTP, 3);
    }
}

// A larger section-type count copies the last type into each new row and keeps the typed but
// unchecked 8 on screen. A bad element cell stores the cells before it and stops the grid's read
// at that cell.
TEST_F(TowerForm, MoreSectionTypesKeepWhatWasTypedAndABadElementCellStopsTheGrid)
{
    dialogs.reply("OK");
    on_towers([&](TForm8& f) {
        retype(f.StringGrid2, 1, 2, "8");
        // Edit4 is the section-type count; 5 adds types 4 and 5 to the 3 shown.
        retype(f.Edit4, "5");
        f.Edit2.set_focus();
        EXPECT_EQ(f.StringGrid2.row_count(), 6);
        EXPECT_EQ(f.StringGrid2.cell(1, 2), "8");
        // Row 5 copies row 4, the last type before the count grew.
        EXPECT_EQ(f.StringGrid2.cell(1, 5), "9"); // a copy of the last type
        EXPECT_EQ(f.StringGrid2.cell(6, 5), "3.3E+10");
        retype(f.StringGrid1, 1, 2, "31");
        retype(f.StringGrid1, 2, 2, "x");
        f.Edit3.set_focus();
        QApplication::processEvents();
        EXPECT_TRUE(f.StringGrid1.focused());
        f.close();
    });
    const model::Project& p = model::project();
    EXPECT_EQ(p.MTP, 5);
    EXPECT_EQ(p.HTP[2], 7.5); // the typed 8 waits for the check
    EXPECT_EQ(p.HTP[5], 9);
    // The 31 typed ahead of the bad cell is stored.
    EXPECT_EQ(p.ZTP(2, 1), 31);
    // The bad "x" leaves the element's stored value as it was.
    EXPECT_EQ(p.ITP(2, 1), 1);
    // One beep and one error, both from the element grid; the typed 8 in the section grid was
    // never checked.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 错 误 ! -> OK"}));
}

} // namespace
} // namespace kuvo_test
