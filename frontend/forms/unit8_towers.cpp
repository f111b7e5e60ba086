#include "frontend/forms/unit8_towers.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : Form("TForm8")
{
    set_size(732, 536);
    set_help_context(8);
}
