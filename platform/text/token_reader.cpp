/*
 * Walks one in-memory text with a single position, pos_. read_line and skip_line move past line
 * ends. read_int and read_real take tokens from next_token, which passes over line ends freely.
 * Both kinds of read share pos_, so a line read continues exactly where a number read stopped, and
 * the reverse.
 */
#include "token_reader.h"

#include "numbers.h"
#include "platform/base/errors.h"

namespace text {

namespace {
// The unsigned cast keeps GBK bytes at 0x80 and above from counting as separators; tab, CR, LF and
// every other control byte do count.
bool is_separator(char c) { return static_cast<unsigned char>(c) <= 0x20; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
} // namespace

std::string TokenReader::read_line()
{
    std::size_t start = pos_;
    while (pos_ < data_.size() && !is_line_end(data_[pos_]))
        ++pos_;
    // This holds only when no line end is left and reading began at the very start, that is, the
    // whole text is a single line.
    if (pos_ == data_.size() && start == 0) {
        // The whole data is one line (a damaged file of tens of MB): it is handed over, not copied.
        std::string line = std::move(data_);
        // A moved-from string is in an unspecified state; clearing it makes at_end() true and
        // keeps next_token within bounds.
        data_.clear();
        pos_ = 0;
        return line;
    }
    std::string line = data_.substr(start, pos_ - start);
    skip_line();
    return line;
}

void TokenReader::skip_line()
{
    while (pos_ < data_.size() && !is_line_end(data_[pos_]))
        ++pos_;
    if (pos_ < data_.size()) {
        // CR LF is passed as one line end, so it never yields an extra empty line.
        if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
    }
}

std::string_view TokenReader::next_token()
{
    while (pos_ < data_.size() && is_separator(data_[pos_]))
        ++pos_;
    std::size_t start = pos_;
    while (pos_ < data_.size() && !is_separator(data_[pos_]))
        ++pos_;
    return std::string_view(data_).substr(start, pos_ - start);
}

std::int32_t TokenReader::read_int()
{
    std::string_view t = next_token();
    // A token is empty only when no non-separator byte is left.
    if (t.empty())
        return 0; // end of file
    std::optional<std::int32_t> v = parse_int(t);
    if (!v)
        throw kuvo::InvalidNumericInput();
    return *v;
}

double TokenReader::read_real()
{
    std::string_view t = next_token();
    if (t.empty())
        return 0; // end of file
    std::optional<double> v = parse_real(t);
    if (!v)
        throw kuvo::InvalidNumericInput();
    return *v;
}

} // namespace text
