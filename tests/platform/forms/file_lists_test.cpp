// The drive, directory and file lists: the mask without regard to case, the chain of directory and
// files, the click that a double click on another item makes first.
#include <filesystem>
#include <fstream>

#include <QListWidget>
#include <QTest>

#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "support/forms_driver.h"

namespace fs = std::filesystem;
using forms::FileListBox;
using testing_forms::on_form;

namespace {

// matches checks a whole name against a mask without regard to case. A * takes any run, empty or
// with dots, so ".kuv" and "a.b.kuv" match. A ? takes exactly one character, so "ab.kuv" fails
// "ab?.kuv". Nothing may trail the mask, so "a.kuv.bak" and "x.kuvx" fail.
TEST(FileMask, MatchesWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    const Case cases[] = {{"demo.kuv", "*.kuv", true},   {"DEMO.KUV", "*.kuv", true}, {"a.kuv.bak", "*.kuv", false},
                          {"kuv", "*.kuv", false},        {".kuv", "*.kuv", true},     {"x.kuvx", "*.kuv", false},
                          {"a.b.kuv", "*.kuv", true},     {"ab1.kuv", "ab?.kuv", true}, {"ab.kuv", "ab?.kuv", false},
                          {"桥.kuv", "*.kuv", true}};
    for (const Case& c : cases)
        EXPECT_EQ(FileListBox::matches(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

// Files gets its mask and starting directory here, and Dirs is linked to it by set_file_list. A
// later change of the directory in Dirs therefore lists Files again, as the first test shows.
struct Chooser : forms::Form {
    Chooser() : Form("Chooser")
    {
        set_size(400, 400);
        Dirs.set_bounds(0, 0, 200, 150);
        Files.set_bounds(0, 160, 200, 200);
        Files.set_mask("*.kuv");
        Dirs.set_file_list(&Files);
        Files.set_directory(Dirs.directory());
    }
    forms::DirectoryListBox Dirs{*this, "Dirs"};
    forms::FileListBox Files{*this, "Files"};
};

class FileLists : public ::testing::Test {
protected:
    // Builds lists/ with two .kuv files differing in case, c.txt, sub/inner.kuv and a directory
    // named dir.kuv. It enters lists before the form is made, so both lists start there. The
    // destructor restores the starting directory, which set_directory in the tests also changes.
    FileLists()
    {
        testing_forms::qt_app();
        fs::remove_all("lists");
        fs::create_directories("lists/sub");
        for (const char* name : {"b.kuv", "A.KUV", "c.txt", "sub/inner.kuv"})
            std::ofstream("lists/" + std::string(name)) << "x";
        fs::create_directories("lists/dir.kuv");
        start_ = fs::current_path();
        fs::current_path("lists");
        form = app.create_form<Chooser>();
    }
    ~FileLists() override { fs::current_path(start_); }

    std::vector<std::string> items(const FileListBox& f)
    {
        std::vector<std::string> v;
        for (int i = 0; i < f.count(); ++i)
            v.push_back(f.item(i));
        return v;
    }

    fs::path start_;
    forms::Application app;
    Chooser* form = nullptr;
};

TEST_F(FileLists, ListsMatchingFilesAndFollowsTheDirectory)
{
    // c.txt fails the mask, and dir.kuv is a directory although its name matches, so only two
    // entries appear.
    EXPECT_EQ(items(form->Files), (std::vector<std::string>{"A.KUV", "b.kuv"}));
    // Changing the directory in Dirs also moves the process's working directory, and Files is
    // listed again through the link made in Chooser.
    form->Dirs.set_directory("sub");
    EXPECT_EQ(fs::current_path().filename(), "sub");
    EXPECT_EQ(items(form->Files), std::vector<std::string>{"inner.kuv"});
    form->Dirs.set_directory("..");
    // Listing again after the move back up leaves no item selected.
    EXPECT_EQ(form->Files.item_index(), -1);
    EXPECT_THROW(form->Dirs.set_directory("missing"), kuvo::InOutError);
    // A name starting with "." is listed as the mask matches it; a safe write's temporary file is not.
    std::ofstream(".a.kuv") << "x";
    std::ofstream(".b.kuv.Xy12Zq") << "x";
    form->Files.update();
    EXPECT_EQ(items(form->Files), (std::vector<std::string>{".a.kuv", "A.KUV", "b.kuv"}));
}

// Item 1 is b.kuv. The first double click lands on an unselected item, so its click is reported
// before the double click. The second lands on the now selected item and gives only the double
// click. Up then moves to A.KUV with a click.
TEST_F(FileLists, ADoubleClickOnAnotherItemClicksFirst)
{
    std::vector<std::string> events;
    form->Files.OnClick = [&] { events.push_back("click " + form->Files.item(form->Files.item_index())); };
    form->Files.OnDblClick = [&] { events.push_back("dblclick"); };
    on_form<Chooser>([&](Chooser& c) {
        auto* list = static_cast<QListWidget*>(c.Files.widget());
        c.Files.set_focus();
        EXPECT_EQ(c.Files.item_index(), -1); // the focus selects nothing
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
        QTest::keyClick(list, Qt::Key_Up);
        c.close();
    });
    form->show_modal();
    EXPECT_EQ(events, (std::vector<std::string>{"click b.kuv", "dblclick", "dblclick", "click A.KUV"}));
}

TEST_F(FileLists, ARefreshKeepsTheSelectionWithoutAClick)
{
    int clicks = 0;
    form->Files.OnClick = [&] { ++clicks; };
    form->Files.set_item_index(1);
    std::ofstream("a0.kuv") << "x";
    form->Files.update();
    EXPECT_EQ(items(form->Files), (std::vector<std::string>{"A.KUV", "a0.kuv", "b.kuv"}));
    EXPECT_EQ(form->Files.item(form->Files.item_index()), "b.kuv");
    EXPECT_EQ(clicks, 0);
}

} // namespace
