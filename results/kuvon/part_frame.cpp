#include "pictures.h"

#include <algorithm>

namespace kuvon {

namespace {

constexpr double TOWER_WIDTH = 800;

// X of the node whose number stands at position `at` of the NGS table.
std::optional<double> listed_node_x(const results::DrawingHeader& h, long long at)
{
    if (at < 1 || at > results::MAX_GROUP_ENTRIES)
        return std::nullopt;
    return node_x(h, h.NGS[static_cast<int>(at)]);
}

} // namespace

Frame part_frame(gwin::Window& w, const results::DrawingHeader& h, const State& s, Part part)
{
    results::PlotExtents e{h.XMIN, h.XMAX, h.YMIN, h.YMAX};
    if (part == Part::girder || part == Part::hangers) {
        // The girder's ends, from the node list at the position NGS(12) gives; the file's own window
        // where the list does not name nodes.
        long long at = h.NGS[12];
        auto left = listed_node_x(h, at + 1), right = listed_node_x(h, at + h.NGS[4] + 1);
        if (left && right) {
            e.XMIN = *left;
            e.XMAX = *right;
        }
        results::SET_PLOT_EXTENTS(e);
    } else if (part == Part::towers) {
        e.XMIN = 0;
        e.XMAX = TOWER_WIDTH;
        auto y1 = node_y(h, h.IP[1]), y2 = node_y(h, h.IP[2]), y9 = node_y(h, h.IP[9]), y10 = node_y(h, h.IP[10]);
        const double width = h.XMAX - h.XMIN;
        auto top = y1 && y2 ? std::max(*y1, *y2) : y1 ? y1 : y2;
        auto bottom = y9 && y10 ? std::min(*y9, *y10) : y9 ? y9 : y10;
        e.YMAX = top.value_or(h.YMAX) + width * static_cast<double>(0.015f);
        e.YMIN = bottom.value_or(h.YMIN) - width * static_cast<double>(0.032f);
        return Frame{w, h, s, e, F0_005 * TOWER_WIDTH};
    }
    return Frame{w, h, s, e, F0_005 * (e.XMAX - e.XMIN)};
}

std::optional<std::pair<double, double>> group_ends(const results::DrawingHeader& h, int group, int last_node)
{
    long long before = 0;
    for (int g = 1; g < group; ++g)
        before += h.NGS[g];
    long long first = before + 1, last = before + h.NGS[group];
    if (first < 1 || last < first || last > h.NE)
        return std::nullopt;
    return std::pair{h.X[h.IE(static_cast<int>(first), 1)], h.X[h.IE(static_cast<int>(last), last_node)]};
}

} // namespace kuvon
