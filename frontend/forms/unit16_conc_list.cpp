/*
 * Builds the concentrated-load list on the shared list form with two count boxes, IC and NCLO, and
 * opens `IC_form` to edit a row.
 */
#include "frontend/forms/unit16_conc_list.h"

#include "frontend/forms/ic1_conc_editor.h"

TForm16* Form16 = nullptr;

TForm16::TForm16()
    : LoadListForm(model::CONCENTRATED,
                   {"TForm16",
                    {{"Edit1", "Label1", model::CONCENTRATED.count_label, &model::Project::IC},
                     {"Edit5", "Label5", "项数", &model::Project::NCLO}},
                    "StringGrid1", 0, true, 16})
{
    // The lambda reads `IC_form` when it is called, so a form made after this one is still found.
    editor = [] { return IC_form; };
}
