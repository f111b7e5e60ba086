/*
 * Implements Form over a private top-level widget, FormWindow, which passes frame closes, left
 * clicks and form-level keys to the form's handlers through Application::guarded. Each form
 * registers with the current Application when built and unregisters when destroyed. show_modal
 * pushes the form on the application's modal stack and runs a nested QEventLoop until
 * set_modal_result stores a result other than None or the application terminates. It then hides
 * the window, gives focus back to the window below and reports the result to OnClose. close
 * chooses between ending that loop, terminating the application for the main form, or hiding;
 * frame_closed asks OnCloseQuery first.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <stdexcept>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/forms/keys.h"

namespace forms {

// The top-level window of a form.
class FormWindow : public QWidget {
public:
    // Qt must not end the application when this window closes; ending it is left to Form::close
    // through Application::terminate.
    explicit FormWindow(Form& form) : form_(form) { setAttribute(Qt::WA_QuitOnClose, false); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The form decides what a frame close means; Qt must not hide the window by itself.
        event->ignore();
        form_.frame_closed();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release counts as a click only for the left button and only while the pointer is still
        // inside the window, so dragging off before releasing cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && form_.OnClick)
            Application::guarded(form_.OnClick);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Only keys that reach the form itself, not keys a control passed on.
        QWidget* focus = focusWidget();
        // A child with the focus means a control has the keyboard, and the key reached the form
        // only because that control did not take it.
        if (focus && focus != this)
            return;
        // Keys that key_code maps to 0 are dropped; a new value the handler writes to `code` is
        // not used afterwards.
        int code = key_code(*event);
        if (code && form_.OnKeyDown)
            Application::guarded([&] { form_.OnKeyDown(code); });
    }

private:
    Form& form_;
};

Form::Form(std::string class_name) : class_name_(std::move(class_name)), window_(std::make_unique<FormWindow>(*this))
{
    Application* app = Application::current();
    if (!app)
        throw std::logic_error("a form needs the application");
    window_->setObjectName(QString::fromStdString(class_name_));
    window_->setFocusPolicy(Qt::StrongFocus);
    // The form is registered only after the application check passes, so a constructor that throws
    // leaves nothing registered.
    app->register_form(this);
}

Form::~Form()
{
    // The application may already be gone at destruction, and then there is nothing to unregister
    // from.
    if (Application* app = Application::current())
        app->unregister_form(this);
    // Controls are members of the derived form and are gone already; their widgets were children.
}

QWidget* Form::window() const { return window_.get(); }
// The client and the window are the same widget, so control widgets are children of the top-level
// window itself.
QWidget* Form::client() const { return window_.get(); }

void Form::set_caption(const std::string& caption) { window_->setWindowTitle(QString::fromStdString(caption)); }
std::string Form::caption() const { return window_->windowTitle().toStdString(); }

void Form::set_size(int width, int height) { window_->setFixedSize(width, height); }
int Form::width() const { return window_->width(); }
int Form::height() const { return window_->height(); }

Control* Form::find_control(std::string_view name) const
{
    for (Control* c : controls_)
        if (c->name() == name)
            return c;
    return nullptr;
}

// Each consecutive pair is chained: {a, b, c} sets a before b, then b before c; a list of one
// control, or an empty list, changes nothing.
void Form::set_tab_order(std::initializer_list<Control*> order)
{
    const Control* previous = nullptr;
    for (const Control* c : order) {
        if (previous)
            QWidget::setTabOrder(previous->widget(), c->widget());
        previous = c;
    }
}

void Form::remove_control(Control* c)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}

void Form::centre()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Puts the window's centre on the centre of the screen's available area: an area 1920x1040
        // at the origin has centre (959, 519), a 400x300 window has centre (199, 149), so the
        // window moves to (760, 370).
        window_->move(area.center() - window_->rect().center());
    }
}

ModalResult Form::show_modal()
{
    if (loop_)
        throw std::logic_error("form " + class_name_ + " is shown modally already");
    Application* app = Application::current();
    // Held as a QPointer so it becomes null if that window is destroyed while this form is up.
    QPointer<QWidget> below = app->active_form() ? app->active_form()->window() : nullptr;
    // The result and the pending flag are reset so a previous showing's result cannot end this one
    // at once.
    modal_result_ = ModalResult::None;
    close_pending_ = false;
    window_->setWindowModality(Qt::ApplicationModal);
    centre();
    bring_up();
    app->push_modal(this);

    QEventLoop loop;
    loop_ = &loop;
    if (OnActivate)
        Application::guarded(OnActivate);
    // exec() returns whenever the loop is exited; it is entered again until a result is set or the
    // application has terminated.
    while (modal_result_ == ModalResult::None && !app->terminated())
        loop.exec();
    // Cleared before cleanup, so a close() made from OnClose hides the form instead of setting a
    // result for a loop that has ended.
    loop_ = nullptr;

    app->pop_modal(this);
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    close_pending_ = false;
    if (below && below->isVisible())
        Application::give_back_focus(below);
    // A loop ended by termination, with no result set, reports Cancel.
    const ModalResult result = modal_result_ == ModalResult::None ? ModalResult::Cancel : modal_result_;
    if (OnClose)
        Application::guarded([&] { OnClose(result); });
    return result;
}

void Form::set_modal_result(ModalResult result)
{
    modal_result_ = result;
    // Setting None only clears the stored result and closes nothing.
    if (result == ModalResult::None)
        return;
    // In a modal loop the close stays pending until show_modal unwinds; outside one the form is
    // only hidden.
    if (loop_) {
        close_pending_ = true;
        loop_->exit();
    } else {
        hide();
    }
}

void Form::open_help() const { Application::current()->help(help_context_); }

void Form::close()
{
    Application* app = Application::current();
    if (loop_) {
        set_modal_result(ModalResult::Cancel);
    } else if (app && app->main_form() == this) {
        window_->hide();
        app->terminate();
    } else {
        hide();
    }
}

void Form::frame_closed()
{
    if (OnCloseQuery) {
        // can_close starts false so a handler that throws keeps the form open; `asked` starts true
        // so a handler that leaves it alone lets the form close.
        bool can_close = false;
        Application::guarded([&] {
            bool asked = true;
            OnCloseQuery(asked);
            can_close = asked;
        });
        if (!can_close)
            return;
    }
    close();
}

void Form::show()
{
    centre();
    bring_up();
}

void Form::bring_up()
{
    window_->show();
    // The offscreen platform has no stacking order (and says so on every raise).
    if (QGuiApplication::platformName() != "offscreen")
        window_->raise();
    window_->activateWindow();
    // A window hidden while it had the keyboard stays the platform's focus window when no other window
    // took it, and asking to activate it again then does nothing: make it the active window here.
    if (QGuiApplication::focusWindow() == window_->windowHandle() && QApplication::activeWindow() != window_.get())
        QApplication::setActiveWindow(window_.get());
}

void Form::hide() { window_->hide(); }

bool Form::visible() const { return window_->isVisible(); }

// Only set_modal_result sets this, inside a modal loop; show_modal clears it as the loop ends.
bool Form::closing() const { return close_pending_; }

} // namespace forms
