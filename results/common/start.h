#pragma once
// The start of a result program: the project name from the hand-off file, the data files looked up
// without regard to letter case, and the two ways the start can end the program: a missing file or a
// name that does not fit ends it with a stop box naming the file or the name (exit code 2), an
// incomplete data file with the program's own message (exit code 1).
#include <string>
#include <string_view>

#include "platform/gwin/window.h"
#include "platform/text/handoff.h"
#include "platform/text/line_cursor.h"
#include "results/common/program.h"

namespace results {

inline constexpr std::string_view HAND_OFF_FILE = text::kHandoffFile;
inline constexpr int EXIT_INCOMPLETE_FILE = 1;
inline constexpr int EXIT_MISSING_FILE = 2;

// The project name from the first line of kuvow.dat, in the program's length.
std::string read_hand_off(gwin::Window& w, const ResultProgram& program);

// MAKE_DATA_NAME for the program's capacity; ends the program when the name does not fit.
std::string data_file_name(gwin::Window& w, const ResultProgram& program, std::string_view project_name,
                           char letter);

// The content of a file of the working directory, found without regard to letter case; ends the
// program when there is none.
std::string open_data_file(gwin::Window& w, std::string_view name);

// The lines of such a file, read as the reader asks for them and at most `byte_limit` bytes of it (see
// text::LineCursor); ends the program when there is no such file or it cannot be read.
text::LineCursor open_data_lines(gwin::Window& w, std::string_view name, std::size_t byte_limit);

// The program's incomplete-file message (caption "操作提示", stop icon), then the stop.
[[noreturn]] void stop_incomplete_file(gwin::Window& w, const ResultProgram& program);

} // namespace results
