#pragma once
// The headless back end: the user's part is taken from a script, the clock does not wait, and with a
// record directory the run is recorded as run_record.h says (every message box, typed line, dialog
// action, drawn text and written text, and the picture whenever the program waits after changing it,
// in a wait for the user or in the clock's pause, and once more at the end).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gwin/host.h"
#include "platform/gwin/run_record.h"
#include "platform/gwin/script.h"

namespace gwin {

class Window;

class HeadlessHost : public Host {
public:
    // The virtual clock advances by this much at every reading.
    static constexpr double clock_step = 0.125;

    HeadlessHost(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir);

    void attach(const Window* window) { record_.attach(window); }

    std::string read_line() override;
    MouseEvent wait_mouse() override;
    int message_box(const MessageBoxRequest& box) override;
    int run_dialog(Dialog& dialog) override;
    double clock() override;
    void text_drawn(int x, int y, int rotation, std::string_view gbk) override;
    void text_written(std::string_view gbk) override;
    void picture_changed() override { record_.changed(); }

    // At the end of the run: saves the last picture, logs the end, and raises ScriptError when actions
    // are left over. Returns the run's exit code (RunRecord::end).
    int finish(int exit_code);
    RunRecord& record() { return record_; }

private:
    ScriptQueue script_;
    RunRecord record_;
    double now_ = 0;
};

} // namespace gwin
