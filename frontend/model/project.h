#pragma once
// The project model: the whole state of one bridge project while the front end runs, as fixed-size
// 1-based tables named after the fields of the project file. Every index is checked (RangeError).
// Strings are held as UTF-8; the project file holds them in GBK.
#include <string>

#include "platform/base/table.h"

namespace model {

using kuvo::BigTable2;
using kuvo::Table;
using kuvo::Table2;

// Limits of the tables.
constexpr int kStages = 500;      // static-load stages 1..499, record 500 is the live load
constexpr int kLiveRecord = 500;
constexpr int kConcRows = 500;    // concentrated-load rows per stage
constexpr int kLoadRows = 200;    // distributed, forced-displacement and temperature rows per stage
constexpr int kInfluence = 200;   // influence quantities
constexpr int kCableElements = 200;
constexpr int kGirderSegments = 200;
constexpr int kTowerElements = 80;
constexpr int kTowerTypes = 50;
constexpr int kGirderTypes = 80;
constexpr int kBarTypes = 10;
constexpr int kBars = 20;
constexpr int kSaddleMoves = 50;
constexpr int kProjectNameLength = 24;

struct ConcLoad {
    int No = 0;
    int LCLo1 = 0; // location code
    int LCLO2 = 0; // direction code 1, 3 or 5
    double CLO1 = 0, CLO2 = 0; // position, magnitude
};

struct DistLoad {
    int No = 0;
    int LDLo1 = 0;
    int LDLO2 = 0; // direction code 1 or 3
    double DLO1 = 0, DLO2 = 0, DLO3 = 0, DLO4 = 0; // start and end position, start and end value
};

struct ForcedDisp {
    int No = 0;
    int LFLo1 = 0;
    int LFLO2 = 0;
    double FLO1 = 0, FLO2 = 0; // position, value
};

struct TempLoad {
    int No = 0;
    int LTLo1 = 0;
    double TLO1 = 0, TLO2 = 0;             // start and end position
    double TL03 = 0, TL04 = 0, TL05 = 0, TL06 = 0; // start top/bottom, end top/bottom temperature
};

// The live load in service (its record in the project file carries stage number 500).
struct LiveLoad {
    int XX = 0; // number of influence quantities
    int QR = 0; // 1 when the vehicle loads are given
    int GC = 0; // 1 when the trailer load is given (not the cable-type table GC)
    int MB = 0; // 1 when the full crowd load is given
    Table<int, kInfluence> NXXL, LXXL1, LXXL2;
    Table<double, kInfluence> XXL;
    double QRC1 = 0, QRC2 = 0, QRC3 = 0, GHC1 = 0, GHC2 = 0, RMB = 0;
};

struct Project {
    // Project strings
    std::string title, user_org, user_name;

    // Header
    int NSPAN = 0;               // 1, 3 or -3
    int NSTEP = 0;               // construction stages, with the sign typed; loops use |NSTEP|
    Table<int, kStages> KOUT;    // output code per stage

    // Main saddles
    double HCS = 0, RCS = 0, WCS = 0, ACS = 0, JCS = 0, ECS = 0;
    int NCS_L = 0, NCS_R = 0;
    Table2<int, kSaddleMoves, 2> LCS; // [i, side]

    // Main cable
    double ZK2 = 0;
    Table<double, 3> GC, AC, EC, TC;  // cable types
    Table<double, 6> XC, ZC;          // control points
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

    // Stages
    int NSTAGE = 0;
    Table<int, kStages> stage_used, IC, NCLO, ID, IF, IT;
    Table<std::string, kStages> stage_name;

    // Load tables of every stage: [stage, row]
    BigTable2<ConcLoad, kStages, kConcRows> conc;
    BigTable2<DistLoad, kStages, kLoadRows> dist;
    BigTable2<ForcedDisp, kStages, kLoadRows> forced;
    BigTable2<TempLoad, kStages, kLoadRows> temp;

    LiveLoad live;

    // Cable span k (1..5): its element count N1..N5 and element type M1..M5.
    int& N(int k);
    int N(int k) const;
    int& M(int k);
    int M(int k) const;
};

// The state that the front end's forms share.
struct CrossFormState {
    bool data_changed = false;
    std::string project_name; // the open project file's name, at most 24 characters
    int cur_stage = 0;        // the stage table's current stage
};

// The front end's one project and its shared state, for the program's life.
Project& project();
CrossFormState& state();

// The defaults that reading a project sets for the stage, load and live-load tables.
void set_load_defaults(Project& p);

} // namespace model
