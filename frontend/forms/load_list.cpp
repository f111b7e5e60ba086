/*
 * Implements the load list once for all four row tables, which are instantiated at the end. Every
 * read and write goes through the kind's member pointers (count, row_count, table), so one body
 * serves every kind. Activation snapshots the current stage and then shows it. Count boxes and the
 * row editor change the project directly, and a close with any result but OK copies the snapshot
 * back. numbering_fault is static and takes the project and stage as arguments, so the OK check
 * depends on no form state.
 */
#include "frontend/forms/load_list.h"

#include <cstdlib>

#include "platform/forms/field_table.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

namespace {

constexpr const char* kFirstNumber = "首 位 编 号 输 入 不 对 !";
constexpr const char* kLastNumber = "末 位 编 号 输 入 不 对 !";
constexpr const char* kZeroNumber = "编 号 输 入 不 能 为 0 !";

// The text of a code in a list: empty for a code the table has no text for.
std::string code_text(const std::array<std::string_view, 7>& texts, int code)
{
    // Codes outside 0..6 never index past the array; a code of 9, for example, shows as a blank
    // cell.
    return code >= 0 && code < 7 ? std::string(texts[static_cast<std::size_t>(code)]) : std::string();
}

} // namespace

template <typename RowTable>
LoadListForm<RowTable>::LoadListForm(const model::LoadKindInfo<RowTable>& kind, LoadListLayout layout)
    : Form(layout.class_name), grid(*this, layout.grid_name, kind.field_count, 1), kind_(kind),
      layout_(std::move(layout))
{
    set_size(660, 500);
    set_help_context(layout_.help_topic);
    Panel1.set_bounds(20, 10, 617, 113);
    Image1.set_bounds(8, 8, 601, 97);
    for (std::size_t i = 0; i < layout_.counts.size(); ++i) {
        const LoadCountBox& b = layout_.counts[i];
        auto c = std::make_unique<CountControls>(*this, b);
        // The boxes stand 240 px apart: the first label is at x = 20, the second at x = 260.
        const int left = 20 + static_cast<int>(i) * 240;
        c->label.set_bounds(left, 136, 100, 22);
        c->box.set_bounds(left + 110, 132, 90, 26);
        // The lambda keeps a reference into a heap object that the unique_ptr owns. That reference
        // stays valid when `counts` grows, which it would not if CountControls were held by value.
        CountControls& ref = *c;
        c->box.OnExit = [this, &ref] { CountExit(ref); };
        c->box.OnKeyPress = [this](char32_t) { CountKeyPress(); };
        // Edits to the box raise the project's change flag.
        forms::watch_changes(model::state().data_changed, {&c->box});
        counts.push_back(std::move(c));
    }
    grid.set_bounds(20, 174, 617, 250);
    grid.set_fixed_cols(layout_.fixed_cols);
    // The number column narrow, the code columns as wide as their texts, the rest shared by the reals,
    // so that the long temperature headings show whole.
    const int codes = kind.code_count();
    const int code_width = 72, number_width = 44;
    // The real columns share the width that the number and code columns leave. For example, with 6
    // fields and 2 codes: (617 − 4 − 44 − 144) / 3 = 141. This needs at least one real field, or
    // the divisor is zero.
    const int real_width = (617 - 4 - number_width - codes * code_width) / (kind.field_count - 1 - codes);
    grid.set_col_width(0, number_width);
    for (int i = 1; i < kind.field_count; ++i)
        grid.set_col_width(i, i <= codes ? code_width : real_width);
    Button1.set_bounds(150, 442, 120, 34);
    Button3.set_bounds(390, 442, 120, 34);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    // A close by the frame gives a result other than Ok, which undoes everything done since
    // activation.
    OnClose = [this](forms::ModalResult result) {
        if (result != forms::ModalResult::Ok)
            restore_stage();
    };
    grid.OnSelectCell = [this](int, int row, bool&) { GridSelectCell(row); };
    grid.OnDblClick = [this] { GridDblClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

template <typename RowTable>
void LoadListForm<RowTable>::FormCreate()
{
    for (int i = 0; i < kind_.field_count; ++i)
        grid.set_cell_text(i, 0, std::string(kind_.fields[static_cast<std::size_t>(i)].list_heading));
}

template <typename RowTable>
void LoadListForm<RowTable>::FormActivate()
{
    // The snapshot is taken before anything is shown or edited, so a restore returns the stage
    // exactly as the user found it.
    keep_stage();
    const model::Project& p = model::project();
    const int s = model::state().cur_stage;
    for (auto& c : counts)
        c->box.set_text(text::format_i((p.*c->count)[s]));
    marked() = 0;
    init_grid();
    plot13();
}

template <typename RowTable>
int LoadListForm<RowTable>::lines() const
{
    // The absolute value means a negative count still sizes the grid: −1 shows one line.
    return std::abs((model::project().*kind_.row_count)[model::state().cur_stage]);
}

template <typename RowTable>
void LoadListForm<RowTable>::init_grid()
{
    const model::Project& p = model::project();
    const int s = model::state().cur_stage;
    const int n = lines();
    // Rows are added before the heading is fixed and unfixed before the grid shrinks, so the fixed
    // rows never equal or exceed the row count.
    if (n >= 1) {
        grid.set_row_count(n + 1);
        grid.set_fixed_rows(1);
    } else {
        grid.set_fixed_rows(0);
        grid.set_row_count(1);
    }
    const forms::Format real_format = forms::Format::general(12);
    for (int r = 1; r <= n; ++r) {
        const typename RowTable::row_type row = (p.*kind_.table)(s, r);
        for (int i = 0; i < kind_.field_count; ++i) {
            const auto& f = kind_.fields[static_cast<std::size_t>(i)];
            std::string shown;
            // Column 0 is either the row's stored No or just its position r, depending on the
            // kind.
            if (i == 0)
                shown = text::format_i(kind_.list_shows_no ? row.*f.integer : r);
            else if (f.integer)
                shown = code_text(i == 1 ? kind_.location_texts : kind_.direction_texts, row.*f.integer);
            else
                shown = real_format.show(row.*f.real);
            grid.set_cell_text(i, r, shown);
        }
    }
}

template <typename RowTable>
void LoadListForm<RowTable>::plot13()
{
    model::draw_load_sketch(Image1.canvas(), model::project(), kind_.kind, model::state().cur_stage, marked());
}

template <typename RowTable>
void LoadListForm<RowTable>::CountExit(CountControls& c)
{
    // Only the box bound to the kind's count may go down to count_min; any other box starts at 0.
    // A box bound to row_count also grows the table.
    const bool is_lines = c.count == kind_.row_count;
    const int lo = c.count == kind_.count ? kind_.count_min : 0;
    const std::optional<std::int32_t> n = forms::read_count(c.box, lo, kind_.row_limit);
    // A refused box has already shown its message, and nothing in the project changes.
    if (!n)
        return;
    model::Project& p = model::project();
    const int s = model::state().cur_stage;
    (p.*c.count)[s] = *n;
    if (is_lines)
        (p.*kind_.table).ensure_rows(s, std::abs(*n));
    init_grid();
    if (layout_.marks_sel_row)
        plot13();
}

template <typename RowTable>
void LoadListForm<RowTable>::CountKeyPress()
{
    // Only sel_row-marking lists clear the mark; mark_row is left alone.
    if (layout_.marks_sel_row)
        sel_row = 0;
}

template <typename RowTable>
void LoadListForm<RowTable>::GridSelectCell(int row)
{
    marked() = row;
    plot13();
}

template <typename RowTable>
void LoadListForm<RowTable>::GridDblClick()
{
    // This tests the raw count: a negative count still opens the editor, zero does not; with no
    // editor set, nothing happens.
    if ((model::project().*kind_.row_count)[model::state().cur_stage] == 0 || !editor)
        return;
    // sel_row must be set before show_modal, because the editor's row lambda reads this field to
    // find its row.
    sel_row = grid.row();
    if (editor()->show_modal() == forms::ModalResult::Ok) {
        init_grid();
        plot13();
    }
}

template <typename RowTable>
const char* LoadListForm<RowTable>::numbering_fault(const model::LoadKindInfo<RowTable>& kind,
                                                    const model::Project& p, int stage)
{
    const int count = (p.*kind.count)[stage];
    const int n = (p.*kind.row_count)[stage];
    if (count == -1 && kind.uniform)
        return nullptr; // one uniform temperature difference: no numbered rows
    // With no rows, any positive count could not be read back, so it is refused.
    if (n <= 0)
        return count > 0 ? kLastNumber : nullptr; // a count with no rows could not be read back
    const auto no = [&](int r) { return (p.*kind.table)(stage, r).No; };
    // Checks run in order (first, last, zero, early count). For count 3: rows numbered 1,2,3 pass;
    // 2,… fails first; 1,0,3 fails on zero; 1,3,3 fails because row 2 already carries 3.
    if (no(1) != 1)
        return kFirstNumber;
    if (no(n) != count)
        return kLastNumber;
    for (int r = 1; r <= n; ++r)
        if (no(r) == 0)
            return kZeroNumber;
    // The reader takes rows up to the first that carries the count: one before the last would end
    // the table there and the rest of the stage could not be read back.
    for (int r = 1; r < n; ++r)
        if (no(r) == count)
            return kLastNumber;
    return nullptr;
}

template <typename RowTable>
void LoadListForm<RowTable>::Button1Click()
{
    if (const char* fault = numbering_fault(kind_, model::project(), model::state().cur_stage))
        forms::input_error(grid, fault);
    else
        set_modal_result(forms::ModalResult::Ok);
}

template <typename RowTable>
void LoadListForm<RowTable>::keep_stage()
{
    const model::Project& p = model::project();
    kept_stage_ = model::state().cur_stage;
    kept_counts_.clear();
    for (auto& c : counts)
        kept_counts_.push_back((p.*c->count)[kept_stage_]);
    kept_rows_.clear();
    // All row_limit rows are kept, not only the counted ones, so rows exposed later by a larger
    // count are put back as well. This requires held_rows to never exceed row_limit.
    for (int r = 1; r <= kind_.row_limit; ++r)
        kept_rows_.push_back((p.*kind_.table)(kept_stage_, r));
}

template <typename RowTable>
void LoadListForm<RowTable>::restore_stage()
{
    // Until keep_stage has run, kept_stage_ is 0 and nothing is restored.
    if (kept_stage_ == 0)
        return;
    model::Project& p = model::project();
    for (std::size_t i = 0; i < counts.size(); ++i)
        (p.*counts[i]->count)[kept_stage_] = kept_counts_[i];
    RowTable& table = p.*kind_.table;
    for (int r = 1; r <= table.held_rows(kept_stage_); ++r)
        table(kept_stage_, r) = kept_rows_[static_cast<std::size_t>(r - 1)];
}

// These definitions match the extern declarations in the header, so the template bodies are
// compiled only here.
template class LoadListForm<model::ConcTable>;
template class LoadListForm<model::DistTable>;
template class LoadListForm<model::ForcedTable>;
template class LoadListForm<model::TempTable>;
