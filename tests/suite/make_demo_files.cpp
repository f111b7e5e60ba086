// Writes the demo's sample result files beside its project file, from the model of demo_bridge.h:
//     make_demo_files examples/demo/demo.kuv
// gives demo.KPF, kuvow.out, demo.KHF and demo.kcf in examples/demo.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "demo_bridge.h"
#include "platform/text/files.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_files PROJECT.kuv\n");
        return 2;
    }
    try {
        const std::filesystem::path project = argv[1];
        const std::filesystem::path dir = project.parent_path(), stem = project.stem();
        const demo::Files files = demo::sample_files(project.string());
        const std::pair<std::filesystem::path, const std::string*> out[] = {
            {stem.string() + ".KPF", &files.drawing}, {"kuvow.out", &files.listing},
            {stem.string() + ".KHF", &files.influence}, {stem.string() + ".kcf", &files.state}};
        for (const auto& [name, content] : out) {
            text::write_file_safely(dir / name, *content);
            std::printf("%s\n", (dir / name).c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
