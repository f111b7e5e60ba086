#pragma once
// The window set-up and the drawing routines the three result programs share, the titles and the
// continue prompt of every picture, and the wait after a picture.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gwin/window.h"
#include "results/common/program.h"

namespace results {

// The logical window in world units: the x and y ranges that the graphics window shows.
struct PlotExtents {
    double XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
};

// Clears the window in the current background, maps XMIN..XMAX by YMIN..YMAX (y upward) onto it, and
// makes white the background of the next clear.
void CLEAR_PLOT_WINDOW(gwin::Window& w, const PlotExtents& e);
// Widens XMIN..XMAX by 8 % of its width on each side; YMIN..YMAX := -/+ 40 % of that width.
void SET_PLOT_EXTENTS(PlotExtents& e);
void DRAW_LINE_W(gwin::Window& w, double x1, double y1, double x2, double y2);
// Pixel coordinates are taken as 16-bit values.
void DRAW_LINE_PX(gwin::Window& w, int x1, int y1, int x2, int y2);
// Text area rows 5 to 7, columns 1 to 40; text position row 5, column 5.
void SET_TEXT_AREA(gwin::Window& w);

// The start-up sequence: clear (in the default background), maximise, the colour black, fonts, clear in white.
void set_up_window(gwin::Window& w, const PlotExtents& e);

// A text buffer of the programs: `gbk` cut or blank-padded to `size` bytes (80 unless told).
std::string text_buffer(std::string_view gbk, std::size_t size = 80);
// A free-format write of a text into a buffer: one blank, then the text.
std::string free_format(std::string_view gbk, std::size_t size = 80);
// A left-adjusted field: its leading blanks moved to its end ("  1.5" -> "1.5  ").
std::string left_adjusted(std::string_view field);

// TITLE at pixel (50, 2) and the picture's title at (150, 25), font "t'arial'h18w10b", black.
void draw_titles(gwin::Window& w, std::string_view title, std::string_view picture_title);
// The program's continue prompt at its pixel position, font "t'arial'h15w8b", light red.
void draw_prompt(gwin::Window& w, const ResultProgram& program);

// The first character of a line typed into the window (a blank for Enter alone).
char read_key(gwin::Window& w);
// Waits until the clock has advanced by one second (the run-through mode's pause), sleeping between
// readings.
void pause_one_second(gwin::Window& w);
// The wait when a picture is complete: one second in run-through mode, else a typed line. Returns KEY
// (a blank in run-through mode).
char wait_after_picture(gwin::Window& w, bool run_through);

// What a program writes into the window when its dialog cannot be built: " error: resource not found".
void report_missing_dialog(gwin::Window& w);

// INT of a real: truncated toward zero; nothing when the real is not finite or beyond 64 bits, so no
// unusable real reaches an integer conversion. Written with text::write_i, a value too wide for its
// field gives asterisks.
std::optional<std::int64_t> truncated(double v);

} // namespace results
