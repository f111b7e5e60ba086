/*
 * The two ends of the hand-off file: write_handoff saves the name and CR LF through the safe
 * write, read_handoff_line reads the file whole and returns its first line, and handoff_file_name
 * strips the trailing CR and blanks from that line.
 */
#include "platform/text/handoff.h"

#include "platform/text/files.h"
#include "platform/text/token_reader.h"

namespace text {

void write_handoff(std::string_view gbk_name)
{
    write_file_safely(find_name(kHandoffFile).path, std::string(gbk_name) + "\r\n");
}

std::string read_handoff_line() { return TokenReader(read_file(find_name(kHandoffFile).path)).read_line(); }

std::string handoff_file_name(std::string_view line)
{
    std::string name(line);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\r'))
        name.pop_back();
    return name;
}

std::string handoff_without_name() { return "文件 " + std::string(kHandoffFile) + " 中没有项目文件名"; }

} // namespace text
