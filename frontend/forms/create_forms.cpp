/*
 * Creates every front-end form through the application and stores each in the global pointer that
 * the other forms' code reaches it by; the pointers stay nullptr until this runs.
 */
#include "frontend/forms/create_forms.h"

#include "frontend/forms/ic1_conc_editor.h"
#include "frontend/forms/id1_dist_editor.h"
#include "frontend/forms/if1_forced_editor.h"
#include "frontend/forms/it1_temp_editor.h"
#include "frontend/forms/unit10_supports.h"
#include "frontend/forms/unit11_hangers.h"
#include "frontend/forms/unit12_stages.h"
#include "frontend/forms/unit14_live_load.h"
#include "frontend/forms/unit15_influence_editor.h"
#include "frontend/forms/unit16_conc_list.h"
#include "frontend/forms/unit17_forced_list.h"
#include "frontend/forms/unit18_dist_list.h"
#include "frontend/forms/unit19_temp_list.h"
#include "frontend/forms/unit1_splash.h"
#include "frontend/forms/unit20_output_control.h"
#include "frontend/forms/unit2_file_chooser.h"
#include "frontend/forms/unit3_main_control.h"
#include "frontend/forms/unit4_structure_menu.h"
#include "frontend/forms/unit5_saddle.h"
#include "frontend/forms/unit7_cable.h"
#include "frontend/forms/unit8_towers.h"
#include "frontend/forms/unit9_girder.h"
#include "platform/forms/application.h"

void create_forms(forms::Application& app)
{
    // Form1 is created first, and the first form created is the main form, so this line must stay
    // first.
    Form1 = app.create_form<TForm1>();
    Form2 = app.create_form<TForm2>();
    Form3 = app.create_form<TForm3>();
    Form4 = app.create_form<TForm4>();
    Form5 = app.create_form<TForm5>();
    Form7 = app.create_form<TForm7>();
    Form8 = app.create_form<TForm8>();
    Form9 = app.create_form<TForm9>();
    Form10 = app.create_form<TForm10>();
    Form11 = app.create_form<TForm11>();
    Form12 = app.create_form<TForm12>();
    Form14 = app.create_form<TForm14>();
    // The editors are created before Form16 to Form19 even though their row lambdas dereference
    // those pointers. This works only because the lambdas read the pointers when called, not when
    // the editors are constructed. Moving that read into a constructor would break this order.
    IC_form = app.create_form<TIC_form>();
    ID_form = app.create_form<TID_form>();
    IF_form = app.create_form<TIF_form>();
    IT_form = app.create_form<TIT_form>();
    Form15 = app.create_form<TForm15>();
    Form16 = app.create_form<TForm16>();
    Form17 = app.create_form<TForm17>();
    Form18 = app.create_form<TForm18>();
    Form19 = app.create_form<TForm19>();
    Form20 = app.create_form<TForm20>();
}
