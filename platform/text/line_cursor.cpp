#include "line_cursor.h"

#include <unistd.h>

#include <cerrno>

#include "platform/base/errors.h"
#include "platform/text/files.h"
#include "platform/text/lines.h"

namespace text {

// A file read in blocks and cut into lines by the same rule as split_lines.
struct LineCursor::FileLines {
    int fd = -1;
    std::size_t limit = 0;
    std::size_t consumed = 0; // bytes taken from the file so far
    bool exceeded = false;
    bool eof = false;
    std::string block;
    std::size_t block_pos = 0;
    std::string current;                 // the line last handed out
    std::optional<std::string> pending;  // a line read ahead by at_end()
    bool skip_lf = false;                // the last line ended in CR: an LF right after it belongs to it

    ~FileLines()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Refills the block; false at the end of the file. The bytes past the limit are not taken.
    bool fill()
    {
        if (eof)
            return false;
        block.resize(std::min<std::size_t>(1 << 16, limit + 1 - consumed));
        for (;;) {
            ssize_t n = ::read(fd, block.data(), block.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw kuvo::InOutError(errno);
            block.resize(static_cast<std::size_t>(n));
            block_pos = 0;
            consumed += static_cast<std::size_t>(n);
            if (consumed > limit) {
                block.resize(block.size() - (consumed - limit));
                exceeded = true;
            }
            if (n == 0 || exceeded)
                eof = true;
            return !block.empty();
        }
    }

    std::optional<std::string> read_line()
    {
        std::string line;
        bool any = false;
        for (;;) {
            if (block_pos == block.size() && !fill()) {
                // A line cut by the byte limit is not handed out.
                if (any && !exceeded)
                    return line;
                return std::nullopt;
            }
            if (skip_lf) {
                skip_lf = false;
                if (block[block_pos] == '\n') {
                    ++block_pos;
                    continue;
                }
            }
            std::size_t end = block.find_first_of("\r\n", block_pos);
            if (end == std::string::npos) {
                line.append(block, block_pos, std::string::npos);
                block_pos = block.size();
                any = true;
                continue;
            }
            line.append(block, block_pos, end - block_pos);
            skip_lf = block[end] == '\r';
            block_pos = end + 1;
            return line;
        }
    }
};

LineCursor::LineCursor(std::string&& data) : data_(std::move(data))
{
    for_each_line(data_, [this](std::size_t start, std::size_t length) { lines_.push_back({start, length}); });
}

LineCursor::LineCursor(const std::filesystem::path& path, std::size_t byte_limit) : file_(std::make_unique<FileLines>())
{
    file_->fd = open_regular_file(path);
    file_->limit = byte_limit;
}

LineCursor::~LineCursor() = default;
LineCursor::LineCursor(LineCursor&&) noexcept = default;
LineCursor& LineCursor::operator=(LineCursor&&) noexcept = default;

std::optional<std::string_view> LineCursor::next()
{
    if (!file_) {
        if (next_ >= lines_.size())
            return std::nullopt;
        return line(next_++);
    }
    std::optional<std::string> read = file_->pending ? std::move(file_->pending) : file_->read_line();
    file_->pending.reset();
    if (!read)
        return std::nullopt;
    file_->current = std::move(*read);
    ++next_;
    return std::string_view(file_->current);
}

bool LineCursor::at_end() const
{
    if (!file_)
        return next_ >= lines_.size();
    if (!file_->pending)
        file_->pending = file_->read_line();
    return !file_->pending;
}

bool LineCursor::exceeded() const { return file_ && file_->exceeded; }

std::string_view LineCursor::line(std::size_t index) const
{
    if (index >= lines_.size())
        return std::string_view();
    return std::string_view(data_).substr(lines_[index].start, lines_[index].length);
}

} // namespace text
