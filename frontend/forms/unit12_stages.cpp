/*
 * Keeps the stage table in step with the project model. Activation recomputes the static-load
 * stage count, shows both counts and rebuilds the grid from each stage's load counts, output code
 * and description. The two count boxes check their numbers against each other and against the
 * stage slots before storing them. A double click opens the clicked stage's load or output form
 * after setting `cur_stage`. The live-load button first makes sure the live-load record is
 * switched on.
 */
#include "frontend/forms/unit12_stages.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "frontend/forms/unit14_live_load.h"
#include "frontend/forms/unit16_conc_list.h"
#include "frontend/forms/unit17_forced_list.h"
#include "frontend/forms/unit18_dist_list.h"
#include "frontend/forms/unit19_temp_list.h"
#include "frontend/forms/unit20_output_control.h"
#include "frontend/model/project.h"
#include "frontend/model/stages.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form_layout.h"
#include "platform/forms/input_check.h"

TForm12* Form12 = nullptr;

namespace {

const char* const kStageOrder = " 静载计算阶段总数>=施工阶段总数!";
constexpr int kDescriptionCol = 6;
// Stages use the slots below the live-load record index, which the count boxes keep as their upper
// bound.
constexpr int kMaxStages = model::kLiveRecord - 1;

} // namespace

TForm12::TForm12() : Form("TForm12")
{
    set_size(780, 560);
    set_help_context(12);
    forms::title_band(Panel1, Label1, 780, 45);
    Label2.set_bounds(40, 66, 110, 22);
    Edit1.set_bounds(150, 62, 90, 26);
    Label3.set_bounds(300, 66, 140, 22);
    Edit2.set_bounds(440, 62, 90, 26);
    Label4.set_bounds(40, 104, 100, 22);
    StringGrid1.set_bounds(40, 128, 700, 340);
    forms::set_col_widths(StringGrid1, {70, 80, 80, 80, 80, 150, 156});
    StringGrid1.set_fixed_cols(0);
    StringGrid1.set_editing(true);
    // Only the descriptions are read back: the other columns show the model and take no typing.
    for (int c = 0; c < kDescriptionCol; ++c)
        StringGrid1.set_col_read_only(c, true);
    Button1.set_bounds(100, 490, 140, 36);
    Button2.set_bounds(320, 490, 140, 36);
    Button3.set_bounds(540, 490, 140, 36);
    // Headings are written here in the constructor, not from an OnCreate handler, which this form
    // does not set.
    FormCreate();

    OnActivate = [this] { FormActivate(); };
    Edit1.OnExit = [this] { Edit1Exit(); };
    Edit2.OnExit = [this] { Edit2Exit(); };
    forms::watch_changes(model::state().data_changed, {&Edit1, &Edit2, &StringGrid1});
    StringGrid1.OnDblClick = [this] { StringGrid1DblClick(); };
    StringGrid1.OnSelectCell = [this](int col, int row, bool& can) { StringGrid1SelectCell(col, row, can); };
    StringGrid1.OnSetEditText = [this](int col, int row, const std::string& text) {
        StringGrid1SetEditText(col, row, text);
    };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
}

void TForm12::FormCreate()
{
    const char* const headings[] = {" 阶 段 号 ", "集中荷载数", "分布荷载数", "强迫位移数",
                                    "温度荷载数", "输出信息",  "文字说明"};
    for (int c = 0; c < 7; ++c)
        StringGrid1.set_cell_text(c, 0, headings[c]);
}

void TForm12::FormActivate()
{
    model::Project& p = model::project();
    // The stored static-load count is replaced by the one derived from the model before any box or
    // row shows it.
    p.NSTAGE = model::derived_stage_count(p);
    Edit2.set_text(std::to_string(p.NSTAGE));
    Edit1.set_text(std::to_string(p.NSTEP));
    init_grid1();
}

