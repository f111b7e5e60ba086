#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "initstate/cable_plot.h"
#include "initstate/state_file.h"
#include "initstate/unit_r.h"
#include "platform/base/errors.h"
#include "scratch_dir.h"
#include "support/forms_driver.h"
#include "support/window_wait.h"

using testing_forms::FakeDialogs;

namespace {

// A value typed into a box or cell: the text changes and the key-press handler runs.
void type_edit(forms::Edit& e, const std::string& text)
{
    e.set_text(text);
    e.OnKeyPress(U'0');
}
// Moves to the cell and types the text into its editor, as a user does.
void type_cell(forms::StringGrid& g, int col, int row, const std::string& text) { g.set_cell(row, col, text); }

std::string abc() { return text::read_file(initstate_fixture("abc.kcf")); }

// kuvor started in a fresh directory holding the hand-off file, abc.kuv and the given .kcf, its form
// shown; an empty kcf leaves the initial-state file out.
struct Started {
    explicit Started(const std::string& name, const std::string& kcf = abc()) : dir(name)
    {
        testing_forms::qt_app();
        ScratchDir::write("kuvow.dat", "abc.kuv\r\n");
        ScratchDir::copy_fixture("abc.kuv", "abc.kuv");
        if (!kcf.empty())
            ScratchDir::write("abc.kcf", kcf);
        app = std::make_unique<forms::Application>();
        app->set_title("kuvor");
        app->set_help_file("kuv.hlp");
        form = app->create_form<TFormR>();
        if (form->started()) {
            form->show();
            // The window takes the keyboard on a later pass of the loop.
            form->window()->activateWindow();
            EXPECT_TRUE(wait_until([&] { return QApplication::activeWindow() == form->window(); }))
                << "the form did not take the keyboard";
            form->FormActivate();
        }
    }
    ScratchDir dir;
    std::unique_ptr<forms::Application> app;
    TFormR* form = nullptr;
};

class FormRTest : public ::testing::Test {
protected:
    FormRTest() : started_("formr"), app_(started_.app.get()), form_(started_.form) {}
    const kuvor::InitialState& state() { return form_->state(); }

    Started started_;
    forms::Application* app_;
    TFormR* form_;
};

} // namespace

TEST_F(FormRTest, ShowsTheStateItRead)
{
    EXPECT_EQ(form_->caption(), "abc.kcf");
    EXPECT_EQ(form_->Label5.caption(), "经过    3次倒退循环分析确定的结构初始状态如下 : ");
    EXPECT_EQ(form_->Edit1.text(), "20");
    EXPECT_EQ(form_->Edit2.text(), "0");
    EXPECT_EQ(form_->StringGrid1.cell(1, 6), "1000");
    EXPECT_EQ(form_->StringGrid1.cell(0, 6), "     6  ");
    EXPECT_EQ(form_->StringGrid2.row_count(), 3);
    EXPECT_EQ(form_->StringGrid2.cell(0, 2), "    2");
    EXPECT_EQ(form_->StringGrid2.cell(1, 2), "600");
    EXPECT_EQ(form_->StringGrid3.row_count(), 4);
    EXPECT_EQ(form_->StringGrid3.cell(0, 3), "3");
    EXPECT_EQ(form_->StringGrid3.cell(1, 3), "700");
    EXPECT_EQ(form_->StringGrid3.cell(2, 2), "12");
    EXPECT_TRUE(form_->Edit1.focused());
}

TEST_F(FormRTest, CheckReadsNothingUntilAKeyWasTyped)
{
    FakeDialogs dialogs;
    form_->Edit1.set_text("25");
    EXPECT_EQ(form_->check_form7(), 0);
    EXPECT_EQ(state().ZK2, 20.0);

    type_cell(form_->StringGrid3, 2, 1, "11"); // a key in any grid counts, the third one included
    EXPECT_EQ(form_->check_form7(), 0);
    EXPECT_EQ(state().ZK2, 25.0);
    EXPECT_EQ(state().Y[1], 11.0);
}

