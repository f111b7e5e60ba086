#pragma once
// The stiffening girder form `TForm9`: the radius of the girder's vertical curve, its three control
// points, the segment types and the segments of each girder span, with a strip of the segments that
// fills the selected one. The girder support form is opened from here.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm9 : public forms::Form {
public:
    TForm9();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 加 劲 梁 信 息"};
    forms::Label Label2{*this, "Label2", "加劲梁竖曲面半径"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "加劲梁控制点坐标"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::Panel Panel2{*this, "Panel2", forms::Bevel::Lowered};
    forms::Image Image1{Panel2, "Image1"};
    forms::Label Label4{*this, "Label4", " 节 段 信 息"};
    forms::StringGrid StringGrid3{*this, "StringGrid3"};
    forms::Panel Panel3{*this, "Panel3"};
    forms::Button Button5{Panel3, "Button5", " 支 撑 信 息"};
    forms::Button Button4{Panel3, "Button4", "退回主控框"};
    forms::Button Button3{Panel3, "Button3", "退回结构信息框"};
    forms::Button Button2{Panel3, "Button2", " 帮 助"};
    forms::Label Label5{*this, "Label5", "节段类型总数"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label6{*this, "Label6", "各类型几何材料信息"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};

    void FormCreate();
    void FormActivate();
    void StringGrid1SelectCell(int col, int row, bool& can_select);
    void StringGrid1Exit();
    void StringGrid3SelectCell(int col, int row, bool& can_select);
    void Edit2Exit();
    void Button5Click();
    void Button3Click();
    void Button4Click();
    void Button2Click();

    // 0: stored, or nothing to read; 1: an input error was reported and the form stays open.
    int check_form9();
    // Draws the segment strip from the model into Image1.
    void plot9();

    int cur_segment() const { return cur_segment_; }

private:
    // Reads back the x of the control point in the grid's current row; false when it is not a number.
    bool read_point_x();
    // The span and the segment within it of segment-grid row r.
    struct SegmentAt {
        int span, segment;
    };
    SegmentAt segment_of_row(int r) const;

    forms::FieldTable types_;    // the segment-type grid
    forms::FieldTable segments_; // the segment grid
    forms::FieldTable girder_;  // the radius and the control points
    int cur_segment_ = 1; // the selected segment, counted along the segment grid's rows
    bool filling_ = false;
};

extern TForm9* Form9;
