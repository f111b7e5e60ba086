#pragma once
// The girder support form `TForm10`, opened from the stiffening girder form: the bars that support
// the girder (the first ones vertical, as many as the structure type has supports, the rest
// horizontal) and the material types of those bars.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm10 : public forms::Form {
public:
    TForm10();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 加 劲 梁 支 撑 信 息"};
    forms::Label Label2{*this, "Label2", "支撑杆总数"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::Label Label4{*this, "Label4", "支撑杆材料类型总数"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::StringGrid StringGrid2{*this, "StringGrid2"};
    forms::Button Button3{*this, "Button3", " 返 回 "};
    forms::Button Button2{*this, "Button2", " 帮 助"};

    void FormCreate();
    void FormActivate();
    void Edit1Exit();
    void Edit2Exit();
    void Button3Click();
    void Button2Click();

    // True when an input error was reported and the form must stay open.
    bool check_form10();

private:
    // Rows 1..n of the bar grid: their numbers and direction texts.
    void number_bars(int n);

    forms::FieldTable bars_;  // filled by the table, read by the check with the order rule
    forms::FieldTable types_;
};

extern TForm10* Form10;
