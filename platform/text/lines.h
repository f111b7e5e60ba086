#pragma once
// Builds a text file in memory, one CR LF ended line after another, in the file's bytes (GBK).
#include <string>
#include <string_view>
#include <vector>

namespace text {

class LineWriter {
public:
    // Appends to the current line.
    LineWriter& operator<<(std::string_view s)
    {
        out_.append(s);
        return *this;
    }
    // Ends the current line with CR LF.
    void end_line() { out_.append("\r\n"); }
    // Appends a whole line and its CR LF.
    void line(std::string_view s)
    {
        out_.append(s);
        end_line();
    }
    const std::string& str() const { return out_; }
    // The text so far, for the number forms to append to the current line in place.
    std::string& text() { return out_; }
    std::string take() { return std::move(out_); }
    void reserve(std::size_t n) { out_.reserve(n); }

private:
    std::string out_;
};

// Splits a text into lines at CR LF, LF or CR; the line ends are dropped. A final line end does not
// start another line.
std::vector<std::string> split_lines(std::string_view data);

} // namespace text
