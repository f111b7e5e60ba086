#include "frontend/forms/id1_dist_editor.h"

TID_form* ID_form = nullptr;

TID_form::TID_form() : Form("TID_form")
{
    set_size(420, 360);
}
