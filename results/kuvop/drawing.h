#pragma once
// kuvop's drawing routines: the window fitted to the structure, the element walk over the groups a
// content code selects, the undeformed structure with its saddles and towers, the value arrows and the
// coordinate labels. Window coordinates are the bridge's x and elevation; pixels count from the
// top-left corner. A key node of 0 (no such node) leaves out what depends on it.
#include <array>
#include <functional>

#include "platform/gwin/window.h"
#include "results/common/drawing_file.h"
#include "results/common/plot.h"

namespace kuvop {

using results::DrawingHeader;
using results::PlotExtents;

// DIGIT(1..8): the content code written in 8 columns; digit g set means "1" (a code too wide for its
// columns sets none).
struct Digits {
    std::array<bool, 9> on{}; // on[g], g = 1..8
};
Digits digits_of(int content_code);

// The extents of every element's two nodes, undeformed.
void GEOMETRY_EXTENTS(const DrawingHeader& h, PlotExtents& window);
// Margins and the aspect 1.25 : 1. Bounds given the wrong way round (a mouse zoom takes YMIN from the
// upper corner) are put in order first, so the chosen height counts. False when the result has no
// width or height, or is not finite: no picture can be drawn in it.
bool FIT_WINDOW(PlotExtents& window);

// The element walk: for each group 1..last_group whose digit is set, the next NGS(g) elements (NGS(9)
// for group 6), passing over NGS(g) elements of a group whose digit is not set or that is left out.
// Only element numbers 1..NE are handed on.
void walk_elements(const DrawingHeader& h, const Digits& digits, int last_group, int left_out_group,
                   const std::function<void(int group, int element)>& each);
// The cable's elements (group 6: NGS(9) after those of groups 1 to 5) or the girder's (group 4: NGS(4)
// after those of groups 1 to 3), as first..last within 1..NE (empty when last < first).
struct ElementRange {
    int first = 1, last = 0;
};
ElementRange cable_elements(const DrawingHeader& h);
ElementRange girder_elements(const DrawingHeader& h);

// The node of a key-node entry, or 0 when the structure has none.
int key_node(const DrawingHeader& h, int entry);

// What the structure drawing needs besides the file: the content code's digits and the settings.
struct StructureStyle {
    Digits digits;
    double GH = 0; // girder depth
    double D = 0;  // cable diameter
};
void DRAW_STRUCTURE(gwin::Window& w, const DrawingHeader& h, const StructureStyle& style, int stage);
void DRAW_ARC_W(gwin::Window& w, double xc, double yc, double r, double s, double e);

// An arrow of 36 pixels at a window point with its value (F9.3) beside it: direction 0 horizontal
// (to the right for a value above 0), 90 vertical (upward for a value above 0). A point far outside
// the picture gets none.
void VALUE_ARROW(gwin::Window& w, double x, double y, int direction, double value);

// Labels at a window point with an arrowhead whose tip is the point; each value shown is the
// coordinate multiplied by F, placed in multiples of text_unit. Each leaves the text rotation at 0.
void COORD_LABEL_UP(gwin::Window& w, double x, double z, double F, double text_unit);
void COORD_LABEL_DOWN(gwin::Window& w, double x, double z, double F, double text_unit);
void VALUE_LABEL_UP(gwin::Window& w, double x, double z, double F, double text_unit);

} // namespace kuvop
