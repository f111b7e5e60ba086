#include "frontend/forms/unit16_conc_list.h"

TForm16* Form16 = nullptr;

TForm16::TForm16() : Form("TForm16")
{
    set_size(660, 500);
    set_help_context(16);
}
