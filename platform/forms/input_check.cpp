/*
 * Turns box and grid-cell texts into numbers and reports the ones that do not read. Texts are
 * trimmed of spaces and parsed by text::parse_real or text::parse_int. A failed read shows the
 * error box and puts the focus back on the control. read_count adds empty and range checks, and
 * watch_changes wraps each control's key-press handler so that any key sets a flag.
 */
#include "platform/forms/input_check.h"

#include <string>

#include "platform/forms/dialogs.h"
#include "platform/text/numbers.h"

namespace forms {

namespace {

std::string_view trimmed(std::string_view text)
{
    // Only spaces are trimmed: "  12 " gives first = 2 and last = 3, so substr(2, 2) is "12".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

template <typename T>
std::optional<T> or_error(std::optional<T> value, Control& focus)
{
    if (!value)
        input_error(focus);
    return value;
}

// Chains `flag = true` in front of the control's key-press handler.
template <typename C>
void chain_key_press(C& control, bool& flag)
{
    // The earlier handler is moved into the new one; `flag` is held by reference, so it must
    // outlive the controls' handlers.
    control.OnKeyPress = [&flag, before = std::move(control.OnKeyPress)](char32_t key) {
        flag = true;
        if (before)
            before(key);
    };
}

} // namespace

void input_error(Control& focus, std::string_view message, bool beep_first)
{
    if (beep_first)
        beep();
    message_dlg(std::string(message), Icon::Error, Ok);
    focus.set_focus();
}

std::optional<double> real_of(std::string_view text)
{
    const std::string_view t = trimmed(text);
    if (t.empty())
        return std::nullopt;
    return text::parse_real(t);
}

std::optional<std::int32_t> int_of(std::string_view text)
{
    const std::string_view t = trimmed(text);
    if (t.empty())
        return std::nullopt;
    return text::parse_int(t);
}

std::optional<double> real_of(std::string_view text, double stored, Format format)
{
    // An exact match with the text the format gives the stored value returns that value unparsed.
    if (text == format.show(stored))
        return stored;
    return real_of(text);
}

std::optional<double> read_real(Edit& box, double stored, Format format)
{
    return or_error(real_of(box.text(), stored, format), box);
}

std::optional<std::int32_t> read_int(Edit& box) { return or_error(int_of(box.text()), box); }

std::optional<double> read_real(StringGrid& grid, int col, int row, double stored, Format format)
{
    return or_error(real_of(grid.cell(col, row), stored, format), grid);
}

std::optional<std::int32_t> read_int(StringGrid& grid, int col, int row)
{
    return or_error(int_of(grid.cell(col, row)), grid);
}

std::optional<std::int32_t> read_count(Edit& box, int lo, int hi, bool beep_on_empty)
{
    const std::string text = box.text();
    // Checked before parsing so an empty box reports kEmptyInput; a box of only spaces is not
    // empty here and reports kInputError through read_int.
    if (text.empty()) {
        input_error(box, kEmptyInput, beep_on_empty);
        return std::nullopt;
    }
    std::optional<std::int32_t> n = read_int(box);
    // lo and hi are inclusive; a text that did not parse was already reported by read_int and
    // gives nothing.
    if (n && (*n < lo || *n > hi)) {
        input_error(box, kRangeError);
        return std::nullopt;
    }
    return n;
}

void renumber_rows(StringGrid& grid, int count)
{
    // Row 0 is the heading, so a count of 3 makes 4 rows numbered "1", "2", "3".
    grid.set_row_count(count + 1);
    for (int r = 1; r <= count; ++r)
        grid.set_cell_text(0, r, std::to_string(r));
}

void watch_changes(bool& flag, std::initializer_list<Editable> controls)
{
    for (const Editable& c : controls)
        std::visit([&flag](auto* control) { chain_key_press(*control, flag); }, c);
}

} // namespace forms
