#include "frontend/forms/unit5_saddle.h"

#include <algorithm>

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm5* Form5 = nullptr;

namespace {

// An adjustment count: the model holds 0..50 per saddle (0: the saddle is never moved).
constexpr int kMaxMoves = model::kSaddleMoves;

bool count_in_range(int n) { return n >= 0 && n <= kMaxMoves; }

} // namespace

TForm5::TForm5() : Form("TForm5")
{
    set_size(773, 538);
    set_help_context(5);
    structure_form::title_band(Panel1, Label1, 773);

    // The six properties in a column on the left, their labels before them.
    forms::Label* labels[] = {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    forms::Edit* boxes[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 6; ++i) {
        labels[i]->set_bounds(24, 84 + 52 * i, 150, 21);
        boxes[i]->set_bounds(180, 80 + 52 * i, 140, 24);
    }
    // On the right, under their heading, the two count boxes side by side, each above its grid.
    Label8.set_bounds(380, 56, 360, 21);
    Label8.set_centred(true);
    Label9.set_bounds(380, 84, 110, 21);
    Edit7.set_bounds(490, 80, 60, 24);
    Label10.set_bounds(570, 84, 110, 21);
    Edit8.set_bounds(680, 80, 60, 24);
    StringGrid1.set_bounds(380, 116, 176, 312);
    StringGrid2.set_bounds(570, 116, 176, 312);
    structure_form::edit_grid(StringGrid1, 2, {85, 85});
    structure_form::edit_grid(StringGrid2, 2, {85, 85});
    Button4.set_bounds(150, 460, 140, 33);
    Button5.set_bounds(330, 460, 140, 33);
    Button2.set_bounds(510, 460, 100, 33);

    set_tab_order({&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &StringGrid1, &StringGrid2,
                   &Button4, &Button5, &Button2});

    forms::watch_changes(model::state().data_changed,
                         {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &StringGrid1, &StringGrid2});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Edit7.OnChange = [this] { Edit7Change(); };
    Edit8.OnChange = [this] { Edit8Change(); };
    Edit7.OnExit = [this] { Edit7Exit(); };
    Edit8.OnExit = [this] { Edit8Exit(); };
    StringGrid2.OnExit = [this] { StringGrid2Exit(); };
    StringGrid1.OnClick = [this] { StringGrid1Click(); };
    StringGrid2.OnClick = [this] { StringGrid2Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TForm5::FormCreate()
{
    for (forms::StringGrid* g : {&StringGrid1, &StringGrid2})
        structure_form::set_headings(*g, {" 次 序 ", "调整阶段号"});
}

void TForm5::FormActivate()
{
    const model::Project& p = model::project();
    Edit1.set_text(text::format_general(p.HCS, 12));
    Edit2.set_text(text::format_general(p.RCS, 12));
    Edit3.set_text(text::format_general(p.WCS, 12));
    Edit4.set_text(text::format_general(p.ACS, 12));
    Edit5.set_text(text::format_general(p.JCS, 12));
    Edit6.set_text(text::format_exponent(p.ECS, 3, 2));
    Edit7.set_text(std::to_string(p.NCS_L));
    Edit8.set_text(std::to_string(p.NCS_R));
    const int counts[] = {p.NCS_L, p.NCS_R};
    forms::StringGrid* grids[] = {&StringGrid1, &StringGrid2};
    for (int side = 1; side <= 2; ++side) {
        // A count beyond the table (from a hand-edited file) shows the table's rows.
        const int n = std::clamp(counts[side - 1], 0, kMaxMoves);
        forms::renumber_rows(*grids[side - 1], n);
        for (int i = 1; i <= n; ++i)
            grids[side - 1]->set_cell_text(1, i, std::to_string(p.LCS(i, side)));
    }
}

// While a count is typed: a text that is not an integer is reported at once, a count outside the
// model's range only beeps.
void TForm5::count_changed(forms::Edit& box)
{
    const std::string t = box.text();
    if (t.empty())
        return;
    std::optional<int> n = forms::int_of(t);
    if (!n) {
        forms::beep();
        forms::message_dlg(forms::kInputError, forms::Icon::Error, forms::Ok);
    } else if (!count_in_range(*n)) {
        forms::beep();
    }
}

void TForm5::Edit7Change() { count_changed(Edit7); }
void TForm5::Edit8Change() { count_changed(Edit8); }

// A count box left with a valid count resizes its grid, so that every stage number the check stores
// is one the engineer has seen; an empty box is reported without a beep.
void TForm5::count_left(forms::Edit& box, forms::StringGrid& grid)
{
    if (std::optional<int> n = forms::read_count(box, 0, kMaxMoves, false))
        forms::renumber_rows(grid, *n);
}

void TForm5::Edit7Exit() { count_left(Edit7, StringGrid1); }
void TForm5::Edit8Exit() { count_left(Edit8, StringGrid2); }
void TForm5::StringGrid2Exit() { count_left(Edit8, StringGrid2); }

// A click in a grid resizes it to its count box; a count that is not one the model can hold
// resizes nothing.
void TForm5::count_clicked(forms::Edit& box, forms::StringGrid& grid)
{
    std::optional<int> n = forms::int_of(box.text());
    if (!n || !count_in_range(*n)) {
        forms::input_error(box, forms::kRangeError);
        return;
    }
    forms::renumber_rows(grid, *n);
}

void TForm5::StringGrid1Click() { count_clicked(Edit7, StringGrid1); }
void TForm5::StringGrid2Click() { count_clicked(Edit8, StringGrid2); }

// One saddle's count and stage list; the rows read are the grid's, at most the table's 50.
bool TForm5::read_side(forms::Edit& box, forms::StringGrid& grid, int side)
{
    model::Project& p = model::project();
    std::optional<int> n = forms::int_of(box.text());
    if (!n) {
        forms::input_error(box, " 输 入 错 误!");
        return false;
    }
    if (*n > kMaxMoves) {
        forms::input_error(box, " 输 入 值 应 小 于 50 !");
        return false;
    }
    if (*n < 0) {
        forms::input_error(box, forms::kRangeError);
        return false;
    }
    (side == 1 ? p.NCS_L : p.NCS_R) = *n;
    const int rows = std::min(grid.row_count() - 1, kMaxMoves);
    for (int i = 1; i <= rows; ++i) {
        std::optional<int> stage = forms::read_int(grid, 1, i);
        if (!stage)
            return false;
        p.LCS(i, side) = *stage;
    }
    return true;
}

int TForm5::check_form5()
{
    if (!model::state().data_changed)
        return 0;
    model::Project& p = model::project();
    // Each value is stored as it is read, rounded to the digits shown; a failure keeps what came before.
    double* fields[] = {&p.HCS, &p.RCS, &p.WCS, &p.ACS, &p.JCS, &p.ECS};
    forms::Edit* boxes[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 6; ++i) {
        std::optional<double> v = forms::read_real(*boxes[i]);
        if (!v)
            return 1;
        *fields[i] = *v;
    }
    if (!read_side(Edit7, StringGrid1, 1) || !read_side(Edit8, StringGrid2, 2))
        return 1;
    return 0;
}

void TForm5::Button4Click() { structure_form::back_to_menu(*this, check_form5() == 0); }
void TForm5::Button5Click() { structure_form::back_to_main(*this, check_form5() == 0); }
void TForm5::Button2Click() { forms::Application::current()->help(help_context()); }
