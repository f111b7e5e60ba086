#pragma once
// A result program in its real window with the user's part taken from a script: what run_program
// does under KUVO_SCRIPT when a display is there. The main routine runs on its own thread as in any
// window run; a driver on the window's thread waits until the window is on screen, then carries out
// each action through the window as the user would (keys typed into the window, a mouse press on it,
// a click on the message box's button, typing and clicks in the dialog's widgets, a close request to the
// window or the dialog through the window system), each when the program waits for it. When the main
// routine has ended (a failure shown in its stop box, which the driver closes), the driver closes the
// window (through the window system when the script ends with close) and the program ends with the
// routine's exit code.
//
// With KUVO_RECORD the run is recorded as run_record.h says, with one more line, "window shown", when
// the window is first on screen (the routine may have drawn and logged before that). A script that
// cannot be carried out (the window never shown, a close that does not come through, the wrong
// action, actions left over) ends the program with EXIT_SCRIPT_ERROR and the reason on standard
// error, as headless.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/gwin/run.h"
#include "platform/gwin/script.h"

namespace gwin {

int run_scripted_in_window(int argc, char** argv, const ProgramTexts& texts, std::vector<ScriptAction> actions,
                           std::optional<std::filesystem::path> record_dir, MainRoutine main_routine);

} // namespace gwin
