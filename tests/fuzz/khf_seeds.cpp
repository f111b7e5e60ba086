// Writes the seed files of the influence-line fuzz target into the folder named by its argument.
#include <fstream>
#include <string>

#include "khf_generator.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 1;
    const std::string dir = argv[1];
    auto put = [&](const char* name, const khf::Model& m) {
        std::ofstream(dir + "/" + name, std::ios::binary) << khf::write(m);
    };
    put("zero-at-support.khf", khf::single({0, 10, 20, 30, 40}, {1, 2, 0, -1, -0.5}));
    put("last-interval.khf", khf::single({0, 10, 20, 30, 40}, {1, 2, 4, 2, -2}));
    put("all-zero.khf", khf::single({0, 10, 20}, {0, 0, 0}));
    put("girder.khf", khf::girder(2, 3));
    put("alternating.khf", khf::alternating(7, 3));
    return 0;
}
