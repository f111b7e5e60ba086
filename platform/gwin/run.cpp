/*
 * Chooses how a program's main routine runs and turns each way it ends into an exit code. Without
 * KUVO_SCRIPT it runs in the plain window; with one, the script is parsed first, then run scripted
 * in a window when a display is available, or headless on Qt's offscreen platform otherwise. The
 * headless run reports every ending to the record and to standard error.
 */
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>

#include "platform/gwin/headless.h"
#include "platform/gwin/qt_window.h"
#include "platform/gwin/qt_scripted_window.h"
#include "platform/base/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"

namespace gwin {

int run_headless(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir,
                 MainRoutine main_routine, int width, int height)
{
    HeadlessHost host(std::move(actions), std::move(record_dir));
    Window window(host, width, height);
    host.attach(&window);
    int code = EXIT_NORMAL;
    try {
        // The inner try turns a stop into its exit code so that finish still runs; anything finish
        // throws falls to the outer handlers.
        try {
            main_routine(window);
        } catch (const Stopped& s) {
            code = s.exit_code;
        }
        // finish yields the run's exit code; a ScriptError it raises, such as for actions left, is
        // caught below as EXIT_SCRIPT_ERROR.
        return host.finish(code);
    } catch (const ScriptError& e) {
        host.record().log(std::string("script error: ") + e.what());
        std::fprintf(stderr, "script: %s\n", e.what());
        return EXIT_SCRIPT_ERROR;
    } catch (const Failed& f) {
        // A failure's text is GBK; it is converted once and that UTF-8 text goes to both the
        // record and standard error.
        std::string text = text::gbk_to_utf8(f.text);
        host.record().failed(text);
        std::fprintf(stderr, "%s\n", text.c_str());
        // finish still runs after a failure so the record gets its last picture and end line; the
        // failure's code is returned whatever finish says.
        try {
            host.finish(f.exit_code);
        } catch (const ScriptError&) {
            // Actions left after a failure are not a fault of the script.
        }
        return f.exit_code;
    } catch (const std::exception& e) {
        host.record().log(std::string("run-time error \"") + e.what() + "\"");
        std::fprintf(stderr, "run-time error: %s\n", e.what());
        return EXIT_FAILED;
    }
}

namespace {

// An unset variable gives an empty view, so callers treat unset and empty alike.
std::string_view env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A window can be shown: a display is named and Qt is not told to draw off screen.
bool has_display()
{
    // QT_QPA_PLATFORM=xcb gives true whatever DISPLAY holds; unset with DISPLAY=":0" gives true;
    // all three unset gives false.
    const std::string_view platform = env("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal")
        return false;
    return !platform.empty() || !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty();
}

} // namespace

int run_program(int argc, char** argv, const ProgramTexts& texts, MainRoutine main_routine)
{
    // Set before any run is chosen, so it holds for the window, scripted and headless runs.
    text::report_file_size_limit_as_error();
    const char* script = std::getenv("KUVO_SCRIPT");
    if (!script || !*script)
        return run_in_window(argc, argv, texts, std::move(main_routine));

    std::vector<ScriptAction> actions;
    try {
        // The whole script is parsed before the routine starts, so a bad line ends the run before
        // anything is shown.
        actions = parse_script(text::read_file(script));
    } catch (const kuvo::InOutError&) {
        std::fprintf(stderr, "script: cannot read %s\n", script);
        return EXIT_SCRIPT_ERROR;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "script: %s\n", e.what());
        return EXIT_SCRIPT_ERROR;
    }
    std::optional<std::filesystem::path> record;
    // An empty KUVO_RECORD counts as unset: no record is written.
    if (const char* dir = std::getenv("KUVO_RECORD"); dir && *dir)
        record = dir;
    if (has_display())
        return run_scripted_in_window(argc, argv, texts, std::move(actions), std::move(record), std::move(main_routine));
    // Headless needs no display: Qt's offscreen platform serves the texts.
    if (env("QT_QPA_PLATFORM").empty())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Created only after the platform variable is settled, since Qt reads it when the application
    // is constructed; a value already set is kept.
    QGuiApplication app(argc, argv);
    return run_headless(std::move(actions), std::move(record), std::move(main_routine));
}

} // namespace gwin
