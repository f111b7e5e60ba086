#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"

namespace fs = std::filesystem;

TEST(Encoding, GbkRoundTripSubstitutionAndCut)
{
    const std::string gbk_wendu = "\xCE\xC2\xB6\xC8";
    EXPECT_EQ(text::gbk_to_utf8(gbk_wendu), "温度");
    EXPECT_EQ(text::utf8_to_gbk("温度"), gbk_wendu);
    EXPECT_EQ(text::utf8_to_gbk("abc"), "abc");
    // A character GBK lacks and a broken sequence are substituted, not refused.
    EXPECT_EQ(text::utf8_to_gbk("a😀b"), "a?b");
    EXPECT_EQ(text::gbk_to_utf8("a\xCE"), "a?");
    // Cutting never leaves half a character.
    EXPECT_EQ(text::gbk_cut("a" + gbk_wendu, 2), "a");
    EXPECT_EQ(text::gbk_cut("a" + gbk_wendu, 3), "a\xCE\xC2");
    EXPECT_EQ(text::gbk_cut("ab", 5), "ab");
}

// The first character GBK lacks, shown as itself; gbk_holds agrees with it.
TEST(Encoding, TheFirstCharacterGbkLacks)
{
    struct Case {
        const char* text;
        std::optional<std::string> lacks;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"Bridge 1", std::nullopt},
        {"悬索桥 300 m", std::nullopt},
        {"한 first", "한"},
        {"桥한桥", "한"},
        {"悬索桥한", "한"},
        {"桥😀한", "😀"},   // the first of two
        {"a\xFF" "b", "\xFF"}, // a byte that starts no UTF-8 character
        {"桥\xE6\x82", "\xE6"}, // a cut sequence: its lead byte on its own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::gbk_lacks(c.text), c.lacks);
        EXPECT_EQ(text::gbk_holds(c.text), !c.lacks);
    }
}

TEST(Files, LookupIgnoresCaseAndSafeWriteReplacesWhole)
{
    fs::path dir = fs::current_path() / "files_case";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "Demo.KPF") << "x";
    EXPECT_EQ(text::find_file_nocase(dir, "demo.kpf")->filename(), "Demo.KPF");
    EXPECT_FALSE(text::find_file_nocase(dir, "demo.khf").has_value());
    EXPECT_FALSE(text::find_file_nocase(dir, "../files_case/Demo.KPF").has_value());
    std::ofstream(dir / "demo.kpf") << "y";
    EXPECT_EQ(text::find_file_nocase(dir, "demo.kpf")->filename(), "demo.kpf"); // the exact name wins

    fs::path target = dir / "a.kuv";
    text::write_file_safely(target, "first");
    text::write_file_safely(target, "second\r\n");
    EXPECT_EQ(text::read_file(target), "second\r\n");
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 3); // no temporary file is left behind

    // A write that cannot even start raises the I/O error and leaves nothing.
    EXPECT_THROW(text::write_file_safely(dir / "missing" / "b.kuv", "x"), kuvo::InOutError);
    try {
        text::read_file(dir / "nothing.kuv");
        FAIL();
    } catch (const kuvo::InOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error 2 (No such file or directory)");
    }
}

