#include "frontend/forms/unit11_hangers.h"

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"

TForm11* Form11 = nullptr;

namespace {

constexpr int kVertical = 1; // hanger set 1: the vertical hangers
constexpr int kInclined = 2; // hanger set 2: the inclined hangers

// Columns 1..3 (stage, unit weight, area) show twelve digits, the modulus and the expansion
// coefficient four in the exponent form.
forms::Format column_format(int col) { return col <= 3 ? forms::Format::general(12) : forms::Format::exponent(4, 2); }

// Hanger set s's five values in the grid's column order.
forms::FieldRef set_field(int set, int col)
{
    model::Project& p = model::project();
    switch (col) {
    case 1: return &p.SS[set];
    case 2: return &p.GS[set];
    case 3: return &p.AS[set];
    case 4: return &p.ES[set];
    default: return &p.TS[set];
    }
}

} // namespace

TForm11::TForm11() : Form("TForm11")
{
    set_size(586, 437);
    set_help_context(11);
    forms::title_band(Panel1, Label1, 586);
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

    std::vector<forms::FieldTable::Column> columns;
    for (int c = 1; c <= 5; ++c)
        columns.push_back({c, [this, c](int r) { return set_field(set_of_row(r), c); }, column_format(c)});
    sets_.rows(StringGrid1, columns);
}

void TForm11::FormCreate()
{
    structure_form::set_headings(StringGrid1,
                                 {"吊杆类型", "安装阶段", "材料容重 ", "截面面积 ", "弹性模量 ", "线膨系数 "});
    structure_form::set_row_labels(StringGrid1, {"垂直吊杆", " 斜吊杆 "});
}

int TForm11::set_of_row(int r) const
{
    if (RadioButton2.checked())
        return r == 1 ? kVertical : kInclined;
    return RadioButton1.checked() ? kVertical : kInclined;
}

void TForm11::show_sets(bool vertical, bool inclined)
{
    StringGrid1.set_row_count(1 + int(vertical) + int(inclined));
    if (vertical)
        StringGrid1.set_cell_text(0, 1, "垂直吊杆");
    if (inclined)
        StringGrid1.set_cell_text(0, vertical ? 2 : 1, " 斜吊杆");
    sets_.fill();
}

void TForm11::RadioButton1Click() { show_sets(true, false); }
void TForm11::RadioButton2Click() { show_sets(true, true); }
void TForm11::RadioButton3Click() { show_sets(false, true); }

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

bool TForm11::store_row(int r, bool stop)
{
    bool all = true;
    for (int c = 1; c <= 5 && (all || !stop); ++c)
        all = forms::store_text(set_field(set_of_row(r), c), StringGrid1.cell(c, r), column_format(c)) && all;
    return all;
}

// The shown rows go into the sets of the layout shown: with both sets up to the first cell that does
// not read, with one set every cell that reads. An unreadable cell is reported without a beep.
void TForm11::StringGrid1Exit()
{
    bool read = true;
    if (RadioButton2.checked())
        read = store_row(1, true) && store_row(2, true);
    else if (StringGrid1.row_count() > 1)
        read = store_row(1, false);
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
