#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bridge/structure_file.h"
#include "platform/text/files.h"

namespace {

std::string source_file(const char* path)
{
    const char* root = std::getenv("KUVO_SOURCE_DIR");
    return text::read_file(std::filesystem::path(root ? root : ".") / path);
}

} // namespace

// The structure part of each stored project (kuvor's fixture holds nothing else) reads and writes
// back byte for byte on its own, and reading it stops where the stages begin.
TEST(StructureFile, StructurePartOfStoredProjectsReadsAndWritesBack)
{
    for (const char* path : {"examples/demo/demo.kuv", "tests/fixtures/initstate/abc.kuv"}) {
        SCOPED_TRACE(path);
        const std::string file = source_file(path);
        const std::size_t stages = std::min(file.find("STEPS LOAD DATA"), file.size());

        auto s = std::make_unique<bridge::Structure>();
        text::TokenReader in(file);
        bridge::read_structure(*s, in);
        EXPECT_EQ(in.read_line(), stages < file.size() ? "STEPS LOAD DATA ****************" : "");

        text::LineWriter out;
        bridge::write_structure(*s, out);
        EXPECT_TRUE(out.take() == file.substr(0, stages));
    }
}
