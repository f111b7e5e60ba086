// Any bytes read as a drawing file and as kuvon's result listing: the drawing-file reader reads its
// header and stage records or refuses them, and the listing scan of every part gets through the
// listing, without reading outside a table and with every block within its table.
//
// The input is a drawing file, a line "@@@@" and a listing; without that line the same bytes serve
// as both.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "results/common/drawing_file.h"
#include "results/kuvon/listing.h"

namespace {

// Answers the questions from the input's bytes and checks each block it is handed.
class Checks : public kuvon::ScanEvents {
public:
    explicit Checks(std::string_view answers) : answers_(answers) {}
    bool ask(const std::string& text) override
    {
        if (text.size() != 80)
            std::abort();
        if (answers_.empty())
            return true;
        bool ok = (answers_[next_++ % answers_.size()] & 1) == 0;
        return ok;
    }
    void block_ready(kuvon::Part, int, kuvon::Block& b) override { check(b, false); }
    void tower_start(int) override {}
    void tower_panel(int, int panel, kuvon::Block& b) override
    {
        if (panel != 2 && panel != 3)
            std::abort();
        check(b, true);
    }
    void tower_end(int) override {}

private:
    static void check(const kuvon::Block& b, bool may_be_empty)
    {
        if (b.NROW > kuvon::Block::MAX_ROWS || b.NROW < (may_be_empty ? 0 : 1))
            std::abort();
        // Row 0: no value went beyond the starting extremes of -/+1e10.
        for (const auto* e : {&b.max1, &b.min1, &b.max2, &b.min2, &b.max3, &b.min3})
            if (e->row < 0 || e->row > b.NROW)
                std::abort();
    }
    std::string_view answers_;
    std::size_t next_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::string_view drawing = all, listing = all;
    if (std::size_t at = all.find("\n@@@@"); at != std::string_view::npos) {
        drawing = all.substr(0, at + 1);
        std::size_t next = all.find('\n', at + 1);
        listing = next == std::string_view::npos ? std::string_view() : all.substr(next + 1);
    }

    static auto* h = new results::DrawingHeader();
    static auto* r = new results::StageRecord();
    results::DrawingFile file(drawing);
    int stages = 5;
    if (file.read_header(*h)) {
        stages = h->NST;
        for (int s = 1; s <= h->NST && file.read_stage_record(*h, *r); ++s) {
        }
    }

    kuvon::Listing scan(listing);
    for (kuvon::Part part : {kuvon::Part::girder, kuvon::Part::hangers, kuvon::Part::cable, kuvon::Part::towers}) {
        kuvon::StageList list;
        list.reset(stages);
        Checks checks(all.substr(0, 16));
        scan.scan(part, list, checks);
        if (list.IS < 1 || list.IS > stages + 2)
            std::abort();
    }
    return 0;
}
