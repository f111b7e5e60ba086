#pragma once
// The graphics window as the result programs' main routines use it: one picture in world or pixel
// coordinates sharing one graphics position, the 16-colour palette and a background colour, fonts
// chosen by descriptor, rotated texts, a text area for written lines, and the calls that wait for the
// user (a typed line, a mouse press, a message box, a modal dialog). The calls that wait go to the
// back end (Host); the picture is a canvas that the back end shows or saves.
//
// Coordinates: pixel (0, 0) is the top-left corner, y grows downward. set_world maps a world rectangle
// onto the whole picture with y upward: x1 at the left edge, x2 at the right, y1 at the bottom, y2 at
// the top (a y1 above y2 turns the picture over). A world point maps to pixel
//     px = (x - x1) / (x2 - x1) * (width - 1),   py = (y2 - y) / (y2 - y1) * (height - 1),
// and position_world() gives the exact inverse of the pixel position. Reals become pixels through the
// canvas's checked rounding; what is not finite or far outside the picture is clipped or left out.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/gwin/dialog.h"
#include "platform/gwin/host.h"

namespace gwin {

struct WorldPoint {
    double x = 0, y = 0;
};

// The run time's exit codes: a normal end; a failure (fail() or a run-time error); a script that
// cannot be carried out (headless only). A program's stop may give any other code.
inline constexpr int EXIT_NORMAL = 0;
inline constexpr int EXIT_FAILED = 2;
inline constexpr int EXIT_SCRIPT_ERROR = 3;

// Raised by stop() and fail(): ends the main routine. The back end catches it.
struct Stopped {
    int exit_code = EXIT_NORMAL;
};
struct Failed {
    std::string text; // GBK, shown in a stop box with the program's caption (or on standard error)
    int exit_code = EXIT_FAILED;
};

// Raised in a wait for the user when the window or its open dialog is closed, in the window as under a
// script: the routine ends as at a stop, so what a program does at an early end (kuvoh writes its
// listing) is done at a close too.
[[noreturn]] inline void end_by_close() { throw Stopped{EXIT_NORMAL}; }

// The standard 16-colour palette (0 black, 8 dark grey, 12 light red, 13 light magenta ...).
canvas::Color palette_color(int index);

// Far beyond any screen, and small enough that what the programs compute around a pressed pixel (a
// mark a few pixels across, a rectangle's far edge, a pixel taken as 16 bits) stays in range.
inline constexpr int MOUSE_PIXEL_LIMIT = 16384;

// The palette indices that the pictures draw in.
namespace palette {
inline constexpr int black = 0;
inline constexpr int dark_grey = 8;
inline constexpr int light_red = 12;
inline constexpr int light_magenta = 13;
} // namespace palette

class Window {
public:
    static constexpr int default_width = 1024;
    static constexpr int default_height = 768;

    Window(Host& host, int width = default_width, int height = default_height);
    ~Window();

    int width() const { return width_; }
    int height() const { return height_; }

    // Frame and child window maximised; the picture keeps its size.
    void maximize();

    // Clears the whole picture in the background colour; set_background applies to the next clear.
    // The first background is black, the platform's default.
    void clear();
    void set_background(std::uint32_t rgb);
    void set_color(int index); // 0..15; other values are taken modulo 16
    int color() const { return color_; }

    // The world rectangle (see above); a rectangle of zero width or height is refused and the previous
    // mapping stays.
    bool set_world(double x1, double y1, double x2, double y2);
    canvas::Point to_pixel(WorldPoint p) const; // rounded; far-away points are clamped
    WorldPoint to_world(int px, int py) const;

    void move_to(WorldPoint p);
    void line_to(WorldPoint p);
    void move_to_px(int x, int y);
    void line_to_px(int x, int y);
    WorldPoint position_world() const;
    canvas::Point position_px() const;

    // A rectangle filled in the drawing colour between two world corners given in any order, both
    // corners included.
    void fill_rectangle(WorldPoint a, WorldPoint b);
    // The outline of a rectangle between two pixel corners given in any order, both included.
    void rectangle_px(int x1, int y1, int x2, int y2);
    // The arc of the ellipse in the world box a-b from the ray through `start` to the ray through
    // `end`, counter-clockwise as seen on the screen.
    void arc(WorldPoint a, WorldPoint b, WorldPoint start, WorldPoint end);

    // Fonts: init_fonts once, then a font by descriptor "t'arial'h18w10b" (typeface, height and width
    // in pixels, b for the best match; e bold, i italic). Anything not understood is passed over and
    // the best match is taken. Returns false when init_fonts was not called.
    void init_fonts();
    bool set_font(std::string_view descriptor);
    void set_text_rotation(int tenths); // 900 reads upward
    // The text (GBK) drawn whole, trailing blanks included, with its upper-left corner at the graphics
    // position, in the drawing colour, on a transparent background. The position does not move.
    void draw_text(std::string_view gbk);

    // The text output: written lines in character cells of 8 by 16 pixels, inside the text area
    // (rows and columns from 1, counted from the top-left corner of the window).
    void set_text_area(int row1, int column1, int row2, int column2);
    void set_text_position(int row, int column);
    // Writes a text at the text position and goes on at the start of the next row of the area.
    void write_text(std::string_view gbk);

    // Calls that wait for the user. A mouse pixel's x and y come clamped to -MOUSE_PIXEL_LIMIT ..
    // MOUSE_PIXEL_LIMIT, whatever the window or the script gave.
    std::string read_line();
    MouseEvent wait_mouse();
    int message_box(std::string_view text_gbk, std::string_view caption_gbk, unsigned style);
    double clock();
    void sleep(double seconds);

    // Dialogs: the program's templates, then build (nothing when the template is missing), run, release.
    void add_dialog_template(DialogTemplate t);
    std::unique_ptr<Dialog> build_dialog(int template_id) const;
    int run_dialog(Dialog& dialog);

    // Ends the main routine. stop() writes a text that is not blank into the window first; fail() hands
    // a text to the back end, which shows it in a stop box (or writes it to standard error headless).
    [[noreturn]] void stop(std::string_view text_gbk = " ", int exit_code = EXIT_NORMAL);
    [[noreturn]] void fail(std::string_view text_gbk, int exit_code = EXIT_FAILED);

    // The picture, for a back end that shows or saves it; hold the lock while reading it.
    std::unique_lock<std::mutex> lock_picture() const { return std::unique_lock<std::mutex>(picture_mutex_); }
    const canvas::Canvas& picture() const { return canvas_; }
    canvas::Canvas& picture_for_tests() { return canvas_; }

private:
    struct PixelPos {
        double x = 0, y = 0;
    };
    PixelPos map(WorldPoint p) const;
    void draw_segment(PixelPos a, PixelPos b);
    void changed();

    Host& host_;
    int width_, height_;
    mutable std::mutex picture_mutex_;
    canvas::Canvas canvas_;
    std::uint32_t background_ = 0x000000;
    int color_ = 15;
    double wx1_ = 0, wy1_ = 0, wx2_ = 0, wy2_ = 0;
    bool world_set_ = false;
    PixelPos pos_;
    bool fonts_ready_ = false;
    canvas::Font font_;
    int text_row1_ = 1, text_col1_ = 1, text_row2_ = 0, text_col2_ = 0;
    int text_row_ = 1, text_col_ = 1;
    std::map<int, DialogTemplate> templates_;
};

} // namespace gwin
