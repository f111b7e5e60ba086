#include "initstate/unit_r.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

#include "initstate/startup.h"
#include "initstate/state_file.h"
#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"
#include "platform/forms/save_road.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "platform/text/numbers.h"

TFormR* FormR = nullptr;

namespace {

constexpr int kHelpTopic = 30;
constexpr forms::Format kShown = forms::Format::general(12);

} // namespace

TFormR::TFormR() : Form("TFormR"), state_(std::make_unique<kuvor::InitialState>())
{
    set_size(791, 559);
    set_help_context(kHelpTopic);
    forms::title_band(Panel1, Label1, 791, 49, std::nullopt); // the title in the form's own font
    Label5.set_bounds(16, 64, 700, 20);
    Label6.set_bounds(16, 88, 185, 20);
    StringGrid2.set_bounds(16, 112, 185, 401);
    Panel2.set_bounds(228, 88, 541, 129);
    Image1.set_bounds(8, 8, 521, 113);
    Label3.set_bounds(228, 224, 130, 20);
    Edit1.set_bounds(360, 224, 89, 21);
    Label7.set_bounds(464, 224, 206, 20);
    Edit2.set_bounds(672, 224, 89, 21);
    Label4.set_bounds(228, 252, 245, 20);
    StringGrid1.set_bounds(228, 272, 245, 185);
    Label2.set_bounds(496, 248, 249, 20);
    StringGrid3.set_bounds(496, 272, 249, 241);
    Button1.set_bounds(248, 476, 89, 33);
    Button2.set_bounds(384, 475, 75, 33);

    // One fixed heading row and label column, edited in place.
    StringGrid1.set_col_count(3);
    StringGrid1.set_row_count(7);
    StringGrid2.set_col_count(2);
    StringGrid3.set_col_count(3);
    for (forms::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid3}) {
        g->set_fixed_rows(1);
        g->set_fixed_cols(1);
        g->set_editing(true);
    }
    forms::set_col_widths(StringGrid1, {72, 72, 72});
    forms::set_col_widths(StringGrid2, {80, 80});
    forms::set_col_widths(StringGrid3, {72, 72, 72});

    set_tab_order({&Edit1, &StringGrid1, &StringGrid2, &StringGrid3, &Edit2, &Button1, &Button2});

    // A grid that does not read puts the focus on the clamp grid, whichever grid it is.
    fields_.box(Edit1, [this] { return &state_->ZK2; }, kShown)
        .box(Edit2, [this] { return &curve_adjust_; }, kShown)
        .rows(StringGrid1,
              {{1, [this](int r) { return &state_->XC[r]; }, kShown},
               {2, [this](int r) { return &state_->ZC[r]; }, kShown}})
        .focus_on_error(StringGrid2)
        .rows(StringGrid2,
              {{1, [this](int r) {
                    const int k5 = state_->elements_before(kuvor::kHangerGroup);
                    return &state_->X[state_->IE(k5 + r, 2)];
                }, kShown}})
        .rows(StringGrid3,
              {{1, [this](int r) { return &girder_x_.at(static_cast<std::size_t>(r)); }, kShown},
               {2, [this](int r) { return &girder_y_.at(static_cast<std::size_t>(r)); }, kShown}},
              [this] { return girder_count() > 0 ? girder_count() + 1 : 0; })
        .focus_on_error(StringGrid2);
    forms::watch_changes(data_changed_, {&Edit1, &Edit2, &StringGrid1, &StringGrid2, &StringGrid3});

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    StringGrid1.OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
    StringGrid2.OnSelectCell = [this](int c, int r, bool& can) { StringGrid2SelectCell(c, r, can); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    // After a key was typed the frame does not throw the change away: it goes the way of Button1.
    forms::leave_on_frame_close(*this, [this] { return data_changed_; }, [this] { Button1Click(); });
}

int TFormR::hanger_count() const { return state_->NGS[kuvor::kHangerGroup]; }
int TFormR::girder_count() const { return state_->NGS[kuvor::kGirderGroup]; }

void TFormR::FormCreate()
{
    StringGrid1.set_cell_text(0, 0, " 点 号");
    StringGrid1.set_cell_text(1, 0, "     X  ");
    StringGrid1.set_cell_text(2, 0, "     Z  ");
    for (int i = 1; i <= 6; ++i)
        StringGrid1.set_cell_text(0, i, "     " + std::to_string(i) + "  ");
    highlighted_ = Highlight{false, 1};

    try {
        state_name_ = kuvor::read_startup_files(*state_);
    } catch (const std::exception& e) {
        // Nothing half-read may be shown or saved: the error box, then the program ends.
        forms::Application::current()->show_exception(e);
        return;
    }
    set_caption(text::gbk_to_utf8(state_name_));

    StringGrid2.set_row_count(hanger_count() + 1);
    StringGrid2.set_cell_text(0, 0, " 点 号");
    StringGrid2.set_cell_text(1, 0, "     X  ");
    for (int i = 1; i <= hanger_count(); ++i)
        StringGrid2.set_cell_text(0, i, text::format_i(i, 5));
    StringGrid3.set_cell_text(0, 0, "编号 ");
    StringGrid3.set_cell_text(1, 0, "X");
    StringGrid3.set_cell_text(2, 0, "Y");
    started_ = true;
}

