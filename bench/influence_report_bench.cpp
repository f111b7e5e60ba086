// kuvoh on the largest influence-line file (500 lines of 500 load points whose ordinates change sign
// at every point: the most crossings and segments), run headless through the dialog into run-through
// mode. Prints the time of the whole run beside two baselines measured in the same run (a plain scan
// of the file's bytes and the reading of the file alone) and the size of the listing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QGuiApplication>

#include "khf_generator.h"
#include "platform/gwin/run.h"
#include "platform/text/files.h"
#include "results/kuvoh/influence_file.h"
#include "results/kuvoh/kuvoh.h"

namespace fs = std::filesystem;

namespace {

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

gwin::ScriptAction action(gwin::ScriptAction::Kind kind, std::string text = "")
{
    gwin::ScriptAction a;
    a.kind = kind;
    a.text = std::move(text);
    a.id = gwin::ID_OK;
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    fs::path dir = fs::temp_directory_path() / ("kuvoh_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    std::ofstream("kuvow.dat", std::ios::binary) << "bench.kuv\r\n";
    std::ofstream("bench.KHF", std::ios::binary) << khf::write(khf::alternating(500, 500));
    const auto file_size = fs::file_size("bench.KHF");

    auto t0 = std::chrono::steady_clock::now();
    std::string bytes = text::read_file("bench.KHF");
    std::size_t line_ends = 0;
    for (char c : bytes)
        line_ends += c == '\n';
    double scan = seconds_since(t0);

    t0 = std::chrono::steady_clock::now();
    {
        text::LineCursor lines(fs::path("bench.KHF"), kuvoh::MAX_FILE_BYTES);
        auto d = std::make_unique<kuvoh::InfluenceData>();
        if (!kuvoh::read_title(lines, *d) || kuvoh::read_counts(lines, *d) != kuvoh::HeadOutcome::read ||
            !kuvoh::read_lines(lines, *d)) {
            std::fprintf(stderr, "the generated file does not read\n");
            return 1;
        }
    }
    double read = seconds_since(t0);

    // OK in the dialog, "S" after the first picture: every later picture pauses on the virtual clock.
    std::vector<gwin::ScriptAction> actions{action(gwin::ScriptAction::Kind::dialog_ok),
                                            action(gwin::ScriptAction::Kind::line, "S")};
    t0 = std::chrono::steady_clock::now();
    int code = gwin::run_headless(actions, std::nullopt, kuvoh::KUVOH_MAIN);
    double run = seconds_since(t0);
    if (code != 0) {
        std::fprintf(stderr, "kuvoh ended with exit code %d\n", code);
        return 1;
    }
    const auto listing_size = fs::file_size("bench.KZF");

    std::printf("influence-line file: %.1f MB, %zu lines (500 influence lines x 500 load points)\n",
                static_cast<double>(file_size) / 1e6, line_ends);
    std::printf("plain byte scan of the file: %8.3f s\n", scan);
    std::printf("reading the file alone:      %8.3f s  (%.1f x the scan)\n", read, read / scan);
    std::printf("whole run, 500 pictures:     %8.3f s  (%.1f x the reading)\n", run, run / read);
    std::printf("live-load listing:           %.1f MB\n", static_cast<double>(listing_size) / 1e6);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}
