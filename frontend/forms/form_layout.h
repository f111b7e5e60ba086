#pragma once
// Layout pieces the front end's input forms share: the title band across a form's top, and the
// column widths of a grid.
#include <initializer_list>

#include "platform/forms/containers.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace form_layout {

// The raised band `height` pixels high across the form's top, its caption centred in navy.
void title_band(forms::Panel& band, forms::Label& caption, int form_width, int height = 41);

// Columns 0.. of the grid get these widths, in order.
void set_col_widths(forms::StringGrid& grid, std::initializer_list<int> widths);

} // namespace form_layout