void TForm12::init_grid1()
{
    const model::Project& p = model::project();
    forms::renumber_rows(StringGrid1, p.NSTAGE);
    for (int s = 1; s <= p.NSTAGE; ++s) {
        StringGrid1.set_cell_text(1, s, std::to_string(p.IC[s]));
        StringGrid1.set_cell_text(2, s, std::to_string(p.ID[s]));
        StringGrid1.set_cell_text(3, s, std::to_string(p.IF[s]));
        StringGrid1.set_cell_text(4, s, std::to_string(p.IT[s]));
        // A stage without an output code gets an empty cell in column 5.
        const std::optional<int> code = model::stage_output_code(p, s);
        StringGrid1.set_cell_text(5, s, code ? model::output_text(*code) : std::string());
        StringGrid1.set_cell_text(kDescriptionCol, s, p.stage_name[s]);
    }
}

void TForm12::Edit1Exit()
{
    model::Project& p = model::project();
    // Any 32-bit value reads here so that the order and range checks below report it with their
    // own messages.
    const std::optional<std::int32_t> v = forms::read_count(Edit1, INT32_MIN, INT32_MAX);
    if (!v)
        return;
    // Only the magnitude is compared: with 5 static-load stages, -3 passes and -6 fails; widening
    // to long long keeps INT32_MIN from overflowing in the absolute value.
    if (std::llabs(static_cast<long long>(*v)) > p.NSTAGE) {
        forms::input_error(Edit1, kStageOrder);
        return;
    }
    if (*v == 0 || p.NSTAGE > kMaxStages) {
        forms::input_error(Edit1, forms::kRangeError);
        return;
    }
    // The output column follows the new count at the next rebuild.
    p.NSTEP = *v;
}

void TForm12::Edit2Exit()
{
    model::Project& p = model::project();
    const std::optional<std::int32_t> v = forms::read_count(Edit2, INT32_MIN, INT32_MAX);
    if (!v)
        return;
    // A static-load count below the step count from the model is an order error, reported before
    // the range error.
    if (*v < model::step_count(p)) {
        forms::input_error(Edit2, kStageOrder);
        return;
    }
    if (*v < 1 || *v > kMaxStages) {
        forms::input_error(Edit2, forms::kRangeError);
        return;
    }
    // The loads and descriptions of the stages above a lowered count stay in the model, unwritten,
    // and come back when the count is raised again.
    for (int i = 1; i <= kMaxStages; ++i)
        p.stage_used[i] = i <= *v ? i : 0;
    p.NSTAGE = *v;
    init_grid1();
}

void TForm12::StringGrid1DblClick()
{
    model::Project& p = model::project();
    const int s = StringGrid1.row();
    // Clicks on the heading row or below the last stage open nothing.
    if (s < 1 || s > p.NSTAGE)
        return;
    // cur_stage is set before the child opens; columns 0 and 6 open nothing but leave it set.
    model::state().cur_stage = s;
    forms::Form* child = nullptr;
    std::string caption = "第 " + std::to_string(s) + " 阶段的荷载信息";
    switch (StringGrid1.col()) {
    case 1: child = Form16; break;
    case 2: child = Form18; break;
    case 3: child = Form17; break;
    case 4: child = Form19; break;
    case 5:
        child = Form20;
        caption = "第" + std::to_string(s) + " 阶段的荷载信息";
        break;
    default: return;
    }
    child->set_caption(caption);
    // Only an OK result rebuilds the rows from the model.
    if (child->show_modal() == forms::ModalResult::Ok)
        init_grid1();
}

void TForm12::StringGrid1SelectCell(int, int row, bool&) { model::state().cur_stage = row; }

void TForm12::StringGrid1SetEditText(int col, int row, const std::string& text)
{
    model::Project& p = model::project();
    // Edits outside the description column or the stage rows are not stored.
    if (col == kDescriptionCol && row >= 1 && row <= p.NSTAGE)
        p.stage_name[row] = text;
}

void TForm12::Button1Click()
{
    model::Project& p = model::project();
    // The live-load record counts as present only when its slot holds its own index; answering No
    // leaves it off and opens nothing.
    if (p.stage_used[model::kLiveRecord] != model::kLiveRecord) {
        forms::beep();
        if (forms::message_dlg("该 文 件 没 有 活 载 信 息，是 否 增 加 ？", forms::Icon::Information,
                               forms::YesNo) != forms::ModalResult::Yes)
            return;
        p.stage_used[model::kLiveRecord] = model::kLiveRecord;
    }
    Form14->set_caption(model::state().project_name);
    Form14->show_modal();
}

void TForm12::Button2Click() { open_help(); }

void TForm12::Button3Click() { close(); }
