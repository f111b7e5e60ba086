#include "frontend/forms/unit10_supports.h"

TForm10* Form10 = nullptr;

TForm10::TForm10() : Form("TForm10")
{
    set_size(378, 517);
    set_help_context(10);
}
