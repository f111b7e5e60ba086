// The main saddle form: filling, the adjustment counts and their grids, the check's order and
// messages, and the two ways back.
#include <QTableWidget>

#include "frontend/forms/unit5_saddle.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

class SaddleForm : public StructureForms {
protected:
    void on_saddle(std::function<void(TForm5&)> body) { from_menu<TForm5>(&TForm4::Button1, body); }
};

TEST_F(SaddleForm, ShowsTheModelAndStoresWhatWasTypedOnTheWayBack)
{
    on_saddle([&](TForm5& f) {
        EXPECT_EQ(f.caption(), "demo.kuv");
        EXPECT_EQ(f.Edit1.text(), "3.6");
        EXPECT_EQ(f.Edit6.text(), "2.06E+11");
        EXPECT_EQ(f.Edit7.text(), "2");
        EXPECT_EQ(f.StringGrid1.row_count(), 3);
        EXPECT_EQ(f.StringGrid1.cell(0, 0), " 次 序 ");
        EXPECT_EQ(f.StringGrid2.cell(1, 0), "调整阶段号");
        EXPECT_EQ(f.StringGrid2.cell(0, 2), "2");
        EXPECT_EQ(f.StringGrid2.cell(1, 2), "6");
        retype(f.Edit1, "4.25");
        retype(f.Edit7, "3");
        f.Edit8.set_focus(); // leaving the count box gives its grid the new row
        EXPECT_EQ(f.StringGrid1.row_count(), 4);
        EXPECT_EQ(f.StringGrid1.cell(0, 3), "3");
        retype(f.StringGrid1, 1, 3, "7");
        f.Button4.click();
        EXPECT_TRUE(f.closing());
    });
    const model::Project& p = model::project();
    EXPECT_EQ(p.HCS, 4.25);
    EXPECT_EQ(p.NCS_L, 3);
    EXPECT_EQ(p.LCS(3, 1), 7);
    EXPECT_EQ(changed_lines().size(), 3u); // the saddle record, the left count and its stage list
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(SaddleForm, ReadsBackOnlyAfterAKeyAndThenOnlyWhatWasTyped)
{
    model::project().ECS = 2.0555e11;
    model::project().HCS = 1.23456789012345;
    on_saddle([&](TForm5& f) {
        EXPECT_EQ(f.Edit6.text(), "2.06E+11");
        // Nothing typed: the way back reads nothing, even garbage, and closes the menu too.
        f.Edit2.set_text("garbage");
        f.Button5.click();
        EXPECT_TRUE(f.closing());
        EXPECT_TRUE(Form4->closing());
    });
    EXPECT_EQ(model::project().ECS, 2.0555e11);
    on_saddle([&](TForm5& f) {
        retype(f.Edit3, "520");
        f.Button4.click();
    });
    EXPECT_EQ(model::project().WCS, 520);
    EXPECT_EQ(model::project().ECS, 2.0555e11);
    EXPECT_EQ(model::project().HCS, 1.23456789012345);
}

TEST_F(SaddleForm, TheCheckStopsAtTheFirstBoxThatDoesNotReadAndKeepsWhatCameBefore)
{
    struct Case {
        const char* what;
        forms::Edit TForm5::*box;
        std::string text;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"a property", &TForm5::Edit3, "x", {"beep", "message Error |  输 入 错 误 ! -> OK"}},
        {"a count that is not a number", &TForm5::Edit7, "x",
         {"beep", "message Error |  输 入 错 误 ! -> OK", "beep", "message Error |  输 入 错 误! -> OK"}},
        {"a count above 50", &TForm5::Edit8, "51", {"beep", "beep", "message Error |  输 入 值 应 小 于 50 ! -> OK"}},
        {"a negative count", &TForm5::Edit7, "-1", {"beep", "beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::read_project(model::project(), "demo.kuv");
        dialogs.log.clear();
        for (const std::string& line : c.log)
            if (line.rfind("message", 0) == 0)
                dialogs.reply("OK");
        on_saddle([&](TForm5& f) {
            retype(f.Edit1, "4.5");
            (f.*c.box).set_text(c.text); // the change check sees it as the fill would
            EXPECT_EQ(f.check_form5(), 1);
            EXPECT_TRUE((f.*c.box).focused());
            f.close();
        });
        EXPECT_EQ(dialogs.log, c.log);
        EXPECT_EQ(model::project().HCS, 4.5);
        EXPECT_EQ(model::project().NCS_L, 2);
        EXPECT_EQ(model::project().NCS_R, 2);
    }
}

TEST_F(SaddleForm, CountsResizeTheirGridsOnlyWithinTheTable)
{
    dialogs.reply("OK");
    dialogs.reply("OK");
    dialogs.reply("OK");
    dialogs.reply("OK");
    on_saddle([&](TForm5& f) {
        // Raised without a stage for the new rows: the check names the grid.
        retype(f.Edit7, "4");
        f.Button4.click();
        EXPECT_FALSE(f.closing());
        EXPECT_TRUE(f.StringGrid1.focused());
        EXPECT_EQ(f.StringGrid1.row_count(), 5);
        // A count beyond the table is refused as the box is left and never sizes a grid.
        retype(f.Edit7, "60");
        f.Button4.click();
        QApplication::processEvents();
        EXPECT_TRUE(f.Edit7.focused());
        EXPECT_EQ(f.StringGrid1.row_count(), 5);
        f.Edit7.set_text("2147483647");
        f.StringGrid1Click();
        EXPECT_EQ(f.StringGrid1.row_count(), 5);
        f.Edit7.set_text("4");
        // The right count is checked as it is left, without a beep when it is empty.
        f.Edit8.set_focus();
        f.Edit8.set_text("");
        f.StringGrid2.set_focus();
        QApplication::processEvents();
        EXPECT_TRUE(f.Edit8.focused());
        f.close();
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{
                               "beep", "message Error |  输 入 错 误 ! -> OK",                           // stage cell
                               "beep", "beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK",        // 60, left
                               "beep", "beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK",        // grid click
                               "message Error |  输 入 不 能 为 空 ! -> OK"}));                        // empty right
    EXPECT_EQ(model::project().NCS_L, 4); // stored before the stage cell failed
}

TEST_F(SaddleForm, AGridClickedWhileItsCountIsBeyondTheTableReportsItOnce)
{
    model::project().NCS_R = 60; // a hand-edited file
    dialogs.reply("OK");
    on_saddle([&](TForm5& f) {
        f.Edit1.set_focus();
        auto* view = static_cast<QTableWidget*>(f.StringGrid2.widget());
        const QRect cell = view->visualRect(view->model()->index(1, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
        EXPECT_TRUE(f.Edit8.focused());
        EXPECT_EQ(f.StringGrid2.row_count(), 51);
        f.close();
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", // shown: beyond the table while filled
                                                     "beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK"}));
}

TEST_F(SaddleForm, ASaddleWithoutAdjustmentsShowsAnEmptyGridAndPassesTheCheck)
{
    model::project().NCS_L = 0;
    on_saddle([&](TForm5& f) {
        EXPECT_EQ(f.StringGrid1.row_count(), 1);
        retype(f.Edit1, "3.6");
        f.Button4.click();
        EXPECT_TRUE(f.closing());
    });
    EXPECT_EQ(model::project().NCS_L, 0);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(SaddleForm, HelpOpensTopicFive)
{
    on_saddle([&](TForm5& f) {
        f.Button2.click();
        f.close();
    });
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help kuv.hlp 5"});
}

} // namespace
} // namespace kuvo_test
