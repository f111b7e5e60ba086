#include "frontend/forms/unit19_temp_list.h"

TForm19* Form19 = nullptr;

TForm19::TForm19() : Form("TForm19")
{
    set_size(660, 500);
    set_help_context(19);
}
