// Any bytes read as a drawing file and a result listing: every part's pictures of every stage the
// listing holds are drawn without a fault, whatever the drawing file's key nodes, groups and tower
// tables and whatever the blocks' values.
//
// The input is a drawing file, a line "@@@@" and a listing, as for the reader's target.
#include <cstdint>
#include <string_view>

#include "no_user.h"
#include "platform/gwin/window.h"
#include "results/kuvon/pictures.h"

namespace {

// Draws what the scan hands on, as kuvon does, without the waits.
class Draw : public kuvon::ScanEvents {
public:
    explicit Draw(const kuvon::Frame& f) : f_(f) {}
    bool ask(const std::string&) override { return true; }
    void block_ready(kuvon::Part part, int stage, kuvon::Block& b) override
    {
        if (part == kuvon::Part::girder)
            kuvon::GIRDER_PICTURE(f_, stage, b);
        else if (part == kuvon::Part::hangers)
            kuvon::HANGER_PICTURE(f_, stage, b);
        else
            kuvon::CABLE_PICTURE(f_, stage, b);
    }
    void tower_start(int) override { kuvon::tower_outlines(f_); }
    void tower_panel(int stage, int panel, kuvon::Block& b) override { kuvon::tower_panel(f_, stage, panel, b); }
    void tower_end(int) override {}

private:
    const kuvon::Frame& f_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t at = all.find("\n@@@@");
    if (at == std::string_view::npos)
        return 0;
    std::size_t next = all.find('\n', at + 1);
    std::string_view listing = next == std::string_view::npos ? std::string_view() : all.substr(next + 1);

    static auto* h = new results::DrawingHeader();
    results::DrawingFile file(all.substr(0, at + 1));
    if (!file.read_header(*h))
        return 0;
    static NoUser host;
    static auto* w = new gwin::Window(host, 160, 120);
    w->init_fonts();
    kuvon::State s;
    s.DIGIT = "11111111";
    kuvon::Listing scan(listing);
    for (kuvon::Part part : {kuvon::Part::girder, kuvon::Part::hangers, kuvon::Part::cable, kuvon::Part::towers}) {
        s.KIND = part;
        s.stages.reset(h->NST);
        kuvon::Frame f = kuvon::part_frame(*w, *h, s, part);
        Draw draw(f);
        scan.scan(part, s.stages, draw);
    }
    return 0;
}
