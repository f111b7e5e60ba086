// Saving must not change the process's umask, not even for a moment: another thread creating a file
// meanwhile would get the wrong permissions. This test program puts its own umask() in front of the C
// library's, so any call from the code under test is seen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/text/files.h"

namespace {
std::atomic<int> umask_calls{0};
}

extern "C" mode_t umask(mode_t mask) noexcept
{
    ++umask_calls;
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}

TEST(SafeWrite, NewFilesFollowTheUmaskWithoutChangingIt)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::current_path() / "files_umask";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const mode_t before = static_cast<mode_t>(syscall(SYS_umask, 027));
    for (mode_t mask : {mode_t(027), mode_t(077), mode_t(0)}) {
        syscall(SYS_umask, mask);
        fs::path target = dir / ("new" + std::to_string(mask));
        umask_calls = 0;
        text::write_file_safely(target, "x");
        EXPECT_EQ(umask_calls, 0);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
    }
    syscall(SYS_umask, before);
    fs::remove_all(dir);
}
