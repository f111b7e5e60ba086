#pragma once
// The result listing kuvow.out as kuvon reads it: forward, once, line by line. Lines are known by
// their first 23 bytes (GBK, a shorter line counts as padded with blanks): the stage headers, the
// force section and the headings of the girder, hanger and cable parts. A part routine awaits the
// listed stages one after the other, finds each one's force section and part heading, reads the
// block of rows by the part's own rule and hands it on to be drawn.
//
// What is drawn and asked goes through ScanEvents, so the scan itself knows no window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/table.h"
#include "platform/text/line_cursor.h"

namespace kuvon {

// KIND: the part the dialog chose.
enum class Part { girder = 3, hangers = 4, cable = 5, towers = 6 };

// The rows of one block: RX the x (or the tower's elevation) of the row's section, V1 to V3 its three
// values; the extremes of each column with the row where each was first reached (strict comparisons,
// starting at -/+1e10 with row 0). Rows beyond the table's 300 are read and left out.
struct Block {
    static constexpr int MAX_ROWS = 300;
    struct Extreme {
        double value = 0;
        int row = 0;
    };
    kuvo::Table<double, MAX_ROWS> RX, V1, V2, V3;
    int NROW = 0;
    Extreme max1, min1, max2, min2, max3, min3;

    Block() { clear(); }
    void clear();
    void add(double rx, double v1, double v2, double v3);
};

// The stage list of the dialog and the position of the next stage awaited in the listing. LIST holds
// one entry per stage of the drawing file and one more, always 0, awaited after a list never shortened.
struct StageList {
    std::vector<std::int32_t> LIST; // LIST(i) is LIST[i - 1]
    int NLIST = 0;
    int IS = 1;

    // LIST(i) = i for i = 1..nst; NLIST = nst; IS = 1.
    void reset(int nst);
    // The stages the dialog may change: LIST(1..nst).
    std::int32_t* stages() { return LIST.data(); }
    int capacity() const { return static_cast<int>(LIST.size()) - 1; }
    // LIST(IS); nothing once IS has passed the end of the table.
    std::optional<std::int32_t> awaited() const;
};

// What the scan asks of the program. Each call that returns false ends the part routine.
class ScanEvents {
public:
    virtual ~ScanEvents() = default;
    // A style-65 question (OK and Cancel), its text in an 80-byte GBK buffer; true for OK.
    virtual bool ask(const std::string& text_gbk) = 0;
    // The girder, hanger or cable block of stage `stage` is complete and has rows: its picture, then
    // the wait.
    virtual void block_ready(Part part, int stage, Block& block) = 0;
    // Towers: the picture starts (the outlines), a panel (2 or 3) is complete (its block may have no
    // rows), the picture is complete.
    virtual void tower_start(int stage) = 0;
    virtual void tower_panel(int stage, int panel, Block& block) = 0;
    virtual void tower_end(int stage) = 0;
};

class Listing {
public:
    explicit Listing(std::string_view content) : lines_(content) {}
    explicit Listing(std::string&& content) : lines_(std::move(content)) {}

    // The part routine: scans from the start of the listing to its end (or to a Cancel).
    void scan(Part part, StageList& list, ScanEvents& events);

    // The texts of the questions (80-byte GBK buffers).
    static std::string missing_text(int stage, std::string_view what_utf8);
    static std::string no_hanger_force_text(int stage);

private:
    enum class Step { go_on, end };
    Step stage(Part part, int number, ScanEvents& events);
    Step rows(Part part, int number, ScanEvents& events);
    // Free-list rows (an element number, then x, two values passed over when `passed_pair`, and three
    // values) until `ends`, given the count of lines that were not rows and the last one, says so.
    Step free_rows(Block& b, bool passed_pair, const std::function<bool(int, std::size_t)>& ends);
    Step girder_rows(Block& b);
    Step hanger_rows(Block& b);
    Step cable_rows(Block& b);
    Step tower_rows(int number, Block& b, ScanEvents& events);
    bool skip(int n);

    text::LineCursor lines_;
    Block block_;
};

// Whether a line is a stage header, by its first 23 bytes.
bool is_stage_header(std::string_view line);
// The stage number in columns 24-25 of a stage header; nothing when they hold no number.
std::optional<int> stage_number(std::string_view line);

} // namespace kuvon
