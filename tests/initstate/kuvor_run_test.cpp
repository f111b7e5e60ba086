// The built kuvor driven by a script in a directory holding a hand-off file, a project file and an
// initial-state file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "fixture_path.h"
#include "platform/text/files.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

namespace {

// The exit code and the log kuvor wrote to record/log.txt, which is empty when no log file was
// written.
struct RunResult {
    int exit_code;
    std::string log;
};

// Runs kuvor in a fresh directory `name` with the script's lines; without `with_state` the
// initial-state file is left out.
RunResult run_kuvor(const std::string& name, const std::string& script, bool with_state = true)
{
    // Clearing the directory first keeps files from an earlier run from satisfying the checks on
    // what this run saved.
    fs::path dir = fs::current_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir / "record");
    // The hand-off file names the project abc.kuv, and kuvor takes the state name abc.kcf from it.
    text::write_file_safely(dir / "kuvow.dat", "abc.kuv\r\n");
    text::write_file_safely(dir / "abc.kuv", text::read_file(initstate_fixture("abc.kuv")));
    if (with_state)
        text::write_file_safely(dir / "abc.kcf", text::read_file(initstate_fixture("abc.kcf")));
    text::write_file_safely(dir / "run.script", script);
    // The binary is looked for under KUVO_BINARY_DIR, or under the current directory when that
    // variable is unset.
    const char* bin = std::getenv("KUVO_BINARY_DIR");
    std::string program = (fs::path(bin ? bin : ".") / "initstate" / "kuvor").string();
    // The script and record paths go in as extra environment entries; a failed spawn returns -1
    // and so fails the exit-code checks.
    int rc = run_program(program, dir.string(),
                         {"KUVO_SCRIPT=" + (dir / "run.script").string(), "KUVO_RECORD=" + (dir / "record").string()});
    std::string log;
    if (fs::exists(dir / "record" / "log.txt"))
        log = text::read_file(dir / "record" / "log.txt");
    return {rc, log};
}

std::string saved(const std::string& name, const std::string& file)
{
    return text::read_file(fs::current_path() / name / file);
}

} // namespace

TEST(KuvorRun, SavesTheStateAsReadWhenNothingWasTyped)
{
    // The name is typed without an extension; the test then finds state2.kcf, so kuvor adds
    // ".kcf".
    RunResult r = run_kuvor("unchanged", "wait TFormR\n"
                                   "click TFormR.Button1\n"
                                   "answer Yes\n"
                                   "input state2\n");
    ASSERT_EQ(r.exit_code, 0) << r.log;
    // Nothing was typed, so the saved file equals the fixture byte for byte.
    EXPECT_EQ(saved("unchanged", "state2.kcf"), text::read_file(initstate_fixture("abc.kcf")));
    EXPECT_NE(r.log.find("message Information |  是 否 存 贮 ? -> Yes"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("input  提 示 框  | 存 贮 到 文 件(.kcf): |  -> state2"), std::string::npos) << r.log;
}

TEST(KuvorRun, AnEditedMidSpanElevationChangesOnlyItsLine)
{
    RunResult r = run_kuvor("edited", "wait TFormR\n"
                                "type TFormR.Edit1 5\n"
                                "click TFormR.Button1\n"
                                "answer Yes\n"
                                "input state3.kcf\n");
    ASSERT_EQ(r.exit_code, 0) << r.log;
    std::string expected = text::read_file(initstate_fixture("abc.kcf"));
    // Typing 5 into Edit1 appends to the shown "20", so the saved value is 205 in the same
    // 12-character field.
    expected.replace(expected.find("     20.0000"), 12, "    205.0000");
    EXPECT_EQ(saved("edited", "state3.kcf"), expected);
}

TEST(KuvorRun, F1OpensHelpAndTheFrameEndsWithoutAQuestion)
{
    RunResult r = run_kuvor("closed", "wait TFormR\n"
                                      "key TFormR F1\n"
                                      "close TFormR\n");
    EXPECT_EQ(r.exit_code, 0);
    // Nothing was typed, so closing asks nothing and the log holds only the help call.
    EXPECT_EQ(r.log, "help kuv.hlp 30\n");
    int files = 0;
    for (const auto& e : fs::directory_iterator(fs::current_path() / "closed"))
        files += e.is_regular_file();
    // Four regular files means kuvor wrote no state file in this run.
    EXPECT_EQ(files, 4); // kuvow.dat, abc.kuv, abc.kcf and the script: nothing written
}

// After a key was typed, the frame goes the way of " 退回主控框": the question, then the save road.
TEST(KuvorRun, TheFrameAfterAChangeAsksToSave)
{
    const std::string question = "message Information |  是 否 存 贮 ? -> ";
    const std::string name_query = "input  提 示 框  | 存 贮 到 文 件(.kcf): |  -> ";
    struct Case {
        const char* name;
        const char* replies;
        bool saved;
        std::string log;
    };
    const Case cases[] = {
        {"frame-yes", "answer Yes\ninput state4\n", true, question + "Yes\n" + name_query + "state4\n"},
        {"frame-no", "answer No\n", false, question + "No\n"},
        // A cancelled name keeps the form open; the next close by the frame asks again.
        {"frame-cancel", "answer Yes\ninput cancel\nclose TFormR\nanswer No\n", false,
         question + "Yes\n" + name_query + "cancel\n" + question + "No\n"},
    };
    std::string expected = text::read_file(initstate_fixture("abc.kcf"));
    expected.replace(expected.find("     20.0000"), 12, "    205.0000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case types a key and then closes the frame, so a change is pending when the close
        // is asked for.
        RunResult r = run_kuvor(c.name, std::string("wait TFormR\ntype TFormR.Edit1 5\nclose TFormR\n") + c.replies);
        EXPECT_EQ(r.exit_code, 0) << r.log;
        EXPECT_EQ(r.log, c.log);
        // state4.kcf exists only when the question was answered Yes and a name was given.
        EXPECT_EQ(fs::exists(fs::current_path() / c.name / "state4.kcf"), c.saved);
        if (c.saved) {
            EXPECT_EQ(saved(c.name, "state4.kcf"), expected);
        }
    }
}

TEST(KuvorRun, AMissingInitialStateFileIsNamedAndEndsTheProgram)
{
    // Without abc.kcf, the script only acknowledges the error box, and kuvor ends with exit code
    // 1.
    RunResult r = run_kuvor("missing", "answer OK\n", false);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.log.find("找不到文件 abc.kcf"), std::string::npos) << r.log;
}
