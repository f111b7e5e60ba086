#include "frontend/forms/unit1_splash.h"

#include "frontend/forms/bridge_picture.h"
#include "frontend/forms/unit2_file_chooser.h"
#include "platform/forms/keys.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() : Form("TForm1")
{
    set_size(798, 579);
    Label1.set_font({"楷体_GB2312", 35, true, forms::color::Red});
    Label1.set_bounds(300, 40, 300, 50);
    Label2.set_font({"Courier New", 35, true, forms::color::Olive});
    Label2.set_bounds(300, 100, 300, 50);
    Panel1.set_bounds(40, 170, 718, 330);
    Panel1.set_enabled(false);
    Image1.set_bounds(2, 2, 714, 326);
    Image1.set_stretch(true);
    draw_bridge_picture(Image1.canvas());
    Label4.set_font({"宋体", 19, false, forms::color::Olive});
    Label4.set_bounds(600, 520, 180, 30);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    OnClick = [this] { FormClick(); };
    OnKeyDown = [this](int& key) { FormKeyDown(key); };
}

void TForm1::FormCreate() { set_caption("KUVO.EXE"); }

// The five seconds count from the showing, not from the making of the forms: a slow start does not
// take the splash away before anyone saw it.
void TForm1::FormActivate() { Timer1.set_enabled(true); }

void TForm1::Timer1Timer() { give_way(); }

void TForm1::FormClick() { give_way(); }

void TForm1::FormKeyDown(int& key)
{
    if (key == forms::key::Enter)
        give_way();
}

void TForm1::give_way()
{
    hide();
    Timer1.set_enabled(false);
    Form2->show_modal();
    // However the chooser was left (its exit button, the main control form's exit, its frame), the
    // program ends with it.
    close();
}
