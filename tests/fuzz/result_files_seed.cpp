// Writes the seeds of the result-file fuzz target into the folder given: a drawing file of the
// generated bridge and its listing, divided by the line "@@@@".
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "listing_generator.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: result_files_seed FOLDER\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    kpf::BridgeShape small{2, 1, 2}, larger{4, 3, 6};
    int n = 0;
    for (const kpf::BridgeShape& shape : {small, larger}) {
        std::ofstream out(dir / ("bridge" + std::to_string(++n)), std::ios::binary);
        out << kpf::write(kpf::suspension_bridge(shape)) << "@@@@\r\n" << listing::bridge_listing(shape);
    }
    return 0;
}
