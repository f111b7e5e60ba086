#include "frontend/forms/unit15_influence_editor.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Form("TForm15")
{
    set_size(420, 360);
}
