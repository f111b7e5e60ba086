/*
 * Wraps Qt push, radio and check buttons as controls whose click handlers run through
 * Application::guarded. Each widget is a ClickWidget, which swallows a press and its release when
 * Control::exit_refused reports a refused exit, so that click never reaches Qt. The click()
 * methods the scripted driver uses take the focus as a mouse would, and stop there when the exit
 * was refused. Radio exclusion is done by hand among direct sibling radio buttons, and RadioCodes
 * maps a set of radio buttons to integer codes.
 */
#include "platform/forms/buttons.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/application.h"

namespace forms {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Drops the click whose press came while an exit was refused: Qt moves the focus, and so runs the
// exit handler, before it delivers the press.
template <typename Base>
class ClickWidget : public Base {
public:
    bool refused() const { return refused_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Decided at the press and kept until the release, so the release of a dropped press is
        // dropped too, even if the refusal has ended meanwhile.
        refused_ = Control::exit_refused();
        if (refused_) {
            event->accept();
            return;
        }
        Base::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (refused_) {
            // Cleared so the next click is handled normally.
            refused_ = false;
            event->accept();
            return;
        }
        Base::mouseReleaseEvent(event);
    }

private:
    bool refused_ = false;
};

} // namespace

Button::Button(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new ClickWidget<QPushButton>), button_(static_cast<QPushButton*>(widget()))
{
    button_->setText(qs(caption));
    // Without auto-default the button does not become the default one on taking the focus, so
    // Enter does not press it.
    button_->setAutoDefault(false);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (OnClick)
            Application::guarded(OnClick);
    });
}

void Button::set_caption(const std::string& caption) { button_->setText(qs(caption)); }
std::string Button::caption() const { return button_->text().toStdString(); }

bool Button::click()
{
    // True even when disabled or refused: false would mean the control has no click action at all.
    if (!enabled() || !take_focus_for_click())
        return true;
    if (OnClick)
        Application::guarded(OnClick);
    return true;
}

std::vector<std::pair<std::string, std::string>> Button::dump() const { return {{"", caption()}}; }

RadioButton::RadioButton(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new ClickWidget<QRadioButton>), radio_(static_cast<QRadioButton*>(widget()))
{
    radio_->setText(qs(caption));
    // Exclusion is done here, so that every button of a group can be unchecked.
    radio_->setAutoExclusive(false);
    QObject::connect(radio_, &QRadioButton::clicked, radio_, [this](bool now) {
        // Qt toggled the button; a click on a checked button leaves it checked and runs nothing.
        radio_->setChecked(!now);
        if (now)
            set_checked(true);
    });
}

void RadioButton::set_caption(const std::string& caption) { radio_->setText(qs(caption)); }
std::string RadioButton::caption() const { return radio_->text().toStdString(); }
bool RadioButton::checked() const { return radio_->isChecked(); }

void RadioButton::set_checked(bool on)
{
    const bool changed = radio_->isChecked() != on;
    // Siblings are every direct QRadioButton child of the same parent widget.
    if (on)
        for (QRadioButton* sibling : radio_->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (sibling != radio_)
                sibling->setChecked(false);
    radio_->setChecked(on);
    // The handler runs only on a change to checked; unchecking never runs it.
    if (changed && on && OnClick)
        Application::guarded(OnClick);
}

bool RadioButton::click()
{
    if (!enabled() || !take_focus_for_click())
        return true;
    set_checked(true);
    return true;
}

std::vector<std::pair<std::string, std::string>> RadioButton::dump() const
{
    return {{"", checked() ? "checked" : "unchecked"}};
}

void RadioCodes::show(int code) const
{
    // The first button with the code wins when codes repeat; set_checked unchecks its siblings.
    for (const auto& [button, c] : buttons_)
        if (c == code) {
            button->set_checked(true);
            return;
        }
    // Unchecking runs no handler, so showing an unknown code is silent.
    for (const auto& [button, c] : buttons_)
        button->set_checked(false);
}

std::optional<int> RadioCodes::code() const
{
    // The first checked button in the order they were added.
    for (const auto& [button, c] : buttons_)
        if (button->checked())
            return c;
    return std::nullopt;
}

CheckBox::CheckBox(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new ClickWidget<QCheckBox>), box_(static_cast<QCheckBox*>(widget()))
{
    box_->setText(qs(caption));
    // Qt has already toggled the box when clicked fires, so the handler sees the new state.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] {
        if (OnClick)
            Application::guarded(OnClick);
    });
}

void CheckBox::set_caption(const std::string& caption) { box_->setText(qs(caption)); }
bool CheckBox::checked() const { return box_->isChecked(); }

void CheckBox::set_checked(bool on)
{
    if (box_->isChecked() == on)
        return;
    box_->setChecked(on);
    if (OnClick)
        Application::guarded(OnClick);
}

bool CheckBox::click()
{
    if (!enabled() || !take_focus_for_click())
        return true;
    // The state always changes here, so OnClick always runs.
    set_checked(!checked());
    return true;
}

std::vector<std::pair<std::string, std::string>> CheckBox::dump() const
{
    return {{"", checked() ? "checked" : "unchecked"}};
}

} // namespace forms
