#include "frontend/forms/unit12_stages.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : Form("TForm12")
{
    set_size(780, 560);
    set_help_context(12);
}
