/*
 * Start-up steps a result program runs in order. It reads the hand-off file for the project name,
 * derives the data-file name from it, and opens that file whole or as lines. Any failure ends the
 * program through the window with a stop box and an exit code.
 */
#include "start.h"

#include <filesystem>

#include "platform/base/errors.h"
#include "platform/text/files.h"
#include "results/common/data_name.h"
#include "results/common/drawing_file.h"

namespace results {

namespace {

// The file's content, or nothing when it is not there or cannot be read.
std::optional<std::string> read_named_file(std::string_view name)
{
    // Refusing '/' keeps every lookup inside the working directory.
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    auto path = text::find_file_nocase(".", name);
    if (!path)
        return std::nullopt;
    try {
        // A file that is found but cannot be read counts as missing.
        return text::read_file(*path);
    } catch (const kuvo::RunError&) {
        return std::nullopt;
    }
}

std::string trimmed(std::string_view s)
{
    // An all-blank name trims to empty.
    std::size_t end = s.find_last_not_of(' ');
    return std::string(s.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

} // namespace

std::string read_hand_off(gwin::Window& w, const ResultProgram& program)
{
    auto content = read_named_file(HAND_OFF_FILE);
    // The window's fail ends the program, so content is present below.
    if (!content)
        w.fail(gbk("找不到文件 ") + std::string(HAND_OFF_FILE), EXIT_MISSING_FILE);
    auto name = project_name_from(*content, program.name_length);
    if (!name)
        w.fail(gbk(text::handoff_without_name()), EXIT_MISSING_FILE);
    return *name;
}

std::string data_file_name(gwin::Window& w, const ResultProgram& program, std::string_view project_name,
                           char letter)
{
    auto name = MAKE_DATA_NAME(project_name, letter, program.name_length);
    if (!name) {
        // Capacity 12 allows a stem of 8, since k+3 <= 12 means k-1 <= 8.
        std::size_t stem = program.name_length - 4;
        w.fail(gbk("项目文件名 ") + trimmed(project_name) + gbk(" 太长：") + std::string(program.name) +
                   gbk(" 只能处理主名不超过 ") + std::to_string(stem) + gbk(" 个字符的项目"),
               EXIT_MISSING_FILE);
    }
    return *name;
}

std::string open_data_file(gwin::Window& w, std::string_view name)
{
    auto content = read_named_file(name);
    if (!content)
        w.fail(gbk("找不到文件 ") + std::string(name), EXIT_MISSING_FILE);
    return *content;
}

text::LineCursor open_data_lines(gwin::Window& w, std::string_view name, std::size_t byte_limit)
{
    if (auto path = text::find_file_nocase(".", name)) {
        try {
            // A LineCursor that cannot open the file throws; that falls through to the same
            // missing-file stop.
            return text::LineCursor(*path, byte_limit);
        } catch (const kuvo::RunError&) {
        }
    }
    w.fail(gbk("找不到文件 ") + std::string(name), EXIT_MISSING_FILE);
}

void stop_incomplete_file(gwin::Window& w, const ResultProgram& program)
{
    w.message_box(gbk(program.incomplete_text), gbk(CAPTION), STYLE_STOP);
    // The stop follows the box, so the message is seen before the program exits with code 1.
    w.stop(" ", EXIT_INCOMPLETE_FILE);
}

// Beside the stop it leads to, so that the reader itself needs no window.
void READ_DRAWING_HEADER(gwin::Window& w, const ResultProgram& program, DrawingFile& file, DrawingHeader& h)
{
    if (!file.read_header(h))
        stop_incomplete_file(w, program);
}

} // namespace results

