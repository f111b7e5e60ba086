/*
 * Turns a layout text into a flat list of fields, reads values from lines field by field, and
 * formats values into fixed columns. FieldLayout expands repeat counts, so FixedRead only walks
 * its copy of the fields by index and byte column, taking a new line from the LineCursor whenever
 * the list is used up. The numeric parsers drop blanks first. A real is converted by building a
 * decimal text "digits e scale" and reading it in one step. The writers right-justify and fill a
 * field that is too narrow with asterisks; write_g picks fixed or exponent form from the decimal
 * exponent.
 */
#include "fixed_width.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/text/numbers.h"

namespace text {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads an unsigned count at `pos` of `layout`; 0 when there is none.
int read_count(std::string_view layout, std::size_t& pos)
{
    // A number above 100000 throws before the next digit is taken, so n * 10 cannot overflow an
    // int.
    int n = 0;
    bool any = false;
    while (pos < layout.size() && is_digit(layout[pos])) {
        n = n * 10 + (layout[pos++] - '0');
        any = true;
        if (n > 100000)
            throw std::invalid_argument("field layout: count too large");
    }
    return any ? n : 0;
}

// `s` right-justified in exactly `width` columns; asterisks when it is wider.
std::string right_justified(const std::string& s, int width)
{
    // "12345" in 3 columns gives "***".
    if (static_cast<int>(s.size()) > width)
        return std::string(static_cast<std::size_t>(width), '*');
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

// The field's text with its blanks passed over.
std::string without_blanks(std::string_view field)
{
    std::string s;
    for (char c : field)
        if (c != ' ' && c != '\t')
            s.push_back(c);
    return s;
}

} // namespace

FieldLayout::FieldLayout(std::string_view layout)
{
    std::size_t pos = 0;
    while (pos < layout.size()) {
        // The count in front means a repeat for I, A, F and G, but a width for X: "3X" passes
        // three columns as one field.
        int count = read_count(layout, pos);
        if (pos >= layout.size())
            throw std::invalid_argument("field layout: missing field kind");
        char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(layout[pos++])));
        Field f{kind, 0, 0};
        if (kind == 'X') {
            // A bare "X" passes one column; count is set to 1 so that only one field is pushed.
            f.width = count > 0 ? count : 1;
            count = 1;
        } else if (kind == 'I' || kind == 'A' || kind == 'F' || kind == 'G') {
            // The number after the letter is the width. "8F12.5" gives count 8, width 12 and
            // decimals 5: eight equal fields.
            f.width = read_count(layout, pos);
            if (kind == 'F' || kind == 'G') {
                if (pos >= layout.size() || layout[pos] != '.')
                    throw std::invalid_argument("field layout: real field without decimals");
                ++pos;
                // "F12." with no digits after the point has 0 decimals.
                f.decimals = read_count(layout, pos);
            }
            if (f.width <= 0)
                throw std::invalid_argument("field layout: field without width");
        } else {
            throw std::invalid_argument("field layout: unknown field kind");
        }
        // With no repeat count, or a count of 0, one field is pushed.
        for (int i = 0; i < (count > 0 ? count : 1); ++i)
            fields_.push_back(f);
        // A comma at the very end is passed and ends the loop without an error.
        if (pos < layout.size()) {
            if (layout[pos] != ',')
                throw std::invalid_argument("field layout: fields must be separated by commas");
            ++pos;
        }
    }
    // A layout of X fields alone is refused; next_field would otherwise pass line after line until
    // the end of the file without finding a value field.
    bool has_value = false;
    for (const Field& f : fields_)
        has_value = has_value || f.kind != 'X';
    if (!has_value)
        throw std::invalid_argument("field layout: no value field");
}

