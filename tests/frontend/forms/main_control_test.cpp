// The main control form: check_form3, every branch of befor_save, the hand-off file and the launch
// buttons, driven through the real forms on a copy of the demo project.
#include "frontend/forms/unit4_structure_menu.h"
#include "kuvo_fixture.h"
#include "platform/text/encoding.h"

namespace kuvo_test {
namespace {

using testing_forms::on_form;

class MainControl : public Kuvo {
protected:
    // Types a character into Edit1 and takes it back: the text is as before but the flag is set.
    static void touch(TForm3& f)
    {
        f.Edit1.set_focus();
        QTest::keyClick(f.Edit1.widget(), Qt::Key_X);
        QTest::keyClick(f.Edit1.widget(), Qt::Key_Backspace);
    }
    // Leaves by "退回文件检索": true when the form closed.
    static bool leave(TForm3& f)
    {
        f.Button10.click();
        return closed(f);
    }
    // Leaves by the window frame, which goes the same way after a change.
    static bool leave_by_frame(TForm3& f)
    {
        f.window()->close();
        return closed(f);
    }
    static bool closed(TForm3& f)
    {
        const bool closed = f.closing();
        if (!closed)
            f.close();
        return closed;
    }
    std::vector<std::string> kuv_files()
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().filename() != "demo.kuv" && e.path().filename() != "kuvow.dat")
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const std::string demo = slurp("demo.kuv");
};

TEST_F(MainControl, ShowsTheProjectAndLeavesWithoutAQuestionWhenNothingChanged)
{
    with_main_form("demo.kuv", [&](TForm3& f) {
        EXPECT_EQ(f.Edit2.text(), "桥梁设计研究院");
        EXPECT_TRUE(f.RadioButton3.checked());
        EXPECT_TRUE(leave(f));
    });
    EXPECT_TRUE(dialogs.log.empty());
    EXPECT_TRUE(kuv_files().empty());
}

TEST_F(MainControl, EveryBranchOfBeforSaveByTheButtonAndByTheFrame)
{
    struct Case {
        const char* what;
        std::vector<std::string> replies;
        bool closes;
        std::vector<std::string> written; // files besides the demo afterwards
    };
    const std::vector<Case> cases = {
        {"no", {"No"}, true, {}},
        {"cancel at the name", {"Yes", "input:cancel"}, false, {}},
        {"empty name", {"Yes", "input:", "OK"}, false, {}},
        {"name too long", {"Yes", "input:abcdefghijklmnopqrstu", "OK"}, false, {}},
        {"new name", {"Yes", "input:copy"}, true, {"copy.kuv"}},
        {"a dot anywhere", {"Yes", "input:copy.dat"}, true, {"copy.dat"}},
        {"existing, declined", {"Yes", "input:demo.kuv", "No"}, false, {}},
        {"existing, box closed", {"Yes", "input:DEMO.KUV", "Cancel"}, false, {}},
        {"existing, yes", {"Yes", "input:demo.kuv", "Yes"}, true, {}},
    };
    // The button and, after a change, the window frame take the same road.
    for (bool (*leave_by)(TForm3&) : {leave, leave_by_frame}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(leave_by == leave ? "button" : "frame");
            for (const std::string& r : c.replies)
                dialogs.reply(r);
            dialogs.log.clear();
            with_main_form("demo.kuv", [&](TForm3& f) {
                touch(f);
                EXPECT_EQ(leave_by(f), c.closes);
                EXPECT_EQ(model::state().project_name, "demo.kuv");
                EXPECT_TRUE(model::state().data_changed);
            });
            EXPECT_EQ(kuv_files(), c.written);
            EXPECT_EQ(slurp("demo.kuv"), demo);
            for (const std::string& name : c.written) {
                EXPECT_EQ(slurp(name), demo);
                fs::remove(name);
            }
        }
    }
    // The last case's questions, as asked.
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"message Information |  是 否 存 贮 ? -> Yes",
                                                     "input  提 示 框  | 存 贮 到 文 件(.kuv): | demo.kuv -> input:demo.kuv",
                                                     "message Information | demo.kuv 已 存 在,是 否 覆 盖 ? -> Yes"}));
}

