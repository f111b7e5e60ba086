#pragma once
// The project name from the hand-off file and the data-file names built from it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace results {

// The first line of the hand-off file's content, without its line end, cut or blank-padded to `length`
// bytes; nothing when the file holds no line at all.
std::optional<std::string> project_name_from(std::string_view hand_off_content, std::size_t length);

// The data-file name rule: the stem of the project name ended at its first "." or at its first blank
// from the fourth character on, then "." "K" letter "F". Nothing when no position ends the stem or the
// name does not fit `capacity` characters. The name holds no trailing blank.
std::optional<std::string> MAKE_DATA_NAME(std::string_view project_name, char letter, std::size_t capacity);

} // namespace results
