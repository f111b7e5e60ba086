#pragma once
// The pictures of kuvon's four parts, one stage each: the girder's moment and fibre stresses, the
// hangers' forces and stresses, the cable's forces and stresses, and the main towers' moments and
// face stresses. Each scales the block's rows in place.
#include <optional>
#include <utility>

#include "results/kuvon/picture_kit.h"

namespace kuvon {

// The part's window and text unit, set once before its scan.
Frame part_frame(gwin::Window& w, const results::DrawingHeader& h, const State& s, Part part);

void GIRDER_PICTURE(const Frame& f, int stage, Block& b);
void HANGER_PICTURE(const Frame& f, int stage, Block& b);
void CABLE_PICTURE(const Frame& f, int stage, Block& b);

// The tower picture: the outlines when the stage's rows start, then a panel for each main tower.
void tower_outlines(const Frame& f);
void tower_panel(const Frame& f, int stage, int panel, Block& b);

// X of the first node of the first element of group `group` and of the first or second node of its
// last element; nothing when the group has no element in the table.
std::optional<std::pair<double, double>> group_ends(const results::DrawingHeader& h, int group, int last_node);

} // namespace kuvon
