#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

QWidget* dialog_parent()
{
    Application* app = Application::current();
    Form* top = app ? app->active_form() : nullptr;
    return top ? top->window() : nullptr;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A window that Escape closes as its frame does.
template <typename Window>
class ClosedByEscape : public Window {
public:
    using Window::Window;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            this->close();
            return;
        }
        Window::keyPressEvent(event);
    }
};

// Qt answers a box closed by its frame or by Escape with one of its buttons (No for Yes/No). Here
// Escape closes the box as the frame does, and only a button really clicked is an answer.
using MessageBox = ClosedByEscape<QMessageBox>;

// The help window: a window of its own.
using HelpWindow = ClosedByEscape<QLabel>;

// The real dialogs.
class QtDialogs : public DialogHandler {
public:
    ModalResult message(const MessageRequest& request) override
    {
        MessageBox box(dialog_parent());
        box.setWindowTitle(qs(request.caption));
        box.setTextFormat(Qt::PlainText);
        box.setText(qs(request.text));
        switch (request.icon) {
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::None: break;
        }
        struct Choice {
            unsigned flag;
            QMessageBox::StandardButton button;
            ModalResult result;
        };
        static const Choice choices[] = {{Yes, QMessageBox::Yes, ModalResult::Yes},
                                         {No, QMessageBox::No, ModalResult::No},
                                         {Ok, QMessageBox::Ok, ModalResult::Ok},
                                         {Cancel, QMessageBox::Cancel, ModalResult::Cancel}};
        for (const Choice& c : choices)
            if (request.buttons & c.flag)
                box.addButton(c.button);
        const QAbstractButton* clicked = nullptr;
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&clicked](QAbstractButton* b) { clicked = b; });
        box.exec();
        Application::give_back_focus(dialog_parent());
        for (const Choice& c : choices)
            if (clicked && clicked == box.button(c.button))
                return c.result;
        return ModalResult::Cancel;
    }

    bool input(const InputRequest& request, std::string& text) override
    {
        QInputDialog dialog(dialog_parent());
        dialog.setWindowTitle(qs(request.caption));
        dialog.setLabelText(qs(request.prompt));
        dialog.setTextValue(qs(request.offered));
        dialog.setOkButtonText("OK");
        dialog.setCancelButtonText("Cancel");
        const bool ok = dialog.exec() == QDialog::Accepted;
        Application::give_back_focus(dialog_parent());
        if (ok)
            text = dialog.textValue().toStdString();
        return ok;
    }

    void help(const std::string& file, int topic) override
    {
        // The help file's content is not part of the suite: the window names the file and topic asked.
        if (topic == 0) {
            if (window_)
                window_->close();
            return;
        }
        if (!window_) {
            window_ = new HelpWindow; // deleted when closed, or by release()
            window_->setAttribute(Qt::WA_DeleteOnClose);
            window_->setMinimumSize(320, 120);
            window_->setAlignment(Qt::AlignCenter);
        }
        window_->setWindowTitle(qs(file));
        window_->setText(QString("%1\n%2").arg(qs(file)).arg(topic));
        window_->show();
        follow_modal_forms();
        window_->raise();
    }

    // A modal form blocks every window but its own transient children: the help window is made one of
    // the form on top of the modal stack, so the user can close it at any time without closing a form.
    void follow_modal_forms()
    {
        if (!window_ || !window_->windowHandle())
            return;
        Application* app = Application::current();
        Form* top = app && !app->modal_stack().empty() ? app->modal_stack().back() : nullptr;
        window_->windowHandle()->setTransientParent(top ? top->window()->windowHandle() : nullptr);
    }

    void beep() override { QApplication::beep(); }

    void release() { delete window_.data(); }

private:
    QPointer<HelpWindow> window_;
};

QtDialogs& qt_dialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

DialogHandler* installed = nullptr;

std::string kind_caption(Icon icon)
{
    switch (icon) {
    case Icon::Warning: return "Warning";
    case Icon::Error: return "Error";
    case Icon::Information: return "Information";
    case Icon::Question: return "Confirmation";
    case Icon::None: break;
    }
    Application* app = Application::current();
    return app ? app->title() : std::string();
}

} // namespace

void set_dialog_handler(DialogHandler* handler) { installed = handler; }

DialogHandler& dialog_handler() { return installed ? *installed : qt_dialogs(); }

ModalResult message_box(const std::string& text, const std::string& caption, unsigned buttons, Icon icon)
{
    return dialog_handler().message({caption, text, icon, buttons});
}

ModalResult message_dlg(const std::string& text, Icon icon, unsigned buttons)
{
    return message_box(text, kind_caption(icon), buttons, icon);
}

bool input_query(const std::string& caption, const std::string& prompt, std::string& value)
{
    std::string text = value;
    if (!dialog_handler().input({caption, prompt, value}, text))
        return false;
    value = text;
    return true;
}

void show_help(const std::string& file, int topic)
{
    if (topic != 0)
        dialog_handler().help(file, topic);
}

void help_close() { dialog_handler().help(std::string(), 0); }

void beep() { dialog_handler().beep(); }

void release_help_window() { qt_dialogs().release(); }

void help_window_follow_modal_forms() { qt_dialogs().follow_modal_forms(); }

} // namespace forms
