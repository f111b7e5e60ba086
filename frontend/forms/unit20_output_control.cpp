#include "frontend/forms/unit20_output_control.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() : Form("TForm20")
{
    set_size(420, 360);
    set_help_context(20);
}
