/*
 * Builds the forced-displacement list on the shared list form with the one count IF, and uses
 * `IF_form` as its row editor.
 */
#include "frontend/forms/unit17_forced_list.h"

#include "frontend/forms/if1_forced_editor.h"

TForm17* Form17 = nullptr;

TForm17::TForm17()
    : LoadListForm(model::FORCED_DISPLACEMENT,
                   {"TForm17", {{"Edit3", "Label3", model::FORCED_DISPLACEMENT.count_label, &model::Project::IF}},
                    "StringGrid3", 1, true, 17})
{
    editor = [] { return IF_form; };
}
