#pragma once
// The lines of a text file, read one after another by the fixed-width and free-list readers: either
// held in memory, or read from a file as they are asked for. A line never holds its line end (CR LF,
// LF or CR).
#include <cstddef>
#include <filesystem>
#include <memory>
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
    // The lines of a regular file, read as they are asked for: only the current line is held, so a
    // file costs no more memory than its longest line. A file longer than `byte_limit` bytes ends for
    // the reader with the last whole line of its first `byte_limit` bytes, and exceeded() then tells.
    // Throws kuvo::InOutError when the file cannot be opened or is not a regular file (a FIFO or a
    // device would never end).
    LineCursor(const std::filesystem::path& path, std::size_t byte_limit);
    ~LineCursor();
    LineCursor(LineCursor&&) noexcept;
    LineCursor& operator=(LineCursor&&) noexcept;

    // The next line, and the cursor passes it; nothing at the end of the file. From a file, the line
    // stays valid until the next call.
    std::optional<std::string_view> next();
    bool at_end() const;

    // Index (from 0) of the line that next() gives.
    std::size_t position() const { return next_; }
    // True when a file was cut at its byte limit.
    bool exceeded() const;

    // Lines held in memory only: seek() goes back or forth to a line, line() gives any line.
    void seek(std::size_t index) { next_ = index < lines_.size() ? index : lines_.size(); }
    std::string_view line(std::size_t index) const;

private:
    // In memory: the file's bytes once, and where each line starts and ends in them.
    std::string data_;
    struct Span {
        std::size_t start, length;
    };
    std::vector<Span> lines_;
    // From a file.
    struct FileLines;
    std::unique_ptr<FileLines> file_;
    std::size_t next_ = 0;
};

} // namespace text
