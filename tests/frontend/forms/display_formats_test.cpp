// Each structure form shows its values in the display format of its field: general with 8, 9, 12
// or 15 significant digits, exponent with its digits and exponent digits, integers plainly.
#include "frontend/forms/unit10_supports.h"
#include "frontend/forms/unit11_hangers.h"
#include "frontend/forms/unit5_saddle.h"
#include "frontend/forms/unit7_cable.h"
#include "frontend/forms/unit8_towers.h"
#include "frontend/forms/unit9_girder.h"
#include "structure_fixture.h"

namespace kuvo_test {
namespace {

// Each structure form is opened once, and its controls are checked against the field values set
// before opening.
class DisplayFormats : public StructureForms {
protected:
    // The text of a box ("Edit1") or a grid cell ("StringGrid2", col, row) of the active form.
    static std::string shown(forms::Form& f, const std::string& control, int col, int row)
    {
        // Controls are looked up by name. col and row are used only for grids and ignored for
        // boxes.
        forms::Control* c = f.find_control(control);
        if (auto* box = dynamic_cast<forms::Edit*>(c))
            return box->text();
        if (auto* grid = dynamic_cast<forms::StringGrid*>(c))
            return grid->cell(col, row);
        // An unknown name records a failure and returns an empty text, so the comparison fails as
        // well.
        ADD_FAILURE() << "no box or grid " << control;
        return {};
    }
};

TEST_F(DisplayFormats, EachFieldInItsFormat)
{
    struct Case {
        const char* form;
        const char* control;
        int col, row;
        std::function<void(model::Project&)> set;
        const char* text;
    };
    // Each case sets one field and names the cell that shows it. For example, 123456789012.5 in
    // twelve significant digits rounds to 123456789013, and 0.1 + 0.2 shows as 0.3.
    const std::vector<Case> cases = {
        {"TForm5", "Edit1", 0, 0, [](model::Project& p) { p.HCS = 123456789012.5; }, "123456789013"},
        {"TForm5", "Edit2", 0, 0, [](model::Project& p) { p.RCS = 0.00005; }, "5E-5"},
        {"TForm5", "Edit3", 0, 0, [](model::Project& p) { p.WCS = 1234567890123; }, "1.23456789012E12"},
        {"TForm5", "Edit6", 0, 0, [](model::Project& p) { p.ECS = 9.996e10; }, "1.00E+11"},
        {"TForm7", "StringGrid3", 2, 4, [](model::Project& p) { p.TC[2] = -1.5e-7; }, "-1.50E-07"},
        {"TForm7", "StringGrid1", 2, 3, [](model::Project& p) { p.ZC[3] = -0.5; }, "-0.5"},
        {"TForm8", "StringGrid2", 1, 1, [](model::Project& p) { p.HTP[1] = 123.4567891234; }, "123.456789"},
        {"TForm8", "StringGrid2", 7, 2, [](model::Project& p) { p.TTP[2] = 1.2e-5; }, "1.2E-5"},
        {"TForm8", "StringGrid3", 6, 2, [](model::Project& p) { p.EPI[2] = 3.45e10; }, "3.5E+10"},
        {"TForm8", "StringGrid1", 2, 1, [](model::Project& p) { p.ITP(1, 1) = -2; }, "-2"},
        {"TForm9", "StringGrid3", 2, 1, [](model::Project& p) { p.DMB(1, 1) = 0.1 + 0.2; }, "0.3"},
        {"TForm9", "StringGrid2", 8, 1, [](model::Project& p) { p.TMB[1] = 1.25e-5; }, "1.3E-5"},
        {"TForm10", "StringGrid2", 1, 1, [](model::Project& p) { p.HBB[1] = 12.345678912; }, "12.345679"},
        {"TForm10", "StringGrid1", 3, 2, [](model::Project& p) { p.XBB[2] = 420.0000000000001; }, "420"},
        {"TForm11", "StringGrid1", 4, 1, [](model::Project& p) { p.ES[1] = 1.9505e11; }, "1.951E+11"},
        {"TForm11", "StringGrid1", 5, 1, [](model::Project& p) { p.TS[1] = 0; }, "0.000E+00"},
    };
    // All fields are set before any form opens, because each form reads the project when it is
    // shown.
    for (const Case& c : cases)
        c.set(model::project());
    // The same check runs on every form. It picks the cases by the form's class name and then
    // closes the form.
    auto check = [&](forms::Form& f) {
        for (const Case& c : cases) {
            if (f.class_name() != c.form)
                continue;
            EXPECT_EQ(shown(f, c.control, c.col, c.row), c.text) << c.form << "." << c.control;
        }
        f.close();
    };
    from_menu<TForm5>(&TForm4::Button1, check);
    from_menu<TForm7>(&TForm4::Button2, check);
    from_menu<TForm8>(&TForm4::Button3, check);
    from_menu<TForm9>(&TForm4::Button6, check);
    from_menu<TForm11>(&TForm4::Button7, check);
    // TForm10 is not opened from a TForm4 button. The check is registered first, and show_modal
    // then opens the form directly.
    testing_forms::on_form<TForm10>(check);
    Form10->show_modal();
}

} // namespace
} // namespace kuvo_test
