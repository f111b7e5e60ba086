#pragma once
// An image: a canvas the size of the control that the form draws on, shown as drawn. The picture
// stays while the form is hidden. With stretch on, the picture is scaled to the control's size.
#include "platform/canvas/canvas.h"
#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
public:
    Image(Container& parent, std::string name);
    ~Image() override;
    // Places the control and makes the canvas its size (its top-left part kept).
    void set_bounds(int left, int top, int width, int height);
    canvas::Canvas& canvas() { return canvas_; }
    const canvas::Canvas& canvas() const { return canvas_; }
    void set_stretch(bool on);
    bool stretch() const { return stretch_; }

    std::function<void()> OnClick;

private:
    canvas::Canvas canvas_;
    bool stretch_ = false;
};

} // namespace forms
