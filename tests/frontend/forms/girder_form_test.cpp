// The stiffening girder form: the segment grid by structure type, the segment strip, the values
// read back as cells are selected or left, the segment-type count and the check.
#include "frontend/forms/unit10_supports.h"
#include "frontend/forms/unit9_girder.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

// Runs the girder form from TForm4's Button6 and records the segment strip it draws.
class GirderForm : public StructureForms {
protected:
    void on_girder(std::function<void(TForm9&)> body) { from_menu<TForm9>(&TForm4::Button6, body); }

    // The strip as drawn: one line per primitive, the selected segment's style after it.
    static std::vector<std::string> strip(TForm9& f)
    {
        // Older records are cleared so the strip holds only this plot9 call. Recording stops
        // afterwards so later drawing is not added.
        canvas::Canvas& c = f.Image1.canvas();
        c.clear_recorded();
        c.start_recording();
        f.plot9();
        c.stop_recording();
        std::vector<std::string> lines;
        for (const canvas::Primitive& p : c.recorded())
            lines.push_back(canvas::describe(p) + (p.brush.color == canvas::colors::blue ? " blue" : ""));
        return lines;
    }
};

TEST_F(GirderForm, TheSegmentStripByStructureType)
{
    struct Case {
        const char* what;
        int nspan, nbb;
        std::vector<double> xbb;
        std::vector<std::string> expected;
        // Defaults to 10; one case replaces it with NaN to break the second span.
        double second_length = 10;
    };
    // Three spans of one segment 10 long; the bars place the picture: 393 pixels over their extent.
    const std::vector<Case> cases = {
        {"one span from the leftmost bar", 1, 2, {0, 60}, {"fill 0,0 432,160", "rectangle 20,50 86,80 blue"}},
        {"three simply supported spans from bars 1, 3 and 5", 3, 6, {0, 10, 100, 110, 300, 310},
         {"fill 0,0 432,160", "rectangle 20,50 33,80 blue", "rectangle 147,50 159,80", "rectangle 400,50 413,80"}},
        {"too few bars: the span goes on from the one before", 3, 4, {0, 10, 100, 310},
         {"fill 0,0 432,160", "rectangle 20,50 33,80 blue", "rectangle 147,50 159,80", "rectangle 159,50 172,80"}},
        {"continuous spans end to end", -3, 2, {0, 310},
         {"fill 0,0 432,160", "rectangle 20,50 33,80 blue", "rectangle 33,50 45,80", "rectangle 45,50 58,80"}},
        {"all bars at one place", 3, 2, {50, 50}, {"fill 0,0 432,160"}},
        {"a length that is not a number leaves out the segments from it on", -3, 2, {0, 310},
         {"fill 0,0 432,160", "rectangle 20,50 33,80 blue"}, std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::Project& p = model::project();
        p.NSPAN = c.nspan;
        p.NBB = c.nbb;
        // XBB is filled from index 1, the first value of xbb going to bar 1.
        for (int i = 1; i <= c.nbb; ++i)
            p.XBB[i] = c.xbb[std::size_t(i - 1)];
        // Each span gets one segment 10 long, set through LMB(1, span).
        p.N1 = p.N2 = p.N3 = 1;
        for (int k = 1; k <= 3; ++k)
            p.LMB(1, k) = 10;
        p.LMB(1, 2) = c.second_length;
        on_girder([&](TForm9& f) {
            EXPECT_EQ(strip(f), c.expected);
            f.close();
        });
    }
}

TEST_F(GirderForm, RowsRunThroughTheSpansAndSelectingARowSelectsItsSegment)
{
    model::project().N1 = 3;
    on_girder([&](TForm9& f) {
        // One header row plus the segments of the three spans: 3, 60 and 20.
        EXPECT_EQ(f.StringGrid3.row_count(), 3 + 60 + 20 + 1);
        EXPECT_EQ(f.StringGrid3.cell(0, 3), "3");
        EXPECT_EQ(f.StringGrid3.cell(0, 4), "1"); // span 2 numbered from 1 again
        EXPECT_EQ(f.StringGrid2.cell(7, 1), "2.1E+11");
        EXPECT_EQ(f.StringGrid1.cell(2, 2), "70");
        retype(f.StringGrid3, 1, 4, "50");
        // Leaving the length cell alone does not store it. Selecting another cell in its row reads
        // the row back.
        f.StringGrid3.move_to(2, 4); // the length is read when a cell of its row is selected
        EXPECT_EQ(model::project().LMB(1, 2), 50);
        EXPECT_EQ(f.cur_segment(), 4);
        const auto lines = strip(f);
        ASSERT_GE(lines.size(), 5u);
        // Index 0 is the clear, so the fourth segment is primitive 4.
        EXPECT_NE(lines[4].find(" blue"), std::string::npos) << lines[4];
        f.close();
    });
}

TEST_F(GirderForm, AControlPointIsReadBackWhenItsCellIsLeft)
{
    dialogs.reply("OK");
    on_girder([&](TForm9& f) {
        // A lone minus sign is left alone while typing; no message appears yet.
        retype(f.StringGrid1, 1, 2, "-"); // half typed: nothing yet
        EXPECT_TRUE(dialogs.log.empty());
        // The move is refused, so the column stays at 1 and one beep and error message are logged.
        f.StringGrid1.move_to(2, 2); // refused: the cell does not read
        EXPECT_EQ(f.StringGrid1.col(), 1);
        retype(f.StringGrid1, 1, 2, "-12");
        f.StringGrid1.move_to(2, 2);
        EXPECT_EQ(model::project().XB[2], -12);
        f.close();
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 错 误 ! -> OK"}));
}

TEST_F(GirderForm, MoreTypesAndBadCellsFailTheCheckWithTheFocusOnTheirGrid)
{
    // One reply is queued for each of the three error dialogs this test expects.
    for (int i = 0; i < 3; ++i)
        dialogs.reply("OK");
    on_girder([&](TForm9& f) {
        // 81 is refused when the focus leaves. After events are processed, the focus is back on
        // Edit2 and a range message is logged.
        retype(f.Edit2, "81");
        f.Edit1.set_focus();
        QApplication::processEvents();
        EXPECT_TRUE(f.Edit2.focused());
        retype(f.Edit2, "5");
        f.Edit1.set_focus();
        // Five types give a header row and five rows, and the new row's cells are empty.
        EXPECT_EQ(f.StringGrid2.row_count(), 6);
        EXPECT_EQ(f.StringGrid2.cell(1, 5), "");
        // The empty cell fails the check, and the focus moves to the type grid.
        f.Button3.click();
        EXPECT_TRUE(f.StringGrid2.focused());
        retype(f.Edit2, "3");
        f.Edit1.set_focus();
        // Back at three types, the value 1.5 in column 3 of the segment grid fails the check
        // instead.
        retype(f.StringGrid3, 3, 2, "1.5");
        f.Button3.click();
        EXPECT_TRUE(f.StringGrid3.focused());
        f.close();
    });
    EXPECT_EQ(model::project().MMB, 3);
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK",
                                                     "beep", "message Error |  输 入 错 误 ! -> OK",
                                                     "beep", "message Error |  输 入 错 误 ! -> OK"}));
}

