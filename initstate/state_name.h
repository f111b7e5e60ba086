#pragma once
// The name of kuvor's initial-state file read at start, made from the project file name in the
// hand-off file.
#include <string>
#include <string_view>

namespace kuvor {

constexpr std::size_t kHandoffLineLength = 80;
constexpr std::size_t kDotSearchLength = 24;

// The initial-state file's name from the hand-off line (GBK bytes, cut to 80): the three characters
// after the first "." among the first 24 become "kcf" and the rest of those 24 become blanks, each
// only where the line has a character ("abc.kuv" -> "abc.kcf"); a line without such a "." stays as it
// is. A CR and the trailing blanks are dropped, since the file system does not ignore them.
std::string state_name(std::string_view handoff_line);

} // namespace kuvor
