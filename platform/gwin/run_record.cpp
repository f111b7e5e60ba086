/*
 * Writes the record of a scripted run. Each event becomes one line in log.txt, written under the
 * mutex and flushed at once. waiting() saves the picture as the next numbered PNG only when
 * changed() was called since the last save, and end() saves the last picture before the closing
 * lines. With no directory, or when log.txt cannot be opened, log lines are dropped.
 */
#include "run_record.h"

#include "platform/base/errors.h"
#include "platform/gwin/dialog.h"
#include "platform/gwin/window.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"

namespace gwin {

std::string quoted_gbk(std::string_view gbk) { return "\"" + text::gbk_to_utf8(gbk) + "\""; }

RunRecord::RunRecord(std::optional<std::filesystem::path> dir) : dir_(std::move(dir))
{
    if (dir_) {
        std::error_code ec;
        // A failure to create the directory is not reported here; it shows up as a null log_ or a
        // failing picture save.
        std::filesystem::create_directories(*dir_, ec);
        log_ = std::fopen((*dir_ / "log.txt").c_str(), "wb");
    }
}

RunRecord::~RunRecord()
{
    if (log_)
        std::fclose(log_);
}

void RunRecord::log(const std::string& line)
{
    // The lock keeps lines from the routine's thread and the window's thread from interleaving;
    // the flush keeps every line on disk even if the run ends abruptly.
    std::lock_guard lock(mutex_);
    if (!log_)
        return;
    std::fputs(line.c_str(), log_);
    std::fputc('\n', log_);
    std::fflush(log_);
}

void RunRecord::waiting()
{
    if (!dirty_ || !dir_ || !window_)
        return;
    // Cleared before the save, so a save that fails is not tried again at the next wait.
    dirty_ = false;
    char name[32];
    // The counter advances before the save, so the third save is picture-003.png even if an
    // earlier one failed.
    std::snprintf(name, sizeof name, "picture-%03d.png", ++pictures_);
    const std::filesystem::path path = *dir_ / name;
    try {
        auto lock = window_->lock_picture();
        window_->picture().save_png(path.string());
    } catch (const kuvo::RunError& e) {
        throw kuvo::RunError("cannot save " + path.string() + ": " + text::unnamed_reason(e));
    }
    log(std::string("picture ") + name);
}

void RunRecord::message(const MessageBoxRequest& box)
{
    char style[16];
    // The style in hexadecimal: a style of 4112 is logged as 0x1010.
    std::snprintf(style, sizeof style, "0x%X", box.style);
    log("message " + std::string(style) + " " + quoted_gbk(box.caption) + " " + quoted_gbk(box.text));
}

void RunRecord::dialog_shown(const Dialog& dialog)
{
    // The dialog's caption is written as it is, without the GBK conversion used for message texts.
    log("dialog " + std::to_string(dialog.layout().id) + " \"" + dialog.layout().caption + "\"");
}

void RunRecord::dialog_ended(const Dialog& dialog) { log("dialog end " + std::to_string(dialog.result())); }

void RunRecord::text_drawn(int x, int y, int rotation, std::string_view gbk)
{
    log("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(rotation) + " " + quoted_gbk(gbk));
}

void RunRecord::text_written(std::string_view gbk) { log("output " + quoted_gbk(gbk)); }

void RunRecord::failed(std::string_view utf8) { log("failed \"" + std::string(utf8) + "\""); }

int RunRecord::end(int exit_code, const std::string& closed_after)
{
    // A last picture that cannot be saved does not stop the closing lines: it is logged as a
    // failure and the code becomes EXIT_FAILED.
    try {
        waiting();
    } catch (const kuvo::RunError& e) {
        failed(e.what());
        std::fprintf(stderr, "%s\n", e.what());
        exit_code = EXIT_FAILED;
    }
    if (!closed_after.empty())
        log(closed_after);
    log("end " + std::to_string(exit_code));
    return exit_code;
}

} // namespace gwin
