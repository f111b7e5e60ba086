#pragma once
// The marks that the load sketches draw over the elevation outline for the marked row of their list:
// where a load acts and in which sense. Every mark starts and ends with a black pen of width 1 and a
// solid white brush; a row whose point is not on its member draws nothing.
#include "bridge/sketch/elevation_drawing.h"
#include "frontend/model/load_kinds.h"

namespace model {

using bridge::ElevationMap;

// The point (x, z) of the elevation for a location code (1 main cable, 2 girder, 3 main tower 1,
// 4 main tower 2) and a position (an x on the cable or girder, an elevation on a tower). False, with
// x and z untouched, when the point is not on the member or the code has no member in the sketch.
bool locate_on_structure(const Project& p, int code, double position, double& x, double& z);

// +1 for a value above 0, else -1: a value of 0 is drawn like a negative one.
int sign_of(double v);

// With the current pen at pixel (x, y): code 1 a horizontal arrow (right for sign > 0), code 3 a
// vertical one (up for sign > 0), each a 10-pixel shaft and a two-stroke head; code 5 a circle in the
// box (x - 4, y - 4)-(x + 4, y + 4) filled with the current brush; any other code nothing.
void arrow(canvas::Canvas& c, int x, int y, int sign, int code);

// The temperature band between two pixels: one quadrilateral when both ends have the same sign
// (fuchsia for +1, blue for -1), else two triangles meeting at the integer midpoint. The brush is
// white again afterwards.
void img_rect(canvas::Canvas& c, int x1, int y1, int x2, int y2, int k1, int k2);

// Each of the four load lists shows one load kind and its table p.conc, p.forced, p.dist or p.temp.
using LoadList = LoadKind;

// The mark of row `row` of `stage` in a load list over an outline drawn with the map m. Row 0 is no
// row; a row or stage beyond its table raises RangeError.
void draw_load_mark(canvas::Canvas& c, const Project& p, const ElevationMap& m, LoadList list, int stage, int row);
// The mark of influence quantity `row` of the live load (0 = none).
void draw_influence_mark(canvas::Canvas& c, const Project& p, const ElevationMap& m, int row);

// A load list's sketch (601 x 97): the outline, then the mark of the marked row.
void draw_load_sketch(canvas::Canvas& c, const Project& p, LoadList list, int stage, int row);
// The live-load form's sketch (577 x 105): the outline, then the mark of the marked influence quantity.
void draw_live_load_sketch(canvas::Canvas& c, const Project& p, int row);

} // namespace model
