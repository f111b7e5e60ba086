#include "frontend/forms/unit20_output_control.h"

#include <cstdlib>
#include <string>

#include "frontend/model/project.h"
#include "frontend/model/stages.h"
#include "platform/forms/dialogs.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() : Form("TForm20")
{
    set_size(420, 360);
    set_help_context(20);
    RadioGroup1.set_bounds(24, 16, 372, 200);
    forms::RadioButton* buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                                     &RadioButton5, &RadioButton6, &RadioButton7};
    for (int i = 0; i < 7; ++i)
        buttons[i]->set_bounds(i < 4 ? 24 : 196, 30 + (i % 4) * 40, i < 4 ? 150 : 170, 24);
    CheckBox1.set_bounds(48, 232, 100, 24);
    Label1.set_bounds(200, 234, 24, 22);
    Edit1.set_bounds(226, 230, 60, 26);
    Edit1.set_enabled(false);
    Label3.set_bounds(294, 234, 60, 22);
    Button1.set_bounds(70, 290, 110, 36);
    Button2.set_bounds(240, 290, 110, 36);

    RadioButton1.set_checked(true);
    CheckBox1.set_checked(true);
    OnActivate = [this] { FormActivate(); };
    RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
    for (forms::RadioButton* b : buttons)
        b->OnClick = [this] { RadioGroup1Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
}

void TForm20::FormActivate()
{
    const int s = model::state().cur_stage;
    Edit1.set_text(std::to_string(s));
    // A stage at or beyond the last construction stage shows the code that stands for it, sign and
    // magnitude alike, so that OK without a change stores what was there.
    const std::optional<int> code = model::stage_output_code(model::project(), s);
    CheckBox1.set_checked(code.value_or(0) >= 0);
    // A project without construction stages, or a code outside -6..6, shows no button checked.
    magnitude_.show(code && *code >= -6 && *code <= 6 ? std::abs(*code) : -1);
}

void TForm20::RadioGroup1Click() { model::state().data_changed = true; }

void TForm20::Button1Click()
{
    const std::optional<int> magnitude = magnitude_.code();
    if (!magnitude) {
        forms::beep();
        return;
    }
    const int code = CheckBox1.checked() ? *magnitude : -*magnitude;
    model::store_output_code(model::project(), model::state().cur_stage, code);
    set_modal_result(forms::ModalResult::Ok);
}

void TForm20::Button2Click() { open_help(); }
