#pragma once
// The project model: the whole state of one bridge project while the front end runs. It is the
// bridge structure (bridge/structure.h) plus the construction stages, their load tables and the live
// load, all 1-based and checked (an index outside a table raises kuvo::RangeError). Strings are held
// as UTF-8; the project file holds them in GBK. The four load kinds are described in load_kinds.h.
#include <cstddef>
#include <string>

#include "bridge/structure.h"
#include "frontend/model/load_table.h"
#include "platform/base/table.h"

namespace model {

using kuvo::Table;
using kuvo::Table2;

// Limits of the tables.
using bridge::kStages;            // static-load stages 1..499, record 500 is the live load
constexpr int kLiveRecord = 500;
constexpr int kConcRows = 500;    // concentrated-load rows per stage
constexpr int kLoadRows = 200;    // distributed, forced-displacement and temperature rows per stage
constexpr int kInfluence = 200;   // influence quantities
constexpr int kProjectNameLength = 24;

// The load rows. initial(j) is row j as reading a project leaves it before its loads are read.
struct ConcLoad {
    int No = 0;
    int LCLo1 = 0; // location code
    int LCLO2 = 0; // direction code 1, 3 or 5
    double CLO1 = 0, CLO2 = 0; // position, magnitude
    static ConcLoad initial(int) { return {1, 1, 3, 0, 0}; }
};

struct DistLoad {
    int No = 0;
    int LDLo1 = 0;
    int LDLO2 = 0; // direction code 1 or 3
    double DLO1 = 0, DLO2 = 0, DLO3 = 0, DLO4 = 0; // start and end position, start and end value
    static DistLoad initial(int j) { return {j, 1, 3, 0, 0, 0, 0}; }
};

struct ForcedDisp {
    int No = 0;
    int LFLo1 = 0;
    int LFLO2 = 0;
    double FLO1 = 0, FLO2 = 0; // position, value
    static ForcedDisp initial(int j) { return {j, 1, 3, 0, 0}; }
};

struct TempLoad {
    int No = 0;
    int LTLo1 = 0;
    double TLO1 = 0, TLO2 = 0;                     // start and end position
    double TL03 = 0, TL04 = 0, TL05 = 0, TL06 = 0; // start top/bottom, end top/bottom temperature
    static TempLoad initial(int j) { return {j, 1, 0, 0, 0, 0, 0, 0}; }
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

struct Project : bridge::Structure {
    // Stages
    int NSTAGE = 0;
    Table<int, kStages> stage_used, IC, NCLO, ID, IF, IT;
    Table<std::string, kStages> stage_name;
    Table<std::string, kStages> stage_name_bytes; // the bytes each description was read from (GBK)

    // Load tables of every stage: [stage, row]
    LoadTable<ConcLoad, kStages, kConcRows> conc;
    LoadTable<DistLoad, kStages, kLoadRows> dist;
    LoadTable<ForcedDisp, kStages, kLoadRows> forced;
    LoadTable<TempLoad, kStages, kLoadRows> temp;

    LiveLoad live;

    // The bytes the model holds, its load rows included.
    std::size_t bytes() const;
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
