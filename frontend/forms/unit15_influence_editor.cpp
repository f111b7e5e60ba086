/*
 * Edits one influence quantity of the live-load form: the row is always `Form14->sel_row`, read
 * each time rather than kept here. The constructor lays out the two radio groups and binds the
 * position box to that row's entry of `XXL`. Activation shows the row's location and content
 * codes, its number and its position. OK first reads the position box and stops if that fails, and
 * only then stores the codes and marks the data changed.
 */
#include "frontend/forms/unit15_influence_editor.h"

#include <string>

#include "frontend/forms/unit14_live_load.h"
#include "frontend/model/project.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : Form("TForm15")
{
    set_size(420, 360);
    Label1.set_bounds(40, 24, 50, 22);
    Edit1.set_bounds(96, 20, 70, 26);
    Edit1.set_read_only(true);
    GroupBox1.set_bounds(24, 60, 180, 220);
    forms::RadioButton* locations[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4,
                                       &RadioButton5, &RadioButton6, &RadioButton7};
    // Seven location buttons are stacked 27 apart, so their tops fall at 26, 53 and so on up to
    // 188 for RadioButton7.
    for (int i = 0; i < 7; ++i)
        locations[i]->set_bounds(20, 26 + i * 27, 140, 24);
    GroupBox2.set_bounds(216, 60, 180, 220);
    forms::RadioButton* contents[] = {&RadioButton8,  &RadioButton9,  &RadioButton10,
                                      &RadioButton11, &RadioButton12, &RadioButton13};
    // Six content buttons are stacked 31 apart, from 26 down to 181 for RadioButton13.
    for (int i = 0; i < 6; ++i)
        contents[i]->set_bounds(20, 26 + i * 31, 140, 24);
    Label2.set_bounds(40, 298, 50, 22);
    Edit2.set_bounds(96, 294, 130, 26);
    Button1.set_bounds(270, 290, 110, 34);
    // The getter looks up `sel_row` each time it is called, so this one binding follows whichever
    // row the live-load form marked.
    fields_.box(Edit2, [] { return &model::project().live.XXL[Form14->sel_row]; }, forms::Format::general(9));
    FormCreate();

    OnActivate = [this] { FormActivate(); };
    Button1.OnClick = [this] { Button1Click(); };
}

void TForm15::FormCreate() { set_caption(""); }

void TForm15::FormActivate()
{
    const model::LiveLoad& l = model::project().live;
    const int r = Form14->sel_row;
    location_.show(l.LXXL1[r]);
    content_.show(l.LXXL2[r]);
    // Edit1 is read-only and only shows the row number.
    Edit1.set_text(std::to_string(r));
    fields_.fill();
}

void TForm15::Button1Click()
{
    // The position is checked before anything is stored, so a refused OK leaves the quantity whole.
    if (!fields_.read_whole())
        return;
    model::LiveLoad& l = model::project().live;
    const int r = Form14->sel_row;
    // A group with no button checked leaves its code as it was.
    if (const std::optional<int> code = location_.code())
        l.LXXL1[r] = *code;
    if (const std::optional<int> code = content_.code())
        l.LXXL2[r] = *code;
    // Every accepted OK sets the flag, even if no code or value differs from before.
    model::state().data_changed = true;
    set_modal_result(forms::ModalResult::Ok);
}
