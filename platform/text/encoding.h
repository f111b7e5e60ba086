#pragma once
// GBK <-> UTF-8. Files and fixed-width fields hold GBK bytes; text in memory and on screen is UTF-8.
// What cannot be converted is substituted ('?'), never an error.
#include <optional>
#include <string>
#include <string_view>

namespace text {

std::string gbk_to_utf8(std::string_view gbk);
std::string utf8_to_gbk(std::string_view utf8);

// The first character of a UTF-8 text that GBK lacks (it does not convert there and back unchanged),
// or nothing. A byte that starts no whole UTF-8 character counts as a character of its own.
std::optional<std::string> gbk_lacks(std::string_view utf8);

// True when GBK holds every character of a UTF-8 text, so that it converts there and back unchanged.
bool gbk_holds(std::string_view utf8);

// The first n bytes of a GBK text, without a lead byte that the cut would leave dangling.
std::string gbk_cut(std::string_view gbk, std::size_t n);

} // namespace text
