#pragma once
// The main saddle form `TForm5`: the saddle's six properties and the construction stages at which
// the left and the right main saddle are moved. Filled from the model each time it is shown; its
// check, run by the two return buttons, writes it back while `data_changed` is set.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm5 : public forms::Form {
public:
    TForm5();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 主 索 鞍 信 息"};
    forms::Label Label2{*this, "Label2", " 索 鞍 高 度"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "索鞍顶曲线圆弧半径"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label4{*this, "Label4", " 索 鞍 重 量"};
    forms::Edit Edit3{*this, "Edit3"};
    forms::Label Label5{*this, "Label5", "索鞍单元截面面积"};
    forms::Edit Edit4{*this, "Edit4"};
    forms::Label Label6{*this, "Label6", "索鞍单元截面惯矩"};
    forms::Edit Edit5{*this, "Edit5"};
    forms::Label Label7{*this, "Label7", "索鞍单元材料模量"};
    forms::Edit Edit6{*this, "Edit6"};
    forms::Label Label8{*this, "Label8", " 索 鞍 位 置 调 整 信 息"};
    forms::Label Label9{*this, "Label9", "左索鞍调整次数 "};
    forms::Edit Edit7{*this, "Edit7"};
    forms::Label Label10{*this, "Label10", "右索鞍调整次数 "};
    forms::Edit Edit8{*this, "Edit8"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};
    forms::Button Button4{*this, "Button4", "退回结构信息框"};
    forms::Button Button5{*this, "Button5", "退回主控框"};
    forms::Button Button2{*this, "Button2", " 帮 助"};

    void FormCreate();
    void FormActivate();
    void Edit7Change();
    void Edit8Change();
    void Edit7Exit();
    void Edit8Exit();
    void StringGrid2Exit();
    void StringGrid1Click();
    void StringGrid2Click();
    void Button4Click();
    void Button5Click();
    void Button2Click();

    // 0: stored, or nothing to read; 1: an input error was reported and the form stays open.
    int check_form5();

private:
    void count_changed(forms::Edit& box);
    void count_left(forms::Edit& box, forms::StringGrid& grid);
    void count_clicked(forms::Edit& box, forms::StringGrid& grid);
    bool read_count(forms::Edit& box, int& count);

    forms::FieldTable properties_, left_moves_, right_moves_;
    bool refusing_click_ = false; // a grid click is reporting its count box
};

extern TForm5* Form5;
