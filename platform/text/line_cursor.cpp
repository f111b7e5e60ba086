#include "line_cursor.h"

#include "platform/text/lines.h"

namespace text {

LineCursor::LineCursor(std::string&& data) : data_(std::move(data))
{
    for_each_line(data_, [this](std::size_t start, std::size_t length) { lines_.push_back({start, length}); });
}

std::optional<std::string_view> LineCursor::next()
{
    if (at_end())
        return std::nullopt;
    return line(next_++);
}

std::string_view LineCursor::line(std::size_t index) const
{
    if (index >= lines_.size())
        return std::string_view();
    return std::string_view(data_).substr(lines_[index].start, lines_[index].length);
}

} // namespace text
