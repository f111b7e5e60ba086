// The built KUVO run with KUVO_SCRIPT on a copy of the demo project: the files it writes and its log.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "frontend/model/project_file.h"
#include "platform/text/files.h"
#include "platform/text/lines.h"
#include "support/child_wait.h"

namespace fs = std::filesystem;

namespace {

// What one run of the built program leaves behind.
struct KuvoRun {
    // -1 when the program did not exit normally or did not end in time.
    int exit_code = -1;
    // The lines of record/log.txt, or empty when the run wrote none.
    std::vector<std::string> log;
    std::string errors; // standard error
};

// Runs KUVO in `dir` with `script`, recording into dir/record; gives its exit code, log lines and
// standard error (kept beside `dir`, in dir.stderr).
// `file_size_limit` bytes, when given, is the largest file KUVO may write; `env` ("NAME=value") is set
// for it besides.
KuvoRun run_kuvo(const fs::path& dir, const std::string& script, rlim_t file_size_limit = RLIM_INFINITY,
                 const std::vector<std::string>& env = {})
{
    // Written into `dir` as walk.script; the child finds it by that relative name after changing
    // into `dir`.
    std::ofstream(dir / "walk.script") << script;
    // Kept beside `dir` rather than inside it, so `files_in(dir)` never lists it.
    const fs::path errors = fs::path(dir).concat(".stderr");
    // The child sets up its own standard error, directory, environment and limit, then replaces
    // itself with the program. The parent only waits.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child exits through `_exit` with its own codes: 126 for a failed redirect or chdir,
        // 125 for a failed limit, 127 for a failed exec. `_exit` skips the parent's exit handlers
        // and copied stdio buffers.
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, 2) < 0 || ::chdir(dir.c_str()) != 0)
            ::_exit(126);
        ::setenv("KUVO_SCRIPT", "walk.script", 1);
        ::setenv("KUVO_RECORD", "record", 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM"); // the driver picks the offscreen platform itself
        // Set after the fixed variables, so an entry in `env` overrides them. `putenv` keeps the
        // pointer, and the strings stay alive until the exec.
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        // Soft and hard limits are set equal. A write past the limit fails with EFBIG, logged as
        // I/O error 27 in the test below.
        const rlimit limit{file_size_limit, file_size_limit};
        if (file_size_limit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(125);
        ::execl(KUVO_PROGRAM, "KUVO", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // An empty result means the child did not end within `kProgramLimitSeconds`; that fails the
    // test, and the exit code stays -1.
    const std::optional<int> status = wait_child(pid);
    EXPECT_TRUE(status) << "KUVO did not end within " << kProgramLimitSeconds << " s";
    KuvoRun run;
    // A child ended by a signal also gives -1, since only a normal exit has a code.
    run.exit_code = status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    if (fs::exists(dir / "record/log.txt"))
        run.log = text::split_lines(text::read_file(dir / "record/log.txt"));
    run.errors = text::read_file(errors);
    return run;
}

// Removes anything an earlier run left under the same name, then starts again from a single copy
// of the demo project from the source tree.
fs::path fresh_dir(const std::string& name)
{
    const fs::path dir = fs::absolute(name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo/demo.kuv", dir / "demo.kuv");
    return dir;
}

// The names of what a run left in `dir`, in order.
std::vector<std::string> files_in(const fs::path& dir)
{
    // Only the directory's own entries. Sorted, so a list can be compared against an expected one.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    return left;
}

// Walks splash, chooser, main control form and back. The x typed and then erased marks a change
// without altering any text, so the file saved as copy.kuv must equal the demo byte for byte.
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
    // The script ends at the chooser's exit button, which gives 0.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(text::read_file(dir / "copy.kuv"), text::read_file(dir / "demo.kuv"));
    // The hand-off file is written when Button6 starts the result program with the demo loaded, so
    // it names demo.kuv, ended by CR LF.
    EXPECT_EQ(text::read_file(dir / "kuvow.dat"), "demo.kuv\r\n");
    EXPECT_TRUE(fs::exists(dir / "record/chooser.png"));
    // The start is only recorded in the log, not run. Dump lines give each control of the chooser
    // as "Form.Control = text", in the form's order.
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

// With a limit of half the demo's size, saving over demo.kuv fails partway and is reported as an
// I/O error. The old file survives whole and nothing else is left in the directory.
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
answer No
click TForm2.Button3
)", old.size() / 2);
    // The second save question is answered No, so the program still ends normally.
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(text::read_file(dir / "demo.kuv"), old);
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), "message KUVO | I/O error 27 (File too large) -> OK"), run.log.end());
    // No partial or extra file is left beside the demo; the record directory and the script are
    // the run's own.
    EXPECT_EQ(files_in(dir), (std::vector<std::string>{"demo.kuv", "record", "walk.script"}));
}

