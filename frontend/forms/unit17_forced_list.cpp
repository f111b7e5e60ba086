#include "frontend/forms/unit17_forced_list.h"

TForm17* Form17 = nullptr;

TForm17::TForm17() : Form("TForm17")
{
    set_size(660, 500);
    set_help_context(17);
}
