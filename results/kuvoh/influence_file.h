#pragma once
// The influence-line file (.KHF) that the static analysis leaves: the title, the counts with the unit
// force and the live-load values, the load points, the dead-load effects, positions and name indices
// of the lines, the names, then the ordinates as a free list, load point by load point. Read front to
// back once, as the lines come; lines after the ordinates are not read.
#include <string>

#include "platform/base/table.h"
#include "platform/text/line_cursor.h"

namespace kuvoh {

inline constexpr int MAX_LINES = 500;  // NCHZ
inline constexpr int MAX_POINTS = 500; // NXR
inline constexpr int NAMES = 14;       // NAME(1..7) locations, NAME(8..14) effects

// No file the static analysis can write comes near this size; reading stops here instead of going
// through a damaged file of any size.
inline constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

struct InfluenceData {
    std::string TITLE; // 80 bytes, GBK
    int NXR = 0, NCHZ = 0;
    double P = 0, Q1 = 0, Q2 = 0, L2 = 0, Q3 = 0, L3 = 0, Q4 = 0;
    kuvo::Table<double, MAX_POINTS> XR;
    kuvo::Table<double, MAX_LINES> DL, POS;
    kuvo::Table2<int, 2, MAX_LINES> IJ;
    kuvo::Table<std::string, NAMES> NAME; // 6 bytes each, GBK
    kuvo::BigTable2<double, MAX_LINES, MAX_POINTS> ORD; // ORD(k, i): line k at load point i

    const std::string& location_name(int k) const { return NAME[IJ(1, k)]; }
    const std::string& effect_name(int k) const { return NAME[7 + IJ(2, k)]; }
};

enum class HeadOutcome { read, incomplete, too_many_lines, too_many_points };

// Group 1 (the title); false when the file ends or does not read.
bool read_title(text::LineCursor& lines, InfluenceData& d);
// Group 2 (counts, unit force, live-load values) and the capacity of the tables: NCHZ above 500 is
// tested before NXR above 500.
HeadOutcome read_counts(text::LineCursor& lines, InfluenceData& d);
// Groups 3 to 8; false when a group ends early or does not read, and also for what no computation
// can use: fewer than two load points, load points that step back anywhere or span no length, no
// line, a unit force of 0, a name index outside 1..7. Equal neighbouring load points are kept: the
// line jumps there.
bool read_lines(text::LineCursor& lines, InfluenceData& d);

} // namespace kuvoh
