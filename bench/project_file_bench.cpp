// Writes and reads the largest project the model holds (every stage and every load table full) and
// prints the file size, MB/s for writing and reading, and each compared with a plain byte scan of the
// same file that counts its line ends. Build it optimised: cmake -DCMAKE_BUILD_TYPE=Release.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "frontend/model/project_file.h"
#include "platform/text/files.h"
#include "timing.h"

namespace {

using bench::best_of;

void fill_largest(model::Project& p)
{
    p.title = "最大工程";
    p.NSPAN = -3;
    p.NSTEP = 499;
    for (int s = 1; s <= 499; ++s)
        p.KOUT[s] = 6;
    p.NCS_L = p.NCS_R = 50;
    p.N1 = p.N2 = p.N3 = p.N4 = p.N5 = 200;
    p.M1 = p.M2 = p.M3 = p.M4 = p.M5 = 3;
    p.MTP = 50;
    for (int t = 1; t <= 4; ++t) {
        p.NTP[t] = 80;
        for (int j = 1; j <= 80; ++j)
            p.ZTP(j, t) = 200.0 - j * 2.5;
    }
    p.MMB = 80;
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 200; ++i)
            p.LMB(i, k) = 12.345678 + i;
    p.NS = 2;
    p.MBB = 10;
    p.NBB = 20;
    model::set_load_defaults(p);
    p.NSTAGE = 499;
    for (int s = 1; s <= 499; ++s) {
        p.stage_used[s] = s;
        p.stage_name[s] = "阶段说明";
        p.IC[s] = p.NCLO[s] = 500;
        for (int j = 1; j <= 500; ++j)
            p.conc(s, j) = {j, 2, 3, 100.0 + j * 0.731, -1234.5678 * j};
        p.ID[s] = p.IF[s] = p.IT[s] = 200;
        for (int j = 1; j <= 200; ++j) {
            p.dist(s, j) = {j, 2, 3, 1.5 * j, 1.5 * j + 7, -31.25, -0.003 * j};
            p.forced(s, j) = {j, 3, 1, 0.1 * j, 1e-3 * j};
            p.temp(s, j) = {j, 1, 2.0 * j, 2.0 * j + 1, 12.5, -3.1, 7.77, 0.5};
        }
    }
    p.stage_used[500] = 500;
    p.live.XX = 200;
    p.live.QR = p.live.GC = p.live.MB = 1;
}

} // namespace

int main()
{
    namespace fs = std::filesystem;
    auto p = std::make_unique<model::Project>();
    fill_largest(*p);
    fs::path file = fs::temp_directory_path() / "kuvo_bench_largest.kuv";

    std::string text;
    double format = best_of(3, [&] { text = model::project_file_text(*p); });
    double write = best_of(3, [&] { model::write_project(*p, file); });
    auto q = std::make_unique<model::Project>();
    double read = best_of(3, [&] { model::read_project(*q, file); });
    std::size_t lines = 0;
    double scan = best_of(3, [&] {
        std::string data = text::read_file(file);
        lines = static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n'));
    });
    std::size_t counted = 0;
    double count_only = best_of(3, [&] { counted = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); });
    bool same = model::project_file_text(*q) == text && counted == lines;

    double mb = static_cast<double>(text.size()) / 1e6;
    std::printf("largest project file: %.1f MB, %zu lines, reads back identical: %s\n", mb, lines, same ? "yes" : "NO");
    std::printf("plain byte scan (read + count line ends): %8.1f MB/s\n", mb / scan);
    std::printf("  of which counting in memory:            %8.1f MB/s\n", mb / count_only);
    std::printf("write (format, check, safe write):        %8.1f MB/s  %5.1f x the scan time\n", mb / write, write / scan);
    std::printf("  of which formatting in memory:          %8.1f MB/s  %5.1f x the scan time\n", mb / format, format / scan);
    std::printf("read (tokens into the model):             %8.1f MB/s  %5.1f x the scan time\n", mb / read, read / scan);
    fs::remove(file);
    return same ? 0 : 1;
}
