#include "frontend/forms/id1_dist_editor.h"

#include "frontend/forms/unit18_dist_list.h"

TID_form* ID_form = nullptr;

// Distributed loads: two directions with codes 1 and 3, a read-only number, and the row taken from
// Form18.
TID_form::TID_form()
    : LoadRowEditor(model::DISTRIBUTED, {"TID_form", " 辅 塔 2", " 作 用 方 向", {{" 水 平", 1}, {" 垂 直", 3}}, false, [] { return Form18->sel_row; }})
{
}
