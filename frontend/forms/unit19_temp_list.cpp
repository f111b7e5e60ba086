/*
 * Builds the temperature-load list on the shared list form with the one count IT, and uses
 * `IT_form` as its row editor.
 */
#include "frontend/forms/unit19_temp_list.h"

#include "frontend/forms/it1_temp_editor.h"

TForm19* Form19 = nullptr;

TForm19::TForm19()
    : LoadListForm(model::TEMPERATURE,
                   {"TForm19", {{"Edit4", "Label4", model::TEMPERATURE.count_label, &model::Project::IT}},
                    "StringGrid4", 1, false, 19})
{
    editor = [] { return IT_form; };
}
