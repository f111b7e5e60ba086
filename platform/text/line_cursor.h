#pragma once
// The lines of a text file held in memory, read one after another by the fixed-width and free-list
// readers. A line never holds its line end (CR LF, LF or CR).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class LineCursor {
public:
    explicit LineCursor(std::string_view data) : LineCursor(std::string(data)) {}
    explicit LineCursor(const char* data) : LineCursor(std::string(data)) {}
    // Takes the bytes over without copying them.
    explicit LineCursor(std::string&& data);

    // The next line, and the cursor passes it; nothing at the end of the file.
    std::optional<std::string_view> next();
    bool at_end() const { return next_ >= lines_.size(); }

    // Index (from 0) of the line that next() gives; seek() goes back or forth to a line.
    std::size_t position() const { return next_; }
    void seek(std::size_t index) { next_ = index < lines_.size() ? index : lines_.size(); }

    std::size_t line_count() const { return lines_.size(); }
    std::string_view line(std::size_t index) const;

private:
    // The file's bytes once, and where each line starts and ends in them.
    std::string data_;
    struct Span {
        std::size_t start, length;
    };
    std::vector<Span> lines_;
    std::size_t next_ = 0;
};

} // namespace text
