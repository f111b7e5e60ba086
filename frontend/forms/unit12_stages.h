#pragma once
// The stage table `TForm12`: the number of construction stages and of static-load stages, one row per
// stage with its load counts, its output and its description. A double click on a row opens that
// stage's load lists or its output control (the stage becomes `cur_stage`), " 活 载" the live load of
// the finished bridge. The table is rebuilt when a form it opened closes with OK.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

class TForm12 : public forms::Form {
public:
    TForm12();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 阶 段 荷 载 及 输 出 信 息"};
    forms::Label Label2{*this, "Label2", "施工阶段总数"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "静载计算阶段总数"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label4{*this, "Label4", "阶段荷载"};
    forms::StringGrid StringGrid1{*this, "StringGrid1", 7, 2};
    forms::Button Button1{*this, "Button1", " 活 载"};
    forms::Button Button2{*this, "Button2", " 帮 助"};
    forms::Button Button3{*this, "Button3", " 退 回 主 控 框"};

    void FormCreate();
    void FormActivate();
    void init_grid1();
    void Edit1Exit();
    void Edit2Exit();
    void StringGrid1DblClick();
    void StringGrid1SelectCell(int col, int row, bool& can_select);
    // A description is stored as it is typed, so that no double click or rebuild loses it.
    void StringGrid1SetEditText(int col, int row, const std::string& text);
    void Button1Click();
    void Button2Click();
    void Button3Click();
};

extern TForm12* Form12;