TEST(Files, OnlyARegularFileIsReadAnythingElseIsMissing)
{
    fs::path dir = fs::temp_directory_path() / ("kuvo_special_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "a directory.kuv");
    ASSERT_EQ(mkfifo((dir / "fifo.kuv").c_str(), 0600), 0);
    std::ofstream(dir / "plain.kuv") << "x";
    fs::create_symlink(dir / "plain.kuv", dir / "link.kuv");
    for (const fs::path& special : {dir / "a directory.kuv", dir / "fifo.kuv", fs::path("/dev/null"), fs::path("/dev/zero")}) {
        try {
            text::read_file(special);
            ADD_FAILURE() << special << " was read";
        } catch (const kuvo::InOutError& e) {
            EXPECT_STREQ(e.what(), "I/O error 2 (No such file or directory)") << special;
        }
    }
    EXPECT_EQ(text::read_file(dir / "link.kuv"), "x"); // a link to a regular file is that file
    fs::remove_all(dir);
}

TEST(Files, FindNameCountsEveryEntryOfThatNameWhateverItsCase)
{
    fs::path dir = fs::current_path() / "files_name";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    std::ofstream("Plain.KUV") << "x";
    fs::create_symlink("missing.kuv", "Dangling.kuv");
    fs::create_directory("sub");
    std::ofstream("sub/in.kuv") << "y";
    struct {
        const char* name;
        const char* path;
        bool exists;
    } cases[] = {
        {"plain.kuv", "Plain.KUV", true},
        {"PLAIN.KUV", "Plain.KUV", true},
        {"dangling.KUV", "Dangling.kuv", true}, // a link that names nothing is still there
        {"new.kuv", "new.kuv", false},
        {"sub/in.kuv", "sub/in.kuv", true},
        {"sub/IN.kuv", "sub/IN.kuv", false}, // a path is taken as it is
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        text::FoundName found = text::find_name(c.name);
        EXPECT_EQ(found.path, c.path);
        EXPECT_EQ(found.exists, c.exists);
    }
    fs::current_path(before);
    fs::remove_all(dir);
}

// Saving under the name of a symbolic link replaces the file it names, beside that file, and keeps the
// link and the old file's permissions; a link that names nothing gets its file.
TEST(Files, SafeWriteGoesThroughSymbolicLinks)
{
    fs::path dir = fs::current_path() / "files_links";
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    struct {
        const char* what;
        bool target_exists;
        const char* link_to; // relative to the link's folder
    } cases[] = {
        {"link to a file in another folder", true, "data/t.kuv"},
        {"link to a missing file", false, "data/t.kuv"},
        {"link to a link", true, "hop.kuv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "link.kuv");
        fs::remove(dir / "hop.kuv");
        fs::remove(dir / "data" / "t.kuv");
        if (c.target_exists) {
            std::ofstream(dir / "data" / "t.kuv") << "old";
            ASSERT_EQ(chmod((dir / "data" / "t.kuv").c_str(), 0640), 0);
        }
        fs::create_symlink("data/t.kuv", dir / "hop.kuv");
        fs::create_symlink(c.link_to, dir / "link.kuv");

        text::write_file_safely(dir / "link.kuv", "new");
        EXPECT_TRUE(fs::is_symlink(dir / "link.kuv"));
        EXPECT_EQ(fs::read_symlink(dir / "link.kuv"), c.link_to);
        EXPECT_EQ(text::read_file(dir / "data" / "t.kuv"), "new");
        struct stat st {};
        ASSERT_EQ(::stat((dir / "data" / "t.kuv").c_str(), &st), 0);
        if (c.target_exists) {
            EXPECT_EQ(st.st_mode & 07777, 0640u);
        }
        int entries = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir / "data"))
            ++entries;
        EXPECT_EQ(entries, 1); // no temporary file left, none beside the link either
    }
    fs::remove_all(dir);
}

// A target that is there and is not a regular file once links are followed is refused by its name and
// left as it is, as the readers refuse it; finding out beforehand refuses it the same way.
TEST(Files, SafeWriteRefusesWhatIsNotARegularFile)
{
    fs::path dir = fs::temp_directory_path() / ("kuvo_not_regular_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "folder.kuv");
    ASSERT_EQ(mkfifo((dir / "fifo.kuv").c_str(), 0600), 0);
    fs::create_symlink(dir / "fifo.kuv", dir / "to fifo.kuv");
    // A null device of our own where one may be made, so that a writer gone wrong replaces nothing of
    // the system's; /dev/null otherwise, which only a privileged process could replace.
    fs::path device = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? dir / "null"
                                                                                           : fs::path("/dev/null");
    if (device == "/dev/null" && geteuid() == 0)
        GTEST_SKIP() << "no device node of our own can be made, and root could replace /dev/null";
    fs::create_symlink(device, dir / "to device.kuv");
    struct stat device_before {};
    ASSERT_EQ(::stat(device.c_str(), &device_before), 0);
    for (const char* name : {"folder.kuv", "fifo.kuv", "to fifo.kuv", "to device.kuv"}) {
        SCOPED_TRACE(name);
        const fs::path target = dir / name;
        for (bool write : {false, true}) {
            try {
                if (write)
                    text::write_file_safely(target, "new");
                else
                    text::check_writable(target);
                ADD_FAILURE() << "not refused";
            } catch (const text::NotRegularFile& e) {
                EXPECT_EQ(e.what(), target.string() + " 不是普通文件，不能写入");
            }
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.kuv"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.kuv"));
    EXPECT_EQ(fs::read_symlink(dir / "to fifo.kuv"), dir / "fifo.kuv");
    EXPECT_EQ(fs::read_symlink(dir / "to device.kuv"), device);
    struct stat device_after {};
    ASSERT_EQ(::stat(device.c_str(), &device_after), 0);
    EXPECT_TRUE(S_ISCHR(device_after.st_mode));
    EXPECT_EQ(device_after.st_ino, device_before.st_ino);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"fifo.kuv", "folder.kuv", "to device.kuv", "to fifo.kuv"};
    if (device != "/dev/null")
        expected.insert(expected.begin() + 2, "null");
    EXPECT_EQ(left, expected); // no temporary file
    fs::remove_all(dir);
}
