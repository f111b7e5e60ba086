#pragma once
// The record of a scripted run (KUVO_RECORD=DIR), the same for the headless run and the window: DIR/log.txt
// with one line per event, and the picture saved as DIR/picture-NNN.png whenever the program waits
// after changing it. Lines may come from the main routine's thread and from the window's; each is
// written whole. Without a directory nothing is written.
//
// Log lines:
//   picture picture-NNN.png            message 0x1010 "CAPTION" "TEXT"
//   dialog 101 "CAPTION"               dialog end RESULT
//   text X Y ROTATION "TEXT"           output "TEXT"
//   the script's actions as describe() writes them, and
//   failed "TEXT"                      end EXIT_CODE
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gwin/host.h"

namespace gwin {

class Dialog;
class Window;

class RunRecord {
public:
    explicit RunRecord(std::optional<std::filesystem::path> dir);
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

    void attach(const Window* window) { window_ = window; }
    void log(const std::string& line);

    // The picture has changed; the next wait saves it.
    void changed() { dirty_ = true; }
    // The program waits: the picture is saved when it has changed since the last one saved. A picture
    // that cannot be saved raises kuvo::RunError naming it (written safely: the file of that name is
    // left as it was and no temporary file stays).
    void waiting();

    void message(const MessageBoxRequest& box);
    void dialog_shown(const Dialog& dialog);
    void dialog_ended(const Dialog& dialog);
    void text_drawn(int x, int y, int rotation, std::string_view gbk);
    void text_written(std::string_view gbk);
    void failed(std::string_view utf8);
    // The last picture, then `closed_after` when the script closes the window after the end ("close"),
    // then "end CODE". Returns the run's exit code: EXIT_FAILED when the last picture could not be
    // saved, which is logged as a failure and written to standard error.
    int end(int exit_code, const std::string& closed_after = {});

private:
    std::optional<std::filesystem::path> dir_;
    std::FILE* log_ = nullptr;
    std::mutex mutex_;
    const Window* window_ = nullptr;
    bool dirty_ = false; // the routine's thread only
    int pictures_ = 0;
};

// "TEXT" in quotes, from GBK.
std::string quoted_gbk(std::string_view gbk);

} // namespace gwin
