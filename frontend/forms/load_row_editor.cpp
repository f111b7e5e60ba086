/*
 * Implements the row editor once for the four load kinds. The constructor lays out six location
 * buttons, an optional direction group, the number box and one value box per real field. Each
 * value box is bound to a field of whatever row row() returns at the time it is filled or read.
 * Activation fills the controls from that row, or from the uniform value. OK validates before
 * storing, then sets the change flag and closes.
 */
#include "frontend/forms/load_row_editor.h"

#include "frontend/model/project.h"
#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

namespace {

constexpr const char* kLocationCaptions[] = {" 主 缆", " 加 劲 梁", " 主 塔 1", " 主 塔 2", " 辅 塔 1"};
// The value boxes show their reals with nine digits.
constexpr forms::Format kValueFormat = forms::Format::general(9);

} // namespace

template <typename RowTable>
LoadRowEditor<RowTable>::LoadRowEditor(const model::LoadKindInfo<RowTable>& kind, LoadEditorLayout layout)
    : Form(layout.class_name), kind_(kind), layout_(std::move(layout))
{
    set_size(420, 360);
    GroupBox1.set_bounds(15, 10, 390, 82);
    for (int i = 0; i < 6; ++i) {
        // The first five captions are shared; the sixth comes from the layout, such as " 辅 塔 2".
        const char* caption = i < 5 ? kLocationCaptions[i] : layout_.sixth_location;
        locations.push_back(
            std::make_unique<forms::RadioButton>(GroupBox1, "RadioButton" + std::to_string(i + 1), caption));
        // Three buttons per line, 125 px apart: i = 4 lands at x = 137, y = 50.
        locations.back()->set_bounds(12 + (i % 3) * 125, 22 + (i / 3) * 28, 115, 24);
        location_codes_.add(locations.back().get(), i + 1);
    }
    if (layout_.direction_caption) {
        GroupBox2 = std::make_unique<forms::GroupBox>(*this, "GroupBox2", layout_.direction_caption);
        GroupBox2->set_bounds(15, 98, 390, 54);
        for (std::size_t j = 0; j < layout_.directions.size(); ++j) {
            directions.push_back(std::make_unique<forms::RadioButton>(
                *GroupBox2, "RadioButton" + std::to_string(7 + j), layout_.directions[j].first));
            directions.back()->set_bounds(12 + static_cast<int>(j) * 125, 22, 115, 24);
            // Direction codes come from the layout and need not be consecutive, e.g. 1, 3, 5.
            direction_codes_.add(directions.back().get(), layout_.directions[j].second);
        }
    }
    Label1.set_bounds(25, 170, 90, 22);
    Edit1.set_bounds(122, 166, 80, 26);
    Edit1.set_read_only(!layout_.number_typed);

    // Field 0 is the number, then the codes; with two codes the reals start at field 3.
    first_real_ = 1 + kind.code_count();
    for (int i = first_real_; i < kind.field_count; ++i) {
        const auto& f = kind.fields[static_cast<std::size_t>(i)];
        const int k = static_cast<int>(values.size());
        // Names start at 2 (Edit2, Label2), because Label1 and Edit1 belong to the number.
        values.push_back(std::make_unique<ValueBox>(*this, k + 2, f.editor_label));
        ValueBox& v = *values.back();
        // Two boxes per line, 195 px apart and 38 px down: k = 3 sits at x = 317, y = 240.
        v.label.set_bounds(25 + (k % 2) * 195, 206 + (k / 2) * 38, 95, 22);
        v.box.set_bounds(122 + (k % 2) * 195, 202 + (k / 2) * 38, 80, 26);
        // The uniform box is found by comparing member pointers, so only the field that is the
        // kind's uniform value matches.
        if (f.real == kind.uniform) {
            uniform_box_ = &v;
            uniform_box_caption_ = f.editor_label;
        }
        // The lambda calls row() each time, so the boxes follow whichever row sel_row names when
        // they are filled or read, not the row that existed at construction.
        fields_.box(v.box, [this, real = f.real]() -> forms::FieldRef { return &(row().*real); },
                    kValueFormat);
    }
    Button1.set_bounds(150, 318, 120, 30);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Button1.OnClick = [this] { Button1Click(); };
}

