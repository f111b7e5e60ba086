#pragma once
// Layout pieces that forms share: the title band across a form's top, and the column widths of a grid.
#include <initializer_list>
#include <optional>

#include "platform/forms/containers.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace forms {

// The face of the front end's form titles: 19-pixel bold "宋体" in navy.
inline const Font title_font{"宋体", 19, true, color::Navy};

// The raised band `height` pixels high across the form's top, its caption centred over it in `font`.
// With no font the caption keeps the form's own, as kuvor's title does.
void title_band(Panel& band, Label& caption, int form_width, int height = 41,
                const std::optional<Font>& font = title_font);

// Columns 0.. of the grid get these widths, in order.
void set_col_widths(StringGrid& grid, std::initializer_list<int> widths);

} // namespace forms