// The frame closes at once when nothing changed; a change of the structure type alone is a change.
TEST_F(MainControl, TheFrameAsksOnlyAfterAChange)
{
    with_main_form("demo.kuv", [&](TForm3& f) { EXPECT_TRUE(leave_by_frame(f)); });
    EXPECT_TRUE(dialogs.log.empty());
    dialogs.reply("No");
    with_main_form("demo.kuv", [&](TForm3& f) {
        f.RadioButton1.click();
        EXPECT_TRUE(leave_by_frame(f));
    });
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message Information |  是 否 存 贮 ? -> No"});
    EXPECT_TRUE(kuv_files().empty());
}

TEST_F(MainControl, TheWarningsOfBeforSave)
{
    dialogs.reply("Yes");
    dialogs.reply("input:");
    dialogs.reply("OK");
    dialogs.reply("Yes");
    dialogs.reply("input:abcdefghijklmnopqrstu");
    dialogs.reply("OK");
    with_main_form("demo.kuv", [&](TForm3& f) {
        touch(f);
        EXPECT_EQ(f.befor_save(), 1);
        EXPECT_EQ(f.befor_save(), 1);
        f.close();
    });
    EXPECT_EQ(dialogs.log[2], "message Warning | 未 输 入 文 件 名 ! -> OK");
    EXPECT_EQ(dialogs.log[5], "message Warning | 文 件 名 不 能 超 过 24 个 字 符 ! -> OK");
}

TEST_F(MainControl, TheStructureTypeAloneAsksToSaveAndAnUnknownTypeBecomesTheLastOneTaken)
{
    dialogs.reply("No");
    with_main_form("demo.kuv", [&](TForm3& f) {
        f.RadioButton1.click();
        EXPECT_TRUE(leave(f));
    });
    EXPECT_EQ(model::project().NSPAN, 1);

    // A project whose NSPAN is none of 1, 3, -3 leaves the buttons as they were.
    std::string odd = demo;
    odd.replace(odd.find("-3   8"), 2, "2 ");
    std::ofstream("odd.kuv", std::ios::binary) << odd;
    dialogs.reply("No");
    with_main_form("odd.kuv", [&](TForm3& f) {
        EXPECT_TRUE(f.RadioButton1.checked());
        EXPECT_FALSE(model::state().data_changed);
        EXPECT_TRUE(leave(f));
    });
    EXPECT_EQ(model::project().NSPAN, 1);
}

TEST_F(MainControl, StaticAnalysisSavesTheOldTitleWritesTheHandOffAndStartsKuvoq)
{
    with_main_form("demo.kuv", [&](TForm3& f) {
        f.Edit1.set_focus();
        QTest::keyClicks(f.Edit1.widget(), " new");
        f.Button3.click();
        EXPECT_TRUE(model::state().data_changed);
        f.close();
    });
    EXPECT_EQ(slurp("demo.kuv"), demo);
    EXPECT_EQ(slurp("kuvow.dat"), "demo.kuv\r\n");
    EXPECT_EQ(starts, std::vector<std::string>{"kuvoq.exe 3"});
}

// A title or stage description holding a character GBK lacks is refused as soon as the save is
// decided, with a warning naming the character: no name is asked, nothing is written or started, and
// the form stays open.
TEST_F(MainControl, ATextGbkLacksIsRefusedBeforeTheNameIsAsked)
{
    struct Road {
        const char* what;
        bool (*take)(TForm3&); // true when the form closed
        std::vector<std::string> questions; // asked before the warning
    };
    const std::string save = "message Information |  是 否 存 贮 ? -> Yes";
    const Road roads[] = {
        {"退回文件检索", leave, {save}},
        {"退 出 系 统", [](TForm3& f) { f.Button11.click(); return closed(f); }, {save}},
        {"frame", leave_by_frame, {save}},
        {"静载计算", [](TForm3& f) { f.Button3.click(); return closed(f); }, {}},
    };
    struct Text {
        const char* what;
        void (*put)(TForm3&);
        std::string warning;
    };
    const Text texts[] = {
        {"title", [](TForm3& f) { f.Edit1.set_text("悬索桥한"); },
         "message Warning | 标题含有 GBK 以外的字符 한, 无法存贮 -> OK"},
        {"stage description", [](TForm3&) { model::project().stage_name[1] = "吊한装"; },
         "message Warning | 阶段 1 的文字说明含有 GBK 以外的字符 한, 无法存贮 -> OK"},
    };
    for (const Road& road : roads)
        for (const Text& t : texts) {
            SCOPED_TRACE(road.what);
            SCOPED_TRACE(t.what);
            for (std::size_t i = 0; i < road.questions.size(); ++i)
                dialogs.reply("Yes");
            dialogs.reply("OK");
            dialogs.log.clear();
            with_main_form("demo.kuv", [&](TForm3& f) {
                t.put(f);
                f.check_form3(); // as opening the structure menu does, so that the static analysis sees it
                touch(f);
                EXPECT_FALSE(road.take(f));
            });
            std::vector<std::string> expected = road.questions;
            expected.push_back(t.warning);
            EXPECT_EQ(dialogs.log, expected);
            EXPECT_TRUE(starts.empty());
            EXPECT_FALSE(fs::exists("kuvow.dat"));
            EXPECT_TRUE(kuv_files().empty());
            EXPECT_EQ(slurp("demo.kuv"), demo);
        }
}

