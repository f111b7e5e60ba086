// Program start, the splash and the file chooser, driven through the real forms.
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QTimer>

#include "kuvo_fixture.h"
#include "platform/text/encoding.h"

namespace kuvo_test {
namespace {

using testing_forms::on_form;

// Fixture for the splash tests: it runs the whole event loop through `run_with` and counts how
// many times the chooser activates.
class Start : public Kuvo {
protected:
    // Runs the program; `trigger` is done to the splash once it shows. Counts the choosers shown,
    // and leaves each by its exit button.
    int run_with(std::function<void()> trigger)
    {
        // Keeps the chooser's own activate handler so the wrapper below still runs it. Replacing
        // it without chaining would skip whatever the chooser does on activation.
        auto activate = Form2->OnActivate;
        // `activate` is captured by value because this handler stays on Form2 after `run_with`
        // returns, and the local copy is gone by then.
        Form2->OnActivate = [this, activate] {
            ++choosers;
            activate();
        };
        // Runs once the chooser shows. It checks that the splash is already hidden and its timer
        // stopped, then leaves by the exit button, which ends the loop `run_app` is serving.
        on_form<TForm2>([&](TForm2& chooser) {
            EXPECT_FALSE(Form1->visible());
            EXPECT_FALSE(Form1->Timer1.enabled());
            chooser.Button3.click();
        });
        // A zero-interval timer only fires once the loop started by `run_app` serves events, so
        // `trigger` reaches a splash that is already on screen.
        QTimer::singleShot(0, trigger);
        // Gives the application's exit code; the tests below expect 0 from a normal end.
        return testing_forms::run_app(app);
    }
    // A fresh fixture is built for each test, so the count starts at 0 each time.
    int choosers = 0;
};

// The splash timer alone, with nothing done to the splash, must bring up exactly one chooser and
// end the program with code 0.
TEST_F(Start, TheSplashTimerGivesWayToOneChooser)
{
    // A 1 ms interval makes the timer fire almost as soon as the splash shows, so the test does
    // not wait the form's own interval.
    Form1->Timer1.set_interval(1);
    EXPECT_EQ(run_with([] {}), 0);
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(app.terminated());
    // The chooser's exit button is the only thing that reaches the dialog log; a second chooser or
    // an error box would add lines.
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help close"});
}

// Without `run_app` the splash is never shown, so twenty 1 ms intervals of served events must
// still bring up no chooser and must not end the application.
TEST_F(Start, TheSplashTimerRunsOnlyOnceTheSplashShows)
{
    // Made but not yet on the screen (a slow start, or a test of another form), the splash keeps the
    // chooser back however long events are served.
    Form2->OnActivate = [this] {
        // The handler is replaced rather than chained: a chooser that wrongly came up would be
        // counted and closed at once instead of blocking the wait.
        ++choosers;
        Form2->close();
    };
    Form1->Timer1.set_interval(1);
    // Serves events for 20 ms, enough for many ticks of a timer that was running.
    QTest::qWait(20);
    EXPECT_EQ(choosers, 0);
    EXPECT_FALSE(app.terminated());
}

TEST_F(Start, AClickOnTheSplashGivesWay)
{
    // One left click anywhere on the splash window replaces the timer as the way forward.
    run_with([] { QTest::mouseClick(Form1->window(), Qt::LeftButton); });
    EXPECT_EQ(choosers, 1);
}

TEST_F(Start, EnterGivesWayAndOtherKeysDoNothing)
{
    // A and Escape come first to show that neither gives way; only Return does, and it brings up a
    // single chooser.
    run_with([] {
        QTest::keyClick(Form1->window(), Qt::Key_A);
        QTest::keyClick(Form1->window(), Qt::Key_Escape);
        // Checked between the keys: after A and Escape the splash is still up.
        EXPECT_TRUE(Form1->visible());
        QTest::keyClick(Form1->window(), Qt::Key_Return);
    });
    EXPECT_EQ(choosers, 1);
}

// Closing the splash by its window frame must end the loop with code 0 without the chooser ever
// showing.
TEST_F(Start, ClosingTheSplashByItsFrameEndsTheProgram)
{
    // Queued so the close happens inside the running loop, the way a click on the frame's close
    // button would.
    QTimer::singleShot(0, [] { Form1->window()->close(); });
    EXPECT_EQ(testing_forms::run_app(app), 0);
    EXPECT_FALSE(Form2->visible());
}

// `app.forms()` is expected to list the 22 forms in the order they are created, with the splash as
// the main form.
TEST_F(Start, TheFormsAreCreatedInOrderWithTheirCaptions)
{
    std::vector<std::string> names;
    // `class_name()` gives each form's type name, so the list can be compared as plain strings.
    for (forms::Form* f : app.forms())
        names.push_back(f->class_name());
    EXPECT_EQ(names, (std::vector<std::string>{"TForm1", "TForm2", "TForm3", "TForm4", "TForm5", "TForm7",
                                               "TForm8", "TForm9", "TForm10", "TForm11", "TForm12", "TForm14",
                                               "TIC_form", "TID_form", "TIF_form", "TIT_form", "TForm15",
                                               "TForm16", "TForm17", "TForm18", "TForm19", "TForm20"}));
    EXPECT_EQ(app.main_form(), Form1);
    EXPECT_EQ(Form1->caption(), "KUVO.EXE");
    EXPECT_EQ(Form2->caption(), "Zelvaro KUVO");
}

// Counts the times a file is opened (closes are watched too: inotify merges equal events in a row).
class OpenCounter {
public:
    // Non-blocking, so `count` can drain whatever events are queued and return instead of waiting
    // when none are left.
    explicit OpenCounter(const fs::path& file) : fd_(inotify_init1(IN_NONBLOCK))
    {
        // Close events are watched only so that two opens in a row are separated by a close.
        // Otherwise inotify would merge them into one event and one open would go uncounted.
        inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
    }
    // Closing the inotify descriptor also drops its watch.
    ~OpenCounter() { ::close(fd_); }
    // Reads every event queued since the last call and adds the opens to a running total. The
    // kernel keeps events until they are read, so the result is the number of opens since
    // construction.
    int count()
    {
        char buf[4096];
        ssize_t n;
        // Reads until `read` returns -1 (no more events on the non-blocking descriptor) or 0. Each
        // record in `buf` is an `inotify_event` header followed by `len` name bytes, and `len` is
        // 0 for a watch on a single file.
        while ((n = ::read(fd_, buf, sizeof buf)) > 0)
            for (char* p = buf; p < buf + n; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                if (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN)
                    ++opened_;
        return opened_;
    }

private:
    // The inotify descriptor, owned by this object and closed in the destructor.
    int fd_;
    // Cumulative over all `count` calls.
    int opened_ = 0;
};

using Chooser = Kuvo;

// A single click on other.kuv reads it once and draws the preview. A double click on demo.kuv,
// which moves the selection, reads demo.kuv twice (the pick, then the opening); a double click on
// the already selected file reads it once more.
TEST_F(Chooser, PickReadsOnceAndADoubleClickOnAnotherFileReadsTwice)
{
    fs::copy_file("demo.kuv", "other.kuv");
    // The counters start after the copy, so the reads done by `copy_file` are not counted.
    OpenCounter demo_opens("demo.kuv"), other_opens("other.kuv");
    // Set beforehand to show that a pick leaves the flag alone and only opening the main control
    // form clears it.
    model::state().data_changed = true;
    on_form<TForm2>([&](TForm2& chooser) {
        auto* list = chooser.FileListBox1.widget();
        chooser.FileListBox1.update(); // lists the file made after the chooser
        // Recording starts before the pick, so a non-empty recording can only come from the pick's
        // preview.
        chooser.Image1.canvas().start_recording();
        EXPECT_TRUE(chooser.FileListBox1.select_item("other.kuv")); // a single click picks
        EXPECT_EQ(other_opens.count(), 1);
        EXPECT_FALSE(chooser.Image1.canvas().recorded().empty()); // the preview was drawn
        EXPECT_TRUE(model::state().data_changed);
        // The copy holds the demo's text, so the label shows the same value the demo shows.
        EXPECT_EQ(chooser.Label5.caption(), "张工");

        int shown = 0;
        // The main control form closes as soon as it activates, which returns control to the
        // chooser between the two double clicks.
        Form3->OnActivate = [&] {
            ++shown;
            EXPECT_EQ(Form3->caption(), "demo.kuv");
            EXPECT_FALSE(model::state().data_changed);
            Form3->close();
        };
        auto* view = static_cast<QAbstractItemView*>(list);
        // demo.kuv lists ahead of other.kuv, so row 0 is the demo; the double click lands in the
        // middle of that row's rectangle.
        const QPoint demo_item = view->visualRect(view->model()->index(0, 0)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, demo_item);
        // Two opens: the double click moves the selection away from other.kuv, so demo.kuv is
        // picked (one read) and then opened (a second read).
        EXPECT_EQ(demo_opens.count(), 2);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, demo_item);
        // demo.kuv is already selected this time, so only the opening reads it.
        EXPECT_EQ(demo_opens.count(), 3);
        EXPECT_EQ(shown, 2);
        chooser.close();
    });
    // Shows the chooser modally; the `on_form` body runs once it appears and closes it, which lets
    // `show_modal` return.
    Form2->show_modal();
}

// The name has 29 characters, and the program keeps only the first 24. The warning must appear
// both on the pick and on Enter, and neither the model nor the chooser's labels may change.
TEST_F(Chooser, ANameOfMoreThan24CharactersIsReportedMissingWithoutOpeningAnything)
{
    const std::string long_name = "abcdefghijklmnopqrstuvwxy.kuv";
    fs::copy_file("demo.kuv", long_name);
    // A file under the cut name, "abcdefghijklmnopqrstuvwx", holds no project, so if the cut name
    // were ever opened the labels or the title would show it.
    std::ofstream(long_name.substr(0, 24)) << "not a project"; // what a cut name would open
    dialogs.reply("OK"); // the pick
    dialogs.reply("OK"); // Enter
    on_form<TForm2>([&](TForm2& chooser) {
        chooser.FileListBox1.update();
        // Picking the demo first fills the labels, so the test can check they still hold the
        // demo's text afterwards.
        chooser.FileListBox1.select_item("demo.kuv");
        // A marker that any read of a project into the model would overwrite.
        model::project().title = "kept";
        Form3->OnActivate = [] { ADD_FAILURE() << "the main control form opened"; Form3->close(); };
        chooser.FileListBox1.select_item(long_name);
        QTest::keyClick(chooser.FileListBox1.widget(), Qt::Key_Return);
        // The state still records the cut name, although nothing under that name was read.
        EXPECT_EQ(model::state().project_name, long_name.substr(0, 24));
        EXPECT_EQ(model::project().title, "kept");
        EXPECT_EQ(chooser.Label4.caption(), "示范工程: 三跨连续悬索桥 300 + 900 + 300 m");
        chooser.close();
    });
    Form2->show_modal();
    // The same warning is expected twice: once for the pick and once for Enter.
    const std::string warning = "message Warning |  该 文 件 不 存 在 ! -> OK";
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{warning, warning}));
}

