#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <numbers>

#include <QBuffer>
#include <QByteArray>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "platform/base/errors.h"
#include "platform/text/files.h"

#include "fonts.h"
#include "raster.h"

namespace canvas {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Shapes with coordinates this far outside the picture are cut before they reach the painter,
// whose rasteriser works in a limited fixed-point range.
constexpr double kMargin = 64;

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }

// The pixels x1 .. x2 - 1 by y1 .. y2 - 1 (corners in any order) that lie within `within`, worked out
// in 64 bits: a box reaching the ends of the int range neither wraps nor turns inside out, as it would
// in QRect's own arithmetic. A box without width or height is empty.
QRect pixels_within(int x1, int y1, int x2, int y2, const QRect& within)
{
    const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2), within.left());
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(std::max(x1, x2)) - 1, within.right());
    const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2), within.top());
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(std::max(y1, y2)) - 1, within.bottom());
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

// Where one drawing call paints: the picture itself (copy mode) or the XOR layer. The clip lies within
// the picture; plot, fill and the painter each keep to it, whatever coordinates they are given.
struct Target {
    // The image's pixels are taken once (taking them may copy a shared image), not at every pixel.
    Target(QImage& i, QRect c) : image(i), clip(c), bits(i.bits()), stride(i.bytesPerLine()) {}
    QImage& image;
    QRect clip;
    uchar* bits;
    qsizetype stride;

    void plot(int x, int y, Color c)
    {
        if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
            reinterpret_cast<std::uint32_t*>(bits + y * stride)[x] = kOpaque | c.rgb();
    }
    // The box x1 .. x2 - 1 by y1 .. y2 - 1, a row at a time: asking the image for each pixel's row
    // costs more than the filling.
    void fill(int x1, int y1, int x2, int y2, Color c)
    {
        const QRect area = pixels_within(x1, y1, x2, y2, clip);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(bits + y * stride);
            std::fill(row + area.left(), row + area.right() + 1, kOpaque | c.rgb());
        }
    }
    // A painter without anti-aliasing, limited to the clip.
    std::unique_ptr<QPainter> painter()
    {
        auto p = std::make_unique<QPainter>(&image);
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setClipRect(clip);
        return p;
    }
    QRectF reach(double pen_width) const
    {
        const double m = kMargin + pen_width;
        return QRectF(clip.left() - m, clip.top() - m, clip.width() + 2 * m, clip.height() + 2 * m);
    }
};

QPen qpen(const Pen& pen)
{
    QPen q(qcolor(pen.color));
    q.setWidth(std::max(1, pen.width));
    q.setCapStyle(Qt::RoundCap);
    q.setJoinStyle(Qt::RoundJoin);
    return q;
}

// One segment with the pen: one-pixel pens by the canvas's own line rule, wider ones by the painter.
void segment(Target& t, const Pen& pen, Point a, Point b)
{
    if (pen.width <= 1) {
        line_pixels(a.x, a.y, b.x, b.y, t.clip, [&](int x, int y) { t.plot(x, y, pen.color); });
        return;
    }
    auto part = clip_segment(QPointF(a.x, a.y), QPointF(b.x, b.y), t.reach(pen.width));
    if (!part)
        return;
    auto p = t.painter();
    p->setPen(qpen(pen));
    p->drawLine(part->first, part->second);
}

// The box (x1, y1)-(x2, y2) without its right and bottom edges, in painter terms: the painter's
// one-pixel outline of a rectangle (x, y, w, h) covers w + 1 columns.
QRectF outline_box(int x1, int y1, int x2, int y2)
{
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double w = double(std::max(x1, x2)) - left, h = double(std::max(y1, y2)) - top;
    return QRectF(left, top, w - 1, h - 1);
}

bool box_reaches(const QRectF& box, const QRect& clip)
{
    return box.width() >= 0 && box.height() >= 0 && box.right() >= clip.left() - 1 && box.left() <= clip.right() + 1 &&
           box.bottom() >= clip.top() - 1 && box.top() <= clip.bottom() + 1;
}