void TFormR::FormActivate()
{
    if (activated_ || !started_)
        return;
    activated_ = true;
    const kuvor::InitialState& s = *state_;
    const int k3 = s.elements_before(kuvor::kGirderGroup);
    const int m = girder_count();

    kuvor::plot(s, Image1.canvas(), picture_);
    Label5.set_caption("经过" + text::format_i(s.NCYC, 5) + "次倒退循环分析确定的结构初始状态如下 : ");
    // The girder-top points: the first node of each girder element, then the last element's second node.
    // Without girder elements the grid has no rows, so no node outside the girder is shown or changed.
    girder_x_.assign(static_cast<std::size_t>(std::max(m, 0)) + 2, 0.0);
    girder_y_.assign(girder_x_.size(), 0.0);
    for (int j = 1; j <= m + 1 && m > 0; ++j) {
        int node = j <= m ? s.IE(k3 + j, 1) : s.IE(k3 + m, 2);
        girder_x_[static_cast<std::size_t>(j)] = s.X[node];
        girder_y_[static_cast<std::size_t>(j)] = s.Y[node];
    }
    fields_.fill();
    toggle_highlight();
    Edit1.set_focus();
}

void TFormR::toggle_highlight()
{
    if (!picture_.placed)
        return;
    const int r = highlighted_.row;
    if (highlighted_.clamp)
        bridge::highlight_circle(Image1.canvas(), picture_.clamp_px[r], picture_.clamp_py[r]);
    else
        bridge::highlight_circle(Image1.canvas(), picture_.point_px[r], picture_.point_py[r]);
}

void TFormR::move_highlight(Highlight to)
{
    if (to == highlighted_)
        return;
    toggle_highlight();
    highlighted_ = to;
    toggle_highlight();
}

void TFormR::StringGrid1SelectCell(int, int row, bool&)
{
    if (row >= 1 && row <= 6)
        move_highlight(Highlight{false, row});
}

void TFormR::StringGrid2SelectCell(int, int row, bool&)
{
    if (row >= 1 && row <= hanger_count())
        move_highlight(Highlight{true, row});
}

// The girder-top rows as read, with the vertical-curve adjustment: a point at the curve's centre Xm
// gets the whole adjustment, falling off linearly to none at both ends.
void TFormR::apply_girder_top()
{
    kuvor::InitialState& s = *state_;
    const int m = girder_count();
    if (m <= 0)
        return;
    const auto x = [this](int j) { return girder_x_.at(static_cast<std::size_t>(j)); };
    const auto y = [this](int j) { return girder_y_.at(static_cast<std::size_t>(j)); };
    // The centre is taken from the x values of this reading, so that a check repeated after a
    // cancelled save gives the same elevations.
    const double xr = x(1);
    const double xm = (x(1) + x(m + 1)) / 2;
    if (xr - xm == 0)
        throw kuvo::RunError("Invalid floating point operation"); // the curve has no length
    const int k3 = s.elements_before(kuvor::kGirderGroup);
    for (int j = 1; j <= m; ++j) {
        int q = s.IE(k3 + j, 1);
        s.X[q] = x(j);
        s.Y[q] = y(j) + curve_adjust_ * (1 - std::fabs((x(j) - xm) / (xr - xm)));
    }
    int last = s.IE(k3 + m, 2);
    s.X[last] = x(m + 1);
    s.Y[last] = y(m + 1);
}

int TFormR::check_form7()
{
    if (!data_changed_)
        return 0;
    // A field that fails ends the reading; the values stored before stay stored until the next check.
    if (!fields_.read())
        return 1;
    apply_girder_top();
    return 0;
}

void TFormR::end_program() { close(); }

void TFormR::Button1Click()
{
    if (!forms::ask_to_save()) {
        end_program();
        return;
    }
    if (check_form7() == 1)
        return;
    if (forms::save_as({"kcf", ""}, [this](const std::filesystem::path& file) { kuvor::write_state(*state_, file); }))
        end_program();
}

void TFormR::Button2Click() { open_help(); }
