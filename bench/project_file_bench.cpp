// Writes and reads the largest project the model holds (every stage and every load table full) and
// prints the file size, MB/s for writing and reading, and each compared with the baseline: a scan of
// the same file as `wc -l` does it (large reads into a buffer that stays in the cache, line ends
// counted with memchr), with the figure of `wc -l` itself beside it. Writing is shown with the safe write's fsyncs (the
// file's, and its folder's after the rename) and without them. Build it optimised: cmake -DCMAKE_BUILD_TYPE=Release.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "frontend/model/project_file.h"
#include "platform/text/files.h"
#include "timing.h"

extern char** environ;

namespace {

using bench::best_of;

// The line ends of a file, read as `wc -l` reads it: large reads into one buffer that stays in the
// cache, each scanned with memchr from line end to line end.
std::size_t scan_like_wc(const std::filesystem::path& file)
{
    static char buf[256 * 1024];
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t lines = 0;
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        for (const char *p = buf, *end = buf + n; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))); ++p)
            ++lines;
    ::close(fd);
    return lines;
}

// `wc -l FILE` itself, its output thrown away.
void run_wc(const std::filesystem::path& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string wc = "wc", l = "-l", name = file.string();
    char* argv[] = {wc.data(), l.data(), name.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) == 0)
        ::waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

// What the safe write does but its fsyncs: the check, the text, a temporary file renamed over the file.
void write_without_fsync(const model::Project& p, const std::filesystem::path& file)
{
    model::check_project_writable(p);
    const std::string text = model::project_file_text(p);
    const std::filesystem::path tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    std::filesystem::rename(tmp, file);
}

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
    double format = best_of(5, [&] { text = model::project_file_text(*p); });
    double check = best_of(5, [&] { model::check_project_writable(*p); });
    double write = best_of(5, [&] { model::write_project(*p, file); });
    double write_nosync = best_of(5, [&] { write_without_fsync(*p, file); });
    auto q = std::make_unique<model::Project>();
    double read = best_of(5, [&] { model::read_project(*q, file); });
    std::size_t lines = 0;
    double scan = best_of(5, [&] { lines = scan_like_wc(file); });
    double wc = best_of(5, [&] { run_wc(file); });
    bool same = model::project_file_text(*q) == text &&
                lines == static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));

    double mb = static_cast<double>(text.size()) / 1e6;
    auto row = [&](const char* what, double seconds) {
        std::printf("%-46s %8.1f MB/s  %5.1f x the baseline\n", what, mb / seconds, seconds / scan);
    };
    std::printf("largest project file: %.1f MB, %zu lines, reads back identical: %s\n", mb, lines, same ? "yes" : "NO");
    std::printf("%-46s %8.1f MB/s\n", "baseline: reads as wc -l, memchr line count", mb / scan);
    std::printf("%-46s %8.1f MB/s (a new process each time)\n", "  wc -l on the same file", mb / wc);
    row("read (tokens into the model)", read);
    row("write without fsync (check, format, write)", write_nosync);
    row("  of which the check", check);
    row("  of which formatting in memory", format);
    row("write with fsync (the safe write)", write);
    fs::remove(file);
    return same ? 0 : 1;
}
