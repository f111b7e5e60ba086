/*
 * Implements the graphics window: each drawing call maps its points through map, checks and rounds
 * them into pixels, paints on the canvas while holding the picture lock, and then tells the host
 * that the picture changed. The graphics position pos_ is shared by the move and line calls and by
 * draw_text. Once set_world has succeeded, map, to_world and position_world use the world
 * rectangle; before that, world coordinates are pixels. write_text draws at the text position,
 * which the text area bounds, and moves it down one row. Waits, dialogs, clock and sleep go to the
 * host, and stop and fail end the routine by throwing.
 */
#include "window.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/canvas/pixel.h"
#include "platform/text/encoding.h"

namespace gwin {

namespace {

// A text cell's size in pixels; it places written text and sets the last row and column when no
// text area is set.
constexpr int cell_width = 8;
constexpr int cell_height = 16;
// Segments are cut to this margin around the picture before their ends become pixels.
constexpr double clip_margin = 4096;

bool finite(double v) { return std::isfinite(v); }

// Cuts the segment a-b to the box [x0, x1] x [y0, y1] (Liang-Barsky); false when it misses the box.
bool clip(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1)
{
    // The segment is parametrised as a + t(b - a), so a is at t = 0 and b at t = 1; [t0, t1] is
    // the part still inside the box.
    double t0 = 0, t1 = 1;
    double dx = bx - ax, dy = by - ay;
    // Index 0 to 3 test the left, right, top and bottom edges; q is the distance of a from that
    // edge on the inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge lies wholly outside when a is on the outer side of it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        double t = q[i] / p[i];
        // Where p < 0 the segment enters through the edge, which raises t0; otherwise it leaves,
        // which lowers t1. Example: a = (-10, 5), b = (10, 5) in the box 0..8 gives t0 = 0.5 and
        // t1 = 0.9, so the ends become (0, 5) and (8, 5).
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The start is kept because ax and ay are overwritten before b is computed from them.
    double sx = ax, sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

int to_int_clamped(double v)
{
    if (!finite(v))
        return 0;
    // NaN and infinities give 0. Other values are first clamped to ±1e9, and 0 is used if the
    // canvas rounding still gives nothing.
    double c = std::clamp(v, -1.0e9, 1.0e9);
    return canvas::to_pixel(c).value_or(0);
}

} // namespace

canvas::Color palette_color(int index)
{
    static constexpr canvas::Color palette[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // A negative index wraps around: -1 gives ((-1 % 16) + 16) % 16 = 15.
    return palette[((index % 16) + 16) % 16];
}

// Both sides are at least 2 pixels, so the width_ - 1 and height_ - 1 divisors in to_world and
// position_world are never zero.
Window::Window(Host& host, int width, int height)
    : host_(host), width_(std::max(width, 2)), height_(std::max(height, 2)), canvas_(width_, height_)
{
    font_.name = "Arial";
}

Window::~Window() = default;

void Window::changed() { host_.picture_changed(); }

void Window::maximize() {}

void Window::clear()
{
    {
        auto lock = lock_picture();
        // The brush is saved and put back, so clear leaves the canvas brush as other calls set it.
        canvas::Brush saved = canvas_.brush;
        canvas_.brush = canvas::Brush{canvas::Color::from_rgb(background_), canvas::BrushStyle::Solid};
        canvas_.fill_rect(0, 0, width_, height_);
        canvas_.brush = saved;
    }
    changed();
}

void Window::set_background(std::uint32_t rgb) { background_ = rgb & 0xFFFFFF; }

void Window::set_color(int index) { color_ = ((index % 16) + 16) % 16; }

bool Window::set_world(double x1, double y1, double x2, double y2)
{
    // Non-finite corners, zero spans, and spans whose difference overflows to infinity are
    // refused, and the old mapping stays.
    if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2) || x1 == x2 || y1 == y2 ||
        !finite(x2 - x1) || !finite(y2 - y1))
        return false;
    wx1_ = x1;
    wy1_ = y1;
    wx2_ = x2;
    wy2_ = y2;
    world_set_ = true;
    return true;
}

Window::PixelPos Window::map(WorldPoint p) const
{
    if (!world_set_)
        return {p.x, p.y};
    // Example: world x 0..10 on 1024 pixels maps x = 5 to 511.5; with y 0..10 on 768 pixels, y =
    // 10 maps to row 0 and y = 0 to row 767.
    return {(p.x - wx1_) / (wx2_ - wx1_) * (width_ - 1), (wy2_ - p.y) / (wy2_ - wy1_) * (height_ - 1)};
}

canvas::Point Window::to_pixel(WorldPoint p) const
{
    PixelPos q = map(p);
    return {to_int_clamped(q.x), to_int_clamped(q.y)};
}

WorldPoint Window::to_world(int px, int py) const
{
    if (!world_set_)
        return {double(px), double(py)};
    return {wx1_ + px * (wx2_ - wx1_) / (width_ - 1), wy2_ - py * (wy2_ - wy1_) / (height_ - 1)};
}

void Window::move_to(WorldPoint p)
{
    PixelPos q = map(p);
    // The position is a pixel, as on the screen; a point far outside keeps its exact place.
    auto x = canvas::to_pixel(q.x), y = canvas::to_pixel(q.y);
    // If either coordinate cannot be rounded, pos_ keeps the exact mapped value, so the next
    // segment is clipped from its true place.
    pos_ = (x && y) ? PixelPos{double(*x), double(*y)} : q;
}

void Window::line_to(WorldPoint p)
{
    // The start is taken before move_to overwrites pos_.
    PixelPos from = pos_;
    move_to(p);
    draw_segment(from, pos_);
}

void Window::move_to_px(int x, int y) { pos_ = {double(x), double(y)}; }

void Window::line_to_px(int x, int y)
{
    PixelPos from = pos_;
    move_to_px(x, y);
    draw_segment(from, pos_);
}

WorldPoint Window::position_world() const
{
    if (!world_set_)
        return {pos_.x, pos_.y};
    // Inverts map on the stored double position, so an unrounded far-away position comes back
    // exactly.
    return {wx1_ + pos_.x * (wx2_ - wx1_) / (width_ - 1), wy2_ - pos_.y * (wy2_ - wy1_) / (height_ - 1)};
}

canvas::Point Window::position_px() const { return {to_int_clamped(pos_.x), to_int_clamped(pos_.y)}; }

void Window::draw_segment(PixelPos a, PixelPos b)
{
    if (!finite(a.x) || !finite(a.y) || !finite(b.x) || !finite(b.y))
        return;
    // Cutting to a 4096-pixel margin keeps both ends small enough to round while the part inside
    // the picture keeps its direction.
    if (!clip(a.x, a.y, b.x, b.y, -clip_margin, -clip_margin, width_ + clip_margin, height_ + clip_margin))
        return;
    auto ax = canvas::to_pixel(a.x), ay = canvas::to_pixel(a.y);
    auto bx = canvas::to_pixel(b.x), by = canvas::to_pixel(b.y);
    if (!ax || !ay || !bx || !by)
        return;
    {
        auto lock = lock_picture();
        canvas_.pen = canvas::Pen{palette_color(color_), 1, canvas::PenMode::Copy};
        canvas_.move_to(*ax, *ay);
        canvas_.line_to(*bx, *by);
    }
    // The host is told after the lock's scope has ended, so the picture is no longer locked.
    changed();
}

void Window::fill_rectangle(WorldPoint a, WorldPoint b)
{
    PixelPos p = map(a), q = map(b);
    if (!finite(p.x) || !finite(p.y) || !finite(q.x) || !finite(q.y))
        return;
    // Corners are held to two pixels beyond the picture, so a huge rectangle still covers every
    // edge pixel without huge coordinates.
    auto clamp = [](double v, double hi) { return std::clamp(v, -2.0, hi + 2.0); };
    int x1 = to_int_clamped(clamp(std::min(p.x, q.x), width_));
    int x2 = to_int_clamped(clamp(std::max(p.x, q.x), width_));
    int y1 = to_int_clamped(clamp(std::min(p.y, q.y), height_));
    int y2 = to_int_clamped(clamp(std::max(p.y, q.y), height_));
    {
        auto lock = lock_picture();
        canvas::Brush saved = canvas_.brush;
        canvas_.brush = canvas::Brush{palette_color(color_), canvas::BrushStyle::Solid};
        // x2 + 1 and y2 + 1 are passed so that the far corner's row and column are filled as well.
        canvas_.fill_rect(x1, y1, x2 + 1, y2 + 1);
        canvas_.brush = saved;
    }
    changed();
}

void Window::rectangle_px(int x1, int y1, int x2, int y2)
{
    {
        auto lock = lock_picture();
        canvas::Brush saved = canvas_.brush;
        // A clear brush leaves the inside unpainted, so only the outline is drawn.
        canvas_.brush.style = canvas::BrushStyle::Clear;
        canvas_.pen = canvas::Pen{palette_color(color_), 1, canvas::PenMode::Copy};
        canvas_.rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
        canvas_.brush = saved;
    }
    changed();
}

void Window::arc(WorldPoint a, WorldPoint b, WorldPoint start, WorldPoint end)
{
    PixelPos pts[4] = {map(a), map(b), map(start), map(end)};
    int v[8];
    for (int i = 0; i < 4; ++i) {
        // An arc far beyond the picture is left out rather than clamped out of shape.
        auto x = finite(pts[i].x) && std::abs(pts[i].x) < 1e6 ? canvas::to_pixel(pts[i].x) : std::nullopt;
        auto y = finite(pts[i].y) && std::abs(pts[i].y) < 1e6 ? canvas::to_pixel(pts[i].y) : std::nullopt;
        if (!x || !y)
            return;
        v[2 * i] = *x;
        v[2 * i + 1] = *y;
    }
    {
        auto lock = lock_picture();
        canvas_.pen = canvas::Pen{palette_color(color_), 1, canvas::PenMode::Copy};
        // The box corners are sorted into top-left and bottom-right; the start and end points are
        // passed as mapped.
        canvas_.arc(std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3]), v[4],
                    v[5], v[6], v[7]);
    }
    changed();
}

