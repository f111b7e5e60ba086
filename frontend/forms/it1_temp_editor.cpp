#include "frontend/forms/it1_temp_editor.h"

#include "frontend/forms/unit19_temp_list.h"

TIT_form* IT_form = nullptr;

// Temperature loads: a null caption and an empty list give no direction group; the number is
// read-only and the row comes from Form19.
TIT_form::TIT_form()
    : LoadRowEditor(model::TEMPERATURE, {"TIT_form", "辅 塔 2", nullptr, {}, false, [] { return Form19->sel_row; }})
{
}