std::optional<std::int32_t> parse_int_field(std::string_view field)
{
    // Blanks anywhere are dropped, so " 1 2" reads as 12.
    std::string s = without_blanks(field);
    if (s.empty())
        return 0;
    std::size_t pos = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    // A lone sign is not a number.
    if (pos == s.size())
        return std::nullopt;
    for (std::size_t i = pos; i < s.size(); ++i)
        if (!is_digit(s[i]))
            return std::nullopt;
    std::int32_t v = 0;
    // The '+' is skipped before from_chars, which takes a leading '-' but not a '+'.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    // A value outside 32 bits comes back as result_out_of_range and is refused.
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<double> parse_real_field(std::string_view field, int implied_decimals)
{
    std::string s = without_blanks(field);
    if (s.empty())
        return 0.0;
    std::size_t pos = 0;
    bool negative = false;
    if (s[pos] == '+' || s[pos] == '-')
        negative = s[pos++] == '-';
    std::string digits;
    int fraction_digits = 0;
    bool point = false;
    // Digits are gathered without the point. A second '.' stops the loop and is then refused,
    // since it is not an exponent start.
    for (; pos < s.size(); ++pos) {
        char c = s[pos];
        if (is_digit(c)) {
            digits.push_back(c);
            if (point)
                ++fraction_digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return std::nullopt;
    long exponent = 0;
    // The exponent may be "E3", "D3", "E+3", "+3" or "-3".
    if (pos < s.size()) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[pos])));
        if (c == 'E' || c == 'D')
            ++pos;
        else if (c != '+' && c != '-')
            return std::nullopt;
        bool exp_negative = false;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
            exp_negative = s[pos++] == '-';
        if (pos == s.size())
            return std::nullopt;
        for (; pos < s.size(); ++pos) {
            if (!is_digit(s[pos]))
                return std::nullopt;
            // Digits stop adding once the exponent reaches 100000, so it cannot overflow a long;
            // that is far beyond any double anyway.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[pos] - '0');
        }
        if (exp_negative)
            exponent = -exponent;
    }
    // The value is digits x 10^(exponent - decimals), converted in one correctly rounded step.
    long scale = exponent - (point ? fraction_digits : implied_decimals);
    std::string number = digits + "e" + std::to_string(scale);
    double v = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // Out of range means too large or too small. A negative scale or all-zero digits is taken as a
    // tiny value and reads as zero.
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number the programs can use.
        bool all_zero = digits.find_first_not_of('0') == std::string::npos;
        if (all_zero || scale < 0)
            v = 0.0;
        else
            return std::nullopt;
    } else if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

FixedRead::FixedRead(LineCursor& lines, const FieldLayout& layout) : lines_(lines), fields_(layout.fields())
{
    // The first line is taken now, so an empty file fails with end of file even before any value
    // is asked for.
    auto line = lines_.next();
    if (!line)
        throw ReadFailure(true);
    line_ = *line;
}

const Field& FixedRead::next_field()
{
    for (;;) {
        // The layout is used up only when index_ reaches the end of the list.
        if (index_ == fields_.size()) {
            // The layout is used up: the list goes on with the same layout on the next line.
            auto line = lines_.next();
            if (!line)
                throw ReadFailure(true);
            line_ = *line;
            column_ = 0;
            index_ = 0;
        }
        const Field& f = fields_[index_++];
        if (f.kind != 'X')
            return f;
        // An X field moves the column without reading. The layout holds at least one value field,
        // so each pass over a line returns.
        column_ += static_cast<std::size_t>(f.width);
    }
}

namespace {

// The bytes of a field at `column`, blank-padded where the line is short.
std::string take_field(std::string_view line, std::size_t& column, int width)
{
    std::string s;
    // A column past the end of the line gives a field of blanks, which reads as zero. substr stops
    // at the line end, and resize pads the short rest.
    if (column < line.size())
        s = std::string(line.substr(column, static_cast<std::size_t>(width)));
    s.resize(static_cast<std::size_t>(width), ' ');
    column += static_cast<std::size_t>(width);
    return s;
}

} // namespace

std::int32_t FixedRead::read_int()
{
    const Field& f = next_field();
    // A kind mismatch is the caller's error, so it is a logic_error and not a ReadFailure.
    if (f.kind != 'I')
        throw std::logic_error("fixed-width read: an integer asked of a non-integer field");
    auto v = parse_int_field(take_field(line_, column_, f.width));
    if (!v)
        throw ReadFailure(false);
    return *v;
}