void Window::init_fonts() { fonts_ready_ = true; }

bool Window::set_font(std::string_view d)
{
    if (!fonts_ready_)
        return false;
    canvas::Font f;
    f.name = "Arial";
    std::size_t i = 0;
    // Reads digits at i and stops adding once n reaches 10000. For "h123456" it reads 12345, and
    // the 6 is then passed over as an unknown letter.
    auto number = [&]() {
        int n = 0;
        while (i < d.size() && std::isdigit(static_cast<unsigned char>(d[i])) && n < 10000)
            n = n * 10 + (d[i++] - '0');
        return n;
    };
    while (i < d.size()) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(d[i++])));
        // t followed by a quote takes the name up to the closing quote, or to the end when that
        // quote is missing.
        if (c == 't' && i < d.size() && d[i] == '\'') {
            std::size_t close = d.find('\'', i + 1);
            std::string name(d.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
            i = close == std::string_view::npos ? d.size() : close + 1;
            std::string lower;
            for (char ch : name)
                lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
            // The two known typefaces are matched in any letter case and given their usual
            // spelling; other names stay as typed.
            f.name = lower == "arial" ? "Arial" : lower == "courier new" ? "Courier New" : name;
        } else if (c == 'h') {
            // A height of 0 or one without digits becomes 1.
            f.height = std::max(number(), 1);
        } else if (c == 'w') {
            f.width = number();
        } else if (c == 'e') {
            f.bold = true;
        } else if (c == 'i') {
            f.italic = true;
        } else if (c == 'n') {
            // n's number is read and thrown away, so its digits are not taken as letters.
            number();
        }
        // b (best match), f, p, v, r and u need nothing: the best match is always taken.
    }
    // The descriptor never sets a rotation, so the angle set by set_text_rotation carries over.
    f.angle = font_.angle;
    font_ = f;
    return true;
}

