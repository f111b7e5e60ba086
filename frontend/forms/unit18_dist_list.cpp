#include "frontend/forms/unit18_dist_list.h"

TForm18* Form18 = nullptr;

TForm18::TForm18() : Form("TForm18")
{
    set_size(660, 500);
    set_help_context(18);
}
