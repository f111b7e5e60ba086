#include "frontend/forms/unit7_cable.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : Form("TForm7")
{
    set_size(770, 535);
    set_help_context(7);
}
