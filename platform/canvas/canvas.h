#pragma once
// A drawing surface on a 32-bit image, with the pixel conventions the programs were drawn for:
// - a line leaves out its last pixel (a 10-pixel shaft from x to x + 10 covers x .. x + 9);
// - a rectangle, filled rectangle or ellipse given by (x1, y1)-(x2, y2) covers x1 .. x2 - 1 and
//   y1 .. y2 - 1: the right and bottom edges are left out;
// - in XOR pen mode a line, polyline, polygon, rectangle, ellipse or arc is combined with the picture
//   once per pixel (fill and outline together), so drawing the same thing twice restores the picture
//   exactly; fill_rect, set_pixel and text always copy.
// Drawing outside the picture (or outside the clip rectangle) is clipped silently; any int
// coordinate is accepted. The canvas starts white, with a black pen of width 1 in copy mode, a solid
// white brush and the font Arial.
// Text needs a running Qt GUI application (the form library and the graphics-window run time have
// one); without one a text is recorded but not drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace canvas {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr std::uint32_t rgb() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    static constexpr Color from_rgb(std::uint32_t v)
    {
        return Color{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

// The sixteen named colours of the form programs (the standard 16-colour palette).
namespace colors {
inline constexpr Color black{0, 0, 0};
inline constexpr Color maroon{128, 0, 0};
inline constexpr Color green{0, 128, 0};
inline constexpr Color olive{128, 128, 0};
inline constexpr Color navy{0, 0, 128};
inline constexpr Color purple{128, 0, 128};
inline constexpr Color teal{0, 128, 128};
inline constexpr Color gray{128, 128, 128};
inline constexpr Color silver{192, 192, 192};
inline constexpr Color red{255, 0, 0};
inline constexpr Color lime{0, 255, 0};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color fuchsia{255, 0, 255};
inline constexpr Color aqua{0, 255, 255};
inline constexpr Color white{255, 255, 255};
} // namespace colors

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

enum class PenMode { Copy, Xor };

struct Pen {
    Color color = colors::black;
    int width = 1; // pixels; widths below 1 count as 1
    PenMode mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    Color color = colors::white;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string name = "Arial"; // "Arial", "宋体", "楷体_GB2312", "Courier New" ... mapped to installed fonts
    int height = 16;            // character height in pixels; use points_to_pixels for a size in points
    int width = 0;              // average character width in pixels; 0 keeps the font's own proportions
    bool bold = false;
    bool italic = false;
    Color color = colors::black;
    int angle = 0; // rotation in tenths of a degree, counter-clockwise (900 reads upward)
    friend bool operator==(const Font&, const Font&) = default;

    // A size in points on a 96-dpi screen, as pixels (9 pt -> 12 px).
    static int points_to_pixels(int points);
};

// The installed font families tried, in order, for a font name of the programs.
std::vector<std::string> font_families(const std::string& name);

enum class Shape { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, Arc, Text, Pixel };

// One drawing call as it was made, with the pen, brush and font in force. Points: Line from, to;
// Polyline and Polygon their points; Rectangle, FillRect and Ellipse the two corners; Arc the two
// corners, the start and the end point; Text and Pixel the position.
struct Primitive {
    Shape shape = Shape::Line;
    std::vector<Point> points;
    Pen pen;
    Brush brush;
    Font font;        // Text only
    std::string text; // Text only (UTF-8)
    Color color;      // Pixel only
};

// "line 20,70 100,46", "polyline 1,2 3,4 5,6", "fill 0,0 600,96", "ellipse 296,38 304,46",
// "text 10,20 \"abc\"": the shape and its points, for comparing with a hand-worked list.
std::string describe(const Primitive& p);
// "pen red 1 copy, brush white solid" (a colour without a name is written #rrggbb).
std::string describe_style(const Primitive& p);
std::string color_name(Color c);

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;

    int width() const;
    int height() const;
    // Changes the picture's size, keeping its top-left part; new pixels are white.
    void resize(int width, int height);

    // The drawing state, set directly as on a form's canvas: c.pen.color = colors::red.
    Pen pen;
    Brush brush;
    Font font;

    // Lines from the pen position; line_to leaves out (x, y) and moves the pen position there.
    void move_to(int x, int y);
    void line_to(int x, int y);
    Point pen_pos() const;
    // Lines through the points in order, leaving out the last point; the pen position is not used.
    void polyline(const std::vector<Point>& points);
    // The closed polygon filled with the brush (even-odd rule) and outlined with the pen.
    void polygon(const std::vector<Point>& points);
    // Outlined with the pen and filled with the brush, covering x1 .. x2 - 1 by y1 .. y2 - 1.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // The brush alone over x1 .. x2 - 1 by y1 .. y2 - 1; a clear brush draws nothing.
    void fill_rect(int x1, int y1, int x2, int y2);
    // The part of the ellipse in the box drawn counter-clockwise (as seen on the screen) from where
    // the ray from the centre through (x3, y3) meets it to where the ray through (x4, y4) meets it;
    // equal rays draw the whole ellipse.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // A text with the upper-left corner of its first character cell at (x, y), rotated about that
    // point by font.angle. A solid brush fills the text's cell first; a clear brush leaves it.
    void text_out(int x, int y, const std::string& utf8);
    // The size of a text's cell in the current font, unrotated (0 without a GUI application).
    int text_width(const std::string& utf8) const;
    int text_height(const std::string& utf8) const;

    // One pixel set to a colour; pixel() reads one, and outside the picture gives white.
    void set_pixel(int x, int y, Color c);
    Color pixel(int x, int y) const;

    // Drawing is limited to x1 .. x2 - 1 by y1 .. y2 - 1 until clear_clip().
    void set_clip(int x1, int y1, int x2, int y2);
    void clear_clip();

    // The recording of drawing calls, for tests; off until started.
    void start_recording();
    void stop_recording();
    const std::vector<Primitive>& recorded() const;
    void clear_recorded();

    // The picture as a PNG file, written through text::write_file_safely: a failed write raises its
    // error and leaves no part of a picture and no temporary file behind.
    void save_png(const std::string& path) const;
    // The picture as a QImage (Format_RGB32), for a widget that shows it.
    const QImage& image() const;

    // Called after every drawing call, so a widget showing the picture can repaint.
    std::function<void()> OnChange;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
    void record(Primitive p);
    void changed();
};

// Any image as a PNG file, written as save_png writes the picture.
void write_png(const QImage& image, const std::string& path);

} // namespace canvas
