#include "frontend/forms/if1_forced_editor.h"

#include "frontend/forms/unit17_forced_list.h"

TIF_form* IF_form = nullptr;

// Forced displacements: directions with codes 1, 3 and 5, a typed number, and the row taken from
// Form17.
TIF_form::TIF_form()
    : LoadRowEditor(model::FORCED_DISPLACEMENT, {"TIF_form", " 辅 塔 2", " 作 用 方 向", {{" 水 平", 1}, {" 垂 直", 3}, {" 转 角", 5}}, true, [] { return Form17->sel_row; }})
{
}