// Girder-top x 300, 500, 700: the centre is 500, row 1 and the last row get nothing.
TEST_F(FormRTest, CheckAdjustsTheGirderTopCurveTheSameEveryTime)
{
    FakeDialogs dialogs;
    type_edit(form_->Edit2, "0.2");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(form_->check_form7(), 0);
        EXPECT_EQ(state().Y[1], 10.0);
        EXPECT_DOUBLE_EQ(state().Y[2], 12.2);
        EXPECT_EQ(state().Y[3], 10.0);
    }
    // Row 1 moved to 400: the centre is 550 and node 2 gets two thirds, whatever ran before.
    type_cell(form_->StringGrid3, 1, 1, "400");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(form_->check_form7(), 0);
        EXPECT_EQ(state().X[1], 400.0);
        EXPECT_DOUBLE_EQ(state().Y[2], 12.0 + 0.2 * 2 / 3);
    }
    // Clamps go to the second node of each hanger element.
    type_cell(form_->StringGrid2, 1, 2, "610.5");
    EXPECT_EQ(form_->check_form7(), 0);
    EXPECT_EQ(state().X[5], 610.5);
}

TEST_F(FormRTest, CheckRefusesWhatDoesNotRead)
{
    {
        FakeDialogs dialogs;
        dialogs.reply("OK");
        type_edit(form_->Edit1, "abc");
        EXPECT_EQ(form_->check_form7(), 1);
        EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 错 误 ! -> OK"}));
        EXPECT_TRUE(form_->Edit1.focused());
    }
    {
        FakeDialogs dialogs;
        dialogs.reply("OK");
        type_edit(form_->Edit1, "21");
        type_edit(form_->Edit2, "x");
        EXPECT_EQ(form_->check_form7(), 1);
        EXPECT_EQ(state().ZK2, 21.0); // read before the box that failed
        EXPECT_TRUE(form_->Edit2.focused());
    }
    {
        FakeDialogs dialogs;
        dialogs.reply("OK");
        type_edit(form_->Edit2, "0");
        type_cell(form_->StringGrid1, 1, 3, "650");
        type_cell(form_->StringGrid1, 2, 3, "1e");
        EXPECT_EQ(form_->check_form7(), 1);
        EXPECT_EQ(dialogs.log.size(), 2u);
        EXPECT_EQ(state().XC[3], 650.0);
        EXPECT_EQ(state().ZC[3], 100.0);
        EXPECT_TRUE(form_->StringGrid2.focused());
    }
}

// First and last girder-top x equal: the adjustment has no value, an error and nothing written.
TEST_F(FormRTest, ACurveWithoutLengthStopsTheSave)
{
    FakeDialogs dialogs;
    dialogs.reply("Yes");
    dialogs.reply("OK");
    type_cell(form_->StringGrid3, 1, 1, "700");
    EXPECT_THROW(form_->check_form7(), kuvo::RunError);
    form_->Button1.click();
    EXPECT_EQ(dialogs.log.back(), "message kuvor | Invalid floating point operation -> OK");
    EXPECT_FALSE(app_->terminated());
}

TEST(FormRSave, Road)
{
    struct {
        const char* what;
        std::vector<std::string> replies;
        bool ends;
        const char* file; // the file that holds abc.kcf afterwards, or nullptr
    } cases[] = {
        {"No: ends without writing", {"No"}, true, nullptr},
        {"box closed by its frame goes on; query cancelled", {"Cancel", "input:cancel"}, false, nullptr},
        {"empty name", {"Yes", "input:", "OK"}, false, nullptr},
        {"existing file, No", {"Yes", "input:taken", "No"}, false, nullptr},
        {"existing file, box closed", {"Yes", "input:taken", "Cancel"}, false, nullptr},
        {"existing file, Yes", {"Yes", "input:taken", "Yes"}, true, "taken.kcf"},
        // A name that differs only in letter case names the same file.
        {"existing file in another case, No", {"Yes", "input:TAKEN", "No"}, false, nullptr},
        {"existing file in another case, Yes", {"Yes", "input:TAKEN", "Yes"}, true, "taken.kcf"},
        {"a name with a dot is taken as typed", {"Yes", "input:state2.txt"}, true, "state2.txt"},
        {"new name", {"Yes", "input:state2"}, true, "state2.kcf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started s("save");
        ScratchDir::write("taken.kcf", "old");
        {
            FakeDialogs dialogs;
            for (const auto& r : c.replies)
                dialogs.reply(r);
            s.form->Button1.click();
            EXPECT_EQ(s.app->terminated(), c.ends);
        }
        if (c.file) {
            EXPECT_EQ(text::read_file(c.file), abc());
        }
        if (!c.file || std::string(c.file) != "taken.kcf") {
            EXPECT_EQ(text::read_file("taken.kcf"), "old");
        }
        EXPECT_EQ(std::filesystem::exists("state2.kcf"), c.file && std::string(c.file) == "state2.kcf");
        EXPECT_FALSE(std::filesystem::exists("TAKEN.kcf"));
    }
}

TEST_F(FormRTest, SaveAsksTheStoreQuestionAgainAfterARefusedOverwrite)
{
    ScratchDir::write("taken.kcf", "old");
    FakeDialogs dialogs;
    for (const char* r : {"Yes", "input:taken", "No", "Yes", "input:other"})
        dialogs.reply(r);
    form_->Button1.click();
    form_->Button1.click();
    EXPECT_EQ(dialogs.log.front(), "message Information |  是 否 存 贮 ? -> Yes");
    EXPECT_EQ(dialogs.log[2], "message Information | taken.kcf 已 存 在,是 否 覆 盖 ? -> No");
    EXPECT_EQ(dialogs.log[3], "message Information |  是 否 存 贮 ? -> Yes");
    EXPECT_EQ(text::read_file("other.kcf"), abc());
}

TEST_F(FormRTest, HelpTopic30)
{
    FakeDialogs dialogs;
    form_->Button2.click();
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"help kuv.hlp 30"}));
}

