#pragma once
// The headless back end: the user's part is taken from a script, the clock does not wait, and with a
// record directory every message box, typed line, dialog action, drawn text and written text goes to
// DIR/log.txt, and the picture is saved as DIR/picture-NNN.png whenever the program waits after
// changing it, in a wait for the user or in the clock's pause (and once more at the end).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/gwin/host.h"
#include "platform/gwin/script.h"

namespace gwin {

class Window;

class HeadlessHost : public Host {
public:
    // The virtual clock advances by this much at every reading.
    static constexpr double clock_step = 0.125;

    HeadlessHost(std::vector<ScriptAction> actions, std::optional<std::filesystem::path> record_dir);
    ~HeadlessHost() override;

    void attach(const Window* window) { window_ = window; }

    std::string read_line() override;
    MouseEvent wait_mouse() override;
    int message_box(const MessageBoxRequest& box) override;
    int run_dialog(Dialog& dialog) override;
    double clock() override;
    void text_drawn(int x, int y, int rotation, std::string_view gbk) override;
    void text_written(std::string_view gbk) override;
    void picture_changed() override { dirty_ = true; }

    // At the end of the run: saves the last picture, logs the end, and raises ScriptError when actions
    // are left over.
    void finish(int exit_code);
    void log(const std::string& line);

private:
    const ScriptAction& take(const char* waiting_for);
    void save_picture();
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    std::optional<std::filesystem::path> dir_;
    std::FILE* log_ = nullptr;
    const Window* window_ = nullptr;
    bool dirty_ = false;
    int pictures_ = 0;
    double now_ = 0;
};

} // namespace gwin
