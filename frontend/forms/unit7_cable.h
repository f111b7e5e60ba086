#pragma once
// The main cable form `TForm7`: the mid-span elevation of the main span, the six cable control
// points, the three cable property sets and the element count and type of each of the five cable
// spans, with a sketch of the cable that marks the control point of the selected row.
#include "bridge/sketch/cable_sketch.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm7 : public forms::Form {
public:
    TForm7();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 主 缆 信 息"};
    forms::Label Label2{*this, "Label2", "中跨跨中主缆标高"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "主缆控制点坐标"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::Panel Panel2{*this, "Panel2", forms::Bevel::Lowered};
    forms::Image Image1{Panel2, "Image1"};
    forms::Label Label4{*this, "Label4", "物理信息"};
    forms::StringGrid StringGrid3{*this, "StringGrid3"};
    forms::Label Label5{*this, "Label5", "单元信息"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};
    forms::Panel Panel3{*this, "Panel3"};
    forms::Button Button3{Panel3, "Button3", "退回结构信息框"};
    forms::Button Button4{Panel3, "Button4", "退回主控框"};
    forms::Button Button2{Panel3, "Button2", " 帮 助"};

    void FormCreate();
    void FormActivate();
    void StringGrid1SelectCell(int col, int row, bool& can_select);
    void Button3Click();
    void Button4Click();
    void Button2Click();

    // 0: stored, or nothing to read; 1: an input error was reported and the form stays open.
    int check_form7();
    // Draws the cable from the model into Image1 and records the control points' pixels.
    void plot();

    int cur_point() const { return cur_point_; }
    const bridge::CablePicture& picture() const { return picture_; }

private:
    // Toggles the XOR mark of control point p.
    void mark(int p);
    bool read_spans();

    forms::FieldTable fields_; // everything but the element grid
    int cur_point_ = 1; // the control point marked in the sketch, kept between showings
    bridge::CablePicture picture_;
};

extern TForm7* Form7;
