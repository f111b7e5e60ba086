/*
 * Declares the menu's controls as public members, each built with its parent.
 */
#pragma once
// The structure menu `TForm4`: opens the saddle, tower and pier, cable, girder and hanger forms.
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class TForm4 : public forms::Form {
public:
    TForm4();

    // Members are constructed in declaration order, so every parent panel must be declared above
    // the controls placed in it.
    forms::Panel Panel1{*this, "Panel1"};
    forms::Label Label1{Panel1, "Label1", " 结 构 信 息"};
    forms::Panel Panel2{*this, "Panel2"};
    // Button numbers do not follow screen order; the constructor's layout list fixes the order
    // shown.
    forms::Button Button1{Panel2, "Button1", "主索鞍信息"};
    forms::Button Button3{Panel2, "Button3", "塔墩信息"};
    forms::Button Button2{Panel2, "Button2", "主缆信息"};
    forms::Button Button6{Panel2, "Button6", "加劲梁信息"};
    forms::Button Button7{Panel2, "Button7", "吊杆信息"};
    forms::Button Button4{Panel2, "Button4", "退回主控框"};
    forms::Button Button9{Panel2, "Button9", " 帮 助"};
    forms::Panel Panel3{*this, "Panel3", forms::Bevel::Lowered};
    forms::Image Image1{Panel3, "Image1"};

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void Button9Click();
};

// Starts as nullptr in the .cpp, so it must be assigned before any code uses it.
extern TForm4* Form4;
