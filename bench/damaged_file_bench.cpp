// Previewing damaged project files in the front end's chooser: a project whose title line is 10 MB,
// and 40 MB of zero bytes. Each is chosen in the file list (which reads and previews it) by a script
// that then ends the program; the figures are the whole run's time and memory, beside a run that
// chooses no file. Build it optimised.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/files.h"
#include "program_run.h"

namespace fs = std::filesystem;

int main()
{
    const fs::path build = KUVO_BINARY_DIR, source = KUVO_SOURCE_DIR;
    const fs::path dir = fs::temp_directory_path() / "kuvo_damaged_file_bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string demo = text::read_file(source / "examples/demo/demo.kuv");
    std::ofstream(dir / "title.kuv", std::ios::binary) << std::string(10'000'000, 'T') << demo.substr(demo.find("\r\n"));
    std::ofstream(dir / "zeros.kuv", std::ios::binary) << std::string(40'000'000, '\0');

    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"no file chosen", "key TForm1 Enter\nclick TForm2.Button3\n"},
        {"10 MB title line", "key TForm1 Enter\nselect TForm2.FileListBox1 title.kuv\nclick TForm2.Button3\n"},
        {"40 MB of zero bytes", "key TForm1 Enter\nselect TForm2.FileListBox1 zeros.kuv\nclick TForm2.Button3\n"},
    };
    std::printf("%-22s %10s %12s\n", "previewed", "time (ms)", "memory (MB)");
    for (const Case& c : cases) {
        std::ofstream(dir / "preview.script") << c.script;
        bench::RunFigures best;
        for (int i = 0; i < 3; ++i) {
            const bench::RunFigures f = bench::run_program(build / "frontend/KUVO", dir,
                                                           {"KUVO_SCRIPT=preview.script", "QT_QPA_PLATFORM=offscreen"});
            if (best.ms < 0 || f.ms < best.ms)
                best = f;
        }
        std::printf("%-22s %10.0f %12.1f\n", c.what, best.ms, static_cast<double>(best.max_rss_kb) / 1024);
    }
    fs::remove_all(dir);
    return 0;
}
