// kuvon on the largest result listing its tables allow: a drawing file of 499 stages and a listing
// whose every stage holds every part with blocks of 300 rows. kuvon runs headless in run-through mode
// once for each part, drawing every stage; each run is compared with a plain byte scan of the same
// listing (one read of the file, line ends counted) measured in the same run, and so is the scan of
// the listing alone, without pictures. Build it optimised: cmake -DCMAKE_BUILD_TYPE=Release.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <QGuiApplication>

#include "listing_generator.h"
#include "platform/gwin/run.h"
#include "platform/text/files.h"
#include "results/kuvon/kuvon.h"
#include "timing.h"

namespace {

using bench::best_of;

void write_file(const std::filesystem::path& p, const std::string& content)
{
    std::ofstream out(p, std::ios::binary);
    out << content;
}

// Counts nothing and draws nothing: the scan alone.
class NoPictures : public kuvon::ScanEvents {
public:
    int blocks = 0;
    bool ask(const std::string&) override { return true; }
    void block_ready(kuvon::Part, int, kuvon::Block&) override { ++blocks; }
    void tower_start(int) override {}
    void tower_panel(int, int, kuvon::Block&) override { ++blocks; }
    void tower_end(int) override {}
};

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    const kpf::BridgeShape shape{499, 40, 40};
    fs::path dir = fs::temp_directory_path() / "kuvo_bench_kuvon";
    fs::create_directories(dir);
    write_file(dir / "kuvow.dat", "bench.kuv\r\n");
    write_file(dir / "bench.KPF", kpf::write(kpf::suspension_bridge(shape)));
    const std::string listing = listing::bridge_listing(shape, kuvon::Block::MAX_ROWS);
    write_file(dir / "kuvow.out", listing);
    fs::current_path(dir);

    std::size_t lines = 0;
    double plain = best_of(3, [&] {
        std::string data = text::read_file(dir / "kuvow.out");
        lines = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n'));
    });
    double mb = static_cast<double>(listing.size()) / 1e6;
    std::printf("largest listing: %.1f MB, %zu lines, %d stages, blocks of %d rows\n", mb, lines, shape.stages,
                kuvon::Block::MAX_ROWS);
    std::printf("plain byte scan (read + count line ends): %8.3f s  %8.1f MB/s\n", plain, mb / plain);

    struct PartRun {
        const char* name;
        kuvon::Part part;
        const char* radio;
    };
    const PartRun parts[] = {{"girder", kuvon::Part::girder, "1029"},
                             {"hangers", kuvon::Part::hangers, "1030"},
                             {"cable", kuvon::Part::cable, "1031"},
                             {"towers", kuvon::Part::towers, "1032"}};
    bool all_drawn = true;
    for (const PartRun& p : parts) {
        int blocks = 0;
        double scan = best_of(3, [&] {
            kuvon::Listing l(text::read_file(dir / "kuvow.out"));
            kuvon::StageList list;
            list.reset(shape.stages);
            NoPictures none;
            l.scan(p.part, list, none);
            blocks = none.blocks;
        });
        std::string script = std::string("dialog-click ") + p.radio + "\ndialog 1022 0\ndialog-ok\n";
        int code = -1;
        double run = best_of(1, [&] { code = gwin::run_headless(gwin::parse_script(script), std::nullopt, kuvon::KUVON_MAIN); });
        int expected = p.part == kuvon::Part::towers ? 2 * shape.stages : shape.stages;
        all_drawn = all_drawn && code == 0 && blocks == expected;
        std::printf("%-8s scan alone: %7.3f s  %5.1f x the plain scan;  kuvon with %d pictures: %7.3f s  %6.1f x"
                    " (%.1f ms a picture)\n",
                    p.name, scan, scan / plain, shape.stages, run, run / plain, 1000 * (run - scan) / shape.stages);
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return all_drawn ? 0 : 1;
}
