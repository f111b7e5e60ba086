#pragma once
// Panels (a bevelled area) and group boxes (a captioned frame): controls placed inside them. A click
// on a group box's own area (not on a control inside it) runs its click handler.
#include <functional>
#include <string>

#include "platform/forms/control.h"

class QFrame;
class QGroupBox;

namespace forms {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control, public Container {
public:
    Panel(Container& parent, std::string name, Bevel bevel = Bevel::Raised);
    void set_bevel(Bevel bevel);
    QWidget* client() const override;
    Form& owner_form() override { return form(); }

private:
    QFrame* frame_;
};

class GroupBox : public Control, public Container {
public:
    GroupBox(Container& parent, std::string name, const std::string& caption = "");
    void set_caption(const std::string& caption);
    std::string caption() const;
    QWidget* client() const override;
    Form& owner_form() override { return form(); }
    bool click() override;

    std::function<void()> OnClick;

private:
    QGroupBox* box_;
};

} // namespace forms
