/*
 * Splits one word off a view that the caller keeps and shrinks, one call per word.
 */
#include "words.h"

namespace text {

std::string_view cut_word(std::string_view& rest)
{
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    const std::size_t end = rest.find(' ', start);
    std::string_view word = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // For "  a  b" the word is "a" and rest becomes " b": only the one blank after the word is
    // dropped.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

} // namespace text