TEST_F(GirderForm, UntouchedValuesKeepEveryDigitAndTheSupportFormOpensFromHere)
{
    model::project().ZB[1] = 123.4567891234;
    model::project().EMB[1] = 3.45e10;
    model::project().EMB[2] = 1.75e308;
    model::project().LMB(2, 1) = 15.0000000000001;
    // The added 1e-10 lies beyond the twelve digits shown, so reading the cell back on leaving
    // must keep the stored value.
    model::project().XB[1] += 1e-10; // beyond the twelve digits shown
    const double xb = model::project().XB[1];
    on_girder([&](TForm9& f) {
        EXPECT_EQ(f.StringGrid1.cell(2, 1), "123.456789");
        EXPECT_EQ(f.StringGrid2.cell(7, 1), "3.5E+10");
        EXPECT_EQ(f.StringGrid2.cell(7, 2), "1.8E+308"); // a text beyond the largest double
        EXPECT_EQ(f.StringGrid3.cell(1, 2), "15");
        f.StringGrid3.move_to(2, 2); // selecting a row reads its length
        f.StringGrid1.move_to(1, 1);
        f.StringGrid1.move_to(2, 1); // leaving a control point's cell reads its x
        // The handler is registered before Button5 opens the supports form. That form shows the
        // project's file name as its caption, and its Button3 closes it.
        testing_forms::on_form<TForm10>([](TForm10& supports) {
            EXPECT_EQ(supports.caption(), "demo.kuv");
            supports.Button3.click();
        });
        f.Button5.click();
        retype(f.Edit1, "28000");
        f.Button4.click();
        EXPECT_TRUE(f.closing());
    });
    EXPECT_EQ(model::project().ZB[1], 123.4567891234);
    EXPECT_EQ(model::project().EMB[1], 3.45e10);
    EXPECT_EQ(model::project().EMB[2], 1.75e308);
    EXPECT_EQ(model::project().LMB(2, 1), 15.0000000000001);
    EXPECT_EQ(model::project().XB[1], xb);
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_EQ(model::project().I(20, 1), 20);
}

} // namespace
} // namespace kuvo_test