// A text GBK lacks is refused as soon as the save is decided, before the name is asked, by a warning
// naming its field and its first such character; the engineer stays on the form and nothing is
// written or started.
TEST(KuvoScript, ATextGbkLacksIsRefusedBeforeTheNameIsAskedNamingItsFieldAndCharacter)
{
    // Each case edits one text, starts a save, and expects the GBK warning. The common tail
    // answers that warning, leaves with No, and exits.
    struct Case {
        const char* what;
        const char* edit_and_save;
        std::vector<std::string> log; // up to the warning
    };
    const std::string save = "message Information |  是 否 存 贮 ? -> Yes";
    const Case cases[] = {
        {"hangul at the end of the title, leaving", "type TForm3.Edit1 한\nclick TForm3.Button10\nanswer Yes\n",
         {save, "message Warning | 标题含有 GBK 以外的字符 한, 无法存贮 -> OK"}},
        {"emoji in the organisation, ending", "type TForm3.Edit2 😀\nclick TForm3.Button11\nanswer Yes\n",
         {save, "message Warning | 使用单位含有 GBK 以外的字符 😀, 无法存贮 -> OK"}},
        {"hangul in the title, by the frame", "type TForm3.Edit1 한\nclose TForm3\nanswer Yes\n",
         {save, "message Warning | 标题含有 GBK 以外的字符 한, 无法存贮 -> OK"}},
        // The static analysis saves without a question; refused, it starts nothing.
        {"hangul in a stage description, static analysis",
         "click TForm3.Button2\ncell TForm12.StringGrid1 1 6 吊한装\nclick TForm12.Button3\nclick TForm3.Button3\n",
         {"message Warning | 阶段 1 的文字说明含有 GBK 以外的字符 한, 无法存贮 -> OK"}},
    };
    // Each case gets a fresh directory, so nothing carries over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fresh_dir("gbk_lacks");
        const std::string old = text::read_file(dir / "demo.kuv");
        // After the warning's OK the engineer is still on the main control form, so Button10 asks
        // again; No leaves without saving.
        const KuvoRun run = run_kuvo(dir, std::string("key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\n"
                                                      "key TForm2.FileListBox1 Enter\n") +
                                              c.edit_and_save + "answer OK\nclick TForm3.Button10\nanswer No\n"
                                                                "click TForm2.Button3\n");
        EXPECT_EQ(run.exit_code, 0);
        // Only the last two lines are added after the case's own lines: the second question
        // answered No, and the chooser's exit.
        std::vector<std::string> expected = c.log;
        expected.push_back("message Information |  是 否 存 贮 ? -> No");
        expected.push_back("help close"); // the chooser's exit
        EXPECT_EQ(run.log, expected);
        EXPECT_EQ(text::read_file(dir / "demo.kuv"), old);
        // The refused save wrote no file and started nothing.
        EXPECT_EQ(files_in(dir), (std::vector<std::string>{"demo.kuv", "record", "walk.script"}));
    }
}

// Enters by a click on the splash, changes into a subdirectory, and opens a file with an
// upper-case extension. Button8 starts a program, and both forms are then left by their frames
// with no save question, since nothing was typed.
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
    // Only the start appears, logged with its own name and number; closing the unchanged main
    // control form asks nothing.
    EXPECT_EQ(run.log, std::vector<std::string>{"start KUVOR.exe 5"});
    // The hand-off file goes into the directory the chooser was in, naming the file opened there.
    EXPECT_EQ(text::read_file(dir / "sub" / "kuvow.dat"), "Other.KUV\r\n");
}