double angle_of(const QRectF& box, int x, int y)
{
    // Screen y grows downward; the painter's angles grow counter-clockwise as seen on the screen.
    return std::atan2(box.center().y() - y, x - box.center().x()) * 180.0 / std::numbers::pi;
}

// The painter misdraws ellipses much larger than this (a rim left out, a fill spilling over the whole
// picture); such shapes are drawn from chords of our own instead.
constexpr double kLargestPainterBox = 16384;
// The painter takes arc angles in 1/16 degree, which moves the ends of an arc with a radius above
// about 500 pixels by a pixel or more: such arcs are drawn from chords too.
constexpr double kLargestPainterArc = 1024;

bool larger_than(const QRectF& box, double size) { return box.width() > size || box.height() > size; }

// Points along the ellipse in box, from angle start through span (degrees, counter-clockwise as seen
// on the screen), close enough that no chord strays half a pixel from the curve.
std::vector<QPointF> ellipse_points(const QRectF& box, double start, double span)
{
    const double rx = box.width() / 2, ry = box.height() / 2;
    const double step = 2 / std::sqrt(std::max({rx, ry, 1.0})); // radians: a chord's sagitta r step^2 / 8 < 0.5
    const double from = start * std::numbers::pi / 180, sweep = span * std::numbers::pi / 180;
    const int n = std::max(1, int(std::ceil(std::abs(sweep) / step)));
    std::vector<QPointF> points;
    points.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double a = from + sweep * i / n;
        points.emplace_back(box.center().x() + rx * std::cos(a), box.center().y() - ry * std::sin(a));
    }
    return points;
}

// The chords through the points with the pen, each ending where the next begins.
void chords(Target& t, const Pen& pen, const std::vector<QPointF>& points)
{
    auto pixel = [](QPointF p) { return Point{int(std::lround(p.x())), int(std::lround(p.y()))}; };
    for (std::size_t i = 1; i < points.size(); ++i)
        segment(t, pen, pixel(points[i - 1]), pixel(points[i]));
}

void fill_outline(Target& t, Color c, const std::vector<QPointF>& points)
{
    const std::vector<QPointF> cut = clip_polygon(points, t.reach(1));
    if (cut.size() < 3)
        return;
    auto p = t.painter();
    p->setPen(Qt::NoPen);
    p->setBrush(qcolor(c));
    p->drawPolygon(QPolygonF(QList<QPointF>(cut.begin(), cut.end())), Qt::OddEvenFill);
}

} // namespace

struct Canvas::Impl {
    QImage image;
    QImage layer; // the XOR layer: what one call draws, before it is combined with the picture
    int clip[4] = {}; // the corners set_clip was given
    bool clipped = false;
    Point position;
    bool recording = false;
    std::vector<Primitive> recorded;
    // The Qt font of the last text and its metrics: making them is the larger part of a short text.
    Font text_font_key;
    std::optional<QFont> text_font;
    std::optional<QFontMetrics> text_metrics;

    const QFont& qfont_for_text(const Font& font)
    {
        Font key = font;
        key.color = Color{};
        key.angle = 0;
        if (!text_font || !(key == text_font_key)) {
            text_font_key = key;
            text_font = make_qfont(font, true);
            text_metrics.emplace(*text_font);
        }
        return *text_font;
    }

    QRect effective_clip() const
    {
        return clipped ? pixels_within(clip[0], clip[1], clip[2], clip[3], image.rect()) : image.rect();
    }

    // Runs paint on the picture in copy mode, or on a cleared layer then XORed into the picture.
    template <typename F>
    void draw(PenMode mode, F&& paint)
    {
        const QRect c = effective_clip();
        if (c.isEmpty())
            return;
        if (mode == PenMode::Copy) {
            Target t{image, c};
            paint(t);
            return;
        }
        if (layer.size() != image.size())
            layer = QImage(image.size(), QImage::Format_ARGB32);
        layer.fill(0);
        Target t{layer, c};
        paint(t);
        for (int y = c.top(); y <= c.bottom(); ++y) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y));
            auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
            for (int x = c.left(); x <= c.right(); ++x)
                if (src[x] & kOpaque)
                    dst[x] ^= src[x] & 0x00FFFFFFu;
        }
    }
};

