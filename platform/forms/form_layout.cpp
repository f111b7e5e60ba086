/*
 * Lays the title band and its caption over the full form width from the top edge, and gives grid
 * columns their widths from column 0 upward.
 */
#include "platform/forms/form_layout.h"

namespace forms {

void title_band(Panel& band, Label& caption, int form_width, int height, const std::optional<Font>& font)
{
    band.set_bounds(0, 0, form_width, height);
    caption.set_bounds(0, 0, form_width, height);
    caption.set_centred(true);
    if (font)
        caption.set_font(*font);
}

void set_col_widths(StringGrid& grid, std::initializer_list<int> widths)
{
    int col = 0;
    for (int w : widths)
        grid.set_col_width(col++, w);
}

} // namespace forms
