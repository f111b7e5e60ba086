#pragma once
// The drawing file (.KPF): a header with the element mesh, key nodes, drawing window and the shapes of
// towers, girder and saddles, then one record per stage with the node displacements. Fixed-width
// text, read front to back once.
//
// Counts beyond a table, node numbers outside 1..NN and width numbers outside 1..50 are refused like a
// file that ends early, so no table is read or written outside its bounds. A key node (IP) may also
// be 0, which means the structure has no such node: whatever depends on it is left out.
#include <string>

#include "platform/base/table.h"
#include "platform/gwin/window.h"
#include "platform/text/line_cursor.h"
#include "results/common/program.h"

namespace results {

inline constexpr int MAX_NODES = 500;
inline constexpr int MAX_ELEMENTS = 1000;
inline constexpr int MAX_GROUP_ENTRIES = 1000; // NGS
inline constexpr int MAX_STAGES = 499;         // the front end's static-load stages
inline constexpr int MAX_TOWER_SEGMENTS = 80;
inline constexpr int MAX_M = 200;              // entries of each M list and of R
inline constexpr int MAX_WIDTHS = 50;

struct DrawingHeader {
    std::string TITLE; // 80 bytes, GBK
    int NN = 0, NST = 0, NE = 0, NG = 0;
    kuvo::Table<int, 20> IP; // 0: no such node
    kuvo::Table<int, MAX_GROUP_ENTRIES> NGS; // entries beyond NG are 0
    kuvo::BigTable2<int, MAX_ELEMENTS, 4> IE;
    kuvo::Table<double, MAX_NODES> X, Y;
    double XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0, F = 0;
    kuvo::Table<int, 4> N4;
    kuvo::Table2<int, MAX_TOWER_SEGMENTS, 4> L;
    kuvo::Table2<int, MAX_M, 4> M;
    kuvo::Table<double, MAX_WIDTHS> A;
    kuvo::Table<double, 4> B;
    kuvo::Table2<double, MAX_TOWER_SEGMENTS, 4> C;
    double GH = 0, Q = 0;
};

struct StageRecord {
    kuvo::Table<double, MAX_NODES> DX, DZ;
    kuvo::Table<double, MAX_M> R;
    int ISTAGE = 0, IPMAX = 0;
};

class DrawingFile {
public:
    explicit DrawingFile(std::string_view content) : lines_(content) {}

    // The header into `h` (title; counts, key nodes, groups and elements; node coordinates; drawing
    // window; the shapes of towers, girder and saddles); false when the file ends or a field does not
    // hold its value, or a count or number is outside its table.
    bool read_header(DrawingHeader& h);
    // The next stage's record into `r` (the node displacements DX and DZ, the values R, ISTAGE and
    // IPMAX); false on a failure, with the values read before it stored. Reading goes on after the
    // line where it failed.
    bool read_stage_record(const DrawingHeader& h, StageRecord& r);

private:
    text::LineCursor lines_;
};

// Reads the header; on a failure shows the program's incomplete-file message and stops.
void READ_DRAWING_HEADER(gwin::Window& w, const ResultProgram& program, DrawingFile& file, DrawingHeader& h);
bool READ_STAGE_RECORD(DrawingFile& file, const DrawingHeader& h, StageRecord& r);

// Element e is present at stage s when it has neither an installation nor a removal stage, or when it
// is installed at or before s and removed after s. (An installation stage without a removal stage
// therefore means never present.)
bool element_present(const DrawingHeader& h, int e, int stage);

} // namespace results