double FixedRead::read_real()
{
    const Field& f = next_field();
    if (f.kind != 'F' && f.kind != 'G')
        throw std::logic_error("fixed-width read: a real asked of a non-real field");
    // The field's d decimals are the implied decimals for a real typed without a point.
    auto v = parse_real_field(take_field(line_, column_, f.width), f.decimals);
    if (!v)
        throw ReadFailure(false);
    return *v;
}

std::string FixedRead::read_text()
{
    const Field& f = next_field();
    if (f.kind != 'A')
        throw std::logic_error("fixed-width read: a text asked of a non-text field");
    // Text comes back as it stands, blanks included.
    return take_field(line_, column_, f.width);
}

std::string write_i(std::int64_t value, int width)
{
    char buf[24];
    // 24 bytes hold any 64-bit value with its sign. On failure the text is empty.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return right_justified(std::string(buf, ec == std::errc() ? end : buf), width);
}

std::string write_f(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return std::string(static_cast<std::size_t>(width), '*');
    std::string s = format_f(value, 0, decimals);
    // With width 3, "0.50" becomes ".50" and "-0.5" becomes "-.5".
    if (static_cast<int>(s.size()) > width) {
        // The zero before the decimal point is left out when only that makes the value fit.
        if (s.rfind("0.", 0) == 0)
            s.erase(0, 1);
        else if (s.rfind("-0.", 0) == 0)
            s.erase(1, 1);
    }
    return right_justified(s, width);
}

namespace {

// The fixed form of Gw.d: F(w-4).decimals and four blanks. With no decimals left the value keeps its
// decimal point ("99999." in G12.5).
std::string g_fixed(double value, int width, int decimals)
{
    // w - 4 columns for the number, then four blanks. With 0 decimals, a point is appended by
    // hand.
    const std::string field = decimals > 0 ? write_f(value, width - 4, decimals)
                                           : right_justified(format_f(value, 0, 0) + ".", width - 4);
    return field + "    ";
}

} // namespace

std::string write_g(double value, int width, int decimals)
{
    std::string stars(static_cast<std::size_t>(width), '*');
    // The fixed form needs at least one column besides the four blanks, hence width 5 or more.
    if (!std::isfinite(value) || decimals < 1 || width < 5)
        return stars;
    if (value == 0)
        return g_fixed(0.0, width, decimals - 1);
    // The d significant digits and the decimal exponent, as D.DDDD E+XXXX.
    std::string e = format_e(value, decimals + 8);
    bool negative = e[0] == '-';
    // Takes the digit before the point and the d - 1 after it: the d significant digits.
    std::string digits = e.substr(1, 1) + e.substr(3, static_cast<std::size_t>(decimals - 1));
    // Adding 1 turns D.DDD x 10^k into 0.DDD x 10^(k+1). 123.456 with d = 4 rounds to 1.235E+02,
    // so exponent = 3.
    int exponent = std::stoi(e.substr(static_cast<std::size_t>(decimals) + 3)) + 1; // value = 0.DDDDD x 10^exponent
    // 123.456 in G12.4: exponent 3 is within 0..4, so it is written as F8.1 ("   123.5") and four
    // blanks.
    if (exponent >= 0 && exponent <= decimals)
        return g_fixed(value, width, decimals - exponent);
    std::string s = negative ? "-0." : "0.";
    s += digits;
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    // An exponent of more than three digits does not fit the form.
    if (magnitude.size() > 3)
        return stars;
    if (magnitude.size() < 2)
        magnitude.insert(0, 1, '0');
    // With two digits the letter is written (0.150E-04 for 1.5e-5 with d = 3); with three the sign
    // takes its place (0.150-100).
    s += magnitude.size() == 2 ? "E" : "";
    s += exponent < 0 ? '-' : '+';
    s += magnitude;
    return right_justified(s, width);
}

std::string write_a(std::string_view value, std::size_t width)
{
    // Longer text is cut to width; shorter text is padded with blanks.
    std::string s(value.substr(0, width));
    s.resize(width, ' ');
    return s;
}

} // namespace text
