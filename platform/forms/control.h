#pragma once
// The base of every control: a Qt widget placed on a form or in a panel or group box, known by its
// name ("Edit1"), with the focus events the forms use. The exit handler runs when the focus moves to
// another control of the same form (not when a message box or another form takes it); when the exit
// handler puts the focus back on a control, the click that moved the focus away is dropped.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace forms {

class Form;
class Control;

// A form, panel or group box: what controls are placed in.
class Container {
public:
    virtual ~Container() = default;
    virtual QWidget* client() const = 0;
    virtual Form& owner_form() = 0;
};

class Control {
public:
    Control(Container& parent, std::string name, QWidget* widget);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    QWidget* widget() const { return widget_; }

    void set_bounds(int left, int top, int width, int height);
    void set_enabled(bool on);
    bool enabled() const;
    void set_visible(bool on);
    bool visible() const;
    // Moves the focus here. Called from an exit handler, it refuses the exit: the focus comes back
    // once the handler is done, and the click that caused the exit is dropped.
    void set_focus();
    bool focused() const;

    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // What the scripted driver and the dump use; a control that has no such action says so by
    // returning false.
    virtual bool click() { return false; }
    virtual bool dbl_click() { return false; }
    virtual bool select_item(const std::string&) { return false; }
    virtual bool set_cell(int /*row*/, int /*col*/, const std::string&) { return false; }
    // The widget that takes typed keys when the control has the focus.
    virtual QWidget* key_target() const;
    // The dump lines of the control: pairs of a suffix ("" or "[row,col]") and the text.
    virtual std::vector<std::pair<std::string, std::string>> dump() const { return {}; }

    // The control that owns a widget (the widget itself or one of its parts), or nullptr.
    static Control* of_widget(const QWidget* widget);

    // Moves the focus here as a mouse click would, running the exit handler of the control being
    // left; false when that handler refused the exit.
    bool take_focus_for_click();

    // True from an exit refused by its handler until the focus has gone back: a mouse press seen
    // meanwhile (Qt moves the focus before it delivers the press) belongs to a click to drop.
    static bool exit_refused();

protected:
    // The focus moved in from another control, or out to another control of the same form.
    void focus_entered();
    void focus_left();

private:
    friend class FocusWatch;
    std::string name_;
    Form& form_;
    QWidget* widget_;
};

} // namespace forms
