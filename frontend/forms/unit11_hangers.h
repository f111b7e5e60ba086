#pragma once
// The hanger form `TForm11`: the hanger layout (vertical, vertical and central inclined, inclined)
// and the two hanger property sets, set 1 for the vertical hangers and set 2 for the inclined ones.
// The grid shows the sets of the checked layout and stores its rows when it is left; the return
// buttons store the layout.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm11 : public forms::Form {
public:
    TForm11();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 吊 杆 信 息"};
    forms::GroupBox RadioGroup1{*this, "RadioGroup1", "吊 杆 型 式 选 择"};
    forms::RadioButton RadioButton1{*this, "RadioButton1", "垂直吊杆"};
    forms::RadioButton RadioButton2{*this, "RadioButton2", "垂直 + 中央斜吊杆"};
    forms::RadioButton RadioButton3{*this, "RadioButton3", "斜吊杆"};
    forms::Label Label2{*this, "Label2", "吊杆几何材料信息"};
    forms::StringGrid StringGrid1{*this, "StringGrid1"};
    forms::Button Button3{*this, "Button3", "退回结构信息框"};
    forms::Button Button4{*this, "Button4", "退回主控框"};
    forms::Button Button2{*this, "Button2", " 帮 助"};

    void FormCreate();
    void FormActivate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void StringGrid1Exit();
    void Button3Click();
    void Button4Click();
    void Button2Click();

    // Stores the layout of the checked radio button (none checked: the layout stays).
    void check_form11();

private:
    // Shows the sets of a layout: the vertical set, both, or the inclined set.
    void show_sets(bool vertical, bool inclined);
    // The hanger set that grid row r shows under the checked layout.
    int set_of_row(int r) const;
    // Stores grid row r's cells into its set; false when a cell does not read (with `stop`, at the
    // first such cell; otherwise after storing every cell that reads).
    bool store_row(int r, bool stop);

    forms::FieldTable sets_;
};

extern TForm11* Form11;
