#include "frontend/forms/ic1_conc_editor.h"

TIC_form* IC_form = nullptr;

TIC_form::TIC_form() : Form("TIC_form")
{
    set_size(420, 360);
}