// The circle follows the selected row of StringGrid1 (control points) and StringGrid2 (clamps); the
// picture then equals the cable with one circle at the selected point.
TEST_F(FormRTest, HighlightFollowsTheSelectedRow)
{
    const bridge::CablePicture& pic = form_->picture();
    auto expected_with_circle_at = [&](int px, int py) {
        canvas::Canvas c(521, 113);
        bridge::CablePicture p;
        kuvor::plot(form_->state(), c, p);
        bridge::highlight_circle(c, px, py);
        return c.image().copy();
    };
    EXPECT_TRUE(form_->Image1.canvas().image() == expected_with_circle_at(pic.point_px[1], pic.point_py[1]));

    form_->StringGrid1.move_to(1, 3);
    EXPECT_TRUE(form_->Image1.canvas().image() == expected_with_circle_at(361, 10));
    form_->StringGrid2.move_to(1, 2);
    EXPECT_TRUE(form_->Image1.canvas().image() == expected_with_circle_at(311, 61));
    form_->StringGrid1.move_to(1, 2);
    form_->StringGrid1.move_to(2, 2); // the same point: nothing changes
    EXPECT_TRUE(form_->Image1.canvas().image() == expected_with_circle_at(160, 10));
    EXPECT_EQ(form_->highlighted(), (TFormR::Highlight{false, 2}));
}

TEST(FormRStart, AFailedReadingShowsItsErrorAndStartsNothing)
{
    FakeDialogs dialogs;
    dialogs.reply("OK");
    Started s("failed", ""); // no initial-state file
    EXPECT_FALSE(s.form->started());
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"message kuvor | 找不到文件 abc.kcf -> OK"}));
}

// A state holding more digits than the form shows (twelve): a key typed elsewhere changes none of them.
TEST(FormRDigits, UntouchedValuesKeepEveryDigit)
{
    std::string kcf = abc();
    kcf.replace(kcf.find("     20.0000"), 12, " 20.12345678901234");   // ZK2
    kcf.replace(kcf.find("    500.0000"), 12, " 500.1234567890123");   // X of girder-top node 2
    kcf.replace(kcf.find("    600.0000"), 12, " 600.1234567890123");   // X of the clamp of hanger 2 (node 5)
    Started s("digits", kcf);
    ASSERT_TRUE(s.form->started());
    EXPECT_EQ(s.form->Edit1.text(), "20.123456789");
    FakeDialogs dialogs;
    type_cell(s.form->StringGrid1, 2, 1, "61");
    EXPECT_EQ(s.form->check_form7(), 0);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(s.form->state().ZC[1], 61.0);
    EXPECT_EQ(s.form->state().ZK2, 20.12345678901234);
    EXPECT_EQ(s.form->state().X[2], 500.1234567890123);
    EXPECT_EQ(s.form->state().X[5], 600.1234567890123);
}

// Without girder elements the girder-top grid has no rows and no node is touched by the check.
TEST(FormRStart, NoGirderElements)
{
    std::string kcf = abc();
    // Groups 1, 0, 0, 0, 2, 3: the two girder elements move to the cable group.
    kcf.replace(kcf.find("    6    1    0    0    2    2    1"), 35, "    6    1    0    0    0    2    3");
    Started s("nogirder", kcf);
    ASSERT_TRUE(s.form->started());
    EXPECT_EQ(s.form->StringGrid3.row_count(), 1);
    FakeDialogs dialogs;
    type_edit(s.form->Edit2, "0.5");
    EXPECT_EQ(s.form->check_form7(), 0);
    EXPECT_EQ(kuvor::state_file_text(s.form->state()), kcf);
}
