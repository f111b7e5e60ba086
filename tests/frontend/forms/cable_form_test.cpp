// The main cable form: its grids, the element types raised on showing, the sketch with its XOR mark,
// and the check's order and messages.
#include <QImage>

#include "frontend/forms/unit7_cable.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

class CableForm : public StructureForms {
protected:
    void on_cable(std::function<void(TForm7&)> body) { from_menu<TForm7>(&TForm4::Button2, body); }

    // The sketch as it should look: the cable of the model with the mark at point p.
    static QImage expected_sketch(int p)
    {
        const model::Project& m = model::project();
        canvas::Canvas c(415, 135);
        bridge::CablePicture pic;
        bridge::plot_cable(c, bridge::CableShape{m.XC, m.ZC, m.ZK2}, {}, pic);
        bridge::highlight_circle(c, pic.point_px[p], pic.point_py[p]);
        return c.image().copy();
    }
};

TEST_F(CableForm, ShowsTheCableRaisesTheStoredTypesAndMarksTheSelectedPoint)
{
    on_cable([&](TForm7& f) {
        EXPECT_TRUE(f.Edit1.focused());
        EXPECT_EQ(f.Edit1.text(), "140");
        EXPECT_EQ(f.StringGrid1.cell(0, 6), "     6  ");
        EXPECT_EQ(f.StringGrid1.cell(1, 6), "1740");
        EXPECT_EQ(f.StringGrid3.cell(1, 3), "2.00E+11");
        EXPECT_EQ(f.StringGrid3.cell(0, 4), "线膨胀系数");
        EXPECT_EQ(f.StringGrid2.cell(2, 1), "60");
        EXPECT_EQ(f.StringGrid2.cell(1, 2), "3"); // stored as 1 in the file
        EXPECT_EQ(f.StringGrid2.cell(5, 2), "2");
        // Point 5 (the left end) at column 10, point 6 at W - 10; the tower tops at row 10, the ends at H - 10.
        const bridge::CablePicture& pic = f.picture();
        EXPECT_EQ(pic.point_px[5], 10);
        EXPECT_EQ(pic.point_px[6], 405);
        EXPECT_EQ(pic.point_py[2], 10);
        EXPECT_EQ(pic.point_py[6], 125);
        EXPECT_EQ(f.Image1.canvas().image(), expected_sketch(1));
        f.StringGrid1.move_to(1, 4);
        EXPECT_EQ(f.cur_point(), 4);
        EXPECT_EQ(f.Image1.canvas().image(), expected_sketch(4));
        f.StringGrid1.move_to(2, 4); // the same point again: nothing moves
        EXPECT_EQ(f.Image1.canvas().image(), expected_sketch(4));
        f.Button3.click();
        EXPECT_TRUE(f.closing());
    });
    EXPECT_EQ(model::project().M(1), 3);
    EXPECT_EQ(model::project().M(4), 2);
    on_cable([&](TForm7& f) {
        EXPECT_EQ(f.Image1.canvas().image(), expected_sketch(4)); // the last point stays marked
        f.close();
    });
    EXPECT_TRUE(changed_lines().empty()); // the file still holds the types lowered by 2
}

TEST_F(CableForm, TheCheckReadsInOrderAndRefusesWhatTheModelCannotHold)
{
    struct Case {
        const char* what;
        forms::StringGrid TForm7::*grid;
        int col, row;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a control point that is not a number", &TForm7::StringGrid1, 1, 2, "abc", " 输 入 错 误 !"},
        {"201 elements", &TForm7::StringGrid2, 3, 1, "201", " 输 入 值 范 围 不 正 确 !"},
        {"a type that is not a number", &TForm7::StringGrid2, 3, 2, "a", " 输 入 错 误 !"},
        {"type 4", &TForm7::StringGrid2, 3, 2, "4", " 输 入 值 范 围 不 正 确 !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::read_project(model::project(), "demo.kuv");
        dialogs.log.clear();
        dialogs.reply("OK");
        on_cable([&](TForm7& f) {
            retype(f.StringGrid2, 2, 1, "61");
            retype(f.*c.grid, c.col, c.row, c.text);
            f.Button4.click();
            EXPECT_FALSE(f.closing());
            EXPECT_TRUE((f.*c.grid).focused());
            f.close();
        });
        EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", std::string("message Error | ") + c.message + " -> OK"}));
        const model::Project& p = model::project();
        EXPECT_EQ(p.N3, 20);
        EXPECT_EQ(p.M3, 3);
        EXPECT_EQ(p.N2, c.grid == &TForm7::StringGrid1 ? 60 : 61); // spans before the failure stored
    }
}

TEST_F(CableForm, UntouchedValuesKeepEveryDigitAfterAChangeElsewhere)
{
    model::project().EC[1] = 2.0555e11;
    model::project().EC[2] = 1.797693e308;
    on_cable([&](TForm7& f) {
        EXPECT_EQ(f.StringGrid3.cell(1, 3), "2.06E+11");
        EXPECT_EQ(f.StringGrid3.cell(2, 3), "1.80E+308"); // a text beyond the largest double
        retype(f.Edit1, "141");
        f.Button4.click();
        EXPECT_TRUE(Form4->closing());
    });
    EXPECT_EQ(model::project().EC[1], 2.0555e11);
    EXPECT_EQ(model::project().EC[2], 1.797693e308);
    EXPECT_EQ(model::project().ZK2, 141);
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(CableForm, ACableThatCannotBeDrawnLeavesTheFormUsable)
{
    const double nan = std::nan("");
    const std::vector<std::function<void(model::Project&)>> models = {
        [](model::Project& p) { p.XC[6] = p.XC[5]; },
        [](model::Project& p) { p.XC[3] = p.XC[1]; p.XC[2] = p.XC[1]; },
        [](model::Project& p) { p.ZC[2] = p.ZC[3] = p.ZC[5] = p.ZC[6]; },
        [nan](model::Project& p) { p.ZK2 = nan; },
    };
    for (const auto& change : models) {
        model::read_project(model::project(), "demo.kuv");
        change(model::project());
        on_cable([&](TForm7& f) {
            EXPECT_TRUE(f.Edit1.focused());
            EXPECT_EQ(f.StringGrid1.cell(1, 1), "120");
            f.StringGrid1.move_to(1, 3);
            f.close();
        });
    }
}

} // namespace
} // namespace kuvo_test
