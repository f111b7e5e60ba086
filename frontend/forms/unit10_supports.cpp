#include "frontend/forms/unit10_supports.h"

#include <algorithm>

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm10* Form10 = nullptr;

namespace {

// A bar's horizontal position shows fifteen digits.
constexpr forms::Format kPositionFormat = forms::Format::general(15);

// The vertical bars come first: 2 for a single span, 4 for three continuous spans, 6 for three
// simply supported spans; another structure code has none.
int vertical_bars(int nspan)
{
    switch (nspan) {
    case 1: return 2;
    case -3: return 4;
    case 3: return 6;
    default: return 0;
    }
}

std::string direction_text(int bar, int nspan)
{
    const int nv = vertical_bars(nspan);
    if (nv == 0)
        return {};
    return bar <= nv ? "垂 直" : "水 平";
}

} // namespace

TForm10::TForm10() : Form("TForm10")
{
    set_size(378, 517);
    set_help_context(10);
    forms::title_band(Panel1, Label1, 378);
    Label2.set_bounds(24, 60, 88, 21);
    Edit1.set_bounds(112, 56, 73, 24);
    StringGrid1.set_bounds(24, 88, 321, 153);
    structure_form::edit_grid(StringGrid1, 2, {72, 72, 72, 72}, 2);
    Label4.set_bounds(24, 260, 152, 21);
    Edit2.set_bounds(176, 256, 73, 24);
    StringGrid2.set_bounds(24, 288, 321, 137);
    structure_form::edit_grid(StringGrid2, 3, {72, 72, 72, 72});
    Button3.set_bounds(104, 440, 97, 33);
    Button2.set_bounds(232, 440, 97, 33);

    set_tab_order({&StringGrid1, &StringGrid2, &Edit1, &Edit2, &Button2, &Button3});

    forms::watch_changes(model::state().data_changed, {&Edit1, &Edit2, &StringGrid1, &StringGrid2});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Edit1.OnExit = [this] { Edit1Exit(); };
    Edit2.OnExit = [this] { Edit2Exit(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button2.OnClick = [this] { Button2Click(); };

    // Counts beyond the tables (from a hand-edited file) show the tables' rows.
    bars_.rows(StringGrid1,
              {{2, [](int i) { return &model::project().IBB[i]; }},
               {3, [](int i) { return &model::project().XBB[i]; }, kPositionFormat}},
              [] { return std::clamp(model::project().NBB, 0, bridge::kBars); });
    types_.rows(StringGrid2,
              {{1, [](int k) { return &model::project().HBB[k]; }, forms::Format::general(8)},
               {2, [](int k) { return &model::project().ABB[k]; }, forms::Format::general(15)},
               {3, [](int k) { return &model::project().EBB[k]; }, forms::Format::exponent(3, 1)}},
              [] { return std::clamp(model::project().MBB, 0, bridge::kBarTypes); });
}

void TForm10::FormCreate()
{
    structure_form::set_headings(StringGrid1, {" 序 号", " 方 向 ", "材料类型 ", "水平位置"});
    structure_form::set_headings(StringGrid2, {" 序 号 ", "杆件长度", "截面面积", "弹性模量 "});
    structure_form::set_row_labels(StringGrid2, {"    1   ", "    2  "});
}

void TForm10::number_bars(int n)
{
    forms::renumber_rows(StringGrid1, n);
    for (int i = 1; i <= n; ++i)
        StringGrid1.set_cell_text(1, i, direction_text(i, model::project().NSPAN));
}

void TForm10::FormActivate()
{
    Edit1.set_text(std::to_string(model::project().NBB));
    bars_.fill();
    number_bars(StringGrid1.row_count() - 1);
    Edit2.set_text(std::to_string(model::project().MBB));
    types_.fill();
}

// A count left with a valid value is stored at once and sizes its grid; the value cells of new rows
// are not filled from the model: the check reads them as they stand.
void TForm10::Edit1Exit()
{
    if (std::optional<int> n = forms::read_count(Edit1, 1, bridge::kBars)) {
        model::project().NBB = *n;
        number_bars(*n);
    }
}

void TForm10::Edit2Exit()
{
    if (std::optional<int> n = forms::read_count(Edit2, 1, bridge::kBarTypes)) {
        model::project().MBB = *n;
        forms::renumber_rows(StringGrid2, *n);
    }
}

bool TForm10::check_form10()
{
    if (!model::state().data_changed)
        return false;
    model::Project& p = model::project();
    const int nv = vertical_bars(p.NSPAN);
    const int bars = std::min(StringGrid1.row_count() - 1, bridge::kBars);
    for (int i = 1; i <= bars; ++i) {
        std::optional<int> type = forms::read_int(StringGrid1, 2, i);
        if (!type)
            return true;
        p.IBB[i] = *type;
        std::optional<double> x = forms::read_real(StringGrid1, 3, i, p.XBB[i], kPositionFormat);
        if (!x)
            return true;
        p.XBB[i] = *x;
        // The vertical bars stand in x order; equal neighbours pass, the horizontal bars are free.
        if (i > 1 && i <= nv && p.XBB[i] < p.XBB[i - 1]) {
            forms::input_error(StringGrid1, " 垂直支撑坐标应从小到大顺序排列，请修改 !");
            return true;
        }
    }
    // The type rows are the grid's, which the count box keeps within the table.
    return !types_.read();
}

void TForm10::Button3Click()
{
    if (!check_form10())
        close();
}

void TForm10::Button2Click() { open_help(); }
