#pragma once
// What the six structure forms share beyond the form kit and its layout pieces
// (platform/forms/form_layout.h): their in-place editing grids with headings, and their return
// buttons, which close the form (and with "退回主控框" the structure menu too) once the form's check
// has passed.
#include <initializer_list>
#include <string>

#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace structure_form {

// A grid of `widths.size()` columns of those widths and `rows` rows, the first row and the first
// `fixed_cols` columns fixed, its cells edited in place.
void edit_grid(forms::StringGrid& grid, int rows, std::initializer_list<int> widths, int fixed_cols = 1);

// The heading row's texts from column 0 on, and the fixed column's texts from row 1 on.
void set_headings(forms::StringGrid& grid, std::initializer_list<const char*> texts);
void set_row_labels(forms::StringGrid& grid, std::initializer_list<const char*> texts);

// "退回结构信息框" when the check passed: closes the form, back to the structure menu.
void back_to_menu(forms::Form& form, bool passed);
// "退回主控框" when the check passed: closes the form and the structure menu.
void back_to_main(forms::Form& form, bool passed);

} // namespace structure_form
