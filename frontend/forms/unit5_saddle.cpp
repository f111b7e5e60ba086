#include "frontend/forms/unit5_saddle.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() : Form("TForm5")
{
    set_size(773, 538);
    set_help_context(5);
}
