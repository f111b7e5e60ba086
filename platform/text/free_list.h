#pragma once
// Free lists of the result programs: values separated by blanks, tabs or commas, across line ends.
// One read (FreeListRead) starts on a new line, passes over blank lines, and takes tokens until it has
// its values; what is left on its last line is dropped, since the next read starts on a new line.
// An integer is [+-]digits within 32 bits; a real is a decimal number with an optional exponent (E or D)
// and no implied decimals ("5" is 5.0). Several commas in a row count as one separator; "/", repeat
// counts ("3*1") and quoted texts are not values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/line_cursor.h"

namespace text {

enum class FreeStatus { ok, bad_value, end_of_file };

class FreeListRead {
public:
    explicit FreeListRead(LineCursor& lines) : lines_(lines) {}

    FreeStatus read_int(std::int32_t& value);
    FreeStatus read_real(double& value);

    // Index of the line on which the read failed (the line of a bad token); the cursor has passed it.
    std::optional<std::size_t> failed_line() const { return failed_line_; }

private:
    std::optional<std::string_view> next_token();
    LineCursor& lines_;
    std::string_view rest_;
    std::size_t line_index_ = 0;
    bool started_ = false;
    std::optional<std::size_t> failed_line_;
};

// The token's value as a free-list item; nothing when it is not one.
std::optional<std::int32_t> parse_free_int(std::string_view token);
std::optional<double> parse_free_real(std::string_view token);

// Reads a text (the dialogs' texts) as a free list into out[0], out[1], ...: at most out.size() values.
// Reading ends at the end of the text or at the first token that is not a value, without a message;
// the entries after the last one read keep their values. Returns the number of values read.
std::size_t read_free_ints(std::string_view text, std::span<std::int32_t> out);
std::size_t read_free_reals(std::string_view text, std::span<double> out);

} // namespace text
