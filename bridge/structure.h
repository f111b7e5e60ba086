#pragma once
// The bridge structure: the part of a project that describes the bridge itself (strings, header,
// main saddles, main cable, towers and piers, stiffening girder, hangers, girder supports), as fixed
// 1-based tables named after the fields of the project file. Every index is checked and an index
// outside a table raises kuvo::RangeError. Strings are UTF-8 here; the project file holds them in GBK.
// The front end's project adds stages and loads to it; kuvor reads only this part.
#include <string>

#include "platform/base/table.h"

namespace bridge {

using kuvo::Table;
using kuvo::Table2;

// Limits of the tables.
constexpr int kStages = 500; // output codes KOUT, one per construction stage
constexpr int kCableElements = 200;
constexpr int kGirderSegments = 200;
constexpr int kTowerElements = 80;
constexpr int kTowerTypes = 50;
constexpr int kGirderTypes = 80;
constexpr int kBarTypes = 10;
constexpr int kBars = 20;
constexpr int kSaddleMoves = 50;

// The file's own bytes (GBK) that the project strings were read from.
struct ReadBytes {
    std::string title, user_org, user_name;
};

struct Structure {
    // Project strings, and the bytes they were read from: a string the user did not change is
    // written back with those bytes, even where they hold codes GBK does not define.
    std::string title, user_org, user_name;
    ReadBytes read_bytes;

    // Header
    int NSPAN = 0;            // 1, 3 or -3
    int NSTEP = 0;            // construction stages, with the sign typed; loops use |NSTEP|
    Table<int, kStages> KOUT; // output code per stage

    // Main saddles
    double HCS = 0, RCS = 0, WCS = 0, ACS = 0, JCS = 0, ECS = 0;
    int NCS_L = 0, NCS_R = 0;
    Table2<int, kSaddleMoves, 2> LCS; // [i, side]

    // Main cable
    double ZK2 = 0;
    Table<double, 3> GC, AC, EC, TC; // cable types
    Table<double, 6> XC, ZC;         // control points
    int N1 = 0, N2 = 0, N3 = 0, N4 = 0, N5 = 0; // elements of cable spans 1..5
    int M1 = 0, M2 = 0, M3 = 0, M4 = 0, M5 = 0; // element types of cable spans 1..5

    // Towers and piers
    int MTP = 0;
    Table<double, kTowerTypes> HTP, ATP, JTP, GTP, PTP, ETP, TTP;
    Table<int, 4> NTP;
    Table<double, 4> XTP;
    Table2<double, kTowerElements, 4> ZTP; // [j, t]
    Table2<int, kTowerElements, 4> ITP;
    Table<double, 2> HPI, CPI, API, JPI, PPI, EPI; // piles of main piers 1, 2

    // Stiffening girder
    int MMB = 0;
    Table<double, kGirderTypes> HMB, ZMB, AMB, JMB, GMB, PMB, EMB, TMB;
    Table2<int, kGirderSegments, 3> I; // [i, span]
    Table2<double, kGirderSegments, 3> LMB, DMB;
    Table2<int, kGirderSegments, 3> SMB, FMB, IMB;
    double RB = 0;
    Table<double, 3> XB, ZB;

    // Hangers
    int NS = 0; // 1, 2 or -1
    Table<int, 2> SS;
    Table<double, 2> GS, AS, ES, TS;

    // Girder supports
    int MBB = 0;
    Table<double, kBarTypes> HBB, ABB, EBB;
    int NBB = 0;
    Table<int, kBars> IBB;
    Table<double, kBars> XBB;

    // Cable span k (1..5): its element count N1..N5 and element type M1..M5.
    int& N(int k);
    int N(int k) const;
    int& M(int k);
    int M(int k) const;
};

// The girder spans whose segments the file and the forms hold: span 2 alone for a single-span
// bridge (NSPAN = 1), spans 1 to 3 otherwise.
inline int first_girder_span(const Structure& s) { return s.NSPAN == 1 ? 2 : 1; }
inline int last_girder_span(const Structure& s) { return s.NSPAN == 1 ? 2 : 3; }

// Whether hanger h (1 or 2) is present for the hanger code NS.
inline bool hanger_present(const Structure& s, int h)
{
    return h == 1 ? (s.NS == 1 || s.NS == 2) : (s.NS == 2 || s.NS == -1);
}

} // namespace bridge
