#pragma once
// Push buttons, radio buttons and the check box. A click moves the focus first, so the exit handler
// of the control being left runs before the click; when that handler refuses the exit, a button's
// click is dropped. Radio buttons with the same parent exclude each other, may all be unchecked,
// and checking one from code runs its click handler when its state changes.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.h"

class QPushButton;
class QRadioButton;
class QCheckBox;

namespace forms {

class Button : public Control {
public:
    Button(Container& parent, std::string name, const std::string& caption = "");
    void set_caption(const std::string& caption);
    std::string caption() const;
    // A click as the user makes it: the focus moves here first, then the click handler runs.
    bool click() override;

    std::function<void()> OnClick;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    QPushButton* button_;
};

class RadioButton : public Control {
public:
    RadioButton(Container& parent, std::string name, const std::string& caption = "");
    void set_caption(const std::string& caption);
    std::string caption() const;
    bool checked() const;
    // Checking unchecks the siblings and runs the click handler when the state changes; unchecking
    // leaves the others alone, so all may be unchecked.
    void set_checked(bool on);
    bool click() override;

    std::function<void()> OnClick;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    QRadioButton* radio_;
};

// Radio buttons that stand for codes (a location, a direction, an output code). show() checks the
// button of a code (running its click handler when its state changes) or, for a code no button
// stands for, unchecks them all, so that no earlier choice is taken for the code shown; code() is
// the code of the checked button, nothing when none is checked.
class RadioCodes {
public:
    RadioCodes() = default;
    RadioCodes(std::initializer_list<std::pair<RadioButton*, int>> buttons) : buttons_(buttons) {}
    void add(RadioButton* button, int code) { buttons_.emplace_back(button, code); }
    void show(int code) const;
    std::optional<int> code() const;

private:
    std::vector<std::pair<RadioButton*, int>> buttons_;
};

class CheckBox : public Control {
public:
    CheckBox(Container& parent, std::string name, const std::string& caption = "");
    void set_caption(const std::string& caption);
    bool checked() const;
    // Runs the click handler when the state changes.
    void set_checked(bool on);
    bool click() override;

    std::function<void()> OnClick;

    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    QCheckBox* box_;
};

} // namespace forms
