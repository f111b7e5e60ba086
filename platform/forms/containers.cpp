/*
 * Panels and group boxes are controls that are also containers. Each gives its own frame widget as
 * the client area where children are placed, and its form as their owner form. A group box's
 * widget is a ClickableGroupBox, which calls GroupBox::click on a left-button release inside its
 * own rectangle; click runs the handler through Application::guarded.
 */
#include "platform/forms/containers.h"

#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>

#include "platform/forms/application.h"

namespace forms {

namespace {

// A group box that reports a click on its own area.
class ClickableGroupBox : public QGroupBox {
public:
    explicit ClickableGroupBox(GroupBox& owner) : owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QGroupBox::mouseReleaseEvent(event);
        // Only the release is checked: a left button let go inside the box counts, wherever the
        // press was.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            owner_.click();
    }

private:
    GroupBox& owner_;
};

} // namespace

Panel::Panel(Container& parent, std::string name, Bevel bevel)
    : Control(parent, std::move(name), new QFrame), frame_(static_cast<QFrame*>(widget()))
{
    set_bevel(bevel);
}

void Panel::set_bevel(Bevel bevel)
{
    switch (bevel) {
    // Each bevel maps to a QFrame style; None draws no frame.
    case Bevel::None: frame_->setFrameStyle(QFrame::NoFrame); break;
    case Bevel::Raised: frame_->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Lowered: frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
}

QWidget* Panel::client() const { return frame_; }

GroupBox::GroupBox(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new ClickableGroupBox(*this)), box_(static_cast<QGroupBox*>(widget()))
{
    set_caption(caption);
}

void GroupBox::set_caption(const std::string& caption) { box_->setTitle(QString::fromStdString(caption)); }
std::string GroupBox::caption() const { return box_->title().toStdString(); }
QWidget* GroupBox::client() const { return box_; }

// Unlike the buttons, no focus is taken; true even without a handler.
bool GroupBox::click()
{
    if (OnClick)
        Application::guarded(OnClick);
    return true;
}

} // namespace forms
