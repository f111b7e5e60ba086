#include "frontend/forms/unit11_hangers.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() : Form("TForm11")
{
    set_size(586, 437);
    set_help_context(11);
}