TEST_F(MainControl, EachLaunchButtonWritesTheHandOffFileAndStartsItsProgram)
{
    struct Case {
        forms::Button TForm3::*button;
        const char* start;
        bool writes_handoff;
    };
    const Case cases[] = {{&TForm3::Button6, "kuvon.exe 3", true},
                          {&TForm3::Button4, "kuvop.exe 3", true},
                          {&TForm3::Button7, "kuvoh.exe 3", true},
                          {&TForm3::Button8, "KUVOR.exe 5", true},
                          {&TForm3::Button5, "write kuvow.out 3", false}};
    with_main_form("demo.kuv", [&](TForm3& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.start);
            std::ofstream("kuvow.dat", std::ios::binary) << "old";
            starts.clear();
            (f.*c.button).click();
            EXPECT_EQ(starts, std::vector<std::string>{c.start});
            EXPECT_EQ(slurp("kuvow.dat"), c.writes_handoff ? "demo.kuv\r\n" : "old");
        }
        f.close();
    });
    EXPECT_TRUE(dialogs.log.empty());
}

TEST_F(MainControl, AHandOffFileThatCannotBeWrittenStartsNothing)
{
    fs::create_directory("kuvow.dat");
    dialogs.reply("OK");
    with_main_form("demo.kuv", [&](TForm3& f) {
        f.Button6.click();
        f.close();
    });
    EXPECT_TRUE(starts.empty());
    ASSERT_EQ(dialogs.log.size(), 1u);
    EXPECT_EQ(dialogs.log[0].rfind("message KUVO | ", 0), 0u) << dialogs.log[0];
}

// A name with a character GBK lacks opens and saves under its own name, but cannot go into the
// hand-off file: the start is refused with a warning naming the file and the old hand-off stays.
TEST_F(MainControl, ANameGbkCannotHoldOpensAndSavesButStartsNothing)
{
    const std::string name = "桥😀.kuv";
    fs::copy_file("demo.kuv", name);
    std::ofstream("kuvow.dat", std::ios::binary) << "old";
    for (const char* r : {"OK", "Yes", "input:桥😀.kuv", "Yes"})
        dialogs.reply(r);
    with_main_form(name, [&](TForm3& f) {
        EXPECT_EQ(model::state().project_name, name);
        EXPECT_EQ(f.Edit2.text(), "桥梁设计研究院");
        f.Button6.click();
        f.Edit1.set_text("新");
        touch(f);
        EXPECT_TRUE(leave(f));
    });
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(slurp("kuvow.dat"), "old");
    EXPECT_EQ(dialogs.log[0], "message Warning | 文 件 名 桥😀.kuv 含 有 GBK 以 外 的 字 符 ,不 能 写 入 kuvow.dat ! -> OK");
    EXPECT_EQ(dialogs.log.back(), "message Information | 桥😀.kuv 已 存 在,是 否 覆 盖 ? -> Yes");
    EXPECT_NE(slurp(name), demo);
    EXPECT_EQ(model::project().title, "新");
}

TEST_F(MainControl, HelpAndTheStructureMenu)
{
    with_main_form("demo.kuv", [&](TForm3& f) {
        f.Button9.click();
        QTest::keyClick(f.Edit2.widget(), Qt::Key_F1);
        on_form<TForm4>([](TForm4& menu) {
            EXPECT_EQ(menu.caption(), "demo.kuv");
            menu.Button9.click();
            menu.Button4.click();
        });
        f.Edit1.set_text("changed");
        f.Button1.click(); // check_form3 runs first
        EXPECT_EQ(model::project().title, "changed");
        f.close();
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"help kuv.hlp 3", "help kuv.hlp 3", "help kuv.hlp 4"}));
}

} // namespace
} // namespace kuvo_test
