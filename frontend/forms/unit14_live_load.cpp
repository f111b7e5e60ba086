#include "frontend/forms/unit14_live_load.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : Form("TForm14")
{
    set_size(780, 560);
    set_help_context(14);
}