// A file with one non-numeric token must show the read error once and leave the labels, the
// preview, the model's changed flag and the main control form untouched.
TEST_F(Chooser, AFileWithABadTokenShowsTheErrorAndOpensNothing)
{
    std::string bad = slurp("demo.kuv");
    // Replaces the two characters "-3" of the first "-3   8" with "x3", so one number in the file
    // no longer parses.
    bad.replace(bad.find("-3   8"), 2, "x3");
    // Binary mode keeps the demo's line endings exactly as read.
    std::ofstream("bad.kuv", std::ios::binary) << bad;
    dialogs.reply("OK");
    on_form<TForm2>([&](TForm2& chooser) {
        chooser.FileListBox1.update();
        chooser.FileListBox1.select_item("demo.kuv");
        model::state().data_changed = true;
        chooser.Label5.set_caption("before");
        chooser.Image1.canvas().start_recording();
        Form3->OnActivate = [] { ADD_FAILURE() << "the main control form opened"; Form3->close(); };
        // bad.kuv lists ahead of demo.kuv. Setting the index moves the selection without the pick
        // handler, so Enter is the first thing that reads the bad file.
        chooser.FileListBox1.set_item_index(0); // bad.kuv, selected without a pick
        QTest::keyClick(chooser.FileListBox1.widget(), Qt::Key_Return);
        EXPECT_EQ(chooser.Label5.caption(), "before");
        EXPECT_TRUE(chooser.Image1.canvas().recorded().empty());
        EXPECT_TRUE(model::state().data_changed);
        chooser.close();
    });
    Form2->show_modal();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"message KUVO | Invalid numeric input -> OK"});
}

