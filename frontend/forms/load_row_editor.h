#pragma once
// A load row editor: the modal dialog in which one row of a load list is edited (TIC_form, TID_form,
// TIF_form, TIT_form), each configured by its load kind and a LoadEditorLayout. It works on the row
// that its list handed over (the list's `sel_row`) of the stage table's current stage.
//
// - Showing: the location radio button of the row's code (1..6) and the direction radio button of
//   its direction code are checked; a code that has no button leaves its group with none checked.
//   Edit1 shows the row's No, the value boxes (Edit2 on) its reals in the general format, 9 digits.
// - " 返 回" checks every box first: the number (when it can be typed: empty, not an integer, outside
//   1..the kind's row limit) and each value (" 输 入 错 误 !" for anything that is not a real number,
//   an empty box too). A refused box beeps, shows its message and gets the focus; nothing is stored.
//   When all pass, the codes of the checked buttons (0 for none), the number and the values are
//   stored, the project's change flag is set and the editor closes with OK.
// - A read-only number box shows the stored number and is not read back.
// - The temperature editor, for a stage whose count is -1, edits the one uniform temperature
//   difference: only its box and label (Label4 "整体温差") are shown, and OK stores it in row 1.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/model/load_kinds.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

struct LoadEditorLayout {
    const char* class_name;         // "TIC_form"
    const char* sixth_location;     // the caption of the sixth location button
    const char* direction_caption;  // the direction group's caption; nullptr: the kind has none
    std::vector<std::pair<const char*, int>> directions; // RadioButton7.. captions and their codes
    bool number_typed;              // Edit1 takes typing (else it is read-only)
    std::function<int()> row;       // the row handed over by the list
};

template <typename RowTable>
class LoadRowEditor : public forms::Form {
public:
    LoadRowEditor(const model::LoadKindInfo<RowTable>& kind, LoadEditorLayout layout);

    forms::GroupBox GroupBox1{*this, "GroupBox1", " 作 用 部 位"};
    std::vector<std::unique_ptr<forms::RadioButton>> locations; // RadioButton1..6, codes 1..6
    std::unique_ptr<forms::GroupBox> GroupBox2;                 // the direction group, when there is one
    std::vector<std::unique_ptr<forms::RadioButton>> directions; // RadioButton7..
    forms::Label Label1{*this, "Label1", " 编 号"};
    forms::Edit Edit1{*this, "Edit1"};
    struct ValueBox {
        ValueBox(forms::Form& form, int k, std::string_view caption)
            : label(form, "Label" + std::to_string(k), std::string(caption)), box(form, "Edit" + std::to_string(k))
        {
        }
        forms::Label label;
        forms::Edit box;
    };
    std::vector<std::unique_ptr<ValueBox>> values; // Edit2.., the row's reals in the file's order
    forms::Button Button1{*this, "Button1", " 返 回"};

    void FormCreate() { set_caption(""); }
    void FormActivate();
    void Button1Click();

private:
    bool uniform() const;
    void show_uniform(bool on);
    typename RowTable::row_type& row() const;
    // Row 1 of the stage, which holds the uniform temperature difference.
    typename RowTable::row_type& uniform_row() const;

    const model::LoadKindInfo<RowTable>& kind_;
    LoadEditorLayout layout_;
    forms::FieldTable fields_; // the value boxes
    int first_real_ = 0;       // the index of the kind's first real field
    forms::RadioCodes location_codes_;  // RadioButton1..6 stand for the codes 1..6
    forms::RadioCodes direction_codes_; // RadioButton7.. and their codes
    ValueBox* uniform_box_ = nullptr;    // the box of the uniform value (temperature only)
    std::string_view uniform_box_caption_; // its label's caption outside the uniform mode
};

extern template class LoadRowEditor<model::ConcTable>;
extern template class LoadRowEditor<model::DistTable>;
extern template class LoadRowEditor<model::ForcedTable>;
extern template class LoadRowEditor<model::TempTable>;
