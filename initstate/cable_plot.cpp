/*
 * Draws the state's cable through plot_cable, using its control points, its mid-span elevation and
 * one clamp per hanger.
 */
#include "initstate/cable_plot.h"

namespace kuvor {

void plot(const InitialState& s, canvas::Canvas& c, bridge::CablePicture& pic)
{
    bridge::CableShape cable;
    cable.XC = s.XC;
    cable.ZC = s.ZC;
    cable.ZK2 = s.ZK2;
    const int k5 = s.elements_before(kHangerGroup);
    std::vector<bridge::ElevationPoint> clamps;
    for (int i = 1; i <= s.NGS[kHangerGroup]; ++i) {
        // Hanger i is element k5 + i, and the clamp is that element's second node.
        int node = s.IE(k5 + i, 2);
        clamps.push_back({s.X[node], s.Y[node]});
    }
    bridge::plot_cable(c, cable, clamps, pic);
}

} // namespace kuvor
