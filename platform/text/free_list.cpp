/*
 * Splits lines into tokens at separators and parses each token with the fixed-field parsers, after
 * checks that hold only for free lists. FreeListRead takes lines from the LineCursor lazily in
 * next_token and records which line each token came from, so a bad value can be reported by its
 * line. read_free_ints and read_free_reals apply the same splitting to one text with no line
 * handling.
 */
#include "free_list.h"

#include "platform/text/fixed_width.h"

namespace text {

namespace {

// Leading separators are all skipped, so a run of commas or blanks is one separator.
bool is_separator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\0'; }

// Cuts the next token off `rest`; nothing when only separators are left.
std::optional<std::string_view> cut_token(std::string_view& rest)
{
    std::size_t start = 0;
    while (start < rest.size() && is_separator(rest[start]))
        ++start;
    if (start == rest.size()) {
        // rest is emptied so that a later call also finds nothing.
        rest = {};
        return std::nullopt;
    }
    std::size_t end = start;
    while (end < rest.size() && !is_separator(rest[end]))
        ++end;
    std::string_view token = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return token;
}

} // namespace

std::optional<std::int32_t> parse_free_int(std::string_view token)
{
    // parse_int_field reads an empty text as 0 and drops inner blanks; neither is a free-list
    // value.
    if (token.empty() || token.find_first_of(" \t") != std::string_view::npos)
        return std::nullopt;
    return parse_int_field(token);
}

std::optional<double> parse_free_real(std::string_view token)
{
    if (token.empty() || token.find_first_of(" \t") != std::string_view::npos)
        return std::nullopt;
    // A signed exponent without its letter ("1.5+02") belongs to fixed fields only.
    std::size_t digits_end = token.find_first_not_of("+-0123456789.", 1);
    std::size_t sign = token.find_first_of("+-", 1);
    if (sign != std::string_view::npos && (digits_end == std::string_view::npos || sign < digits_end))
        return std::nullopt;
    // No implied decimals: "5" reads as 5.0.
    return parse_real_field(token, 0);
}

std::optional<std::string_view> FreeListRead::next_token()
{
    for (;;) {
        // started_ is false on the first call, so a read always begins on a fresh line and never
        // takes what an earlier read left.
        if (started_) {
            if (auto token = cut_token(rest_))
                return token;
        }
        // The position is taken before next(), so line_index_ is the index of the line that rest_
        // comes from.
        line_index_ = lines_.position();
        auto line = lines_.next();
        if (!line)
            return std::nullopt;
        started_ = true;
        rest_ = *line;
    }
}

FreeStatus FreeListRead::read_int(std::int32_t& value)
{
    auto token = next_token();
    if (!token)
        return FreeStatus::end_of_file;
    auto v = parse_free_int(*token);
    if (!v) {
        // The bad token has been used up, and the cursor has passed its line.
        failed_line_ = line_index_;
        return FreeStatus::bad_value;
    }
    value = *v;
    return FreeStatus::ok;
}

FreeStatus FreeListRead::read_real(double& value)
{
    auto token = next_token();
    if (!token)
        return FreeStatus::end_of_file;
    auto v = parse_free_real(*token);
    if (!v) {
        failed_line_ = line_index_;
        return FreeStatus::bad_value;
    }
    value = *v;
    return FreeStatus::ok;
}

namespace {

template <typename T, typename Parse>
std::size_t read_free_values(std::string_view text, std::span<T> out, Parse parse)
{
    std::size_t n = 0;
    std::string_view rest = text;
    while (n < out.size()) {
        auto token = cut_token(rest);
        if (!token)
            break;
        auto v = parse(*token);
        // The first bad token ends reading; later entries of out keep their values.
        if (!v)
            break;
        out[n++] = *v;
    }
    return n;
}

} // namespace

std::size_t read_free_ints(std::string_view text, std::span<std::int32_t> out)
{
    return read_free_values(text, out, parse_free_int);
}

std::size_t read_free_reals(std::string_view text, std::span<double> out)
{
    return read_free_values(text, out, parse_free_real);
}

} // namespace text
