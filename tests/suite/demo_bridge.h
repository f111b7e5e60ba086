#pragma once
// A simple model of the demo bridge (examples/demo/demo.kuv), from which its sample result files are
// written: the drawing file, the result listing kuvow.out, the influence-line file and the
// initial-state file that the static analysis would leave beside the project. They are samples for
// trying the programs, not the results of an analysis. The model, in short:
//
// - Geometry from the project: the girder nodes at its segment ends, on the vertical curve through
//   XB/ZB; the cable over the same x, a parabola in each span through the control points XC/ZC, with
//   ZK2 at mid main span and the side spans sagging by the main span's sag scaled as the initial-state
//   drawing does; the towers from 0 to the top of their segment table, the piers up to the girder.
// - Loads: the cable carries at stage s its own weight, the girder's weight once the main span is in
//   place, and the project's distributed girder loads of the stages up to s (their intensity averaged
//   over the girder). Cable: horizontal force w L^2 / (8 f), force H sqrt(1 + slope^2). Hangers: the
//   girder's share of w times their spacing. Girder: a continuous beam on the piers and towers carrying
//   a hundredth of w, so its moments are negative over the towers and positive in the main span.
//   Towers: a small unbalanced horizontal force at the saddle, moment growing to the base.
// - Influence lines at the project's influence quantities, over the girder nodes: simple shapes with
//   the right signs (a moment line positive near its section and negative beyond, a tower line
//   changing sign between main and side span); dead-load effects are w times the line's area.
// - Initial state: the mesh of the drawing file, ZK2 and the control points of the project, the
//   deformed shape of the last stage as the second coordinate set.
#include <string>

#include "initstate/initial_state.h"
#include "khf_generator.h"
#include "suspension_bridge.h"

namespace demo {

struct Files {
    std::string drawing;   // .KPF
    std::string listing;   // kuvow.out
    std::string influence; // .KHF
    std::string state;     // .kcf
};

// The sample files for the project file's bridge (a three-span bridge such as the demo).
Files sample_files(const std::string& project_file);

} // namespace demo