template <typename RowTable>
typename RowTable::row_type& LoadRowEditor<RowTable>::row() const
{
    // This reads the list's current sel_row every call; no range check is made here.
    return (model::project().*kind_.table)(model::state().cur_stage, layout_.row());
}

template <typename RowTable>
typename RowTable::row_type& LoadRowEditor<RowTable>::uniform_row() const
{
    return (model::project().*kind_.table)(model::state().cur_stage, 1);
}

template <typename RowTable>
bool LoadRowEditor<RowTable>::uniform() const
{
    // Uniform mode needs both a kind with a uniform field and a stage count of exactly −1.
    return kind_.uniform && (model::project().*kind_.count)[model::state().cur_stage] == -1;
}

// In uniform mode only the box of the uniform value and its label stay; its label says so.
template <typename RowTable>
void LoadRowEditor<RowTable>::show_uniform(bool on)
{
    GroupBox1.set_visible(!on);
    Label1.set_visible(!on);
    Edit1.set_visible(!on);
    for (std::size_t k = 0; k < values.size(); ++k) {
        ValueBox& v = *values[k];
        v.box.set_visible(!on || &v == uniform_box_);
        v.label.set_visible(!on || &v == uniform_box_);
    }
    uniform_box_->label.set_caption(std::string(on ? kind_.uniform_label : uniform_box_caption_));
}

template <typename RowTable>
void LoadRowEditor<RowTable>::FormActivate()
{
    const bool is_uniform = uniform();
    // The form is reused across stages, so the layout is also switched back when the stage is not
    // uniform.
    if (uniform_box_)
        show_uniform(is_uniform);
    if (is_uniform) {
        uniform_box_->box.set_text(kValueFormat.show(uniform_row().*kind_.uniform));
        // In uniform mode the location, direction and number controls are hidden and are not
        // filled.
        return;
    }
    const typename RowTable::row_type& r = row();
    // Field 1 holds the location code and field 2 the direction code.
    location_codes_.show(r.*kind_.fields[1].integer);
    if (!directions.empty())
        direction_codes_.show(r.*kind_.fields[2].integer);
    Edit1.set_text(text::format_i(r.No));
    fields_.fill();
}

template <typename RowTable>
void LoadRowEditor<RowTable>::Button1Click()
{
    if (uniform()) {
        double& uniform_value = uniform_row().*kind_.uniform;
        const std::optional<double> v = forms::read_real(uniform_box_->box, uniform_value, kValueFormat);
        if (!v)
            return;
        uniform_value = *v;
    } else {
        std::optional<std::int32_t> number;
        // The number is read only when it can be typed; a refused number returns before any value
        // box is checked.
        if (layout_.number_typed && !(number = forms::read_count(Edit1, 1, kind_.row_limit)))
            return;
        // The codes and the number are written only after every value box passes, so a refusal
        // leaves them unchanged.
        if (!fields_.read_whole())
            return;
        typename RowTable::row_type& r = row();
        // No button checked stores 0.
        r.*kind_.fields[1].integer = location_codes_.code().value_or(0);
        if (!directions.empty())
            r.*kind_.fields[2].integer = direction_codes_.code().value_or(0);
        if (number)
            r.No = *number;
    }
    // The change flag is set on both paths, uniform or not.
    model::state().data_changed = true;
    set_modal_result(forms::ModalResult::Ok);
}

// These match the extern declarations in the header, so the template bodies are compiled only
// here.
template class LoadRowEditor<model::ConcTable>;
template class LoadRowEditor<model::DistTable>;
template class LoadRowEditor<model::ForcedTable>;
template class LoadRowEditor<model::TempTable>;
