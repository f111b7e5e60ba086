#pragma once
// The influence-line report: for every chosen line its picture (the curve on a percent scale, the zero
// crossings and segment maxima, a summary of the effects) and its block of the live-load listing, each
// picture followed by the wait for the engineer or, in run-through mode, a one-second pause.
#include "platform/gwin/window.h"
#include "results/kuvoh/influence_file.h"
#include "results/kuvoh/line_dialog.h"
#include "results/kuvoh/listing.h"

namespace kuvoh {

// Walks the lines 1..NCHZ and reports each that the list names next, in ascending order.
void INFLUENCE_LINE_REPORT(gwin::Window& w, const InfluenceData& d, const LineChoice& choice, Listing& listing);

// One line's picture and listing block.
void report_line(gwin::Window& w, const InfluenceData& d, int K, Listing& listing);

} // namespace kuvoh
