#pragma once
// What kuvon's pictures share: the frame of a part's pictures (its window and text unit), the start of
// a picture, scales that survive a zero base, panel sides, ticks, titles and curves, the value marks,
// and the structure outline above the diagrams.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gwin/window.h"
#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/kuvon/kuvon.h"

namespace kuvon {

// The single-precision constants of the pictures, widened.
inline constexpr double F0_005 = static_cast<double>(0.005f);
inline constexpr double F0_04 = static_cast<double>(0.04f);
inline constexpr double F0_09 = static_cast<double>(0.09f);
inline constexpr double F0_8 = static_cast<double>(0.8f);
inline constexpr double F0_6 = static_cast<double>(0.6f);
inline constexpr double F0_1 = static_cast<double>(0.1f);

struct Frame {
    gwin::Window& w;
    const results::DrawingHeader& h;
    const State& s;
    results::PlotExtents e; // the part's window
    double TU = 0;          // TEXT_UNIT
};

// X or Y of a node; nothing for a node the file does not have (a key node of 0).
std::optional<double> node_x(const results::DrawingHeader& h, int node);
std::optional<double> node_y(const results::DrawingHeader& h, int node);

// Clears the window, draws TITLE, "第", the stage in I3 and the picture's title, then the prompt.
void start_picture(const Frame& f, int stage, std::string_view title_utf8);
// The world y of a pixel row (YREF).
double world_y_of_pixel(gwin::Window& w, int px, int py);

// A scale: k world units (or panel units) a value unit, and `size`, the height it gives the scale
// base. A base of zero, or one that leaves k unusable, gives k = 0 (a flat curve on the zero line)
// and keeps the panel its nominal size.
struct Scale {
    double k = 0;
    double size = 0;
};
Scale scale_for(double room, double base, double nominal);

void line(gwin::Window& w, double x1, double y1, double x2, double y2);
void text_at(gwin::Window& w, double x, double y, const std::string& gbk);
// The two sides of a panel.
void panel_sides(gwin::Window& w, double xleft, double xright, double bottom, double top);
// Its title ("t'arial'h15w8b", black) at ((XLEFT + XRIGHT) / 2 - 10 TU, top + 5 TU).
void panel_title(const Frame& f, double xleft, double xright, double top, std::string_view utf8);
// Sixteen vertical lines across the panel with INT(x) in I6 upward below them, then the label of
// XRIGHT (with its own line when `line_at_right`); labels `drop` TU below the bottom.
void x_ticks(const Frame& f, double xleft, double xright, double bottom, double top, double drop, bool line_at_right);
// Nine horizontal lines from `bottom` up by `height_step`, each after its label (value v0 up by
// `value_step`) at (XLEFT - d TU, line + 0.8 TU).
void y_ticks(const Frame& f, double xleft, double xright, double bottom, double v0, double value_step,
             double height_step, const std::function<std::string(double)>& label, double d);
// INT(v) in an In field; INT(v) / 1000 in an In field; asterisks when it does not fit.
std::string int_label(double v, int width);
std::string thousandth_label(double v, int width);
// Lines through (RX(i), base + V(i)), i = 1..NROW.
void curve(gwin::Window& w, const Block& b, const kuvo::Table<double, Block::MAX_ROWS>& v, double base);
// Multiplies V(1..nrow) by k.
void scale_rows(int nrow, kuvo::Table<double, Block::MAX_ROWS>& v, double k);
// The value of a scaled row back in its unit: scaled / k, or the row's own value for a flat scale.
double unscaled(double scaled, double k, double original);

// The value marks: a triangle pointing at (x, y) and texts beside it, in black.
void MARK_VALUE_UP_HIGH(const Frame& f, double x, double y, double value);
void MARK_VALUE_UP(const Frame& f, double x, double y, double value);
void MARK_VALUE_DOWN(const Frame& f, double x, double y, double value);
void MARK_VALUE_RIGHT(const Frame& f, double x, double y, double value);
void MARK_VALUE_LEFT(const Frame& f, double x, double y, double value);

// The structure outline of the stage in dark grey, flattened so that HSPAN is 20 TU high, its
// reference height Y(IP(9)) drawn 4 TU above `base`. Nothing without the reference nodes.
void DRAW_OUTLINE(const Frame& f, int stage, double base);

} // namespace kuvon
