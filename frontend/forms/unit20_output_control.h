#pragma once
// The output control form `TForm20`: what the static analysis writes out for the stage table's current
// stage (coordinates, displacements, internal forces), cumulative or for the stage alone. Its OK
// ("返回") stores the code where the stage table reads it and closes with the OK result.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

class TForm20 : public forms::Form {
public:
    TForm20();

    forms::GroupBox RadioGroup1{*this, "RadioGroup1", "计算过程中输出内容控制信息"};
    forms::RadioButton RadioButton1{RadioGroup1, "RadioButton1", "不输出"};
    forms::RadioButton RadioButton2{RadioGroup1, "RadioButton2", "坐标"};
    forms::RadioButton RadioButton3{RadioGroup1, "RadioButton3", "位移"};
    forms::RadioButton RadioButton4{RadioGroup1, "RadioButton4", "内力"};
    forms::RadioButton RadioButton5{RadioGroup1, "RadioButton5", "坐标和内力"};
    forms::RadioButton RadioButton6{RadioGroup1, "RadioButton6", "位移和内力"};
    forms::RadioButton RadioButton7{RadioGroup1, "RadioButton7", "坐标，位移和内力"};
    forms::CheckBox CheckBox1{*this, "CheckBox1", "累计"};
    forms::Label Label1{*this, "Label1", "第"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "阶 段 "};
    forms::Button Button1{*this, "Button1", "返回"};
    forms::Button Button2{*this, "Button2", "帮助"};

    void FormActivate();
    void RadioGroup1Click();
    void Button1Click();
    void Button2Click();

private:
    // The seven buttons stand for the magnitudes 0..6 of an output code.
    forms::RadioCodes magnitude_{{&RadioButton1, 0}, {&RadioButton2, 1}, {&RadioButton3, 2}, {&RadioButton4, 3},
                                 {&RadioButton5, 4}, {&RadioButton6, 5}, {&RadioButton7, 6}};
};

extern TForm20* Form20;
