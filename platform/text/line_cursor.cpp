#include "line_cursor.h"

#include "platform/text/lines.h"

namespace text {

LineCursor::LineCursor(std::string_view data) : lines_(split_lines(data)) {}

std::optional<std::string_view> LineCursor::next()
{
    if (at_end())
        return std::nullopt;
    return lines_[next_++];
}

std::string_view LineCursor::line(std::size_t index) const
{
    return index < lines_.size() ? std::string_view(lines_[index]) : std::string_view();
}

} // namespace text
