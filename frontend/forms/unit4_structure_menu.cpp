/*
 * Builds the structure menu: a title band, a column of seven buttons and a framed picture of the
 * bridge. Five buttons each open one structure form modally, with the project's name as its
 * caption, one closes the menu and one opens help. The picture is drawn once, when the form is
 * built. The target forms are reached through their global pointers, so they must exist before any
 * button is clicked.
 */
#include "frontend/forms/unit4_structure_menu.h"

#include "frontend/forms/bridge_picture.h"
#include "frontend/forms/unit11_hangers.h"
#include "frontend/forms/unit5_saddle.h"
#include "frontend/forms/unit7_cable.h"
#include "frontend/forms/unit8_towers.h"
#include "frontend/forms/unit9_girder.h"
#include "frontend/model/project.h"

TForm4* Form4 = nullptr;

namespace {

// The caption is set before show_modal, so the form opens already showing the current project's
// name.
void show_with_name(forms::Form* form)
{
    form->set_caption(model::state().project_name);
    form->show_modal();
}

} // namespace

TForm4::TForm4() : Form("TForm4")
{
    set_size(790, 548);
    set_help_context(4);
    Panel1.set_bounds(0, 0, 790, 45);
    Label1.set_bounds(320, 10, 200, 24);
    Label1.set_font({"宋体", 19, true, forms::color::Navy});
    Panel2.set_bounds(16, 70, 160, 400);
    int top = 16;
    // Buttons stack in this listed order, not by number, at 54-pixel steps from 16; the seventh
    // sits at 340 and ends at 380, inside Panel2's 400.
    for (forms::Button* b : {&Button1, &Button3, &Button2, &Button6, &Button7, &Button4, &Button9}) {
        b->set_bounds(14, top, 132, 40);
        top += 54;
    }
    Panel3.set_bounds(190, 70, 589, 389);
    Image1.set_bounds(2, 2, 585, 385);
    Image1.set_stretch(true);
    draw_bridge_picture(Image1.canvas());

    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    Button6.OnClick = [this] { Button6Click(); };
    Button7.OnClick = [this] { Button7Click(); };
    Button9.OnClick = [this] { Button9Click(); };
}

void TForm4::Button1Click() { show_with_name(Form5); }
void TForm4::Button3Click() { show_with_name(Form8); }
void TForm4::Button2Click() { show_with_name(Form7); }
void TForm4::Button6Click() { show_with_name(Form9); }
void TForm4::Button7Click() { show_with_name(Form11); }
// Leaving the menu only closes it; no check or save happens here.
void TForm4::Button4Click() { close(); }
void TForm4::Button9Click() { open_help(); }