// A program or viewer that cannot be started is told, naming it and where it was looked for, after
// everything that goes before the start (the save, the hand-off file). Under a script that holds for
// a start with a script of its own beside the main one; any other start is recorded only.
TEST(KuvoScript, AProgramThatCannotBeStartedIsTold)
{
    const std::string own = fs::path(KUVO_PROGRAM).parent_path().string();
    struct Case {
        const char* what;
        const char* button;
        const char* child_script; // beside the main script
        std::vector<std::string> log;
        bool handoff;
    };
    // The same directory for every case; `fresh_dir` clears it between cases.
    const fs::path dir = fs::absolute("not_started");
    const std::string bin = (dir / "bin").string();
    const Case cases[] = {
        {"static analysis", "Button3", "kuvoq.script",
         {"start kuvoq.exe 3", "message Warning | 找 不 到 程 序 kuvoq ,无 法 启 动 ! 查 找 范 围 : " + own + ", " + bin + " -> OK"},
         true},
        {"result program", "Button6", "kuvon.script",
         {"start kuvon.exe 3", "message Warning | 找 不 到 程 序 kuvon ,无 法 启 动 ! 查 找 范 围 : " + own + ", " + bin + " -> OK"},
         true},
        {"text viewer", "Button5", "write.script",
         {"start write kuvow.out 3", "message Warning | 找 不 到 文 本 查 看 程 序 xdg-open ,无 法 打 开 kuvow.out ! 查 找 范 围 : " +
                                         bin + " (查 看 程 序 由 KUVO_TEXT_VIEWER 指 定) -> OK"},
         false},
        {"no script beside", "Button4", nullptr, {"start kuvop.exe 3"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `fresh_dir` also removes bin, the child script and the hand-off file left by the case
        // before, so bin is made again.
        fresh_dir("not_started");
        fs::create_directories(bin);
        // An empty child script is enough for the start to be attempted rather than only recorded.
        if (c.child_script)
            std::ofstream(dir / c.child_script) << "";
        const std::string demo = text::read_file(dir / "demo.kuv");
        // "answer OK" is added only when a warning is expected, that is, when the log has more
        // than the start line.
        const KuvoRun run = run_kuvo(dir, std::string("key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\n"
                                                      "key TForm2.FileListBox1 Enter\nclick TForm3.") +
                                              c.button + (c.log.size() > 1 ? "\nanswer OK" : "") +
                                              "\nclick TForm3.Button11\n",
                                     RLIM_INFINITY, {"PATH=" + bin, "KUVO_TEXT_VIEWER="});
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.log, c.log);
        // Nothing was typed, so the demo is never rewritten.
        EXPECT_EQ(text::read_file(dir / "demo.kuv"), demo);
        // The text viewer case writes no hand-off file; the program starts do.
        EXPECT_EQ(fs::exists(dir / "kuvow.dat"), c.handoff);
    }
}

// A change followed by a close through the frame asks whether to save. A cancelled name keeps the
// form open, so the next frame close asks again.
TEST(KuvoScript, TheMainFormClosedByItsFrameAfterAChangeAsksToSave)
{
    const std::string question = "message Information |  是 否 存 贮 ? -> ";
    const std::string name_query = "input  提 示 框  | 存 贮 到 文 件(.kuv): | demo.kuv -> ";
    struct Case {
        const char* what;
        const char* replies;
        std::vector<std::string> log;
        bool saved;
    };
    // In the first case, Yes and the name "framed" write framed.kuv. In the second, the name query
    // is cancelled, the frame closes again, and No leaves without saving.
    const Case cases[] = {
        {"saved", "answer Yes\ninput framed\n", {question + "Yes", name_query + "framed"}, true},
        // A cancelled name keeps the form open; the next close by the frame asks again.
        {"name cancelled, asked again", "answer Yes\ninput cancel\nclose TForm3\nanswer No\n",
         {question + "Yes", name_query + "cancel", question + "No"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fresh_dir("frame_save");
        const KuvoRun run = run_kuvo(dir, std::string("key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\n"
                                                      "key TForm2.FileListBox1 Enter\ntype TForm3.Edit3 x\nclose TForm3\n") +
                                              c.replies + "wait TForm2\nclose TForm2\n");
        // On failure, standard error is shown to explain it.
        EXPECT_EQ(run.exit_code, 0) << run.errors;
        EXPECT_EQ(run.log, c.log);
        // ASSERT, so the file is not read in the case where it should not exist.
        ASSERT_EQ(fs::exists(dir / "framed.kuv"), c.saved);
        if (c.saved) {
            model::Project p;
            model::read_project(p, dir / "framed.kuv");
            // The x was typed into Edit3, and it must reach the saved user name.
            EXPECT_NE(p.user_name.find('x'), std::string::npos) << p.user_name;
        }
    }
}

// `from` replaced by `to`: its first occurrence, or all of them.
std::string replaced(std::string s, const std::string& from, const std::string& to, bool all = false)
{
    // The next search starts after the inserted text, so a `to` that contains `from` is not
    // replaced again. For example, "aaa" with "a" replaced by "ba" and `all` set gives "bababa".
    // Without `all` the loop stops after the first replacement; a string without `from` comes back
    // unchanged.
    for (std::size_t at = s.find(from); at != std::string::npos; at = all ? s.find(from, at + to.size()) : std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

// Rewrites dir/demo.kuv with values that the structure forms show with fewer digits than the file
// holds, beside the demo's own 2.06E+11 and 3.45E+10: two that show as a text beyond the largest
// double ("1.8E+308" for 1.75E+308, "1.80E+308" for 1.797693E+308) and three whose last digit is
// rounded away. Gives the file's text.
std::string with_values_shown_short(const fs::path& dir)
{
    // Each replacement is matched on the value together with its left neighbour, so it hits the
    // intended field.
    std::string kuv = text::read_file(dir / "demo.kuv");
    kuv = replaced(kuv, "0.30    2.060000E+0011", "0.30    2.055500E+0011");                 // ECS "2.06E+11"
    kuv = replaced(kuv, "3.795000E-0001  2.000000E+0011", "3.795000E-0001  1.797693E+0308"); // EC[3]
    // Every occurrence is replaced, so every pier's value changes.
    kuv = replaced(kuv, "2.000000E-0001  3.000000E+0010", "2.000000E-0001  1.750000E+0308", true); // EPI
    kuv = replaced(kuv, "2.210000E+0000  7.850000E+0001  3.000000E-0001  2.060000E+0011",
                   "2.210000E+0000  7.850000E+0001  3.000000E-0001  1.750000E+0308");          // EMB[2]
    kuv = replaced(kuv, "1.200000E-0001  2.060000E+0011", "1.200000E-0001  2.055000E+0011");   // EBB[2] "2.06E+11"
    kuv = replaced(kuv, "4.800000E-0003  1.950000E+0011", "4.800000E-0003  1.950500E+0011");   // ES[1] "1.951E+11"
    // The rewritten demo is what the program opens and what the expected file is built from.
    text::write_file_safely(dir / "demo.kuv", kuv);
    return kuv;
}

// Changes one value in each of the six structure forms and saves as changed.kuv. The file must
// differ from the rewritten demo in exactly those six values; the short-shown and very large
// values are kept digit for digit.
TEST(KuvoScript, OneValueChangedInEachStructureFormIsSavedAndNothingElse)
{
    const fs::path dir = fresh_dir("structure");
    const std::string demo = with_values_shown_short(dir);
    const KuvoRun run = run_kuvo(dir, R"(key TForm1 Enter
select TForm2.FileListBox1 demo.kuv
key TForm2.FileListBox1 Enter
click TForm3.Button1
click TForm4.Button1
type TForm5.Edit1 5
snap TForm5 saddle.png
click TForm5.Button4
click TForm4.Button2
cell TForm7.StringGrid3 1 1 78.6
snap TForm7 cable.png
click TForm7.Button3
click TForm4.Button3
cell TForm8.StringGrid3 1 1 46
snap TForm8 towers.png
click TForm8.Button3
click TForm4.Button6
cell TForm9.StringGrid2 1 1 3.2
snap TForm9 girder.png
click TForm9.Button5
cell TForm10.StringGrid2 1 1 4.6
dump TForm10
snap TForm10 supports.png
click TForm10.Button3
click TForm9.Button3
click TForm4.Button7
cell TForm11.StringGrid1 1 1 3
snap TForm11 hangers.png
click TForm11.Button4
click TForm3.Button10
answer Yes
input changed
click TForm2.Button3
)");
    // The script ends at the chooser's exit, so the program returns 0.
    EXPECT_EQ(run.exit_code, 0);
    std::string expected = demo;
    // The typed 5 goes after the shown 3.6, giving 3.65.
    expected = replaced(expected, " 3.600000E+0000  8.500000E+0000", " 3.650000E+0000  8.500000E+0000"); // HCS
    expected = replaced(expected, " 7.850000E+0001  3.526000E-0001", " 7.860000E+0001  3.526000E-0001"); // GC[1]
    expected = replaced(expected, " 4.500000E+0001  6.400000E+0000", " 4.600000E+0001  6.400000E+0000"); // HPI[1]
    expected = replaced(expected, " 3.000000E+0000  1.250000E+0000", " 3.200000E+0000  1.250000E+0000"); // HMB[1]
    expected = replaced(expected, " 4.500000E+0000  4.500000E-0002", " 4.600000E+0000  4.500000E-0002"); // HBB[1]
    // The hanger grid's 3 replaces the set's count of 2.
    expected = replaced(expected, "     2  7.850000E+0001  4.800000E-0003", "     3  7.850000E+0001  4.800000E-0003"); // SS[1]
    EXPECT_EQ(text::read_file(dir / "changed.kuv"), expected);
    // The save went to a new name, so the demo itself is unchanged.
    EXPECT_EQ(text::read_file(dir / "demo.kuv"), demo);
    // Each snap writes its picture into the record directory.
    for (const char* png : {"saddle.png", "cable.png", "towers.png", "girder.png", "supports.png", "hangers.png"})
        EXPECT_TRUE(fs::exists(dir / "record" / png)) << png;
    // The dump lists every box and cell as shown; the save asked its two questions and nothing else.
    auto logged = [&](const std::string& line) { return std::find(run.log.begin(), run.log.end(), line) != run.log.end(); };
    // Dump cells are named [row,col]: StringGrid1[4,3] is bar 4's position, and [2,1] is bar 2's
    // direction.
    EXPECT_TRUE(logged("TForm10.Edit1 = 4"));
    EXPECT_TRUE(logged("TForm10.StringGrid1[2,1] = 垂 直"));
    EXPECT_TRUE(logged("TForm10.StringGrid1[4,3] = 1620"));
    EXPECT_TRUE(logged("TForm10.StringGrid2[1,1] = 4.6"));
    // EBB[2] holds 2.055E+11 yet shows 2.06E+11; the save above kept 2.055.
    EXPECT_TRUE(logged("TForm10.StringGrid2[2,3] = 2.06E+11"));
    // The save question is the only "message" line; the name query is logged as an "input" line.
    EXPECT_EQ(std::count_if(run.log.begin(), run.log.end(), [](const std::string& l) { return l.rfind("message", 0) == 0; }),
              1);
}

// Walks the stage form and each load form, then reopens the saved file and dumps the stage and
// live-load forms. The typed values must be found on screen, in the read model, and again in the
// model's own rewrite of the file.
TEST(KuvoScript, AStageWithALoadOfEachKindAndAnInfluenceQuantityAreSavedAndFoundAgain)
{
    const fs::path dir = fresh_dir("stages");
    // Stage 11 is added with its description, one load of each kind and an output code; the live
    // load gets a seventh influence quantity; the project is saved as new.kuv and opened again.
    const KuvoRun run = run_kuvo(dir, R"(key TForm1 Enter
select TForm2.FileListBox1 demo.kuv
key TForm2.FileListBox1 Enter
click TForm3.Button2
key TForm12.Edit2 Backspace
type TForm12.Edit2 1
cell TForm12.StringGrid1 11 6 桥面附加荷载
key TForm12.StringGrid1 Tab
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Down
key TForm12.StringGrid1 Right
dblclick TForm12.StringGrid1
key TForm16.Edit1 Backspace
type TForm16.Edit1 1
key TForm16.Edit5 Backspace
type TForm16.Edit5 1
dblclick TForm16.StringGrid1
click TIC_form.RadioButton2
click TIC_form.RadioButton8
key TIC_form.Edit2 Backspace
type TIC_form.Edit2 700
key TIC_form.Edit3 Backspace
type TIC_form.Edit3 -10
click TIC_form.Button1
click TForm16.Button1
key TForm12.StringGrid1 Right
dblclick TForm12.StringGrid1
key TForm18.Edit2 Backspace
type TForm18.Edit2 1
dblclick TForm18.StringGrid2
click TID_form.RadioButton2
key TID_form.Edit2 Backspace
type TID_form.Edit2 300
key TID_form.Edit3 Backspace
type TID_form.Edit3 600
key TID_form.Edit4 Backspace
type TID_form.Edit4 5
key TID_form.Edit5 Backspace
type TID_form.Edit5 -5
click TID_form.Button1
click TForm18.Button1
key TForm12.StringGrid1 Right
dblclick TForm12.StringGrid1
key TForm17.Edit3 Backspace
type TForm17.Edit3 1
dblclick TForm17.StringGrid3
click TIF_form.RadioButton3
click TIF_form.RadioButton7
key TIF_form.Edit2 Backspace
type TIF_form.Edit2 100
key TIF_form.Edit3 Backspace
type TIF_form.Edit3 0.05
click TIF_form.Button1
click TForm17.Button1
key TForm12.StringGrid1 Right
dblclick TForm12.StringGrid1
key TForm19.Edit4 Backspace
type TForm19.Edit4 1
dblclick TForm19.StringGrid4
click TIT_form.RadioButton1
key TIT_form.Edit2 Backspace
type TIT_form.Edit2 500
key TIT_form.Edit3 Backspace
type TIT_form.Edit3 900
key TIT_form.Edit4 Backspace
type TIT_form.Edit4 20
key TIT_form.Edit5 Backspace
type TIT_form.Edit5 15
key TIT_form.Edit6 Backspace
type TIT_form.Edit6 -5
key TIT_form.Edit7 Backspace
type TIT_form.Edit7 -3
click TIT_form.Button1
snap TForm19 temperature.png
click TForm19.Button1
key TForm12.StringGrid1 Right
dblclick TForm12.StringGrid1
click TForm20.RadioButton4
snap TForm20 output.png
click TForm20.Button1
snap TForm12 stages.png
click TForm12.Button1
key TForm14.Edit1 Backspace
type TForm14.Edit1 7
key TForm14.StringGrid1 Down
key TForm14.StringGrid1 Down
key TForm14.StringGrid1 Down
key TForm14.StringGrid1 Down
key TForm14.StringGrid1 Down
key TForm14.StringGrid1 Down
dblclick TForm14.StringGrid1
click TForm15.RadioButton7
click TForm15.RadioButton10
key TForm15.Edit2 Backspace
type TForm15.Edit2 450
snap TForm15 influence.png
click TForm15.Button1
snap TForm14 live.png
click TForm14.Button3
click TForm12.Button3
click TForm3.Button10
answer Yes
input new
select TForm2.FileListBox1 new.kuv
key TForm2.FileListBox1 Enter
click TForm3.Button2
dump TForm12
click TForm12.Button1
dump TForm14
click TForm14.Button1
click TForm3.Button11
)");
    // The script ends by leaving the program from the main control form, which gives 0.
    EXPECT_EQ(run.exit_code, 0);
    auto logged = [&](const std::string& line) { return std::find(run.log.begin(), run.log.end(), line) != run.log.end(); };
    // The dump after reopening: stage 11 has one load of each kind, its output choice and its
    // description, and the live load has seven quantities.
    const char* const found[] = {
        "TForm12.Edit2 = 11",
        "TForm12.StringGrid1[11,1] = 1",
        "TForm12.StringGrid1[11,2] = 1",
        "TForm12.StringGrid1[11,3] = 1",
        "TForm12.StringGrid1[11,4] = 1",
        "TForm12.StringGrid1[11,5] = 累计内力",
        "TForm12.StringGrid1[11,6] = 桥面附加荷载",
        "TForm14.Edit1 = 7",
        "TForm14.StringGrid1[7,1] = 加劲梁",
        "TForm14.StringGrid1[7,2] = 450",
        "TForm14.StringGrid1[7,3] = 弯 矩",
    };
    for (const char* line : found)
        EXPECT_TRUE(logged(line)) << line;
    for (const char* png : {"temperature.png", "output.png", "stages.png", "influence.png", "live.png"})
        EXPECT_TRUE(fs::exists(dir / "record" / png)) << png;

    // The saved file holds the new stage as typed and reads back to a model that writes it again
    // byte for byte.
    model::Project p;
    // Read into a separate project, so the checks see only the saved file.
    model::read_project(p, dir / "new.kuv");
    EXPECT_EQ(p.NSTAGE, 11);
    EXPECT_EQ(p.stage_name[11], "桥面附加荷载");
    EXPECT_EQ(p.KOUT[8], 3);
    const model::ConcLoad& c = p.conc(11, 1);
    // The two numbers typed into the concentrated-load form, 700 and -10, end the list; the first
    // three entries are the counts and codes from the radio choices.
    EXPECT_EQ((std::vector<double>{double(c.No), double(c.LCLo1), double(c.LCLO2), c.CLO1, c.CLO2}),
              (std::vector<double>{1, 2, 3, 700, -10}));
    const model::DistLoad& d = p.dist(11, 1);
    // The four typed values follow the two codes set by the radio choice.
    EXPECT_EQ((std::vector<double>{double(d.LDLo1), double(d.LDLO2), d.DLO1, d.DLO2, d.DLO3, d.DLO4}),
              (std::vector<double>{2, 3, 300, 600, 5, -5}));
    const model::ForcedDisp& f = p.forced(11, 1);
    EXPECT_EQ((std::vector<double>{double(f.LFLo1), double(f.LFLO2), f.FLO1, f.FLO2}),
              (std::vector<double>{3, 1, 100, 0.05}));
    const model::TempLoad& t = p.temp(11, 1);
    // Temperature load: one code followed by the six values typed into Edit2 to Edit7.
    EXPECT_EQ((std::vector<double>{double(t.LTLo1), t.TLO1, t.TLO2, t.TL03, t.TL04, t.TL05, t.TL06}),
              (std::vector<double>{1, 500, 900, 20, 15, -5, -3}));
    // The live load's Edit1, last digit replaced by 7.
    EXPECT_EQ(p.live.XX, 7);
    EXPECT_EQ((std::vector<double>{double(p.live.LXXL1[7]), double(p.live.LXXL2[7]), p.live.XXL[7]}),
              (std::vector<double>{7, 3, 450}));
    // Writing the read model again must give the saved file byte for byte.
    EXPECT_EQ(model::project_file_text(p), text::read_file(dir / "new.kuv"));
}

// Every action the script cannot carry out ends the program with code 3 and names the problem on
// the last line of standard error.
TEST(KuvoScript, AnActionThatCannotBeDoneEndsWithCode3)
{
    const fs::path dir = fresh_dir("unanswered");
    struct Case {
        const char* what;
        const char* script;
        const char* error; // the last line of standard error (Qt may write its notes before)
    };
    // The cases are: a control that does not exist; a save question the script never answers; a
    // script that runs out while a form waits; an unknown verb; and an action left after the exit
    // button has ended the program.
    const Case cases[] = {
        {"no such control", "key TForm1 Enter\nclick TForm2.Button99\n", "script: line 2: no control TForm2.Button99"},
        {"a box nobody answered",
         "key TForm1 Enter\nselect TForm2.FileListBox1 demo.kuv\n"
         "key TForm2.FileListBox1 Enter\ntype TForm3.Edit1 x\nclick TForm3.Button11\n",
         "script: a message box nobody answered: Information |  是 否 存 贮 ?"},
        {"the script runs out", "key TForm1 Enter\n", "script: the script ran out while the program waits"},
        {"an unknown action", "jump TForm1\n", "script: walk.script: line 1: unknown action: jump"},
        // The program ends at its exit button with an action still to come.
        {"an action after the end",
         "key TForm1 Enter\nclick TForm2.Button3\n# after the end\n  click TForm2.Button1\nclose TForm2\n",
         "script: line 4: the program has ended with actions left in the script, the first: click TForm2.Button1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one directory, since none of them writes a project.
        const KuvoRun run = run_kuvo(dir, c.script);
        EXPECT_EQ(run.exit_code, 3);
        const std::vector<std::string> errors = text::split_lines(run.errors);
        // Only the last line is compared, because Qt may write notes before it.
        EXPECT_EQ(errors.empty() ? "" : errors.back(), c.error) << run.errors;
    }
}

} // namespace
