#include "platform/forms/containers.h"

#include <QFrame>
#include <QGroupBox>

namespace forms {

Panel::Panel(Container& parent, std::string name, Bevel bevel)
    : Control(parent, std::move(name), new QFrame), frame_(static_cast<QFrame*>(widget()))
{
    set_bevel(bevel);
}

void Panel::set_bevel(Bevel bevel)
{
    switch (bevel) {
    case Bevel::None: frame_->setFrameStyle(QFrame::NoFrame); break;
    case Bevel::Raised: frame_->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Bevel::Lowered: frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
}

QWidget* Panel::client() const { return frame_; }

GroupBox::GroupBox(Container& parent, std::string name, const std::string& caption)
    : Control(parent, std::move(name), new QGroupBox), box_(static_cast<QGroupBox*>(widget()))
{
    set_caption(caption);
}

void GroupBox::set_caption(const std::string& caption) { box_->setTitle(QString::fromStdString(caption)); }
std::string GroupBox::caption() const { return box_->title().toStdString(); }
QWidget* GroupBox::client() const { return box_; }

} // namespace forms
