#pragma once
// Blank-separated words of a line, as the scripted drivers read their actions.
#include <string_view>

namespace text {

// Cuts the first word off `rest`: blanks before it are passed over, the word runs up to the next blank,
// and `rest` keeps what follows the one blank after the word, so a text at the end of a line keeps its
// own blanks. An empty word when `rest` holds only blanks.
std::string_view cut_word(std::string_view& rest);

} // namespace text
