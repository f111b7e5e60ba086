#include "frontend/forms/unit10_supports.h"

#include <algorithm>

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/application.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm10* Form10 = nullptr;

namespace {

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
    structure_form::title_band(Panel1, Label1, 378);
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
    const model::Project& p = model::project();
    // Counts beyond the tables (from a hand-edited file) show the tables' rows.
    const int bars = std::clamp(p.NBB, 0, model::kBars);
    Edit1.set_text(std::to_string(p.NBB));
    number_bars(bars);
    for (int i = 1; i <= bars; ++i) {
        StringGrid1.set_cell_text(2, i, std::to_string(p.IBB[i]));
        StringGrid1.set_cell_text(3, i, text::format_general(p.XBB[i], 15));
    }
    const int types = std::clamp(p.MBB, 0, model::kBarTypes);
    Edit2.set_text(std::to_string(p.MBB));
    forms::renumber_rows(StringGrid2, types);
    for (int k = 1; k <= types; ++k) {
        StringGrid2.set_cell_text(1, k, text::format_general(p.HBB[k], 8));
        StringGrid2.set_cell_text(2, k, text::format_general(p.ABB[k], 15));
        StringGrid2.set_cell_text(3, k, text::format_exponent(p.EBB[k], 3, 1));
    }
}

// A count left with a valid value is stored at once and sizes its grid; the value cells of new rows
// are not filled from the model: the check reads them as they stand.
void TForm10::Edit1Exit()
{
    if (std::optional<int> n = forms::read_count(Edit1, 1, model::kBars)) {
        model::project().NBB = *n;
        number_bars(*n);
    }
}

void TForm10::Edit2Exit()
{
    if (std::optional<int> n = forms::read_count(Edit2, 1, model::kBarTypes)) {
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
    const int bars = std::min(StringGrid1.row_count() - 1, model::kBars);
    for (int i = 1; i <= bars; ++i) {
        std::optional<int> type = forms::read_int(StringGrid1, 2, i);
        if (!type)
            return true;
        p.IBB[i] = *type;
        std::optional<double> x = forms::read_real(StringGrid1, 3, i);
        if (!x)
            return true;
        p.XBB[i] = *x;
        // The vertical bars stand in x order; equal neighbours pass, the horizontal bars are free.
        if (i > 1 && i <= nv && p.XBB[i] < p.XBB[i - 1]) {
            forms::input_error(StringGrid1, " 垂直支撑坐标应从小到大顺序排列，请修改 !");
            return true;
        }
    }
    const int types = std::min(StringGrid2.row_count() - 1, model::kBarTypes);
    for (int k = 1; k <= types; ++k) {
        double* fields[] = {&p.HBB[k], &p.ABB[k], &p.EBB[k]};
        for (int c = 1; c <= 3; ++c) {
            std::optional<double> v = forms::read_real(StringGrid2, c, k);
            if (!v)
                return true;
            *fields[c - 1] = *v;
        }
    }
    return false;
}

void TForm10::Button3Click()
{
    if (!check_form10())
        close();
}

void TForm10::Button2Click() { forms::Application::current()->help(help_context()); }
