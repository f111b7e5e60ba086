/*
 * Drawing helpers shared by the result programs. set_up_window prepares the window.
 * SET_PLOT_EXTENTS derives the world range that CLEAR_PLOT_WINDOW maps. Further helpers draw
 * lines, titles and the prompt, format GBK text buffers, and wait after a picture.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/text/fixed_width.h"

namespace results {

namespace {

// The single-precision values of 0.08 and 0.4, widened.
constexpr double WIDEN = static_cast<double>(0.08f);
// Using float constants keeps the margins at the single-precision factors, a hair above 0.08 and
// 0.4.
constexpr double HALF_HEIGHT = static_cast<double>(0.4f);

} // namespace

void CLEAR_PLOT_WINDOW(gwin::Window& w, const PlotExtents& e)
{
    w.clear();
    // Mapping is set after the clear and the background colour after that, so the white applies to
    // the next clear only.
    w.set_world(e.XMIN, e.YMIN, e.XMAX, e.YMAX);
    w.set_background(0xFFFFFF);
}

void SET_PLOT_EXTENTS(PlotExtents& e)
{
    // XMIN 0 and XMAX 100 give about -8 to 108 across and -40 to 40 up; the height comes from the
    // width before widening.
    double width = e.XMAX - e.XMIN;
    e.XMAX = e.XMAX + width * WIDEN;
    e.XMIN = e.XMIN - width * WIDEN;
    e.YMAX = width * HALF_HEIGHT;
    e.YMIN = -width * HALF_HEIGHT;
}

void DRAW_LINE_W(gwin::Window& w, double x1, double y1, double x2, double y2)
{
    w.move_to({x1, y1});
    w.line_to({x2, y2});
}

void DRAW_LINE_PX(gwin::Window& w, int x1, int y1, int x2, int y2)
{
    w.move_to_px(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
    w.line_to_px(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}

void SET_TEXT_AREA(gwin::Window& w)
{
    w.set_text_area(5, 1, 7, 40);
    w.set_text_position(5, 5);
}

void set_up_window(gwin::Window& w, const PlotExtents& e)
{
    CLEAR_PLOT_WINDOW(w, e);
    // The first clear uses the default background; the second, after set_background in the first,
    // clears in white.
    w.maximize();
    w.set_color(gwin::palette::black);
    w.init_fonts();
    CLEAR_PLOT_WINDOW(w, e);
}

std::string text_buffer(std::string_view gbk, std::size_t size) { return text::write_a(gbk, size); }

std::string free_format(std::string_view gbk, std::size_t size) { return text::write_a(" " + std::string(gbk), size); }

std::string left_adjusted(std::string_view field)
{
    // For an all-blank field, npos is capped at the size, so the field comes back unchanged.
    std::size_t first = std::min(field.find_first_not_of(' '), field.size());
    return std::string(field.substr(first)) + std::string(first, ' ');
}

void draw_titles(gwin::Window& w, std::string_view title, std::string_view picture_title)
{
    w.set_font("t'arial'h18w10b");
    w.set_text_rotation(0);
    w.set_color(gwin::palette::black);
    w.move_to_px(50, 2);
    w.draw_text(title);
    w.move_to_px(150, 25);
    w.draw_text(picture_title);
}

void draw_prompt(gwin::Window& w, const ResultProgram& program)
{
    w.set_font("t'arial'h15w8b");
    w.set_text_rotation(0);
    w.set_color(gwin::palette::light_red);
    w.move_to_px(program.prompt_x, program.prompt_y);
    w.draw_text(free_format(gbk(program.prompt)));
}

char read_key(gwin::Window& w)
{
    std::string line = w.read_line();
    // Enter alone gives an empty line, hence the blank.
    return line.empty() ? ' ' : line[0];
}

void pause_one_second(gwin::Window& w)
{
    // Sleeps for what is left of the second rather than reading the clock in a busy loop.
    double start = w.clock();
    // A sleep may end early; passed is read again from the clock so the loop only ends once a full
    // second has gone.
    for (double passed = 0; passed < 1.0; passed = w.clock() - start)
        w.sleep(1.0 - passed);
}

char wait_after_picture(gwin::Window& w, bool run_through)
{
    if (run_through) {
        pause_one_second(w);
        return ' ';
    }
    return read_key(w);
}

void report_missing_dialog(gwin::Window& w) { w.write_text(" error: resource not found"); }

std::optional<std::int64_t> truncated(double v)
{
    // 2^63 is exact in a double; every finite double below it in magnitude truncates into 64 bits.
    if (!std::isfinite(v) || std::fabs(v) >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

} // namespace results