void Window::set_text_rotation(int tenths) { font_.angle = tenths; }

namespace {

// The text without a lead byte left dangling at its end by a cut (the blank is only there to let the
// cut see the last character whole or not).
std::string whole_characters(std::string_view gbk) { return text::gbk_cut(std::string(gbk) + ' ', gbk.size()); }

} // namespace

void Window::draw_text(std::string_view gbk)
{
    std::string bytes = whole_characters(gbk);
    canvas::Point at = position_px();
    {
        auto lock = lock_picture();
        canvas::Brush saved = canvas_.brush;
        canvas_.brush.style = canvas::BrushStyle::Clear;
        canvas_.font = font_;
        canvas_.font.color = palette_color(color_);
        canvas_.text_out(at.x, at.y, text::gbk_to_utf8(bytes));
        canvas_.brush = saved;
    }
    // The host gets the same whole-character bytes, position and angle, after the lock is
    // released.
    host_.text_drawn(at.x, at.y, font_.angle, bytes);
    changed();
}

void Window::set_text_area(int row1, int column1, int row2, int column2)
{
    // Rows and columns start at 1, and the far corner is never before the near one.
    text_row1_ = std::max(row1, 1);
    text_col1_ = std::max(column1, 1);
    text_row2_ = std::max(row2, text_row1_);
    text_col2_ = std::max(column2, text_col1_);
    set_text_position(text_row1_, text_col1_);
}

