#include "frontend/forms/it1_temp_editor.h"

TIT_form* IT_form = nullptr;

TIT_form::TIT_form() : Form("TIT_form")
{
    set_size(420, 360);
}
