#include "frontend/forms/unit5_saddle.h"

#include <algorithm>

#include "frontend/forms/structure_form.h"
#include "frontend/model/project.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm5* Form5 = nullptr;

namespace {

// An adjustment count: the model holds 0..50 per saddle (0: the saddle is never moved).
constexpr int kMaxMoves = bridge::kSaddleMoves;

bool count_in_range(int n) { return n >= 0 && n <= kMaxMoves; }

} // namespace

TForm5::TForm5() : Form("TForm5")
{
    set_size(773, 538);
    set_help_context(5);
    forms::title_band(Panel1, Label1, 773);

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

    const forms::Format general = forms::Format::general(12);
    properties_.box(Edit1, [] { return &model::project().HCS; }, general)
        .box(Edit2, [] { return &model::project().RCS; }, general)
        .box(Edit3, [] { return &model::project().WCS; }, general)
        .box(Edit4, [] { return &model::project().ACS; }, general)
        .box(Edit5, [] { return &model::project().JCS; }, general)
        .box(Edit6, [] { return &model::project().ECS; }, forms::Format::exponent(3, 2));
    // A count beyond the table (from a hand-edited file) shows the table's rows.
    left_moves_.rows(StringGrid1, {{1, [](int i) { return &model::project().LCS(i, 1); }}},
                     [] { return std::clamp(model::project().NCS_L, 0, kMaxMoves); });
    right_moves_.rows(StringGrid2, {{1, [](int i) { return &model::project().LCS(i, 2); }}},
                      [] { return std::clamp(model::project().NCS_R, 0, kMaxMoves); });
}

void TForm5::FormCreate()
{
    for (forms::StringGrid* g : {&StringGrid1, &StringGrid2})
        structure_form::set_headings(*g, {" 次 序 ", "调整阶段号"});
}

void TForm5::FormActivate()
{
    properties_.fill();
    // The counts' own change checks run as they are filled.
    Edit7.set_text(std::to_string(model::project().NCS_L));
    Edit8.set_text(std::to_string(model::project().NCS_R));
    left_moves_.fill();
    right_moves_.fill();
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
void TForm5::StringGrid2Exit()
{
    if (!refusing_click_)
        count_left(Edit8, StringGrid2);
}

// A click in a grid resizes it to its count box; a count that is not one the model can hold
// resizes nothing.
void TForm5::count_clicked(forms::Edit& box, forms::StringGrid& grid)
{
    std::optional<int> n = forms::int_of(box.text());
    if (!n || !count_in_range(*n)) {
        // The focus goes to the count box: the right grid's exit must not report the count again.
        refusing_click_ = true;
        forms::input_error(box, forms::kRangeError);
        refusing_click_ = false;
        return;
    }
    forms::renumber_rows(grid, *n);
}

void TForm5::StringGrid1Click() { count_clicked(Edit7, StringGrid1); }
void TForm5::StringGrid2Click() { count_clicked(Edit8, StringGrid2); }

// An adjustment count as the check reads it, with messages of its own.
bool TForm5::read_count(forms::Edit& box, int& count)
{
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
    count = *n;
    return true;
}

// Each value is stored as it is read (an untouched one keeps its value); a failure keeps what came before.
// The stage rows read are the grid's, which the count boxes keep within the table.
int TForm5::check_form5()
{
    if (!model::state().data_changed)
        return 0;
    model::Project& p = model::project();
    if (properties_.read() && read_count(Edit7, p.NCS_L) && left_moves_.read() &&
        read_count(Edit8, p.NCS_R) && right_moves_.read())
        return 0;
    return 1;
}

void TForm5::Button4Click() { structure_form::back_to_menu(*this, check_form5() == 0); }
void TForm5::Button5Click() { structure_form::back_to_main(*this, check_form5() == 0); }
void TForm5::Button2Click() { open_help(); }
