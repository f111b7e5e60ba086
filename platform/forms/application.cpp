/*
 * Keeps the one live Application, owns the forms created through it, and runs the message loop
 * that shows the main form. A FocusWatch filter installed on the Qt application turns focus moves
 * between controls into their enter and exit handlers, and sends F1 to the help of a form on the
 * key's window. register_form and unregister_form keep a list of forms and a modal stack. The main
 * form is the first of that list, and the active form is the top of the stack. Handlers run
 * through guarded, which shows an escaping std::exception in a message box and lets the program go
 * on.
 */
#include "platform/forms/application.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/text/files.h"

namespace forms {

namespace {
// Set by the constructor and cleared by the destructor; read by current() and guarded.
Application* the_application = nullptr;
// A name-only argument list for the default constructor. QApplication keeps a reference to argc,
// so these live at namespace scope and not on a stack.
int no_argc = 1;
char no_name[] = "kuvo";
char* no_argv[] = {no_name, nullptr};
} // namespace

// Watches the focus across the application for the controls' enter and exit handlers, and F1.
class FocusWatch : public QObject {
public:
    // Focus events are never consumed, so Qt still delivers them; only an F1 that opened a help
    // window is eaten.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: focus_in(watched, static_cast<QFocusEvent*>(event)); break;
        case QEvent::FocusOut: focus_out(watched, static_cast<QFocusEvent*>(event)); break;
        case QEvent::KeyPress: return help_key(watched, static_cast<QKeyEvent*>(event));
        default: break;
        }
        return false;
    }

private:
    void focus_in(QObject* watched, QFocusEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        Control* control = widget ? Control::of_widget(widget) : nullptr;
        // Focus moving between parts of one control maps to the same control and runs nothing. So
        // does the FocusIn that follows a focus_out that already entered this control.
        if (!control || control == last_.data_control())
            return;
        last_.set(control);
        // Coming back to a window whose modal box or form above it closed is no entry.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            control->focus_entered();
    }

    void focus_out(QObject* watched, QFocusEvent* event)
    {
        // A message box or another window taking the keyboard is no exit.
        if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
            return;
        auto* widget = qobject_cast<QWidget*>(watched);
        Control* from = widget ? Control::of_widget(widget) : nullptr;
        QWidget* to = QApplication::focusWidget();
        // Focus going nowhere, or to another window, is no exit.
        if (!from || !to || to->window() != widget->window())
            return;
        Control* to_control = Control::of_widget(to);
        if (to_control == from)
            return;
        // Recorded before the handlers run, so the FocusIn that the new widget gets next finds
        // this control and does not enter it a second time.
        last_.set(to_control);
        from->focus_left();
        // The exit handler may have moved the focus again; the entry runs only if the focus still
        // rests on to_control.
        if (to_control && QApplication::focusWidget() && Control::of_widget(QApplication::focusWidget()) == to_control)
            to_control->focus_entered();
    }

    bool help_key(QObject* watched, QKeyEvent* event)
    {
        if (event->key() != Qt::Key_F1)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        Application* app = Application::current();
        if (!widget || !app)
            return false;
        // The first registered form on the key's window with a nonzero help context opens help;
        // otherwise F1 goes on to the widget.
        for (Form* form : app->forms())
            if (form->window() == widget->window() && form->help_context() != 0) {
                form->open_help();
                return true;
            }
        return false;
    }

    // The control that had the focus last, forgotten when its widget goes.
    struct Last {
        // Turns null when the widget is destroyed, so data_control gives nullptr rather than a
        // pointer to a control that is gone.
        QPointer<QWidget> widget;
        Control* control = nullptr;
        Control* data_control() const { return widget ? control : nullptr; }
        void set(Control* c)
        {
            control = c;
            widget = c ? c->widget() : nullptr;
        }
    } last_;
};

Application::Application(int& argc, char** argv)
{
    // A second Application while one lives throws before anything is set up.
    if (the_application)
        throw std::logic_error("one application at a time");
    text::report_file_size_limit_as_error();
    // An existing QApplication is reused; qt_ then stays null and that instance outlives this
    // object.
    if (!QApplication::instance())
        qt_ = std::make_unique<QApplication>(argc, argv);
    watch_ = std::make_unique<FocusWatch>();
    qApp->installEventFilter(watch_.get());
    the_application = this;
}

Application::Application() : Application(no_argc, no_argv) {}

Application::~Application()
{
    release_help_window();
    // Forms go in the reverse order of their creation.
    while (!owned_.empty())
        owned_.pop_back();
    qApp->removeEventFilter(watch_.get());
    the_application = nullptr;
}

Application* Application::current() { return the_application; }

void Application::adopt(std::unique_ptr<Form> form)
{
    Form* f = form.get();
    owned_.push_back(std::move(form));
    // The form is owned before its handler runs, so an exception in OnCreate still leaves it kept.
    if (f->OnCreate)
        guarded(f->OnCreate);
}

void Application::register_form(Form* form) { form_list_.push_back(form); }

void Application::unregister_form(Form* form)
{
    form_list_.erase(std::remove(form_list_.begin(), form_list_.end(), form), form_list_.end());
    // A form that goes is dropped from both lists, so neither main_form nor active_form can return
    // it.
    modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), form), modal_stack_.end());
}

void Application::push_modal(Form* form)
{
    modal_stack_.push_back(form);
    help_window_follow_modal_forms();
}

void Application::pop_modal(Form* form)
{
    auto it = std::find(modal_stack_.begin(), modal_stack_.end(), form);
    // Only the first occurrence is removed; popping a form not on the stack changes nothing there.
    if (it != modal_stack_.end())
        modal_stack_.erase(it);
    help_window_follow_modal_forms();
}

Form* Application::find_form(std::string_view class_name) const
{
    for (Form* f : form_list_)
        if (f->class_name() == class_name)
            return f;
    return nullptr;
}

Form* Application::active_form() const
{
    if (!modal_stack_.empty())
        return modal_stack_.back();
    Form* main = main_form();
    // With no modal form open, a hidden main form means no active form.
    return main && main->visible() ? main : nullptr;
}

int Application::run()
{
    Form* main = main_form();
    if (!main)
        return 0;
    QEventLoop loop;
    loop_ = &loop;
    main->show();
    if (main->OnActivate)
        guarded(main->OnActivate);
    // exec is entered again each time it returns while terminated_ is false, so only terminate()
    // ends run. If terminate() came before run, the main form is shown and activated but the loop
    // is never entered.
    while (!terminated_)
        loop.exec();
    loop_ = nullptr;
    return 0;
}

void Application::terminate()
{
    terminated_ = true;
    // loop_ is set only while run() is on the stack; otherwise the flag alone is set.
    if (loop_)
        loop_->exit();
}

void Application::help(int topic) const { show_help(help_file_, topic); }

void Application::show_exception(const std::exception& error) const
{
    message_box(error.what(), title_, Ok, Icon::Error);
}

void Application::guarded(const std::function<void()>& handler)
{
    // Only std::exception and its subclasses are caught here.
    try {
        handler();
    } catch (const std::exception& error) {
        // With no Application alive, the exception is dropped without a box.
        if (the_application)
            the_application->show_exception(error);
    }
}

void Application::give_back_focus(QWidget* window)
{
    if (!window)
        return;
    // The top-level window of the widget is activated, and only when it is visible.
    window = window->window();
    if (window->isVisible())
        window->activateWindow();
}

} // namespace forms
