#pragma once
// The window back end: the picture in a maximised window on the program's first thread, and the main
// routine on a second thread. The first thread never waits for the second: the main routine's waits
// (typed line, mouse press) block on a condition that the window's events fulfil, and its message boxes
// and dialogs run on the first thread while the second one waits for them. Closing the window ends a
// main routine that waits; when the main routine has ended, the window stays until it is closed.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QWidget>

#include "platform/gwin/host.h"
#include "platform/gwin/window.h"

namespace gwin {

class QtDialog;

class WindowRun : public Host {
public:
    enum class Waiting { nothing, line, mouse, message, dialog };

    // The window's title is the program's name; the picture has the given size.
    WindowRun(std::string title, std::function<void(Window&)> main_routine, int width = Window::default_width,
              int height = Window::default_height);
    ~WindowRun() override;

    // Shows the window and starts the main routine; needs a running QApplication.
    void start(bool maximized = true);

    Waiting waiting() const { return waiting_.load(); }
    bool finished() const { return finished_.load(); }
    int exit_code() const { return exit_code_.load(); }
    QWidget* widget() const;
    QtDialog* open_dialog() const { return open_dialog_; }
    const Window& window() const { return *window_; }

    // Host, called from the main routine's thread.
    std::string read_line() override;
    MouseEvent wait_mouse() override;
    int message_box(const MessageBoxRequest& box) override;
    int run_dialog(Dialog& dialog) override;
    double clock() override;
    void picture_changed() override;

    // From the window (first thread).
    void key_typed(const QString& text, bool enter, bool backspace);
    void mouse_pressed(int x, int y, int key_state);
    void window_closed();
    QString typed_text() const;

private:
    class View;
    void main_thread_body();
    void after_main_routine(const std::string& failure_utf8);
    void throw_if_closed();

    std::string title_;
    std::function<void(Window&)> main_routine_;
    std::unique_ptr<Window> window_;
    View* view_ = nullptr;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<Waiting> waiting_{Waiting::nothing};
    std::string typed_;            // UTF-8, while a line is awaited
    std::optional<std::string> line_;
    std::optional<MouseEvent> mouse_;
    bool closed_ = false;
    std::atomic<bool> finished_{false};
    std::atomic<int> exit_code_{0};
    std::atomic<bool> repaint_pending_{false};
    QtDialog* open_dialog_ = nullptr;
};

// Runs a result program's main routine in a window until the window is closed; returns the exit code.
int run_in_window(int argc, char** argv, const std::string& title, std::function<void(Window&)> main_routine);

} // namespace gwin
