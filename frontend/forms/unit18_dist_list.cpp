/*
 * Builds the distributed-load list on the shared list form with the one count ID, and uses
 * `ID_form` as its row editor.
 */
#include "frontend/forms/unit18_dist_list.h"

#include "frontend/forms/id1_dist_editor.h"

TForm18* Form18 = nullptr;

TForm18::TForm18()
    : LoadListForm(model::DISTRIBUTED,
                   {"TForm18", {{"Edit2", "Label2", model::DISTRIBUTED.count_label, &model::Project::ID}},
                    "StringGrid2", 1, false, 18})
{
    editor = [] { return ID_form; };
}
