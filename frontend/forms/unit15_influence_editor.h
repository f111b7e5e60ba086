#pragma once
// The influence-quantity editor `TForm15`: where on the bridge (location), what (content) and at which
// position the influence quantity of the live-load form's `sel_row` is computed. Its OK ("返 回")
// checks the position first and then stores the quantity whole, and closes with the OK result.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

class TForm15 : public forms::Form {
public:
    TForm15();

    forms::Label Label1{*this, "Label1", "编号"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::GroupBox GroupBox1{*this, "GroupBox1", " 部 位"};
    forms::RadioButton RadioButton1{GroupBox1, "RadioButton1", "辅 塔 1"};
    forms::RadioButton RadioButton2{GroupBox1, "RadioButton2", "主 塔 1"};
    forms::RadioButton RadioButton3{GroupBox1, "RadioButton3", "主 塔 2"};
    forms::RadioButton RadioButton4{GroupBox1, "RadioButton4", "辅 塔 2"};
    forms::RadioButton RadioButton5{GroupBox1, "RadioButton5", "吊 杆"};
    forms::RadioButton RadioButton6{GroupBox1, "RadioButton6", "主 缆"};
    forms::RadioButton RadioButton7{GroupBox1, "RadioButton7", "加 劲 梁"};
    forms::GroupBox GroupBox2{*this, "GroupBox2", " 影 响 内 容"};
    forms::RadioButton RadioButton8{GroupBox2, "RadioButton8", " 轴 力"};
    forms::RadioButton RadioButton9{GroupBox2, "RadioButton9", "剪 力"};
    forms::RadioButton RadioButton10{GroupBox2, "RadioButton10", "弯 矩"};
    forms::RadioButton RadioButton11{GroupBox2, "RadioButton11", "水平位移"};
    forms::RadioButton RadioButton12{GroupBox2, "RadioButton12", "垂直位移"};
    forms::RadioButton RadioButton13{GroupBox2, "RadioButton13", "转 角"};
    forms::Label Label2{*this, "Label2", "位置"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Button Button1{*this, "Button1", "返 回"};

    void FormCreate();
    void FormActivate();
    void Button1Click();

private:
    forms::FieldTable fields_; // the position
    forms::RadioCodes location_{{&RadioButton1, 1}, {&RadioButton2, 2}, {&RadioButton3, 3}, {&RadioButton4, 4},
                                {&RadioButton5, 5}, {&RadioButton6, 6}, {&RadioButton7, 7}};
    forms::RadioCodes content_{{&RadioButton8, 1},  {&RadioButton9, 2},  {&RadioButton10, 3},
                               {&RadioButton11, 4}, {&RadioButton12, 5}, {&RadioButton13, 6}};
};

extern TForm15* Form15;
