#pragma once
// Reading numbers from the boxes and grid cells of a form, and what a form shows when one does not
// read. Every input form uses these instead of parsing text itself:
//
//   if (std::optional<int> n = forms::read_count(Edit2, 1, 80)) {   // empty, not a number, out of range
//       p.NTP[t] = *n;                                             //  -> beep, box, focus back on Edit2
//       forms::renumber_rows(StringGrid1, *n);
//   }
//   forms::watch_changes(data_changed, {&Edit1, &Edit2, &StringGrid1}); // any key sets the flag
//
// A failure is shown as a beep (unless asked otherwise), an error box with an OK button holding the
// message, and the focus put back on the control named; the caller then returns its failure.
// The field table (field_table.h) reads whole forms with these.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/forms/control.h"
#include "platform/forms/display_format.h"
#include "platform/forms/edit.h"
#include "platform/forms/string_grid.h"

namespace forms {

// The three input messages every form shows.
inline constexpr const char* kInputError = " 输 入 错 误 !";         // not a number
inline constexpr const char* kEmptyInput = " 输 入 不 能 为 空 !";    // an empty box
inline constexpr const char* kRangeError = " 输 入 值 范 围 不 正 确 !"; // outside the allowed values

// Beep (when `beep_first`), the error box with `message` and OK, then the focus on `focus`.
void input_error(Control& focus, std::string_view message = kInputError, bool beep_first = true);

// What a box's or cell's text reads as, blanks around it ignored: a real (an optional sign, digits
// with an optional fraction and exponent) or a 32-bit integer; nothing when it is not one.
std::optional<double> real_of(std::string_view text);
std::optional<std::int32_t> int_of(std::string_view text);

// What a box or cell that was shown `stored` in `format` stands for now. While its text is still the
// text `format` gives the stored value, that is the stored value itself, exactly: a form shows fewer
// digits than it keeps (2.06E+11 as "2.1E+11"), and a value near the largest double shows as a text
// that does not read at all (1.75E+308 as "1.8E+308"), yet an untouched box changes nothing. A text
// the engineer changed is read as real_of reads it. The comparison is with the value stored now, so a
// grid row that has come to stand for another value is read against that value, never another row's.
std::optional<double> real_of(std::string_view text, double stored, Format format);

// Reads a box or a cell; when it does not read, shows kInputError on that control and gives nothing.
// A real is read as the real_of above reads it: a box or cell still showing `stored` gives `stored`.
std::optional<double> read_real(Edit& box, double stored, Format format);
std::optional<std::int32_t> read_int(Edit& box);
std::optional<double> read_real(StringGrid& grid, int col, int row, double stored, Format format);
std::optional<std::int32_t> read_int(StringGrid& grid, int col, int row);

// The check of a count box as it is left: an empty box gives kEmptyInput, a text that is not an
// integer kInputError, a value outside lo..hi kRangeError, each shown on the box (beeping when
// `beep_on_empty` for the empty box, always for the other two); otherwise the value.
std::optional<std::int32_t> read_count(Edit& box, int lo, int hi, bool beep_on_empty = true);

// Sets the grid to `count` rows under its heading row and writes the row numbers 1..count in its
// column 0 as plain integers. Cells of the rows beyond keep their texts.
void renumber_rows(StringGrid& grid, int count);

// Makes every key typed into the boxes and grids listed (and every other edit of them) set `flag`;
// a key-press handler a control has already keeps running after it.
using Editable = std::variant<Edit*, StringGrid*>;
void watch_changes(bool& flag, std::initializer_list<Editable> controls);

} // namespace forms
