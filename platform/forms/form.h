#pragma once
// A form: one top-level window of fixed size, centred on the screen, created once at program start
// and shown modally from the form below it. show_modal() runs a nested loop and gives Ok or Cancel;
// closing by the window frame gives Cancel and runs no check. close() on a form lower in the stack
// takes effect as control unwinds to that form's loop. The activate handler runs when the form is
// shown, not when a form above it closes.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/dialogs.h"

class QWidget;
class QEventLoop;

namespace forms {

class FormWindow;

class Form : public Container {
public:
    // `class_name` is the name the scripted driver and the logs know the form by ("TForm3").
    explicit Form(std::string class_name);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& class_name() const { return class_name_; }
    QWidget* window() const;
    QWidget* client() const override;
    Form& owner_form() override { return *this; }

    void set_caption(const std::string& caption);
    std::string caption() const;
    // The size of the form's area, fixed.
    void set_size(int width, int height);
    int width() const;
    int height() const;
    // The help topic that F1 and the form's help button open; 0 for none.
    void set_help_context(int topic) { help_context_ = topic; }
    int help_context() const { return help_context_; }
    // Opens the application's help file at the form's own topic (what its help button and F1 do).
    void open_help() const;

    // Shows the form modally; returns when it closes, with Ok or Cancel.
    ModalResult show_modal();
    // Closes the form with `result` (a modal form ends its loop; Ok closes with the Ok result).
    void set_modal_result(ModalResult result);
    // Closes the form as its frame would, with Cancel; closing the main form ends the program.
    void close();
    // Shows or hides the form without a modal loop (the main form).
    void show();
    void hide();
    bool visible() const;
    bool in_modal_loop() const { return loop_ != nullptr; }
    // True while a close asked for has not yet taken effect.
    bool closing() const;

    // Runs once, right after all forms' constructors are done with this one (the creation handler).
    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    // Runs as a modal showing ends, with the result it ends with (Cancel when closed by the frame).
    std::function<void(ModalResult result)> OnClose;
    // Asked when the window frame closes the form: clearing `can_close` keeps the form open (a
    // handler that fails keeps it open too). Unset, the frame closes the form as close() does.
    std::function<void(bool& can_close)> OnCloseQuery;
    // A click on the form itself (not on a control that takes clicks).
    std::function<void()> OnClick;
    // A key pressed while the form itself, not one of its controls, has the keyboard.
    std::function<void(int& key)> OnKeyDown;

    // The order Tab goes through the controls (by default the order they were made in).
    void set_tab_order(std::initializer_list<Control*> order);

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find_control(std::string_view name) const;

private:
    friend class Control;
    friend class FormWindow;
    void add_control(Control* c) { controls_.push_back(c); }
    void remove_control(Control* c);
    void frame_closed();
    void centre();
    void bring_up();

    std::string class_name_;
    std::unique_ptr<FormWindow> window_;
    std::vector<Control*> controls_;
    int help_context_ = 0;
    ModalResult modal_result_ = ModalResult::None;
    QEventLoop* loop_ = nullptr;
    bool close_pending_ = false;
};

} // namespace forms
