#pragma once
// The initial-state form `TFormR`, kuvor's one form: it shows the main cable's initial state of the
// current project, lets the engineer change the mid-span elevation, the control points, the hanger
// clamps and the girder-top curve points and adjust the girder's vertical curve, draws the cable, and
// saves the state under a new name.
#include <memory>
#include <string>
#include <vector>

#include "initstate/cable_plot.h"
#include "initstate/initial_state.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class TFormR : public forms::Form {
public:
    TFormR();

    forms::Panel Panel1{*this, "Panel1", forms::Bevel::Raised};
    forms::Label Label1{Panel1, "Label1", " 主缆初始状态调整"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6", "吊杆索夹水平坐标"};
    forms::Panel Panel2{*this, "Panel2", forms::Bevel::Lowered};
    forms::Image Image1{Panel2, "Image1"};
    forms::Label Label3{*this, "Label3", "中跨跨中主缆标高"};
    forms::Label Label7{*this, "Label7", "加劲梁顶面竖曲线中心调整量"};
    forms::Label Label4{*this, "Label4", "主缆控制点坐标"};
    forms::Label Label2{*this, "Label2", "加劲梁顶面竖曲线坐标"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};
    forms::StringGrid StringGrid3{*this, "StringGrid3"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Button Button1{*this, "Button1", " 退回主控框"};
    forms::Button Button2{*this, "Button2", "帮助"};

    void FormCreate();
    void FormActivate();
    void StringGrid1SelectCell(int col, int row, bool& can_select);
    void StringGrid2SelectCell(int col, int row, bool& can_select);
    void Button1Click();
    void Button2Click();

    // Reads the boxes and grids back into the state when a key was typed: 1 when a box or cell does
    // not read as a number, 0 otherwise.
    int check_form7();

    kuvor::InitialState& state() { return *state_; }
    const std::string& state_name() const { return state_name_; } // GBK, as the hand-off file holds it
    bool data_changed() const { return data_changed_; }
    // False after a start-up reading that failed: its error was shown and the program is to end.
    bool started() const { return started_; }
    const bridge::CablePicture& picture() const { return picture_; }

    // The point the highlight circle marks: a control point (row of StringGrid1) or a hanger clamp
    // (row of StringGrid2).
    struct Highlight {
        bool clamp = false;
        int row = 1;
        friend bool operator==(const Highlight&, const Highlight&) = default;
    };
    Highlight highlighted() const { return highlighted_; }

private:
    void move_highlight(Highlight to);
    void toggle_highlight();
    void apply_girder_top();
    void end_program();
    int hanger_count() const;
    int girder_count() const;

    std::unique_ptr<kuvor::InitialState> state_;
    std::string state_name_;
    double curve_adjust_ = 0;
    bool data_changed_ = false;
    bool started_ = false;
    bool activated_ = false;
    Highlight highlighted_;
    // The boxes and grids and the values they show. The girder-top grid is read into girder_x_ and
    // girder_y_ (rows 1..) first, since its curve adjustment needs the whole grid.
    forms::FieldTable fields_;
    std::vector<double> girder_x_, girder_y_;
    bridge::CablePicture picture_;
};

extern TFormR* FormR;
