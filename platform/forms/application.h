#pragma once
// The application: its title (the caption of the error box) and help file, the forms created at
// start in order (the first one is the main form), and the message loop, which ends when the main
// form closes. Every handler the library calls runs guarded: an exception that escapes it is shown
// in an error box titled with the application's title, and the program goes on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

class QApplication;
class QEventLoop;
class QWidget;

namespace forms {

class FocusWatch;

class Application {
public:
    // Makes the Qt application when there is none yet (tests make one Qt application per process
    // and one Application per test). A write beyond the file-size limit fails as an I/O error from
    // then on (text::report_file_size_limit_as_error).
    Application(int& argc, char** argv);
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application object alive now, or nullptr.
    static Application* current();

    void set_title(std::string title) { title_ = std::move(title); }
    const std::string& title() const { return title_; }
    void set_help_file(std::string file) { help_file_ = std::move(file); }

    // Creates a form, runs its creation handler and keeps it to the end of the program.
    template <typename F, typename... Args>
    F* create_form(Args&&... args)
    {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F* p = form.get();
        adopt(std::move(form));
        return p;
    }
    const std::vector<Form*>& forms() const { return form_list_; }
    Form* find_form(std::string_view class_name) const;
    Form* main_form() const { return form_list_.empty() ? nullptr : form_list_.front(); }

    // Shows the main form and runs the message loop until the main form closes; gives the exit code.
    int run();
    // Ends the message loop once control unwinds to it.
    void terminate();
    bool terminated() const { return terminated_; }

    // The form that takes input now: the top of the modal stack, or the main form.
    Form* active_form() const;
    const std::vector<Form*>& modal_stack() const { return modal_stack_; }

    // Opens the help file at a topic; help_close() closes its window.
    void help(int topic) const;

    // Shows the error box for an exception that escaped a handler.
    void show_exception(const std::exception& error) const;

    // Runs a handler; an exception that escapes it goes to the error box.
    static void guarded(const std::function<void()>& handler);

    // Gives the keyboard back to the form under a closed modal window (Qt leaves no active window).
    static void give_back_focus(QWidget* window);

private:
    friend class Form;
    void adopt(std::unique_ptr<Form> form);
    void register_form(Form* form);
    void unregister_form(Form* form);
    void push_modal(Form* form);
    void pop_modal(Form* form);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<FocusWatch> watch_;
    std::string title_;
    std::string help_file_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> form_list_;
    std::vector<Form*> modal_stack_;
    QEventLoop* loop_ = nullptr;
    bool terminated_ = false;
};

} // namespace forms
