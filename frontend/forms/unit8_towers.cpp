#include "frontend/forms/unit8_towers.h"

#include <algorithm>

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm8* Form8 = nullptr;

namespace {

// The seven values of section type i, in the grid's column order.
double* section_field(model::Project& p, int i, int col)
{
    switch (col) {
    case 1: return &p.HTP[i];
    case 2: return &p.ATP[i];
    case 3: return &p.JTP[i];
    case 4: return &p.GTP[i];
    case 5: return &p.PTP[i];
    case 6: return &p.ETP[i];
    default: return &p.TTP[i];
    }
}

// The six pile values of main pier p, in the grid's column order.
double* pile_field(model::Project& m, int p, int col)
{
    switch (col) {
    case 1: return &m.HPI[p];
    case 2: return &m.CPI[p];
    case 3: return &m.API[p];
    case 4: return &m.JPI[p];
    case 5: return &m.PPI[p];
    default: return &m.EPI[p];
    }
}

} // namespace

TForm8::TForm8() : Form("TForm8")
{
    set_size(732, 536);
    set_help_context(8);
    forms::title_band(Panel1, Label1, 732);
    RadioGroup1.set_bounds(16, 52, 370, 56);
    forms::RadioButton* radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    for (int i = 0; i < 4; ++i)
        radios[i]->set_bounds(16 + 88 * i, 24, 80, 21);
    Label2.set_bounds(16, 124, 80, 21);
    Edit2.set_bounds(96, 120, 60, 24);
    Label3.set_bounds(180, 124, 96, 21);
    Edit3.set_bounds(276, 120, 110, 24);
    Label4.set_bounds(16, 160, 180, 21);
    Edit4.set_bounds(196, 156, 60, 24);
    StringGrid1.set_bounds(404, 52, 312, 150);
    structure_form::edit_grid(StringGrid1, 2, {100, 99, 82});
    StringGrid2.set_bounds(16, 212, 700, 130);
    structure_form::edit_grid(StringGrid2, 2, {80, 80, 80, 80, 80, 80, 80, 80});
    Label5.set_bounds(16, 352, 200, 21);
    StringGrid3.set_bounds(16, 376, 620, 82);
    structure_form::edit_grid(StringGrid3, 3, {84, 84, 84, 84, 84, 84, 84});
    Button3.set_bounds(150, 478, 140, 33);
    Button4.set_bounds(320, 478, 140, 33);
    Button2.set_bounds(490, 478, 100, 33);

    set_tab_order({&Edit2, &Edit3, &Edit4, &StringGrid1, &StringGrid2, &Button2, &Button3, &Button4, &StringGrid3,
                   &RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4});

    forms::watch_changes(model::state().data_changed,
                         {&Edit2, &Edit3, &Edit4, &StringGrid1, &StringGrid2, &StringGrid3});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    RadioButton4.OnClick = [this] { RadioButton4Click(); };
    Edit2.OnExit = [this] { Edit2Exit(); };
    Edit3.OnExit = [this] { Edit3Exit(); };
    Edit4.OnExit = [this] { Edit4Exit(); };
    StringGrid1.OnExit = [this] { StringGrid1Exit(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button2.OnClick = [this] { Button2Click(); };

    // The tower/pier shown is the one of the checked radio button, looked up at each fill and read.
    auto t = [this] { return shown_tower(); };
    const forms::FieldTable::Column element_columns[] = {
        {1, [t](int j) { return &model::project().ZTP(j, t()); }, forms::Format::general(12)},
        {2, [t](int j) { return &model::project().ITP(j, t()); }}};
    auto element_count = [t] { return std::clamp(model::project().NTP[t()], 0, bridge::kTowerElements); };
    tower_.box(Edit2, [t] { return &model::project().NTP[t()]; })
        .box(Edit3, [t] { return &model::project().XTP[t()]; }, forms::Format::general(12))
        .rows(StringGrid1, {std::begin(element_columns), std::end(element_columns)}, element_count);
    elements_.rows(StringGrid1, {std::begin(element_columns), std::end(element_columns)});

    std::vector<forms::FieldTable::Column> section_columns, pile_columns;
    for (int c = 1; c <= 7; ++c)
        section_columns.push_back({c, [c](int i) { return section_field(model::project(), i, c); },
                                   c >= 6 ? forms::Format::exponent(2, 1) : forms::Format::general(9)});
    sections_.rows(StringGrid2, section_columns,
                   [] { return std::clamp(model::project().MTP, 0, bridge::kTowerTypes); });
    for (int c = 1; c <= 6; ++c)
        pile_columns.push_back({c, [c](int p) { return pile_field(model::project(), p, c); },
                                c == 6 ? forms::Format::exponent(2, 1) : forms::Format::general(12)});
    piles_.rows(StringGrid3, pile_columns);
}

void TForm8::FormCreate()
{
    structure_form::set_headings(StringGrid1, {"   编 号 ", "单元下侧高程", "截面编号"});
    structure_form::set_headings(StringGrid2, {"   编 号 ", " 截 面 高 ", " 截 面 积 ", " 截面惯矩 ", " 材料容重 ",
                                               " 泊 松 比", " 弹性模量 ", " 线膨系数 "});
    structure_form::set_headings(StringGrid3, {"   编 号 ", " 桩 长 ", " 中 心 矩 ", " 截面积 ", " 截面惯矩 ",
                                               " 泊 松 比", " 弹性模量 "});
    structure_form::set_row_labels(StringGrid3, {" 塔 墩 2  ", " 塔 墩 3  "});
}

void TForm8::FormActivate()
{
    Edit4.set_text(std::to_string(model::project().MTP));
    sections_.fill();
    piles_.fill();
    // Tower/pier 1 is shown on every showing, also when its button was checked already.
    RadioButton1.set_checked(true);
    tower_.fill();
}

int TForm8::shown_tower() const
{
    if (RadioButton2.checked())
        return 2;
    if (RadioButton3.checked())
        return 3;
    if (RadioButton4.checked())
        return 4;
    return 1;
}


void TForm8::RadioButton1Click() { tower_.fill(); }
void TForm8::RadioButton2Click() { tower_.fill(); }
void TForm8::RadioButton3Click() { tower_.fill(); }
void TForm8::RadioButton4Click() { tower_.fill(); }

// The element count is stored as it is left. New elements start as copies of the last element the
// grid showed (elevation 0 and section type 1 when it showed none); a lowered count hides the rows
// beyond it and the model keeps them.
void TForm8::Edit2Exit()
{
    std::optional<int> n = forms::read_count(Edit2, 1, bridge::kTowerElements);
    if (!n)
        return;
    model::Project& p = model::project();
    const int t = shown_tower();
    const int r0 = StringGrid1.row_count() - 1;
    p.NTP[t] = *n;
    for (int j = r0 + 1; j <= *n; ++j) {
        p.ZTP(j, t) = r0 > 0 ? p.ZTP(r0, t) : 0;
        p.ITP(j, t) = r0 > 0 ? p.ITP(r0, t) : 1;
    }
    tower_.fill();
}

// An empty centre box is not a number.
void TForm8::Edit3Exit()
{
    double& xtp = model::project().XTP[shown_tower()];
    if (std::optional<double> x = forms::read_real(Edit3, xtp, forms::Format::general(12)))
        xtp = *x;
}

// The section-type count is stored as it is left. New types start as copies of the last type the grid
// showed; the rows that remain keep what was typed into them.
void TForm8::Edit4Exit()
{
    std::optional<int> m = forms::read_count(Edit4, 1, bridge::kTowerTypes);
    if (!m)
        return;
    model::Project& p = model::project();
    const int r0 = StringGrid2.row_count() - 1;
    p.MTP = *m;
    forms::renumber_rows(StringGrid2, *m);
    for (int i = r0 + 1; i <= *m; ++i)
        for (int c = 1; c <= 7; ++c)
            *section_field(p, i, c) = r0 > 0 ? *section_field(p, r0, c) : 0;
    sections_.fill_rows(r0 + 1, *m);
}

// The element rows are stored as the grid is left, up to the first cell that does not read.
void TForm8::StringGrid1Exit() { elements_.read(); }

// The elevation rules over the model's four towers and piers: a first element's lower end (with the
// saddle on a main tower) stands below the cable's control point above it, and the element
// elevations fall strictly from the top. Neither message beeps nor names the tower/pier.
bool TForm8::elevations_in_order()
{
    const model::Project& p = model::project();
    for (int t = 1; t <= 4; ++t) {
        const double h = (t == 2 || t == 3) ? p.HCS : 0;
        if (!(p.ZTP(1, t) + h < p.ZC[t])) {
            forms::input_error(StringGrid1, "塔墩第一单元下侧高程错 !", false);
            return false;
        }
        const int n = std::min(p.NTP[t], bridge::kTowerElements);
        for (int j = 2; j <= n; ++j)
            if (!(p.ZTP(j - 1, t) - p.ZTP(j, t) > 0)) {
                forms::input_error(StringGrid1, "塔墩单元高程上下重叠错 !", false);
                return false;
            }
    }
    return true;
}

int TForm8::check_form8()
{
    if (!model::state().data_changed)
        return 0;
    model::Project& p = model::project();
    std::optional<int> m = forms::int_of(Edit4.text());
    if (!m) {
        forms::input_error(Edit4);
        return 1;
    }
    if (*m < 1 || *m > bridge::kTowerTypes) {
        forms::input_error(Edit4, forms::kRangeError);
        return 1;
    }
    p.MTP = *m;
    // The elevations compared are the model's, stored as the element grid was left.
    return sections_.read() && elevations_in_order() && piles_.read() ? 0 : 1;
}

void TForm8::Button3Click() { structure_form::back_to_menu(*this, check_form8() == 0); }
void TForm8::Button4Click() { structure_form::back_to_main(*this, check_form8() == 0); }
void TForm8::Button2Click() { open_help(); }
