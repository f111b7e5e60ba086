// The safe writer as users other than the test's own, and under a file-size limit: each write runs in a
// child process that drops to "nobody" (with the groups asked for) when the tests run as root, since
// permission bits do not stop root.
#include <gtest/gtest.h>

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/text/files.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

struct Child {
    bool as_nobody = false;
    std::vector<gid_t> groups = {}; // nobody's supplementary groups
    rlim_t file_size = RLIM_INFINITY;
};
const Child as_test = {};
const Child as_nobody = {true};
Child as_nobody_in(gid_t group) { return {true, {group}}; }
Child limited_to(rlim_t bytes) { return {false, {}, bytes}; }

// Runs `act` in a child process set up as `how` says and gives what came of it: the text of the
// kuvo::RunError it raised, or "written".
std::string in_child(const Child& how, const std::function<void()>& act)
{
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        ::close(report[0]);
        const rlimit size{how.file_size, how.file_size};
        text::report_file_size_limit_as_error();
        if (how.file_size != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(3);
        if (how.as_nobody && ::geteuid() == 0 &&
            (::setgroups(how.groups.size(), how.groups.data()) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
        std::string told = "written";
        try {
            act();
        } catch (const kuvo::RunError& e) {
            told = e.what();
        }
        const bool sent = ::write(report[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(report[1]);
    std::string told;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{report[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            ::kill(child, SIGKILL);
            told = "the child did not end within 30 s";
            break;
        }
        char buf[512];
        const ssize_t n = ::read(report[0], buf, sizeof buf);
        if (n <= 0)
            break;
        told.append(buf, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        told += " (the child ended with status " + std::to_string(status) + ")";
    return told;
}

// A fresh folder in the temporary directory that everyone may write in, removed at the end.
struct SharedFolder {
    fs::path dir;
    SharedFolder()
    {
        std::string tmpl = (fs::temp_directory_path() / "kuvo_as_user.XXXXXX").string();
        if (::mkdtemp(tmpl.data()))
            dir = tmpl;
        fs::permissions(dir, fs::perms::all);
    }
    ~SharedFolder()
    {
        std::error_code ec;
        fs::permissions(dir, fs::perms::all, ec);
        fs::remove_all(dir, ec);
    }
    // The names in the folder, in name order.
    std::string entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        std::string list;
        for (const std::string& n : names)
            list += (list.empty() ? "" : " ") + n;
        return list;
    }
};

// A file that may not be written, and a writable file in a folder where no file may be made, are
// refused by name before anything is written, and by the check beforehand the same way; the old file
// stays and no temporary file is left.
TEST(SafeWriteAsUser, AFileThatMayNotBeWrittenIsRefusedByItsName)
{
    struct Case {
        const char* what;
        mode_t file_mode;
        fs::perms folder;
    };
    const Case cases[] = {
        {"a read-only file", 0444, fs::perms::all},
        {"a writable file in a read-only folder", 0666, fs::perms::owner_read | fs::perms::owner_exec |
                                                            fs::perms::others_read | fs::perms::others_exec},
    };
    for (const Case& c : cases) {
        for (bool write : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (write ? ", written" : ", checked"));
            SharedFolder shared;
            const fs::path target = shared.dir / "kept.kuv";
            std::ofstream(target) << "old";
            ASSERT_EQ(::chmod(target.c_str(), c.file_mode), 0);
            fs::permissions(shared.dir, c.folder);
            const std::string told = in_child(as_nobody, [&] {
                if (write)
                    text::write_file_safely(target, "new");
                else
                    text::check_writable(target);
            });
            fs::permissions(shared.dir, fs::perms::all);
            EXPECT_EQ(told, "不能写入文件 " + target.string() + "：File access denied");
            EXPECT_EQ(text::read_file(target), "old");
            EXPECT_EQ(shared.entries(), "kept.kuv");
        }
    }
}

// A saved file keeps the old one's owner and group where the writer may give them: root gives both;
// another user cannot give the owner but gives a group he is in, and the save goes on.
TEST(SafeWriteAsUser, TheOldFilesOwnerAndGroupAreKeptWhereTheSystemAllows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user, and make files of others to write over";
    constexpr gid_t kUsers = 100;
    struct Case {
        const char* what;
        uid_t old_owner;
        gid_t old_group;
        mode_t mode;
        Child writer;
        uid_t owner;
        gid_t group;
    };
    const Case cases[] = {
        {"root over nobody's file", kNobody, kNogroup, 0640, as_test, kNobody, kNogroup},
        {"nobody over root's file of a group of his", 0, kUsers, 0664, as_nobody_in(kUsers), kNobody,
         kUsers},
        {"nobody over root's file of a group not his", 0, 0, 0666, as_nobody, kNobody, kNogroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shared;
        const fs::path target = shared.dir / "owned.kuv";
        std::ofstream(target) << "old";
        ASSERT_EQ(::chown(target.c_str(), c.old_owner, c.old_group), 0);
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
        EXPECT_EQ(in_child(c.writer, [&] { text::write_file_safely(target, "new"); }), "written");
        EXPECT_EQ(text::read_file(target), "new");
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(shared.entries(), "owned.kuv");
    }
}

// An error that has no words of its own among the I/O errors says why after its number.
TEST(SafeWriteAsUser, AnErrorNumberIsFollowedByWhatItMeans)
{
    SharedFolder shared;
    const fs::path big = shared.dir / "big.kuv";
    const fs::path loop = shared.dir / "loop.kuv";
    fs::create_symlink("round.kuv", loop);
    fs::create_symlink("loop.kuv", shared.dir / "round.kuv");
    std::ofstream(big) << "old";
    struct Case {
        const char* what;
        Child how;
        std::function<void()> act;
        std::string told;
    };
    const Case cases[] = {
        {"a save beyond the file-size limit", limited_to(10),
         [&] { text::write_file_safely(big, "longer than ten bytes"); }, "I/O error 27 (File too large)"},
        {"a save through a loop of symbolic links", as_test, [&] { text::write_file_safely(loop, "new"); },
         "不能写入文件 " + loop.string() + "：I/O error 40 (Too many levels of symbolic links)"},
        {"a read through a loop of symbolic links", as_test, [&] { text::read_file(loop); },
         "I/O error 40 (Too many levels of symbolic links)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(in_child(c.how, c.act), c.told);
    }
    EXPECT_EQ(text::read_file(big), "old");
    EXPECT_EQ(shared.entries(), "big.kuv loop.kuv round.kuv"); // no temporary file
}

} // namespace
