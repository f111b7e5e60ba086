#pragma once
// What the frame fixes for each result program: how much of the project name it takes, its data
// file, its message for an incomplete data file, and its continue prompt.
#include <cstddef>
#include <string>
#include <string_view>

namespace results {

struct ResultProgram {
    std::string_view name;             // "kuvon"
    std::size_t name_length;           // characters taken from the hand-off file, and of the data-file name
    char data_letter;                  // 'P' (.KPF) or 'H' (.KHF)
    std::string_view incomplete_text;  // UTF-8; ends with one blank
    std::string_view prompt;           // UTF-8, as the program writes it (the written line adds a blank)
    int prompt_x, prompt_y;            // pixel position of the prompt
};

extern const ResultProgram KUVON;
extern const ResultProgram KUVOP;
extern const ResultProgram KUVOH;

// A text of the code (UTF-8) as the programs' buffers hold it (GBK).
std::string gbk(std::string_view utf8);

// The caption of the result programs' message boxes, and the message-box styles they use.
inline constexpr std::string_view CAPTION = "操作提示";
inline constexpr unsigned STYLE_STOP = 0x1010;        // stop icon, OK, system-modal
inline constexpr unsigned STYLE_EXCLAMATION = 0x1030; // exclamation icon, OK, system-modal
inline constexpr unsigned STYLE_QUESTION = 65;        // information icon, OK and Cancel

} // namespace results
