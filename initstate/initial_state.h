#pragma once
// The main cable's initial state as the static analysis's backward cycles determined it: the values
// of one initial-state file (.kcf), held by kuvor for its whole run. Every table is 1-based and
// checked; the state starts zero-filled.
#include "platform/base/table.h"

namespace kuvor {

constexpr int kNodes = 1000;
constexpr int kElements = 1000;
constexpr int kKeyNodes = 20;
constexpr int kGroups = 13;
constexpr int kStepValues = 1000;

// Element groups that the form and the drawing use.
constexpr int kGirderGroup = 4;
constexpr int kHangerGroup = 5;

struct InitialState {
    int NCYC = 0;     // backward cycles that determined this state
    double ZK2 = 0;   // mid-span cable elevation of the main span
    kuvo::Table<double, 6> XC, ZC; // cable control points: 1-4 over towers and piers, 5 left end, 6 right end
    kuvo::Table<double, 5> ZB;     // girder control elevations, carried through
    int NN = 0;       // nodes
    int NE = 0;       // elements
    kuvo::BigTable<double, kNodes> X, Y;
    kuvo::Table<int, kKeyNodes> IP; // key nodes, carried through
    int NG = 0;                     // element groups
    kuvo::Table<int, kGroups> NGS;  // elements per group; groups are numbered one after another
    kuvo::BigTable2<int, kNodes, 6> NT;    // six integers per node, carried through
    kuvo::BigTable2<int, kElements, 4> IE; // first node, second node, install stage, removal stage
    kuvo::BigTable<double, kNodes> X2, Y2; // second coordinate set, carried through
    int NSTEP = 0;                         // as the static analysis wrote it; may be 0 or negative
    kuvo::BigTable<double, kStepValues> SV; // SV(1)..SV(2 NSTEP) when NSTEP > 0

    // Elements before group g (the last element of group g - 1).
    int elements_before(int group) const;
};

// Refuses (kuvo::RangeError) a state whose counts exceed its tables or whose elements name nodes
// outside 1..NN, so that no later step can index outside a table with values from the file.
void check_state(const InitialState& s);

} // namespace kuvor
