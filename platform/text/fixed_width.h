#pragma once
// Fixed-width fields of the result programs' files, read and written the way the static analysis
// writes them: In (integer in n columns), Fw.d and Gw.d (real in w columns with d decimals), An (n
// bytes of text), nX (n columns passed over), with a repeat count in front ("8F12.4").
//
// One read (FixedRead) starts on a new line and takes its fields left to right by byte column; when
// the layout is used up and values remain, it goes on with the same layout on the next line. A field
// that is blank, or missing because the line is short, reads as zero (text: as blanks). Blanks inside a
// numeric field are passed over. A real typed without a decimal point takes the field's d decimals
// ("12345" in F12.4 is 1.2345); an exponent (E, D or a signed number after the digits) is accepted.
// A field that does not hold a number, or the end of the file where a line is needed, is a failure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"
#include "platform/text/line_cursor.h"

namespace text {

struct Field {
    char kind;        // 'I', 'F', 'G', 'A' or 'X'
    int width;        // columns
    int decimals = 0; // d of Fw.d and Gw.d
};

// A field layout such as "10I8", "8F12.5", "2I6,7F12.3", "14A6" or "I13,F10.3,2F15.2,F10.3".
class FieldLayout {
public:
    // Throws std::invalid_argument when the text is not a field layout.
    explicit FieldLayout(std::string_view layout);
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// A failed fixed-width read: the end of the file, or a field that does not hold its value.
class ReadFailure : public kuvo::RunError {
public:
    explicit ReadFailure(bool end_of_file)
        : RunError(end_of_file ? "End of file" : "Invalid numeric input"), end_of_file_(end_of_file)
    {
    }
    bool end_of_file() const { return end_of_file_; }

private:
    bool end_of_file_;
};

// One read of a list of values in a layout. Taking the first line happens at construction, so a read
// with an empty list still passes one line. Every failure throws ReadFailure.
class FixedRead {
public:
    FixedRead(LineCursor& lines, const FieldLayout& layout);

    std::int32_t read_int();  // the next I field
    double read_real();       // the next F or G field
    std::string read_text();  // the next A field: its bytes, blank-padded to its width

private:
    const Field& next_field();
    LineCursor& lines_;
    std::vector<Field> fields_;
    std::string_view line_;
    std::size_t column_ = 0;
    std::size_t index_ = 0;
};

// The value of one numeric field's text; nothing when it is not a number. A blank text is zero.
std::optional<std::int32_t> parse_int_field(std::string_view field);
std::optional<double> parse_real_field(std::string_view field, int implied_decimals);

// Writers of the result programs' fields: right-justified in exactly `width` columns; a value too wide
// for its field, or a real that is not finite, fills the field with asterisks.
std::string write_i(std::int64_t value, int width);
std::string write_f(double value, int width, int decimals);
// Gw.d: rounded to d significant digits, a value from 0.1 up to 10^d is written in the fixed form
// F(w-4).(d-e) followed by four blanks (e the number of digits before the point; zero as
// F(w-4).(d-1)), keeping its decimal point when no decimals are left ("99999." in G12.5); any other
// in the exponent form 0.ddddE+ee (0.ddd+eee beyond two exponent digits).
std::string write_g(double value, int width, int decimals);

// A text cut or blank-padded to exactly `width` bytes (An).
std::string write_a(std::string_view value, std::size_t width);

} // namespace text
