#pragma once
// The live-load form `TForm14`: the live load of the finished bridge (the project's stage record 500):
// the influence quantities whose influence lines the static analysis computes, edited one at a time
// in `TForm15` by a double click on a line, and the intensities and lengths of the vehicle, trailer
// and crowd loads. The sketch at the top marks the selected influence quantity.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm14 : public forms::Form {
public:
    TForm14();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 使 用 阶 段 活 载 信 息"};
    forms::Panel Panel2{*this, "Panel2", forms::Bevel::Lowered};
    forms::Image Image1{Panel2, "Image1"};
    forms::Label Label2{*this, "Label2", "影响量总数"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::StringGrid StringGrid1{*this, "StringGrid1", 4, 2};
    forms::Label Label3{*this, "Label3", "标准车 + 人群分布集度"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label4{*this, "Label4", "加重车 + 人群分布集度"};
    forms::Edit Edit3{*this, "Edit3"};
    forms::Label Label5{*this, "Label5", "加重车分布长度"};
    forms::Edit Edit4{*this, "Edit4"};
    forms::Label Label6{*this, "Label6", "挂车分布集度"};
    forms::Edit Edit5{*this, "Edit5"};
    forms::Label Label7{*this, "Label7", "挂车分布长度"};
    forms::Edit Edit6{*this, "Edit6"};
    forms::Label Label8{*this, "Label8", "满布人群集度"};
    forms::Edit Edit7{*this, "Edit7"};
    forms::Button Button3{*this, "Button3", "返回荷载主框"};
    forms::Button Button2{*this, "Button2", " 帮 助"};
    forms::Button Button1{*this, "Button1", " 返 回 主 控 框"};

    // The influence quantity marked in the sketch and handed to TForm15; 0 for none.
    int sel_row = 0;

    void FormCreate();
    void FormActivate();
    void init_grid1();
    void plot14();
    void Edit1Exit();
    // A load value's box (Edit2 to Edit7) with its value and the flag of its group.
    struct ValueBox;
    // Edit2Exit to Edit7Exit: a load value, then the flag of its group.
    void value_exit(const ValueBox& box);
    void StringGrid1SelectCell(int col, int row, bool& can_select);
    void StringGrid1DblClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    // Switches the live-load record off when the count left is 0, as a return button leaves the form.
    void leave();

    forms::FieldTable fields_; // the count and the load values
};

extern TForm14* Form14;
