#pragma once
// The window back end: the picture in a maximised window on the program's first thread, and the main
// routine on a second thread. The first thread never waits for the second: the main routine's waits
// (typed line, mouse press, a dialog's next user action) block on a condition that the window's events
// fulfil, and its message boxes run on the first thread while the second one waits for them. A dialog's
// widgets live on the first thread; its callbacks run on the routine's thread, as they do headless.
// Dialogs and message boxes do not block the window, so that it can be closed at any time: closing the
// window, or the open dialog by its close box, ends the main routine at its wait (end_by_close); when
// the main routine has ended, the window stays until it is closed.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QMessageBox>
#include <QWidget>

#include "platform/gwin/host.h"
#include "platform/gwin/qt_dialog.h"
#include "platform/gwin/run.h"
#include "platform/gwin/window.h"

namespace gwin {

class WindowRun : public Host {
public:
    enum class Waiting { nothing, line, mouse, message, dialog };

    // The window's title and the failure box's caption come from `texts`; the picture has the given size.
    WindowRun(ProgramTexts texts, std::function<void(Window&)> main_routine, int width = Window::default_width,
              int height = Window::default_height);
    ~WindowRun() override;

    // Shows the window and starts the main routine; needs a running QApplication.
    void start(bool maximized = true);

    Waiting waiting() const { return waiting_.load(); }
    bool finished() const { return finished_.load(); }
    // The main routine has ended and its failure, if any, has been shown and closed.
    bool settled() const { return settled_.load(); }
    // Every action sent to the open dialog has been handled by the main routine.
    bool dialog_idle() const { return dialog_actions_handled_.load() == dialog_actions_sent_.load(); }
    int exit_code() const { return exit_code_.load(); }
    QWidget* widget() const;
    QtDialog* open_dialog() const { return open_dialog_.get(); } // first thread only
    QMessageBox* open_message_box() const { return open_box_; }  // first thread only
    // The window or the open dialog has been closed.
    bool closed() const;
    const Window& window() const { return *window_; }

    // Host, called from the main routine's thread.
    std::string read_line() override;
    MouseEvent wait_mouse() override;
    int message_box(const MessageBoxRequest& box) override;
    int run_dialog(Dialog& dialog) override;
    double clock() override;
    void sleep(double seconds) override;
    void picture_changed() override;

    // From the window (first thread). window_closed: the window or the open dialog has been closed.
    void key_typed(const QString& text, bool enter, bool backspace);
    void mouse_pressed(int x, int y, int key_state);
    void window_closed();
    QString typed_text() const;

private:
    class View;
    void main_thread_body();
    void after_main_routine(const std::string& failure_utf8);
    void throw_if_closed();
    void end_waits(); // first thread
    void send_dialog_action(QtDialog::UserAction action);
    void close_dialog();
    void repaint_later();

    ProgramTexts texts_;
    std::function<void(Window&)> main_routine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<View> view_;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<Waiting> waiting_{Waiting::nothing};
    std::string typed_;            // UTF-8, while a line is awaited
    std::optional<std::string> line_;
    std::optional<MouseEvent> mouse_;
    bool closed_ = false;
    std::atomic<bool> finished_{false};
    std::atomic<bool> settled_{false};
    std::atomic<long> dialog_actions_sent_{0}, dialog_actions_handled_{0};
    std::atomic<int> exit_code_{0};
    std::atomic<bool> repaint_pending_{false};
    std::deque<QtDialog::UserAction> dialog_actions_; // under mutex_, from the first thread
    std::unique_ptr<QtDialog> open_dialog_;            // first thread only
    QMessageBox* open_box_ = nullptr;                  // first thread only
};

// Runs a result program's main routine in a window until the window is closed; returns the exit code.
int run_in_window(int argc, char** argv, const ProgramTexts& texts, std::function<void(Window&)> main_routine);

} // namespace gwin
