#include "platform/forms/control.h"

#include <unordered_map>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace forms {

namespace {

std::unordered_map<const QWidget*, Control*>& registry()
{
    static std::unordered_map<const QWidget*, Control*> map;
    return map;
}

int exit_depth = 0;
// An exit was refused and the focus has not yet gone back: a click under way is to be dropped.
bool refusal_pending = false;
// The focus is going back after a refused exit: the control that held it meanwhile was never really
// entered, so it is not left either.
bool returning_focus = false;

} // namespace

Control::Control(Container& parent, std::string name, QWidget* widget)
    : name_(std::move(name)), form_(parent.owner_form()), widget_(widget)
{
    widget_->setParent(parent.client());
    widget_->setObjectName(QString::fromStdString(name_));
    widget_->show();
    registry()[widget_] = this;
    form_.add_control(this);
}

Control::~Control()
{
    registry().erase(widget_);
    form_.remove_control(this);
}

void Control::set_bounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

void Control::set_enabled(bool on) { widget_->setEnabled(on); }
bool Control::enabled() const { return widget_->isEnabled(); }
void Control::set_visible(bool on) { widget_->setVisible(on); }
bool Control::visible() const { return widget_->isVisibleTo(widget_->window()); }

void Control::set_focus()
{
    QWidget* target = key_target();
    if (exit_depth > 0) {
        // An exit handler puts the focus back: do it once the focus change under way is over.
        refusal_pending = true;
        QPointer<QWidget> w = target;
        QTimer::singleShot(0, qApp, [w] {
            refusal_pending = false;
            if (!w)
                return;
            returning_focus = true;
            w->setFocus(Qt::OtherFocusReason);
            returning_focus = false;
        });
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
}

bool Control::focused() const
{
    const QWidget* f = QApplication::focusWidget();
    return f && of_widget(f) == this;
}

QWidget* Control::key_target() const { return widget_; }

Control* Control::of_widget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto it = registry().find(w);
        if (it != registry().end())
            return it->second;
    }
    return nullptr;
}

bool Control::take_focus_for_click()
{
    if (!focused())
        key_target()->setFocus(Qt::MouseFocusReason);
    return !refusal_pending;
}

bool Control::exit_refused() { return refusal_pending; }

void Control::focus_entered()
{
    if (OnEnter)
        Application::guarded(OnEnter);
}

void Control::focus_left()
{
    if (!OnExit || returning_focus)
        return;
    ++exit_depth;
    Application::guarded(OnExit);
    --exit_depth;
}

} // namespace forms
