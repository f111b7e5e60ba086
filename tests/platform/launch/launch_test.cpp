// Finding a program by the bare name the front end gives, and starting it detached.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/launch/launch.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders only when the path has a folder part, so a bare name lands in the
// working directory. Then it writes the body and sets the mode to owner read, write and execute
// only. The default body is just an interpreter line.
void make_program(const fs::path& p, const std::string& body = "#!/bin/sh\n")
{
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::ofstream(p) << body;
    fs::permissions(p, fs::perms::owner_all);
}

TEST(FindProgram, OwnDirectoryFirstThenAbsolutePathEntriesWithoutRegardToCase)
{
    // The root is made absolute because the PATH entries that should be searched must be absolute;
    // only the '.' entry stays relative.
    const fs::path root = fs::absolute("find");
    make_program(root / "own" / "kuvon");
    make_program(root / "bin1" / "kuvon");
    make_program(root / "bin1" / "kuvor");
    make_program(root / "bin2" / "kuvoh");
    make_program("kuvoq"); // in the working directory, reached only through a relative PATH entry
    // Written without a permission change, so it lacks the execute bit and the search must pass
    // over it.
    std::ofstream(root / "bin2" / "kuvop") << "not executable";
    // The search string starts with a relative '.' entry and has an empty entry between bin1 and
    // bin2; both are expected to be skipped.
    const std::string path = ".:" + (root / "bin1").string() + "::" + (root / "bin2").string();

    struct Case {
        const char* name;
        fs::path expected;
    };
    // kuvon is in both own and bin1, and own wins. KUVOR.exe finds the lower-case kuvor with its
    // suffix dropped. A name with a folder part, or only the suffix, finds nothing.
    const Case cases[] = {{"kuvon.exe", root / "own" / "kuvon"}, {"KUVOR.exe", root / "bin1" / "kuvor"},
                          {"kuvoh.EXE", root / "bin2" / "kuvoh"}, {"kuvoh", root / "bin2" / "kuvoh"},
                          {"kuvoq.exe", fs::path()},              {"kuvop.exe", fs::path()},
                          {"../own/kuvon", fs::path()},           {".exe", fs::path()}};
    for (const Case& c : cases) {
        // value_or turns "not found" into an empty path so that it can be compared with the empty
        // expectations.
        auto found = launch::find_program(c.name, root / "own", path);
        EXPECT_EQ(found.value_or(fs::path()), c.expected) << c.name;
    }
}

TEST(Resolve, TheTextViewerTakesTheResultListing)
{
    const fs::path viewer = fs::absolute("viewer/show");
    make_program(viewer);
    ::setenv("KUVO_TEXT_VIEWER", viewer.c_str(), 1);
    // A "write" command becomes the viewer named by the variable, followed by the listing file as
    // its one argument.
    EXPECT_EQ(launch::resolve("write kuvow.out"), (std::vector<std::string>{viewer.string(), "kuvow.out"}));
    ::unsetenv("KUVO_TEXT_VIEWER");
    EXPECT_TRUE(launch::resolve("nosuchprogram.exe").empty());
}

TEST(Spawn, StartsInTheWorkingDirectoryWithoutWaitingAndLeavesNoZombie)
{
    // The program writes its working directory into a pipe; the test reads it, so nothing sleeps.
    const fs::path fifo = fs::absolute("started.fifo");
    // Removes any fifo left by an earlier run, since mkfifo fails on an existing name.
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path program = fs::absolute("spawn/prog");
    make_program(program, "#!/bin/sh\npwd > \"$1\"\n");
    fs::create_directories("spawn/work");
    const fs::path before = fs::current_path();
    // The directory is changed only around the spawn call, so the child takes the working
    // directory current at the call.
    fs::current_path("spawn/work");
    const int error = launch::spawn_detached({program.string(), fifo.string()}, launch::current_environment());
    fs::current_path(before);
    ASSERT_EQ(error, 0);
    // Opening a fifo for reading blocks until the program opens it for writing, so this waits for
    // the program without a timer.
    std::ifstream in(fifo);
    std::string dir;
    std::getline(in, dir);
    EXPECT_EQ(fs::path(dir), fs::absolute("spawn/work"));
    // The middle process was reaped and the program itself is not our child.
    errno = 0;
    // waitpid(-1, WNOHANG) fails with ECHILD only when this process has no children left at all.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// A start that cannot be made says which program or viewer and where it was looked for.
TEST(Start, AProgramThatCannotBeStartedIsTold)
{
    const fs::path bin = fs::absolute("told/bin");
    fs::create_directories(bin);
    // exec refuses this file with ENOEXEC, which appears in the message as error 8.
    make_program(bin / "kuvop", "no program, no interpreter line\n"); // executable, but exec refuses it
    const std::string own = launch::own_directory().string();
    const char* old_path = std::getenv("PATH");
    const std::string saved_path = old_path ? old_path : "";
    // A relative entry is never looked in; a folder named twice is listed once.
    ::setenv("PATH", ("relative:" + bin.string() + ":" + bin.string()).c_str(), 1);
    struct Case {
        const char* command;
        const char* viewer; // KUVO_TEXT_VIEWER, or nullptr
        std::string told;
    };
    // The own directory comes first and bin appears once. With the variable unset, xdg-open is
    // searched for in bin; an absolute viewer path is looked for only at itself.
    const Case cases[] = {
        {"kuvoq.exe", nullptr, "找 不 到 程 序 kuvoq ,无 法 启 动 ! 查 找 范 围 : " + own + ", " + bin.string()},
        {"kuvop.exe", nullptr, "程 序 " + (bin / "kuvop").string() + " 无 法 启 动 : I/O error 8 (Exec format error)"},
        {"write kuvow.out", nullptr,
         "找 不 到 文 本 查 看 程 序 xdg-open ,无 法 打 开 kuvow.out ! 查 找 范 围 : " + bin.string() +
             " (查 看 程 序 由 KUVO_TEXT_VIEWER 指 定)"},
        {"write kuvow.out", "/no/such/viewer",
         "找 不 到 文 本 查 看 程 序 /no/such/viewer ,无 法 打 开 kuvow.out ! 查 找 范 围 : /no/such/viewer "
         "(查 看 程 序 由 KUVO_TEXT_VIEWER 指 定)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        if (c.viewer)
            ::setenv("KUVO_TEXT_VIEWER", c.viewer, 1);
        else
            ::unsetenv("KUVO_TEXT_VIEWER");
        // value_or("started") turns a successful start, which yields no message, into a visible
        // string.
        EXPECT_EQ(launch::start(c.command, launch::kMaximized).value_or("started"), c.told);
    }
    ::unsetenv("KUVO_TEXT_VIEWER");
    ::setenv("PATH", saved_path.c_str(), 1);
}

TEST(Start, AStarterTakesTheStartsInstead)
{
    std::vector<std::string> seen;
    // While set, the starter receives every command and its window state number in place of a real
    // start.
    launch::set_starter([&](const std::string& command, int state) {
        seen.push_back(command + " " + std::to_string(state));
        return launch::Failure();
    });
    // A default Failure() counts as success, so start returns nothing, just as a real successful
    // start does.
    EXPECT_FALSE(launch::start("kuvoq.exe", launch::kMaximized));
    EXPECT_FALSE(launch::start("KUVOR.exe", launch::kNormal));
    // Clearing the starter restores real starts for the tests that follow.
    launch::set_starter(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"kuvoq.exe 3", "KUVOR.exe 5"}));
}

} // namespace
