// The built KUVO run with KUVO_SCRIPT on a copy of the demo project: the files it writes and its log.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/text/files.h"
#include "platform/text/lines.h"

namespace fs = std::filesystem;

namespace {

struct KuvoRun {
    int exit_code = -1;
    std::vector<std::string> log;
};

// Runs KUVO in `dir` with `script`, recording into dir/record; gives its exit code and log lines.
// `file_size_limit` bytes, when given, is the largest file KUVO may write.
KuvoRun run_kuvo(const fs::path& dir, const std::string& script, rlim_t file_size_limit = RLIM_INFINITY)
{
    std::ofstream(dir / "walk.script") << script;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::setenv("KUVO_SCRIPT", "walk.script", 1);
        ::setenv("KUVO_RECORD", "record", 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM"); // the driver picks the offscreen platform itself
        const rlimit limit{file_size_limit, file_size_limit};
        if (file_size_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(125);
        ::execl(KUVO_PROGRAM, "KUVO", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    KuvoRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (fs::exists(dir / "record/log.txt"))
        run.log = text::split_lines(text::read_file(dir / "record/log.txt"));
    return run;
}

fs::path fresh_dir(const std::string& name)
{
    const fs::path dir = fs::absolute(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo/demo.kuv", dir / "demo.kuv");
    return dir;
}

TEST(KuvoScript, OpensTheDemoAndSavesItUnderANewNameByteForByte)
{
    const fs::path dir = fresh_dir("save_as");
    const KuvoRun run = run_kuvo(dir, R"(key TForm1 Enter
select TForm2.FileListBox1 demo.kuv
key TForm2.FileListBox1 Enter
type TForm3.Edit1 x
key TForm3.Edit1 Backspace
click TForm3.Button6
click TForm3.Button10
answer Yes
input copy
select TForm2.FileListBox1 copy.kuv
dump TForm2
snap TForm2 chooser.png
click TForm2.Button3
)");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(text::read_file(dir / "copy.kuv"), text::read_file(dir / "demo.kuv"));
    EXPECT_EQ(text::read_file(dir / "kuvow.dat"), "demo.kuv\r\n");
    EXPECT_TRUE(fs::exists(dir / "record/chooser.png"));
    const std::vector<std::string> expected = {
        "start kuvon.exe 3",
        "message Information |  是 否 存 贮 ? -> Yes",
        "input  提 示 框  | 存 贮 到 文 件(.kuv): | demo.kuv -> copy",
        "TForm2.Label1 =  文件信息",
        "TForm2.DriveComboBox1 = /",
        "TForm2.DirectoryListBox1 = " + dir.string(),
        "TForm2.FileListBox1 = copy.kuv",
        "TForm2.Label3 = 结 构 预 览",
        "TForm2.Label4 = 示范工程: 三跨连续悬索桥 300 + 900 + 300 m",
        "TForm2.Label5 = 张工",
        "TForm2.Button1 =  帮 助",
        "TForm2.Button3 =  退 出系统",
        "help close",
    };
    EXPECT_EQ(run.log, expected);
}

TEST(KuvoScript, ASaveBeyondTheFileSizeLimitIsAnIoErrorAndKeepsTheOldFile)
{
    const fs::path dir = fresh_dir("file_size_limit");
    const std::string old = text::read_file(dir / "demo.kuv");
    const KuvoRun run = run_kuvo(dir, R"(key TForm1 Enter
select TForm2.FileListBox1 demo.kuv
key TForm2.FileListBox1 Enter
type TForm3.Edit1 x
key TForm3.Edit1 Backspace
click TForm3.Button10
answer Yes
input demo
answer Yes
answer OK
close TForm3
click TForm2.Button3
)", old.size() / 2);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(text::read_file(dir / "demo.kuv"), old);
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), "message KUVO | I/O error 27 -> OK"), run.log.end());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"demo.kuv", "record", "walk.script"}));
}

TEST(KuvoScript, ChangesDirectoryAndLeavesByTheWindowFrames)
{
    const fs::path dir = fresh_dir("frames");
    fs::create_directories(dir / "sub");
    fs::copy_file(dir / "demo.kuv", dir / "sub" / "Other.KUV");
    const KuvoRun run = run_kuvo(dir, R"(wait TForm1
click TForm1
cd sub
select TForm2.FileListBox1 Other.KUV
dblclick TForm2.FileListBox1
click TForm3.Button8
close TForm3
wait TForm2
close TForm2
)");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.log, std::vector<std::string>{"start KUVOR.exe 5"});
    EXPECT_EQ(text::read_file(dir / "sub" / "kuvow.dat"), "Other.KUV\r\n");
}

TEST(KuvoScript, AnActionThatCannotBeDoneEndsWithCode3)
{
    const fs::path dir = fresh_dir("unanswered");
    struct Case {
        const char* what;
        const char* script;
    };
    const Case cases[] = {
        {"no such control", "key TForm1 Enter\nclick TForm2.Button99\n"},
        {"a box nobody answered", "key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\n"
                                  "key TForm2.FileListBox1 Enter\ntype TForm3.Edit1 x\nclick TForm3.Button11\n"},
        {"the script runs out", "key TForm1 Enter\n"},
        {"an unknown action", "jump TForm1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run_kuvo(dir, c.script).exit_code, 3);
    }
}

} // namespace
