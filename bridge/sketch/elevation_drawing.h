#pragma once
// The bridge in elevation on a picture: the mapping of the bridge onto the picture's pixels, and the
// outline that the structure preview and every load sketch draw: backstays, cable, girder, hangers
// and the two main towers with their foundations.
// A drawing returns normally whatever the model holds: a part that cannot be placed (a zero extent,
// two equal x in a curve, a tower without elements, a count beyond its table, a pixel outside the
// 32-bit range) is left out and the rest is drawn.
#include <optional>

#include "bridge/elevation.h"
#include "bridge/structure.h"
#include "platform/canvas/canvas.h"

namespace bridge {

// The structure preview places the lower tower base at mid-height; a load sketch the higher tower
// top 10 pixels below the top edge.
enum class Sketch { Preview, Load };

// The mapping of bridge coordinates (x, z) onto the pixels of one picture.
struct ElevationMap {
    double x_left = 0; // XC[5], the left end, drawn at offset_x
    double z_top = 0;
    double z_base = 0;
    double scale = 0; // pixels per length unit, both ways
    int offset_x = 20;
    std::optional<int> offset_y;

    std::optional<int> px(double x) const;
    std::optional<int> py(double z) const;
    std::optional<canvas::Point> pixel(double x, double z) const;
};
ElevationMap elevation_map(const Structure& p, int width, int height, Sketch sketch);

// Clears the canvas and draws the outline, with the canvas's pen and brush (black, solid white).
void draw_outline(canvas::Canvas& c, const Structure& p, Sketch sketch);

// The file chooser's structure preview (its picture is 529 x 237).
inline void draw_preview(canvas::Canvas& c, const Structure& p) { draw_outline(c, p, Sketch::Preview); }

} // namespace bridge
