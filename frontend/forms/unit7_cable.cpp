#include "frontend/forms/unit7_cable.h"

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm7* Form7 = nullptr;

namespace {

// Cable type t's four values in the property grid's row order.
double* property(model::Project& p, int t, int row)
{
    switch (row) {
    case 1: return &p.GC[t];
    case 2: return &p.AC[t];
    case 3: return &p.EC[t];
    default: return &p.TC[t];
    }
}

} // namespace

TForm7::TForm7() : Form("TForm7")
{
    set_size(770, 535);
    set_help_context(7);
    forms::title_band(Panel1, Label1, 770);
    Label2.set_bounds(16, 60, 120, 21);
    Edit1.set_bounds(140, 56, 130, 24);
    Label3.set_bounds(16, 100, 200, 21);
    StringGrid1.set_bounds(16, 124, 259, 181);
    structure_form::edit_grid(StringGrid1, 7, {80, 88, 83});
    Panel2.set_bounds(320, 52, 419, 139);
    Image1.set_bounds(2, 2, 415, 135);
    Label4.set_bounds(320, 204, 100, 21);
    StringGrid3.set_bounds(320, 228, 409, 129);
    structure_form::edit_grid(StringGrid3, 5, {100, 100, 100, 100});
    Label5.set_bounds(320, 368, 100, 21);
    StringGrid2.set_bounds(320, 392, 427, 79);
    structure_form::edit_grid(StringGrid2, 3, {70, 70, 70, 70, 70, 70});
    Panel3.set_bounds(16, 420, 259, 100);
    Button3.set_bounds(10, 10, 130, 33);
    Button4.set_bounds(10, 56, 130, 33);
    Button2.set_bounds(156, 56, 90, 33);

    set_tab_order({&Edit1, &StringGrid1, &StringGrid3, &StringGrid2, &Button4, &Button2, &Button3});

    forms::watch_changes(model::state().data_changed, {&Edit1, &StringGrid1, &StringGrid2, &StringGrid3});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    StringGrid1.OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button2.OnClick = [this] { Button2Click(); };

    // The property grid is read column by column: cable type 1's four values first.
    const forms::Format general = forms::Format::general(12), exponent = forms::Format::exponent(3, 2);
    fields_.box(Edit1, [] { return &model::project().ZK2; }, general);
    for (int t = 1; t <= 3; ++t)
        for (int row = 1; row <= 4; ++row)
            fields_.cell(StringGrid3, t, row, [t, row] { return property(model::project(), t, row); },
                         row <= 2 ? general : exponent);
    fields_.rows(StringGrid1, {{1, [](int p) { return &model::project().XC[p]; }, general},
                               {2, [](int p) { return &model::project().ZC[p]; }, general}});
}

void TForm7::FormCreate()
{
    structure_form::set_headings(StringGrid1, {" 点 号", "     X  ", "     Z  "});
    for (int p = 1; p <= 6; ++p)
        StringGrid1.set_cell_text(0, p, "     " + std::to_string(p) + "  ");
    structure_form::set_headings(StringGrid3, {"", "第 1 跨", "第 2 跨", "第 3 跨"});
    structure_form::set_row_labels(StringGrid3, {"材料容重", "截面面积", "弹性模量", "线膨胀系数"});
    structure_form::set_headings(StringGrid2, {"", "第 1 跨", "第 2 跨", "第 3 跨", "第 4 跨", "第 5 跨"});
    structure_form::set_row_labels(StringGrid2, {"单元划分", "单元类型"});
    cur_point_ = 1;
}

void TForm7::plot()
{
    const model::Project& p = model::project();
    bridge::CableShape cable;
    cable.XC = p.XC;
    cable.ZC = p.ZC;
    cable.ZK2 = p.ZK2;
    bridge::plot_cable(Image1.canvas(), cable, {}, picture_);
}

void TForm7::mark(int p)
{
    if (picture_.placed)
        bridge::highlight_circle(Image1.canvas(), picture_.point_px[p], picture_.point_py[p]);
}

void TForm7::FormActivate()
{
    model::Project& p = model::project();
    plot();
    fields_.fill();
    // The project file holds the element types lowered by 2: showing raises every type below 2 in the
    // model, so the form always shows and checks 2 or 3.
    for (int k = 1; k <= 5; ++k) {
        if (p.M(k) < 2)
            p.M(k) += 2;
        StringGrid2.set_cell_text(k, 1, std::to_string(p.N(k)));
        StringGrid2.set_cell_text(k, 2, std::to_string(p.M(k)));
    }
    mark(cur_point_);
    Edit1.set_focus();
}

void TForm7::StringGrid1SelectCell(int, int row, bool&)
{
    if (row == cur_point_ || row < 1 || row > 6)
        return;
    mark(cur_point_);
    mark(row);
    cur_point_ = row;
}

// The five spans in order, count then type; the first cell that does not read, or whose value the
// model cannot hold (1..200 elements, type 2 or 3), stops the scan before it is stored.
bool TForm7::read_spans()
{
    model::Project& p = model::project();
    for (int k = 1; k <= 5; ++k) {
        std::optional<int> n = forms::read_int(StringGrid2, k, 1);
        if (!n)
            return false;
        if (*n < 1 || *n > bridge::kCableElements) {
            forms::input_error(StringGrid2, forms::kRangeError);
            return false;
        }
        p.N(k) = *n;
        std::optional<int> type = forms::read_int(StringGrid2, k, 2);
        if (!type)
            return false;
        if (*type < 2 || *type > 3) {
            forms::input_error(StringGrid2, forms::kRangeError);
            return false;
        }
        p.M(k) = *type;
    }
    return true;
}

// Each value is stored as it is read (an untouched one keeps its value); a failure keeps what came before.
int TForm7::check_form7()
{
    if (!model::state().data_changed)
        return 0;
    return fields_.read() && read_spans() ? 0 : 1;
}

void TForm7::Button3Click() { structure_form::back_to_menu(*this, check_form7() == 0); }
void TForm7::Button4Click() { structure_form::back_to_main(*this, check_form7() == 0); }
void TForm7::Button2Click() { open_help(); }
