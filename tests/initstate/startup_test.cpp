#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "initstate/startup.h"
#include "initstate/state_file.h"
#include "platform/base/errors.h"
#include "scratch_dir.h"

using kuvor::InitialState;

namespace {

// The error the start-up reading stops with, into a fresh state (which it leaves in `s`).
std::string startup_error(std::unique_ptr<InitialState>& s)
{
    s = std::make_unique<InitialState>();
    try {
        kuvor::read_startup_files(*s);
    } catch (const kuvo::RunError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Startup, ReadsTheStateNamedAfterTheProjectWhateverItsCase)
{
    ScratchDir dir("found");
    ScratchDir::write("kuvow.dat", "abc.kuv\r\n");
    ScratchDir::copy_fixture("abc.kuv", "ABC.kuv");
    ScratchDir::copy_fixture("abc.kcf", "Abc.KCF");
    auto s = std::make_unique<InitialState>();
    EXPECT_EQ(kuvor::read_startup_files(*s), "abc.kcf");
    EXPECT_EQ(kuvor::state_file_text(*s), text::read_file(initstate_fixture("abc.kcf")));
}

// The blanks after the name and a lone CR are not part of the name the project file is opened by.
TEST(Startup, TheHandoffLineEndsBeforeItsTrailingBlanks)
{
    for (const char* handoff : {"abc.kuv   \r\n", "abc.kuv\r", "abc.kuv  "}) {
        SCOPED_TRACE(handoff);
        ScratchDir dir("blanks");
        ScratchDir::write("kuvow.dat", handoff);
        ScratchDir::copy_fixture("abc.kuv", "abc.kuv");
        ScratchDir::copy_fixture("abc.kcf", "abc.kcf");
        auto s = std::make_unique<InitialState>();
        EXPECT_EQ(kuvor::read_startup_files(*s), "abc.kcf");
    }
}

// Each file that fails stops the reading with its error; the files after it are not read.
TEST(Startup, AFileThatFailsStopsTheReading)
{
    std::string kcf = text::read_file(initstate_fixture("abc.kcf"));
    std::string bad_node = kcf;
    bad_node.replace(bad_node.find("    8    4"), 10, "   18    4"); // hanger 1 on node 18 of 9
    std::string kuv = text::read_file(initstate_fixture("abc.kuv"));
    std::string bad_kuv = kuv;
    bad_kuv.replace(bad_kuv.find("3   2   00000000"), 1, "x");

    struct {
        const char* what;
        const char* handoff; // nullptr: no hand-off file
        std::string project, state;
        const char* error;
    } cases[] = {
        // A missing file is named, as the result programs name theirs.
        {"no hand-off file", nullptr, kuv, kcf, "找不到文件 kuvow.dat"},
        // A hand-off file without a name names the hand-off file, not an empty file name.
        {"empty hand-off file", "", kuv, kcf, "文件 kuvow.dat 中没有项目文件名"},
        {"blank hand-off line", "   \r\nabc.kuv\r\n", kuv, kcf, "文件 kuvow.dat 中没有项目文件名"},
        {"no project file", "abc.kuv\r\n", "", kcf, "找不到文件 abc.kuv"},
        {"project does not read", "abc.kuv\r\n", bad_kuv, kcf, "Invalid numeric input"},
        {"no state file", "abc.kuv\r\n", kuv, "", "找不到文件 abc.kcf"},
        {"node outside the state", "abc.kuv\r\n", kuv, bad_node, "Range check error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir("fails");
        if (c.handoff)
            ScratchDir::write("kuvow.dat", c.handoff);
        if (!c.project.empty())
            ScratchDir::write("abc.kuv", c.project);
        if (!c.state.empty())
            ScratchDir::write("abc.kcf", c.state);
        std::unique_ptr<InitialState> s;
        EXPECT_EQ(startup_error(s), c.error);
        if (c.state.empty() || c.project != kuv) {
            EXPECT_EQ(s->NN, 0); // the state was not read
        }
    }
}

// A project or state name that is not a regular file reads as a missing file, named, without waiting
// for a FIFO's writer or reading a device without end.
TEST(Startup, ASpecialFileReadsAsMissing)
{
    const std::string kuv = text::read_file(initstate_fixture("abc.kuv"));
    const std::string kcf = text::read_file(initstate_fixture("abc.kcf"));
    struct Case {
        const char* handoff;
        bool state_is_special;
        const char* error;
    };
    for (const Case& c : {Case{"abc.kuv\r\n", false, "找不到文件 abc.kuv"}, Case{"abc.kuv\r\n", true, "找不到文件 abc.kcf"},
                          Case{"/dev/zero\r\n", false, "找不到文件 /dev/zero"}}) {
        SCOPED_TRACE(c.handoff);
        ScratchDir dir("special");
        ScratchDir::write("kuvow.dat", c.handoff);
        if (c.state_is_special) {
            ScratchDir::write("abc.kuv", kuv);
            ASSERT_EQ(mkfifo("abc.kcf", 0600), 0);
        } else {
            ASSERT_EQ(mkfifo("abc.kuv", 0600), 0);
            ScratchDir::write("abc.kcf", kcf);
        }
        std::unique_ptr<InitialState> s;
        EXPECT_EQ(startup_error(s), c.error);
    }
}
