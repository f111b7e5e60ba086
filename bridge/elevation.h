#pragma once
// The bridge in elevation: the curves of the main cable and the girder, the mapping of the bridge onto
// a picture, and the outline that the structure preview and every load sketch draw: backstays, cable,
// girder, hangers and the two main towers with their foundations.
// A drawing returns normally whatever the model holds: a part that cannot be placed (a zero extent,
// two equal x in a curve, a tower without elements, a count beyond its table, a pixel outside the
// 32-bit range) is left out and the rest is drawn.
#include <optional>

#include "bridge/interpolation.h"
#include "bridge/structure.h"
#include "platform/canvas/canvas.h"

namespace bridge {

// The smallest and largest support-bar position XBB[1..NBB]: the ends of the drawn girder. With NBB
// below 2 both are XBB[1]; a count beyond the table stops at the table's end.
double min_xbb(const Structure& p);
double max_xbb(const Structure& p);

// A curve through three points.
struct Curve {
    Table<double, 3> x, y;
    double at(double xq) const { return lagrange_interp(3, x, y, xq); }
};

// The three cable curves and the girder curve of the elevation.
struct BridgeCurves {
    Curve side1, main, side3, girder;
};
BridgeCurves bridge_curves(const Structure& p);

// The base elevation ZTP[NTP[t], t] of main tower t (2 or 3), or nothing when its element count is
// outside the table.
std::optional<double> tower_base(const Structure& p, int t);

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
