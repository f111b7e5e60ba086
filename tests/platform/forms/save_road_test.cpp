// The save road: the question, the name query and its checks, the overwrite question for any entry
// of that name, and the file the writer gets.
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/forms/save_road.h"
#include "support/forms_driver.h"

namespace fs = std::filesystem;
using testing_forms::FakeDialogs;

namespace {

// Runs in a fresh folder holding "Taken.kcf" and the link "link.kcf" to "data/real.kcf" (made when
// `real_exists`).
struct Folder {
    // Wipes and rebuilds the folder, then makes it current, so the relative paths made here and
    // the names save_as checks all resolve inside it. The link is made even when its target is
    // absent, which leaves it pointing at nothing.
    explicit Folder(bool real_exists)
    {
        // Anything left in the folder from an earlier run is removed first, so each case starts
        // with only these two entries.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::current_path(dir);
        std::ofstream("Taken.kcf") << "old";
        if (real_exists)
            std::ofstream("data/real.kcf") << "old";
        fs::create_symlink("data/real.kcf", "link.kcf");
    }
    // The old working directory is restored before the folder is removed, so the folder is not
    // current while it is deleted.
    ~Folder()
    {
        fs::current_path(before);
        fs::remove_all(dir);
    }
    // Both members are initialised before the constructor body changes the working directory, so
    // `before` and `dir` are both taken from the directory current at construction.
    fs::path before = fs::current_path();
    fs::path dir = fs::current_path() / "save_road";
};

// The program's own name check: a returned message is shown as a warning and the save stops, while
// nullopt accepts the name. "abcdefghijk" has 11 characters, more than 10, so it is refused;
// "new.txt" has 7 and passes.
std::optional<std::string> refuse_long(const std::string& name)
{
    if (name.size() > 10)
        return "too long";
    return std::nullopt;
}

} // namespace

TEST(SaveRoad, TheQuestionGoesOnUnlessTheAnswerIsNo)
{
    // Yes and Cancel both count as going on; only "No" makes ask_to_save return false.
    for (const char* answer : {"Yes", "No", "Cancel"}) {
        FakeDialogs dialogs;
        dialogs.reply(answer);
        EXPECT_EQ(forms::ask_to_save(), std::string(answer) != "No");
        EXPECT_EQ(dialogs.log.front(), "message Information |  是 否 存 贮 ? -> " + std::string(answer));
    }
}

TEST(SaveRoad, EveryBranchOfTheNameQuery)
{
    struct Case {
        const char* what;
        bool real_exists;
        std::vector<std::string> replies;
        const char* written; // the path the writer gets, or nullptr
        const char* last_log;
    };
    // Each case lists its replies in the order its dialogs come up. A null `written` means the
    // writer is never called and save_as returns false; a null `last_log` means only the outcome
    // is checked.
    const Case cases[] = {
        {"cancelled", true, {"input:cancel"}, nullptr, "input  提 示 框  | 存 贮 到 文 件(.kcf): | offered -> input:cancel"},
        {"empty name", true, {"input:", "OK"}, nullptr, "message Warning | 未 输 入 文 件 名 ! -> OK"},
        {"refused by the program", true, {"input:abcdefghijk", "OK"}, nullptr, "message Warning | too long -> OK"},
        {"new name gets the extension", true, {"input:new"}, "new.kcf", nullptr},
        {"a dot anywhere keeps the name", true, {"input:new.txt"}, "new.txt", nullptr},
        {"existing in another case, No", true, {"input:TAKEN", "No"}, nullptr,
         "message Information | TAKEN.kcf 已 存 在,是 否 覆 盖 ? -> No"},
        {"existing, box closed", true, {"input:taken", "Cancel"}, nullptr, nullptr},
        {"existing in another case, Yes: that file", true, {"input:TAKEN", "Yes"}, "Taken.kcf", nullptr},
        {"a link, Yes", true, {"input:link", "Yes"}, "link.kcf", nullptr},
        {"a link to nothing is asked about too", false, {"input:LINK", "No"}, nullptr,
         "message Information | LINK.kcf 已 存 在,是 否 覆 盖 ? -> No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder(c.real_exists);
        FakeDialogs dialogs;
        for (const std::string& r : c.replies)
            dialogs.reply(r);
        std::optional<fs::path> written;
        // The options give the extension without its dot, the text offered in the input box (seen
        // in the cancelled case's log) and the name check.
        const bool saved = forms::save_as({"kcf", "offered", refuse_long}, [&](const fs::path& f) { written = f; });
        EXPECT_EQ(saved, c.written != nullptr);
        // Comparing optionals tells a call with the wrong path apart from no call at all.
        EXPECT_EQ(written, c.written ? std::optional<fs::path>(c.written) : std::nullopt);
        if (c.last_log) {
            EXPECT_EQ(dialogs.log.back(), c.last_log);
        }
    }
}
