#pragma once
// Runs a result program's main routine on the graphics-window run time: in a window, or with its
// actions from the script named by KUVO_SCRIPT (and a record in KUVO_RECORD when that is set):
// headless without a display (or with QT_QPA_PLATFORM=offscreen), else in the window (qt_scripted_window.h).
//
// Exit codes (window.h names them): the stop's code (EXIT_NORMAL for a normal end); EXIT_FAILED when
// the routine ends with fail() or with a run-time error (the text in a stop box in the window, on
// standard error headless); EXIT_SCRIPT_ERROR when the script cannot be carried out (the reason on
// standard error). A write beyond the file-size limit fails as an I/O error from the start
// (text::report_file_size_limit_as_error) instead of ending the program by its signal.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gwin/script.h"
#include "platform/gwin/window.h"

namespace gwin {

using MainRoutine = std::function<void(Window&)>;

// What the run time shows of the program itself (UTF-8): the window's title and the caption of the
// stop box that shows a failure.
struct ProgramTexts {
    std::string title;
    std::string failure_caption;
};

int run_program(int argc, char** argv, const ProgramTexts& texts, MainRoutine main_routine);

// The headless run itself; needs a running Qt GUI application for its texts.
int run_headless(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir,
                 MainRoutine main_routine, int width = Window::default_width, int height = Window::default_height);

} // namespace gwin
