/*
 * Turns a recorded drawing call into a short line of text, for comparing with a hand-worked list.
 * describe gives the shape's name and each point as x,y, then the quoted text for a text or the
 * colour for a pixel. describe_style gives the pen, the brush and, for a text, the font. A colour
 * equal to one of the sixteen named colours is written by its name, any other as #rrggbb.
 */
#include <string>

#include "platform/canvas/canvas.h"

namespace canvas {

namespace {

const char* shape_name(Shape s)
{
    switch (s) {
    case Shape::Line: return "line";
    case Shape::Polyline: return "polyline";
    case Shape::Polygon: return "polygon";
    case Shape::Rectangle: return "rectangle";
    case Shape::FillRect: return "fill";
    case Shape::Ellipse: return "ellipse";
    case Shape::Arc: return "arc";
    case Shape::Text: return "text";
    case Shape::Pixel: return "pixel";
    }
    // Reached only for a value outside the listed shapes, since each case returns.
    return "?";
}

} // namespace

std::string color_name(Color c)
{
    static const std::pair<Color, const char*> names[] = {
        {colors::black, "black"}, {colors::maroon, "maroon"}, {colors::green, "green"}, {colors::olive, "olive"},
        {colors::navy, "navy"},   {colors::purple, "purple"}, {colors::teal, "teal"},   {colors::gray, "gray"},
        {colors::silver, "silver"}, {colors::red, "red"},     {colors::lime, "lime"},   {colors::yellow, "yellow"},
        {colors::blue, "blue"},   {colors::fuchsia, "fuchsia"}, {colors::aqua, "aqua"}, {colors::white, "white"}};
    for (const auto& [colour, name] : names)
        if (colour == c)
            return name;
    static const char hex[] = "0123456789abcdef";
    std::string s = "#";
    // Six hex digits from the highest nibble down (shifts 20, 16 … 0): Color{18, 52, 86} has rgb
    // 0x123456 and gives "#123456".
    for (int shift = 20; shift >= 0; shift -= 4)
        s += hex[(c.rgb() >> shift) & 0xF];
    return s;
}

std::string describe(const Primitive& p)
{
    std::string s = shape_name(p.shape);
    for (Point q : p.points)
        s += " " + std::to_string(q.x) + "," + std::to_string(q.y);
    if (p.shape == Shape::Text)
        s += " \"" + p.text + "\"";
    if (p.shape == Shape::Pixel)
        s += " " + color_name(p.color);
    return s;
}

std::string describe_style(const Primitive& p)
{
    std::string s = "pen " + color_name(p.pen.color) + " " + std::to_string(p.pen.width) +
                    (p.pen.mode == PenMode::Copy ? " copy" : " xor") + ", brush " + color_name(p.brush.color) +
                    (p.brush.style == BrushStyle::Solid ? " solid" : " clear");
    if (p.shape == Shape::Text)
        s += ", font " + p.font.name + " " + std::to_string(p.font.height) + " " + color_name(p.font.color) + " " +
             std::to_string(p.font.angle);
    return s;
}

} // namespace canvas
