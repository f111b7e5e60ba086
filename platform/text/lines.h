#pragma once
// Builds a text file in memory, one CR LF ended line after another, in the file's bytes (GBK).
#include <cstring>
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

// Calls f(start, length) for each line of a text, split at CR LF, LF or CR; the line ends are left
// out. A final line end does not start another line.
template <typename F>
void for_each_line(std::string_view data, F f)
{
    const char* begin = data.data();
    const char* end = begin + data.size();
    const char* p = begin;
    while (p < end) {
        // The line ends at the first LF or at a CR before it.
        const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        const char* stop = lf ? static_cast<const char*>(lf) : end;
        if (const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(stop - p)))
            stop = static_cast<const char*>(cr);
        f(static_cast<std::size_t>(p - begin), static_cast<std::size_t>(stop - p));
        if (stop == end)
            break;
        p = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
}

// The lines of a text, as for_each_line finds them.
std::vector<std::string> split_lines(std::string_view data);

} // namespace text
