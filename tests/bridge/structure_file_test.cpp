#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bridge/structure_file.h"
#include "platform/base/errors.h"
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

// Errors come in the order of the file's tokens: a value past a table's end is taken before its
// index is checked, and the cable types are converted only once their whole line is read (the
// structure keeps them as the file holds them when the line fails).
TEST(StructureFile, ErrorsFollowTheFileOrderOfTokens)
{
    const std::string demo = source_file("examples/demo/demo.kuv");
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "1 ";
    const std::string saddle_moves = "NCS\r\n2\r\nLCS\r\n3     6     \r\n";
    const std::string types = "\r\n     1     1     1     0     0\r\n";
    struct Case {
        const std::string& from; // replaced in the demo's file by `to`
        std::string to;
        const char* error;
        int M1, M2; // as the structure holds them after the error (-1: not checked)
    };
    const Case cases[] = {
        {saddle_moves, "NCS\r\n51\r\nLCS\r\n" + fifty + "x\r\n", "Invalid numeric input", -1, -1},
        {saddle_moves, "NCS\r\n51\r\nLCS\r\n" + fifty + "1\r\n", "Range check error", -1, -1},
        {types, "\r\n2147483647 1 1 0 x\r\n", "Invalid numeric input", -1, -1},
        {types, "\r\n2147483647 1 1 0 0\r\n", "Integer overflow", -1, -1},
        {types, "\r\n0 1 x 0 0\r\n", "Invalid numeric input", 0, 1},
    };
    for (const Case& c : cases) {
        std::string text = demo;
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        auto s = std::make_unique<bridge::Structure>();
        text::TokenReader in(text);
        std::string error;
        try {
            bridge::read_structure(*s, in);
        } catch (const kuvo::RunError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        if (c.M1 >= 0) {
            EXPECT_EQ(s->M1, c.M1);
            EXPECT_EQ(s->M2, c.M2);
        }
    }
}

// The file holds a cable element type as the type minus 2 (types above 1) and the reader adds 2 to
// every type: the types that read back as written are those cable_type_reads_back says.
TEST(StructureFile, CableTypesAboveOneReadBackAsWritten)
{
    struct Case {
        int type;
        const char* file; // the value line of M1..M5
        int read_back;
    };
    const Case cases[] = {{-3, "    -3    -3    -3    -3    -3", -1}, {-1, "    -1    -1    -1    -1    -1", 1},
                          {0, "     0     0     0     0     0", 2},   {1, "     1     1     1     1     1", 3},
                          {2, "     0     0     0     0     0", 2},   {3, "     1     1     1     1     1", 3},
                          {4, "     2     2     2     2     2", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto s = std::make_unique<bridge::Structure>();
        for (int k = 1; k <= 5; ++k)
            s->M(k) = c.type;
        text::LineWriter out;
        bridge::write_structure(*s, out);
        const std::string file = out.take();
        EXPECT_NE(file.find("M5\r\n" + std::string(c.file) + "\r\n"), std::string::npos);

        auto back = std::make_unique<bridge::Structure>();
        text::TokenReader in(file);
        bridge::read_structure(*back, in);
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(back->M(k), c.read_back);
        EXPECT_EQ(bridge::cable_type_reads_back(c.type), c.read_back == c.type);
    }
}
