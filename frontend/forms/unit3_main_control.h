#pragma once
// The main control form `TForm3`: the project's title, organisation, user and structure type; the
// structure menu and the stage table; saving when the engineer leaves (befor_save), by a button or,
// after a change, by the window frame; and the start of the static analysis, the result programs and
// the initial-state program through the hand-off file.
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/launch/launch.h"

class TForm3 : public forms::Form {
public:
    TForm3();

    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 主 控 信 息"};
    forms::Label Label2{*this, "Label2", " 标 题"};
    forms::Edit Edit1{*this, "Edit1"};
    forms::Label Label3{*this, "Label3", "使用单位"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Label Label4{*this, "Label4", "用户姓名"};
    forms::Edit Edit3{*this, "Edit3"};
    forms::GroupBox RadioGroup1{*this, "RadioGroup1", "结构形式选择"};
    forms::RadioButton RadioButton1{RadioGroup1, "RadioButton1", "单跨简支"};
    forms::RadioButton RadioButton2{RadioGroup1, "RadioButton2", "三跨简支 "};
    forms::RadioButton RadioButton3{RadioGroup1, "RadioButton3", "三跨连续"};
    forms::Panel Panel2{*this, "Panel2"};
    forms::Button Button1{Panel2, "Button1", "结构信息"};
    forms::Button Button2{Panel2, "Button2", "阶段荷载及输出信息"};
    forms::Button Button3{Panel2, "Button3", "静载计算"};
    forms::Button Button4{Panel2, "Button4", "坐标位移图"};
    forms::Button Button5{Panel2, "Button5", "计算结果"};
    forms::Button Button6{Panel2, "Button6", "内力应力图"};
    forms::Button Button7{Panel2, "Button7", "活载计算"};
    forms::Button Button8{Panel2, "Button8", "初始状态"};
    forms::Button Button9{*this, "Button9", " 帮 助"};
    forms::Button Button10{*this, "Button10", "退回文件检索"};
    forms::Button Button11{*this, "Button11", "退 出 系 统"};

    void FormActivate();
    void init_form3();
    void check_form3();
    // 0: go on; 1: stay on the form.
    int befor_save();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();

private:
    // The structure type of the checked radio button (1, 3 or -3), 0 when none is checked.
    int checked_type() const;
    // Writes the open project file's name into the hand-off file; false, after a warning, when the name
    // cannot be written there.
    bool write_handoff();
    // Starts a command; a start that fails is told in a warning naming the program and where it was
    // looked for.
    void start(const std::string& command, int show_state);
    // Starts a program on the open project through the hand-off file.
    void start_on_project(const char* program, int show_state);
    // The three text boxes and the project's texts they show.
    forms::FieldTable fields_;
    // The structure type check_form3 took last from the radio buttons.
    int last_type_ = 0;
};

extern TForm3* Form3;