// With no row selected, Enter and a direct call of the double-click handler must open nothing and
// show no dialog.
TEST_F(Chooser, EnterWithNothingSelectedDoesNothing)
{
    on_form<TForm2>([&](TForm2& chooser) {
        Form3->OnActivate = [] { ADD_FAILURE() << "the main control form opened"; Form3->close(); };
        QTest::keyClick(chooser.FileListBox1.widget(), Qt::Key_Return);
        chooser.FileListBox1.OnDblClick();
        chooser.close();
    });
    Form2->show_modal();
    EXPECT_TRUE(dialogs.log.empty());
}

// Closing the chooser by its frame must end the program with code 0.
TEST_F(Chooser, ClosingTheChooserByItsFrameEndsTheProgram)
{
    on_form<TForm2>([](TForm2& chooser) { chooser.window()->close(); });
    // Return on the splash is what brings up the chooser inside the loop that `run_app` runs.
    QTimer::singleShot(0, [] { QTest::keyClick(Form1->window(), Qt::Key_Return); });
    EXPECT_EQ(testing_forms::run_app(app), 0);
}

// Button11 on the main control form leaves the whole program. By the time `dbl_click` returns, the
// chooser is already closing and the application is marked terminated.
TEST_F(Chooser, LeavingTheProgramFromTheMainControlForm)
{
    on_form<TForm2>([&](TForm2& chooser) {
        // Registered before the double click so the handler is in place when the main control form
        // shows.
        on_form<TForm3>([](TForm3& main) { main.Button11.click(); });
        chooser.FileListBox1.select_item("demo.kuv");
        chooser.FileListBox1.dbl_click();
        EXPECT_TRUE(chooser.closing());
    });
    QTimer::singleShot(0, [] { QTest::keyClick(Form1->window(), Qt::Key_Return); });
    EXPECT_EQ(testing_forms::run_app(app), 0);
    EXPECT_TRUE(app.terminated());
}

} // namespace
} // namespace kuvo_test
