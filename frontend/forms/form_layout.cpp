/*
 * Sets bounds, alignment and font on controls that the caller owns; it keeps no state of its own.
 */
#include "frontend/forms/form_layout.h"

namespace form_layout {

void title_band(forms::Panel& band, forms::Label& caption, int form_width, int height)
{
    band.set_bounds(0, 0, form_width, height);
    // The caption is as wide as the band, so centring it centres it across the whole form.
    caption.set_bounds(0, 0, form_width, height);
    caption.set_centred(true);
    caption.set_font({"宋体", 19, true, forms::color::Navy});
}

void set_col_widths(forms::StringGrid& grid, std::initializer_list<int> widths)
{
    int col = 0;
    // Columns beyond the listed widths keep whatever width they had.
    for (int w : widths)
        grid.set_col_width(col++, w);
}

} // namespace form_layout
