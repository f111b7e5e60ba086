/*
 * Takes the project name from the hand-off content and derives a data-file name from its stem.
 */
#include "data_name.h"

namespace results {

std::optional<std::string> project_name_from(std::string_view content, std::size_t length)
{
    if (content.empty())
        return std::nullopt;
    std::string_view line = content.substr(0, content.find_first_of("\r\n"));
    std::string name(line.substr(0, length));
    // Padding gives every name exactly `length` bytes, so MAKE_DATA_NAME always finds trailing
    // blanks in a short name.
    name.resize(length, ' ');
    return name;
}

std::optional<std::string> MAKE_DATA_NAME(std::string_view project_name, char letter, std::size_t capacity)
{
    std::string ch(project_name.substr(0, 24));
    ch.resize(24, ' ');
    std::size_t k = 0; // 1-based position that ends the stem
    for (std::size_t i = 1; i <= 24 && k == 0; ++i) {
        char c = ch[i - 1];
        // For "AB CDE.X", the blank at 3 is too early, so k = 7 at the '.', the stem is "AB CDE"
        // and the name is "AB CDE.KPF" for letter 'P'.
        if (c == '.' || (c == ' ' && i >= 4))
            k = i;
    }
    // The name is k-1 stem bytes plus four, k+3 in all.
    if (k == 0 || k + 3 > capacity)
        return std::nullopt;
    std::string name = ch.substr(0, k - 1);
    name += '.';
    name += 'K';
    name += letter;
    name += 'F';
    return name;
}

} // namespace results
