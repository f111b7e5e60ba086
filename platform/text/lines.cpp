/*
 * Copies each line that for_each_line reports into an owned string, so the result outlives `data`.
 */
#include "lines.h"

namespace text {

std::vector<std::string> split_lines(std::string_view data)
{
    std::vector<std::string> lines;
    for_each_line(data, [&](std::size_t start, std::size_t length) { lines.emplace_back(data.substr(start, length)); });
    return lines;
}

} // namespace text
