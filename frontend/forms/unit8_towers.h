#pragma once
// The tower and pier form `TForm8`: the four towers and piers (one shown at a time, chosen with the
// radio buttons), the section types they share and the piles of the two main piers. The count boxes,
// the centre box and the element grid store as they are left; the check stores the section types
// and the piles and tests the elevations of all four towers and piers.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm8 : public forms::Form {
public:
    TForm8();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 塔 墩 信 息"};
    forms::GroupBox RadioGroup1{*this, "RadioGroup1", " 塔 墩 选 择"};
    forms::RadioButton RadioButton1{RadioGroup1, "RadioButton1", " 塔墩 1"};
    forms::RadioButton RadioButton2{RadioGroup1, "RadioButton2", " 塔墩 2"};
    forms::RadioButton RadioButton3{RadioGroup1, "RadioButton3", " 塔墩 3"};
    forms::RadioButton RadioButton4{RadioGroup1, "RadioButton4", " 塔墩 4"};
    forms::Label Label2{*this, "Label2", "单元划分数"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label3{*this, "Label3", "中心水平坐标"};
    forms::Edit Edit3{*this, "Edit3"};
    forms::Label Label4{*this, "Label4", "截面特性材料类型总数"};
    forms::Edit Edit4{*this, "Edit4"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};
    forms::Label Label5{*this, "Label5", " 主 墩 桩 基 信 息"};
    forms::StringGrid StringGrid3{*this, "StringGrid3"};
    forms::Button Button3{*this, "Button3", "退回结构信息框"};
    forms::Button Button4{*this, "Button4", " 退 回 主 控 框"};
    forms::Button Button2{*this, "Button2", " 帮 助"};

    void FormCreate();
    void FormActivate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void StringGrid1Exit();
    void Button3Click();
    void Button4Click();
    void Button2Click();

    // 0: stored, or nothing to read; 1: an input error was reported and the form stays open.
    int check_form8();

private:
    // The tower/pier of the checked radio button.
    int shown_tower() const;
    bool elevations_in_order();

    forms::FieldTable tower_;     // the shown tower/pier's count, centre and element rows
    forms::FieldTable elements_;  // its element rows alone
    forms::FieldTable sections_;  // the section types
    forms::FieldTable piles_;
};

extern TForm8* Form8;
