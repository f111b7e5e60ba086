#include "frontend/forms/if1_forced_editor.h"

TIF_form* IF_form = nullptr;

TIF_form::TIF_form() : Form("TIF_form")
{
    set_size(420, 360);
}
