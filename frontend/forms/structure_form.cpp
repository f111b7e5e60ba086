/*
 * Shared helpers for the structure forms: they size an in-place editing grid with one fixed
 * heading row, write its heading and row-label texts, and close a form, or the form and the
 * structure menu form, only when the caller's check passed.
 */
#include "frontend/forms/structure_form.h"

#include "platform/forms/form_layout.h"

#include "frontend/forms/unit4_structure_menu.h"

namespace structure_form {

void edit_grid(forms::StringGrid& grid, int rows, std::initializer_list<int> widths, int fixed_cols)
{
    grid.set_col_count(int(widths.size()));
    grid.set_row_count(rows);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(fixed_cols);
    grid.set_editing(true);
    forms::set_col_widths(grid, widths);
}

void set_headings(forms::StringGrid& grid, std::initializer_list<const char*> texts)
{
    int col = 0;
    for (const char* t : texts)
        grid.set_cell_text(col++, 0, t);
}

void set_row_labels(forms::StringGrid& grid, std::initializer_list<const char*> texts)
{
    // Row labels start at row 1, below the fixed heading row.
    int row = 1;
    for (const char* t : texts)
        grid.set_cell_text(0, row++, t);
}

void back_to_menu(forms::Form& form, bool passed)
{
    if (passed)
        form.close();
}

void back_to_main(forms::Form& form, bool passed)
{
    if (!passed)
        return;
    form.close();
    Form4->close();
}

} // namespace structure_form