Canvas::Canvas(int width, int height) : d_(std::make_unique<Impl>())
{
    d_->image = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    d_->image.fill(kOpaque | colors::white.rgb());
}

Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

int Canvas::width() const { return d_->image.width(); }
int Canvas::height() const { return d_->image.height(); }

void Canvas::resize(int width, int height)
{
    QImage bigger(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    bigger.fill(kOpaque | colors::white.rgb());
    {
        QPainter p(&bigger);
        p.drawImage(0, 0, d_->image);
    }
    d_->image = bigger;
    changed();
}

void Canvas::move_to(int x, int y) { d_->position = {x, y}; }

Point Canvas::pen_pos() const { return d_->position; }

void Canvas::line_to(int x, int y)
{
    const Point from = d_->position, to{x, y};
    record({Shape::Line, {from, to}, pen, brush, {}, {}, {}});
    d_->draw(pen.mode, [&](Target& t) { segment(t, pen, from, to); });
    d_->position = to;
    changed();
}

void Canvas::polyline(const std::vector<Point>& points)
{
    record({Shape::Polyline, points, pen, brush, {}, {}, {}});
    d_->draw(pen.mode, [&](Target& t) {
        for (std::size_t i = 1; i < points.size(); ++i)
            segment(t, pen, points[i - 1], points[i]);
    });
    changed();
}

void Canvas::polygon(const std::vector<Point>& points)
{
    record({Shape::Polygon, points, pen, brush, {}, {}, {}});
    if (points.empty())
        return changed();
    d_->draw(pen.mode, [&](Target& t) {
        if (brush.style == BrushStyle::Solid && points.size() >= 3) {
            std::vector<QPointF> real;
            for (Point p : points)
                real.emplace_back(p.x, p.y);
            fill_outline(t, brush.color, real);
        }
        for (std::size_t i = 0; i < points.size(); ++i)
            segment(t, pen, points[i], points[(i + 1) % points.size()]);
    });
    changed();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    record({Shape::Rectangle, {{x1, y1}, {x2, y2}}, pen, brush, {}, {}, {}});
    const int left = std::min(x1, x2), top = std::min(y1, y2), right = std::max(x1, x2), bottom = std::max(y1, y2);
    if (right > left && bottom > top) {
        d_->draw(pen.mode, [&](Target& t) {
            if (brush.style == BrushStyle::Solid)
                t.fill(left, top, right, bottom, brush.color);
            const Point a{left, top}, b{right - 1, top}, c{right - 1, bottom - 1}, e{left, bottom - 1};
            segment(t, pen, a, b);
            segment(t, pen, b, c);
            segment(t, pen, c, e);
            segment(t, pen, e, a);
            if (a == c) // a single pixel: every side has length zero
                t.plot(a.x, a.y, pen.color);
        });
    }
    changed();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    record({Shape::Ellipse, {{x1, y1}, {x2, y2}}, pen, brush, {}, {}, {}});
    const QRectF box = outline_box(x1, y1, x2, y2);
    d_->draw(pen.mode, [&](Target& t) {
        if (!box_reaches(box, t.clip))
            return;
        if (larger_than(box, kLargestPainterBox)) {
            const std::vector<QPointF> rim = ellipse_points(box, 0, 360);
            if (brush.style == BrushStyle::Solid)
                fill_outline(t, brush.color, rim);
            chords(t, pen, rim);
            return;
        }
        auto p = t.painter();
        p->setPen(qpen(pen));
        if (brush.style == BrushStyle::Solid)
            p->setBrush(qcolor(brush.color));
        p->drawEllipse(box);
    });
    changed();
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    record({Shape::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, pen, brush, {}, {}, {}});
    const QRectF box = outline_box(x1, y1, x2, y2);
    d_->draw(pen.mode, [&](Target& t) {
        if (!box_reaches(box, t.clip))
            return;
        const double start = angle_of(box, x3, y3);
        double span = angle_of(box, x4, y4) - start;
        while (span <= 0)
            span += 360;
        if (larger_than(box, kLargestPainterArc))
            return chords(t, pen, ellipse_points(box, start, span));
        auto p = t.painter();
        p->setPen(qpen(pen));
        p->drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    });
    changed();
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2)
{
    record({Shape::FillRect, {{x1, y1}, {x2, y2}}, pen, brush, {}, {}, {}});
    if (brush.style == BrushStyle::Solid)
        d_->draw(PenMode::Copy, [&](Target& t) { t.fill(x1, y1, x2, y2, brush.color); });
    changed();
}

void Canvas::text_out(int x, int y, const std::string& utf8)
{
    record({Shape::Text, {{x, y}}, pen, brush, font, utf8, {}});
    // A text starting this far off the picture cannot reach it.
    constexpr int kFar = 1 << 20;
    if (qGuiApp && x > -kFar && x < kFar && y > -kFar && y < kFar) {
        d_->draw(PenMode::Copy, [&](Target& t) {
            const QFont& f = d_->qfont_for_text(font);
            const QFontMetrics& metrics = *d_->text_metrics;
            QString s = QString::fromStdString(utf8);
            // Without a cell to fill, trailing blanks draw nothing: they are not laid out.
            if (brush.style != BrushStyle::Solid) {
                qsizetype end = s.size();
                while (end > 0 && s[end - 1] == u' ')
                    --end;
                s.truncate(end);
            }
            auto p = t.painter();
            p->translate(x, y);
            p->rotate(-font.angle / 10.0);
            if (brush.style == BrushStyle::Solid)
                p->fillRect(QRect(0, 0, metrics.horizontalAdvance(s), metrics.height()), qcolor(brush.color));
            p->setFont(f);
            p->setPen(qcolor(font.color));
            p->drawText(0, metrics.ascent(), s);
        });
    }
    changed();
}

int Canvas::text_width(const std::string& utf8) const
{
    if (!qGuiApp)
        return 0;
    return QFontMetrics(make_qfont(font, true)).horizontalAdvance(QString::fromStdString(utf8));
}

int Canvas::text_height(const std::string&) const
{
    if (!qGuiApp)
        return 0;
    return QFontMetrics(make_qfont(font, true)).height();
}

void Canvas::set_pixel(int x, int y, Color c)
{
    Primitive p{Shape::Pixel, {{x, y}}, pen, brush, {}, {}, c};
    record(std::move(p));
    d_->draw(PenMode::Copy, [&](Target& t) { t.plot(x, y, c); });
    changed();
}

Color Canvas::pixel(int x, int y) const
{
    if (!d_->image.rect().contains(x, y))
        return colors::white;
    return Color::from_rgb(reinterpret_cast<const std::uint32_t*>(d_->image.constScanLine(y))[x]);
}

void Canvas::set_clip(int x1, int y1, int x2, int y2)
{
    d_->clip[0] = x1;
    d_->clip[1] = y1;
    d_->clip[2] = x2;
    d_->clip[3] = y2;
    d_->clipped = true;
}

void Canvas::clear_clip() { d_->clipped = false; }

void Canvas::start_recording() { d_->recording = true; }
void Canvas::stop_recording() { d_->recording = false; }
const std::vector<Primitive>& Canvas::recorded() const { return d_->recorded; }
void Canvas::clear_recorded() { d_->recorded.clear(); }

void Canvas::save_png(const std::string& path) const { write_png(d_->image, path); }

void write_png(const QImage& image, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw kuvo::RunError("cannot encode " + path + " as PNG");
    text::write_file_safely(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

const QImage& Canvas::image() const { return d_->image; }

void Canvas::record(Primitive p)
{
    if (d_->recording)
        d_->recorded.push_back(std::move(p));
}

void Canvas::changed()
{
    if (OnChange)
        OnChange();
}

} // namespace canvas
