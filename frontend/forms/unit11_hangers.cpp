#include "frontend/forms/unit11_hangers.h"

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm11* Form11 = nullptr;

namespace {

constexpr int kVertical = 1; // hanger set 1: the vertical hangers
constexpr int kInclined = 2; // hanger set 2: the inclined hangers

} // namespace

TForm11::TForm11() : Form("TForm11")
{
    set_size(586, 437);
    set_help_context(11);
    structure_form::title_band(Panel1, Label1, 586);
    // The frame is only a frame: the radio buttons stand on the form over it.
    RadioGroup1.set_bounds(32, 72, 513, 61);
    RadioButton1.set_bounds(88, 100, 120, 21);
    RadioButton2.set_bounds(228, 100, 170, 21);
    RadioButton3.set_bounds(416, 100, 100, 21);
    Label2.set_bounds(40, 176, 200, 21);
    StringGrid1.set_bounds(32, 208, 513, 105);
    structure_form::edit_grid(StringGrid1, 2, {80, 80, 80, 80, 80, 80});
    Button3.set_bounds(149, 340, 132, 33);
    Button4.set_bounds(306, 340, 133, 33);
    Button2.set_bounds(463, 340, 89, 33);

    set_tab_order({&RadioButton1, &RadioButton2, &RadioButton3, &StringGrid1, &Button2, &Button3, &Button4});

    forms::watch_changes(model::state().data_changed, {&StringGrid1});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    StringGrid1.OnExit = [this] { StringGrid1Exit(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TForm11::FormCreate()
{
    structure_form::set_headings(StringGrid1,
                                 {"吊杆类型", "安装阶段", "材料容重 ", "截面面积 ", "弹性模量 ", "线膨系数 "});
    structure_form::set_row_labels(StringGrid1, {"垂直吊杆", " 斜吊杆 "});
}

void TForm11::show_set(int row, int set)
{
    const model::Project& p = model::project();
    StringGrid1.set_cell_text(0, row, set == kVertical ? "垂直吊杆" : " 斜吊杆");
    StringGrid1.set_cell_text(1, row, std::to_string(p.SS[set]));
    StringGrid1.set_cell_text(2, row, text::format_general(p.GS[set], 12));
    StringGrid1.set_cell_text(3, row, text::format_general(p.AS[set], 12));
    StringGrid1.set_cell_text(4, row, text::format_exponent(p.ES[set], 4, 2));
    StringGrid1.set_cell_text(5, row, text::format_exponent(p.TS[set], 4, 2));
}

void TForm11::RadioButton1Click()
{
    StringGrid1.set_row_count(2);
    show_set(1, kVertical);
}

void TForm11::RadioButton2Click()
{
    StringGrid1.set_row_count(3);
    show_set(1, kVertical);
    show_set(2, kInclined);
}

void TForm11::RadioButton3Click()
{
    StringGrid1.set_row_count(2);
    show_set(1, kInclined);
}

void TForm11::FormActivate()
{
    // Checking a button runs its click handler only when its state changes: the rows are shown
    // again in any case, from the model of this showing.
    switch (model::project().NS) {
    case 1:
        RadioButton1.set_checked(true);
        RadioButton1Click();
        break;
    case 2:
        RadioButton2.set_checked(true);
        RadioButton2Click();
        break;
    case -1:
        RadioButton3.set_checked(true);
        RadioButton3Click();
        break;
    default:
        // An unknown layout: nothing checked and no rows left from an earlier showing.
        for (forms::RadioButton* b : {&RadioButton1, &RadioButton2, &RadioButton3})
            b->set_checked(false);
        StringGrid1.set_row_count(1);
        break;
    }
}

// The shown rows go into the sets of the layout shown; an unreadable cell is reported without a beep.
void TForm11::StringGrid1Exit()
{
    model::Project& p = model::project();
    auto read_row = [&](int row, int set, bool stop_at_failure) {
        bool all = true;
        for (int c = 1; c <= 5; ++c) {
            bool ok = false;
            if (c == 1) {
                if (std::optional<int> v = forms::int_of(StringGrid1.cell(c, row)))
                    p.SS[set] = *v, ok = true;
            } else if (std::optional<double> v = forms::real_of(StringGrid1.cell(c, row))) {
                double* fields[] = {&p.GS[set], &p.AS[set], &p.ES[set], &p.TS[set]};
                *fields[c - 2] = *v;
                ok = true;
            }
            if (!ok) {
                all = false;
                if (stop_at_failure)
                    return false;
            }
        }
        return all;
    };
    bool read = true;
    if (RadioButton2.checked())
        read = read_row(1, kVertical, true) && read_row(2, kInclined, true);
    else if (StringGrid1.row_count() > 1)
        read = read_row(1, RadioButton1.checked() ? kVertical : kInclined, false);
    if (!read)
        forms::input_error(StringGrid1, forms::kInputError, false);
}

void TForm11::check_form11()
{
    int code = 0;
    if (RadioButton1.checked())
        code = 1;
    else if (RadioButton2.checked())
        code = 2;
    else if (RadioButton3.checked())
        code = -1;
    else
        return;
    model::Project& p = model::project();
    if (!model::state().data_changed && code != p.NS)
        model::state().data_changed = true;
    p.NS = code;
}

void TForm11::Button3Click()
{
    check_form11();
    structure_form::back_to_menu(*this, true);
}

void TForm11::Button4Click()
{
    check_form11();
    structure_form::back_to_main(*this, true);
}

void TForm11::Button2Click() { open_help(); }