void Window::set_text_position(int row, int column)
{
    // A text_row2_ or text_col2_ of 0 means no area was set, so the picture's size decides: 768 /
    // 16 = 48 rows and 1024 / 8 = 128 columns.
    int last_row = text_row2_ > 0 ? text_row2_ : height_ / cell_height;
    int last_col = text_col2_ > 0 ? text_col2_ : width_ / cell_width;
    // The max keeps clamp's upper bound no lower than its lower bound.
    text_row_ = std::clamp(row, text_row1_, std::max(last_row, text_row1_));
    text_col_ = std::clamp(column, text_col1_, std::max(last_col, text_col1_));
}

void Window::write_text(std::string_view gbk)
{
    std::string bytes = whole_characters(gbk);
    {
        auto lock = lock_picture();
        canvas::Brush saved = canvas_.brush;
        canvas_.brush = canvas::Brush{canvas::colors::white, canvas::BrushStyle::Solid};
        canvas_.font = canvas::Font{};
        canvas_.font.name = "Courier New";
        canvas_.font.height = cell_height;
        canvas_.font.width = cell_width;
        // Cells count from 1, so row 3, column 5 starts at pixel (32, 32).
        canvas_.text_out((text_col_ - 1) * cell_width, (text_row_ - 1) * cell_height, text::gbk_to_utf8(bytes));
        canvas_.brush = saved;
    }
    host_.text_written(bytes);
    // On the last row the clamp in set_text_position keeps the next line on that same row.
    set_text_position(text_row_ + 1, text_col1_);
    changed();
}

std::string Window::read_line() { return host_.read_line(); }

MouseEvent Window::wait_mouse()
{
    MouseEvent e = host_.wait_mouse();
    e.x = std::clamp(e.x, -MOUSE_PIXEL_LIMIT, MOUSE_PIXEL_LIMIT);
    e.y = std::clamp(e.y, -MOUSE_PIXEL_LIMIT, MOUSE_PIXEL_LIMIT);
    return e;
}

int Window::message_box(std::string_view text_gbk, std::string_view caption_gbk, unsigned style)
{
    return host_.message_box(MessageBoxRequest{std::string(text_gbk), std::string(caption_gbk), style});
}

double Window::clock() { return host_.clock(); }

void Window::sleep(double seconds) { host_.sleep(seconds); }

void Window::add_dialog_template(DialogTemplate t)
{
    int id = t.id;
    // A template with an id already stored replaces the earlier one.
    templates_[id] = std::move(t);
}

std::unique_ptr<Dialog> Window::build_dialog(int template_id) const
{
    auto it = templates_.find(template_id);
    if (it == templates_.end())
        return nullptr;
    // Each build makes a new Dialog from the stored template, and the caller owns it.
    return std::make_unique<Dialog>(it->second);
}

int Window::run_dialog(Dialog& dialog)
{
    // restart is called on the dialog before each run.
    dialog.restart();
    return host_.run_dialog(dialog);
}

void Window::stop(std::string_view text_gbk, int exit_code)
{
    // Text that is empty or only blanks, the default " " included, is not written.
    if (text_gbk.find_first_not_of(' ') != std::string_view::npos)
        write_text(text_gbk);
    throw Stopped{exit_code};
}

void Window::fail(std::string_view text_gbk, int exit_code) { throw Failed{std::string(text_gbk), exit_code}; }

} // namespace gwin
