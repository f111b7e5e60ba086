#include "frontend/forms/ic1_conc_editor.h"

#include "frontend/forms/unit16_conc_list.h"

TIC_form* IC_form = nullptr;

// Concentrated loads: three force types with codes 1, 3 and 5, a typed number, and the row taken
// from Form16.
TIC_form::TIC_form()
    : LoadRowEditor(model::CONCENTRATED, {"TIC_form", " 辅 塔 2", " 作 用 力 类 型", {{" 水 平 力", 1}, {" 垂 直 力", 3}, {"弯 矩", 5}}, true, [] { return Form16->sel_row; }})
{
}
