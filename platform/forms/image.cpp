/*
 * An Image control whose widget paints the canvas's image, scaled to the widget's rectangle when
 * stretch is on and drawn unscaled at the top left otherwise. Each canvas change, resize or
 * stretch change asks for a repaint.
 */
#include "platform/forms/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/forms/application.h"

namespace forms {

namespace {

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(Image& owner) : owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QImage& picture = owner_.canvas().image();
        if (owner_.stretch())
            painter.drawImage(rect(), picture);
        else
            painter.drawImage(0, 0, picture);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // With no handler the release is ignored, so Qt passes it on to the parent widget.
        if (!owner_.OnClick) {
            event->ignore();
            return;
        }
        if (event->button() == Qt::LeftButton)
            Application::guarded(owner_.OnClick);
    }

private:
    Image& owner_;
};

} // namespace

Image::Image(Container& parent, std::string name)
    : Control(parent, std::move(name), new ImageWidget(*this)), canvas_(1, 1)
{
    // The canvas starts at 1x1 and takes the control's size at set_bounds.
    canvas_.OnChange = [this] { widget()->update(); };
}

// Once the control is being destroyed, the canvas holds no callback into it.
Image::~Image() { canvas_.OnChange = nullptr; }

void Image::set_bounds(int left, int top, int width, int height)
{
    Control::set_bounds(left, top, width, height);
    // Resized to the control so drawing coordinates are the control's own pixels.
    canvas_.resize(width, height);
    widget()->update();
}

void Image::set_stretch(bool on)
{
    stretch_ = on;
    widget()->update();
}

} // namespace forms
