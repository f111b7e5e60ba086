#include "frontend/forms/unit9_girder.h"

TForm9* Form9 = nullptr;

TForm9::TForm9() : Form("TForm9")
{
    set_size(759, 569);
    set_help_context(9);
}
