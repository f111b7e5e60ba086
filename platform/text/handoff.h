#pragma once
// The hand-off file "kuvow.dat": the front end writes the open project file's name into it before it
// starts kuvoq, a result program or kuvor, and each of them reads the name back from it. Its only line
// is the name in GBK bytes and CR LF. Both sides are here, so that the file's name and form are
// written once.
#include <string>
#include <string_view>

namespace text {

inline constexpr std::string_view kHandoffFile = "kuvow.dat";

// Writes `gbk_name` and CR LF to the hand-off file of the working directory safely, replacing the
// file of that name in any letter case. Raises kuvo::InOutError when it cannot be written.
void write_handoff(std::string_view gbk_name);

// The first line of the hand-off file of the working directory (found without regard to letter case),
// as it stands up to its CR or LF. A file that cannot be read raises kuvo::InOutError.
std::string read_handoff_line();

// The file name a hand-off line holds: the line without its CR and trailing blanks, which name no file.
std::string handoff_file_name(std::string_view line);

// What a program started on a hand-off file that names no file says (UTF-8): "文件 kuvow.dat 中没有项目文件名".
std::string handoff_without_name();

} // namespace text
