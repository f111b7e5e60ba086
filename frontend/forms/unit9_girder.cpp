#include "frontend/forms/unit9_girder.h"

#include <algorithm>
#include <optional>

#include "bridge/elevation.h"
#include "frontend/forms/structure_form.h"
#include "frontend/forms/unit10_supports.h"
#include "frontend/model/project.h"
#include "platform/canvas/pixel.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

TForm9* Form9 = nullptr;

namespace {

// Segment type i's eight values in the type grid's column order.
double* type_field(model::Project& p, int i, int col)
{
    double* fields[] = {&p.HMB[i], &p.ZMB[i], &p.AMB[i], &p.JMB[i], &p.GMB[i], &p.PMB[i], &p.EMB[i], &p.TMB[i]};
    return fields[col - 1];
}

using bridge::first_girder_span;
using bridge::last_girder_span;

// A span's segment count as the grid can show it (the table holds 200 per span).
int segments(const model::Project& p, int k) { return std::clamp(p.N(k), 0, bridge::kGirderSegments); }

} // namespace

TForm9::TForm9() : Form("TForm9")
{
    set_size(759, 569);
    set_help_context(9);
    forms::title_band(Panel1, Label1, 759);
    Label2.set_bounds(16, 60, 120, 21);
    Edit1.set_bounds(140, 56, 120, 24);
    Label3.set_bounds(16, 92, 200, 21);
    StringGrid1.set_bounds(16, 116, 232, 101);
    structure_form::edit_grid(StringGrid1, 4, {76, 76, 76});
    Panel2.set_bounds(300, 52, 437, 165);
    Image1.set_bounds(2, 2, 433, 161);
    Label4.set_bounds(16, 226, 200, 21);
    StringGrid3.set_bounds(16, 248, 530, 150);
    structure_form::edit_grid(StringGrid3, 2, {84, 84, 84, 84, 84, 84});
    Panel3.set_bounds(564, 248, 173, 150);
    Button5.set_bounds(20, 6, 133, 30);
    Button4.set_bounds(20, 42, 133, 30);
    Button3.set_bounds(20, 78, 133, 30);
    Button2.set_bounds(20, 114, 133, 30);
    Label5.set_bounds(16, 412, 100, 21);
    Edit2.set_bounds(120, 408, 60, 24);
    Label6.set_bounds(200, 412, 200, 21);
    StringGrid2.set_bounds(16, 440, 721, 116);
    structure_form::edit_grid(StringGrid2, 2, {75, 75, 75, 75, 75, 75, 75, 75, 75});

    set_tab_order({&Edit1, &StringGrid1, &StringGrid3, &Edit2, &StringGrid2, &Button2, &Button3, &Button4, &Button5});

    forms::watch_changes(model::state().data_changed, {&Edit1, &Edit2, &StringGrid1, &StringGrid2, &StringGrid3});
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    StringGrid1.OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
    StringGrid1.OnExit = [this] { StringGrid1Exit(); };
    StringGrid3.OnSelectCell = [this](int c, int r, bool& can) { StringGrid3SelectCell(c, r, can); };
    Edit2.OnExit = [this] { Edit2Exit(); };
    Button5.OnClick = [this] { Button5Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button2.OnClick = [this] { Button2Click(); };

    std::vector<forms::FieldTable::Column> type_columns;
    for (int c = 1; c <= 8; ++c)
        type_columns.push_back({c, [c](int i) { return type_field(model::project(), i, c); },
                                c >= 7 ? forms::Format::exponent(2, 1) : forms::Format::general(12)});
    types_.rows(StringGrid2, type_columns, [] { return std::clamp(model::project().MMB, 0, bridge::kGirderTypes); });
    // Row r of the segment grid is a segment of one span; column 0 holds its number within the span.
    auto in = [this](auto table) {
        return [this, table](int r) {
            const SegmentAt at = segment_of_row(r);
            return &(model::project().*table)(at.segment, at.span);
        };
    };
    segments_.rows(StringGrid3, {{0, in(&model::Project::I)},
                                 {1, in(&model::Project::LMB), forms::Format::general(12)},
                                 {2, in(&model::Project::DMB), forms::Format::general(12)},
                                 {3, in(&model::Project::SMB)},
                                 {4, in(&model::Project::FMB)},
                                 {5, in(&model::Project::IMB)}});
    girder_.box(Edit1, [] { return &model::project().RB; }, forms::Format::general(12))
        .rows(StringGrid1, {{1, [](int p) { return &model::project().XB[p]; }, forms::Format::general(12)},
                            {2, [](int p) { return &model::project().ZB[p]; }, forms::Format::general(9)}});
}

void TForm9::FormCreate()
{
    structure_form::set_headings(StringGrid1, {" 点 号 ", " 水 平 ", " 竖 向 "});
    structure_form::set_row_labels(StringGrid1, {" 1 ", " 2 ", " 3 "});
    structure_form::set_headings(StringGrid2, {" 序 号 ", " 截 面 高", " 重 心 距", " 截 面 积", " 惯 矩", " 容 重",
                                               " 泊 松 比", " 弹 模", " 线 膨"});
    structure_form::set_headings(StringGrid3,
                                 {"序 号 ", "节段长度", "分段点左距", "吊装阶段号", "固结阶段号", "节段类型号"});
    cur_segment_ = 1;
}

TForm9::SegmentAt TForm9::segment_of_row(int r) const
{
    const model::Project& p = model::project();
    int before = 0;
    for (int k = first_girder_span(p); k <= last_girder_span(p); ++k) {
        if (r <= before + segments(p, k) || k == last_girder_span(p))
            return {k, r - before};
        before += segments(p, k);
    }
    return {2, r};
}

void TForm9::FormActivate()
{
    filling_ = true;
    model::Project& p = model::project();
    girder_.fill();
    Edit2.set_text(std::to_string(p.MMB));
    types_.fill();
    // One row per segment, span after span, numbered from 1 again in each span.
    int rows = 0;
    for (int k = first_girder_span(p); k <= last_girder_span(p); ++k)
        rows += segments(p, k);
    StringGrid3.set_row_count(rows + 1);
    segments_.fill();
    for (int r = 1; r <= rows; ++r)
        StringGrid3.set_cell_text(0, r, std::to_string(segment_of_row(r).segment));
    filling_ = false;
    plot9();
}

void TForm9::plot9()
{
    const model::Project& p = model::project();
    canvas::Canvas& c = Image1.canvas();
    const int W = c.width(), H = c.height();
    const double xmin = bridge::min_xbb(p), xmax = bridge::max_xbb(p);
    const double s = (W - 40) / (xmax - xmin);
    // A position that gives no pixel (all bars at one place, NaN) leaves its segment out.
    auto column = [&](double x) { return canvas::to_pixel((x - xmin) * s + 20); };
    c.brush = canvas::Brush{canvas::colors::white, canvas::BrushStyle::Solid};
    c.pen = canvas::Pen{};
    c.fill_rect(0, 0, W - 1, H - 1);

    double x = xmin;
    int count = 0;
    for (int k = first_girder_span(p); k <= last_girder_span(p); ++k) {
        // Three simply supported spans each start at their first support bar (1, 3 or 5); without
        // that bar the span goes on from the end of the one before.
        if (p.NSPAN == 3 && 2 * k - 1 <= std::min(p.NBB, bridge::kBars))
            x = p.XBB[2 * k - 1];
        for (int n = 1; n <= segments(p, k); ++n) {
            ++count;
            const double next = x + p.LMB(n, k);
            const bool selected = count == cur_segment_;
            c.brush = canvas::Brush{selected ? canvas::colors::blue : canvas::colors::white, canvas::BrushStyle::Solid};
            c.pen = canvas::Pen{selected ? canvas::colors::blue : canvas::colors::black, 1, canvas::PenMode::Copy};
            std::optional<int> x1 = column(x), x2 = column(next);
            if (x1 && x2)
                c.rectangle(*x1, 50, *x2, 80);
            x = next;
        }
    }
    c.brush = canvas::Brush{};
    c.pen = canvas::Pen{};
}

// The x of the control point in the current row, when the cell left is in that row: an empty cell
// only beeps, a text that is not a number is reported and keeps the engineer on the cell.
bool TForm9::read_point_x()
{
    const int r = StringGrid1.row(), col = StringGrid1.col();
    if (filling_ || r < 1 || r > 3)
        return true;
    if (StringGrid1.cell(col, r).empty()) {
        forms::beep();
        return true;
    }
    double& xb = model::project().XB[r];
    std::optional<double> x = forms::read_real(StringGrid1, 1, r, xb, forms::Format::general(12));
    if (!x)
        return false;
    xb = *x;
    plot9();
    return true;
}

void TForm9::StringGrid1SelectCell(int, int, bool& can_select) { can_select = read_point_x(); }
void TForm9::StringGrid1Exit() { read_point_x(); }

// Selecting a cell of the segment grid reads that row's length back and selects its segment.
void TForm9::StringGrid3SelectCell(int col, int row, bool&)
{
    if (filling_)
        return;
    if (StringGrid3.cell(col, row).empty()) {
        forms::beep();
        return;
    }
    const SegmentAt at = segment_of_row(row);
    double& lmb = model::project().LMB(at.segment, at.span);
    std::optional<double> length = forms::read_real(StringGrid3, 1, row, lmb, forms::Format::general(12));
    if (!length)
        return;
    lmb = *length;
    cur_segment_ = row;
    plot9();
}

// The segment-type count is stored as it is left; the value cells of new rows are not filled.
void TForm9::Edit2Exit()
{
    if (std::optional<int> m = forms::read_count(Edit2, 1, bridge::kGirderTypes)) {
        model::project().MMB = *m;
        forms::renumber_rows(StringGrid2, *m);
    }
}

void TForm9::Button5Click()
{
    Form10->set_caption(model::state().project_name);
    Form10->show_modal();
}

int TForm9::check_form9()
{
    if (!model::state().data_changed)
        return 0;
    return types_.read() && segments_.read() && girder_.read() ? 0 : 1;
}

void TForm9::Button3Click() { structure_form::back_to_menu(*this, check_form9() == 0); }
void TForm9::Button4Click() { structure_form::back_to_main(*this, check_form9() == 0); }
void TForm9::Button2Click() { open_help(); }
