/*
 * Runs gwin routines in a real Qt window through WindowRun. The routine runs on its own thread and
 * blocks at each wait, while the test's thread sends key and mouse events and clicks dialog and
 * message-box controls. Dialogs and message boxes run their own loops, so act_when sets up what to
 * do once they appear, before the wait that shows them. wait_until polls a condition. The tests
 * cover the picture, typed lines, mouse state, dialog callbacks on the routine thread, closing at
 * any wait, failures shown in a stop box and exit codes.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/base/errors.h"
#include "platform/gwin/qt_dialog.h"
#include "platform/gwin/qt_window.h"
#include "platform/text/encoding.h"
#include "support/gui_app.h"
#include "support/window_wait.h"

using namespace gwin;

namespace {

QMessageBox* message_box() { return shown_message_box(); }

void key(QWidget* w, int code, const QString& text)
{
    // sendEvent delivers the event at once on the calling thread, bypassing the event queue.
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

DialogTemplate stage_dialog()
{
    using Kind = DialogControl::Kind;
    return DialogTemplate{101, "绘图参数", 319, 69,
                          {{Kind::default_button, ID_OK, 281, 47, 25, 14, "OK"},
                           {Kind::edit, 1019, 11, 28, 297, 14, ""},
                           {Kind::radio, 1029, 179, 15, 8, 10, "", true},
                           {Kind::radio, 1030, 218, 15, 8, 10, ""}}};
}

} // namespace

TEST(QtWindow, TheMainRoutineRunsOnItsOwnThreadAndWaitsForTheWindow)
{
    ensure_gui_app();
    std::string line, list;
    MouseEvent press;
    std::atomic<int> kind{0};
    int answer = 0;
    std::thread::id routine_thread;
    std::atomic<bool> callbacks_on_routine_thread{true};
    // The window is 200 by 100. The routine's answers are read back after it finishes.
    WindowRun run({"kuvon", "操作提示"}, [&](Window& w) {
        routine_thread = std::this_thread::get_id();
        w.set_background(0xFFFFFF);
        w.clear();
        w.set_world(0, 0, 100, 100);
        w.set_color(12);
        // World x from 0 to 100 spans the width, and y 50 falls on pixel row 50, so pixel (100,50)
        // lies on this line.
        w.move_to({0, 50});
        w.line_to({100, 50});
        line = w.read_line();
        press = w.wait_mouse();
        w.add_dialog_template(stage_dialog());
        auto d = w.build_dialog(101);
        d->set_text(1019, "  1  2  3");
        d->set_checked(1030);
        d->set_callback(1019, [&](Dialog& dlg, int id, int) {
            callbacks_on_routine_thread = callbacks_on_routine_thread && std::this_thread::get_id() == routine_thread;
            list = dlg.text(id);
        });
        d->set_callback(1029, [&](Dialog&, int, int) {
            callbacks_on_routine_thread = callbacks_on_routine_thread && std::this_thread::get_id() == routine_thread;
            kind = 3;
        });
        d->set_callback(ID_CANCEL, [](Dialog&, int, int) {}); // Esc leaves the dialog open
        w.run_dialog(*d);
        answer = w.message_box(text::utf8_to_gbk("阶段未输出内力"), text::utf8_to_gbk("操作提示"), 65);
    }, 200, 100);
    run.start(false);

    ASSERT_TRUE(wait_until([&] { return run.waiting() == WindowRun::Waiting::line; }));
    // The routine runs on a thread other than the test's.
    EXPECT_NE(routine_thread, std::this_thread::get_id());
    // The window shows the routine's picture.
    ASSERT_TRUE(wait_until([&] { return run.widget()->grab().toImage().pixel(100, 50) == qRgb(255, 0, 0); }));
    key(run.widget(), Qt::Key_S, "S");
    key(run.widget(), Qt::Key_X, "x");
    // Backspace removes the "x", so the line read is "S".
    key(run.widget(), Qt::Key_Backspace, "\b");
    key(run.widget(), Qt::Key_Return, "\r");

    ASSERT_TRUE(wait_until([&] { return run.waiting() == WindowRun::Waiting::mouse; }));
    EXPECT_EQ(line, "S");
    // The dialog and the message box run in their own loops: what the user does there is set up first.
    act_when([&] { return run.open_dialog() != nullptr && run.open_dialog()->isVisible(); }, [&] {
        QtDialog* dlg = run.open_dialog();
        auto* edit = qobject_cast<QLineEdit*>(dlg->control_widget(1019));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "  1  2  3");
        // Selecting all first makes the 7 replace the text, so the edit callback sees "7".
        edit->selectAll();
        key(edit, Qt::Key_7, "7");
        auto* radio = qobject_cast<QRadioButton*>(dlg->control_widget(1029));
        radio->click();
        // The callbacks run on the routine's thread; the dialog shows their outcome when they are done.
        auto* other = qobject_cast<QRadioButton*>(dlg->control_widget(1030));
        EXPECT_TRUE(wait_until([&] { return !other->isChecked(); }));
        EXPECT_TRUE(radio->isChecked());
        // Esc goes to the ID_CANCEL callback set by the routine, so the dialog stays open.
        key(dlg, Qt::Key_Escape, "\x1b");
        EXPECT_TRUE(wait_until([&] { return kind == 3; }));
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(list, "7");
        qobject_cast<QPushButton*>(dlg->control_widget(ID_OK))->click();
    });
    act_when([] { return message_box() != nullptr; }, [] {
        EXPECT_EQ(message_box()->windowTitle(), "操作提示");
        message_box()->button(QMessageBox::Cancel)->click();
    });

    // The right button gives key_state 2. In the last test, left gives 1, Shift adds 4 and Control
    // adds 8.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // The routine takes this press at its wait_mouse, which comes before the dialog and message
    // box.
    QCoreApplication::sendEvent(run.widget(), &click);

    ASSERT_TRUE(wait_until([&] { return run.finished(); }));
    EXPECT_EQ(press.x, 12);
    EXPECT_EQ(press.key_state, 2);
    EXPECT_EQ(answer, ANSWER_CANCEL);
    EXPECT_TRUE(callbacks_on_routine_thread);
    EXPECT_EQ(run.exit_code(), EXIT_NORMAL);
}

TEST(QtWindow, ClosingTheWindowOrItsDialogEndsTheRoutineAtAnyWait)
{
    ensure_gui_app();
    std::atomic<int> cancels{0};
    auto run_dialog = [&](Window& w) {
        w.add_dialog_template(stage_dialog());
        auto d = w.build_dialog(101);
        d->set_callback(ID_CANCEL, [&](Dialog&, int, int) { ++cancels; }); // Esc leaves the dialog open
        w.run_dialog(*d);
    };
    auto dialog_shown = [](WindowRun& run) { return run.open_dialog() && run.open_dialog()->isVisible(); };
    auto close_window = [](WindowRun& run) { run.widget()->close(); };
    struct Case {
        const char* what;
        std::function<void(Window&)> wait;
        std::function<bool(WindowRun&)> ready;
        std::function<void(WindowRun&)> close;
    };
    std::atomic<bool> sleeping{false};
    const Case cases[] = {
        {"a typed line", [](Window& w) { w.read_line(); },
         [](WindowRun& run) { return run.waiting() == WindowRun::Waiting::line; }, close_window},
        {"the run-through pause", [&](Window& w) { sleeping = true; w.sleep(3600); },
         [&](WindowRun&) { return sleeping.load(); }, close_window},
        {"a message box", [](Window& w) { w.message_box("x", "y", 65); },
         [](WindowRun&) { return message_box() != nullptr; }, close_window},
        {"the dialog", run_dialog, dialog_shown, close_window},
        {"the dialog's close box", run_dialog, dialog_shown, [&](WindowRun& run) {
             key(run.open_dialog(), Qt::Key_Escape, "\x1b"); // Cancel: the dialog stays
             EXPECT_TRUE(wait_until([&] { return cancels == 1; }));
             EXPECT_TRUE(run.open_dialog()->isVisible());
             run.open_dialog()->close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool went_on = false;
        WindowRun run({"kuvon", "操作提示"}, [&](Window& w) {
            c.wait(w);
            went_on = true;
        }, 100, 100);
        // Set up before start, so the close is ready when the wait appears.
        act_when([&] { return c.ready(run); }, [&] { c.close(run); });
        run.start(false);
        ASSERT_TRUE(wait_until([&] { return run.finished(); }));
        // The close ends the routine inside its wait without returning, yet the exit is normal.
        EXPECT_FALSE(went_on);
        EXPECT_EQ(run.exit_code(), EXIT_NORMAL);
        // No dialog or message box is left open after the close.
        EXPECT_TRUE(wait_until([&] { return !run.open_dialog() && !message_box(); }));
    }
    EXPECT_EQ(cancels, 1); // the close box is not Cancel
}

TEST(QtWindow, AFailureIsShownInAStopBoxAndTheWindowStays)
{
    ensure_gui_app();
    // The fail text is shown in a critical box titled with the run's second name.
    WindowRun run({"kuvoh", "提示"}, [](Window& w) { w.fail(text::utf8_to_gbk("找不到文件 ab.KHF")); }, 100, 100);
    run.start(false);
    QString shown;
    act_when([] { return message_box() != nullptr; }, [&] {
        shown = message_box()->text();
        EXPECT_EQ(message_box()->windowTitle(), "提示"); // the program's own caption
        EXPECT_EQ(message_box()->icon(), QMessageBox::Critical);
        message_box()->button(QMessageBox::Ok)->click();
    });
    // Waits both for the text and for no modal widget, so the box has gone before the checks.
    ASSERT_TRUE(wait_until([&] { return !shown.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(shown, "找不到文件 ab.KHF");
    EXPECT_TRUE(run.finished());
    EXPECT_EQ(run.exit_code(), EXIT_FAILED);
    // After a failure the window stays shown.
    EXPECT_TRUE(run.widget()->isVisible());
}

TEST(QtWindow, AnErrorInADialogCallbackEndsTheRoutineNotTheProgram)
{
    ensure_gui_app();
    bool went_on = false;
    WindowRun run({"kuvon", "操作提示"}, [&](Window& w) {
        w.add_dialog_template(stage_dialog());
        auto d = w.build_dialog(101);
        // An error thrown in a callback is shown as "Range check error", stops the routine after
        // run_dialog and gives EXIT_FAILED.
        d->set_callback(1029, [](Dialog&, int, int) { throw kuvo::RangeError(); });
        w.run_dialog(*d);
        went_on = true;
    }, 100, 100);
    QString shown;
    act_when([&] { return run.open_dialog() != nullptr && run.open_dialog()->isVisible(); },
             [&] { qobject_cast<QRadioButton*>(run.open_dialog()->control_widget(1029))->click(); });
    act_when([] { return message_box() != nullptr; }, [&] {
        shown = message_box()->text();
        message_box()->button(QMessageBox::Ok)->click();
    });
    run.start(false);
    ASSERT_TRUE(wait_until([&] { return run.finished() && !shown.isEmpty(); }));
    EXPECT_FALSE(went_on);
    EXPECT_EQ(shown, "Range check error");
    EXPECT_EQ(run.exit_code(), EXIT_FAILED);
}

TEST(QtWindow, ALongTextShowsItsStart)
{
    ensure_gui_app();
    Dialog d(stage_dialog());
    d.set_text(1019, "  1  2  3" + std::string(300, ' '));
    // Built directly, with no parent and handlers that do nothing.
    QtDialog shown(d, nullptr, [](QtDialog::UserAction) {}, [] {});
    auto* edit = qobject_cast<QLineEdit*>(shown.control_widget(1019));
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->cursorPosition(), 0);
    // Showing a new long text keeps the cursor at 0, so the text's start stays in view.
    shown.show({{1019, ControlState{"  4  5" + std::string(300, ' '), false}}});
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST(QtWindow, AMousePressGivesWhatIsHeld)
{
    ensure_gui_app();
    std::vector<int> states;
    // Atomic because the routine thread increments it while the test thread reads it.
    std::atomic<std::size_t> taken{0};
    WindowRun run({"kuvop", "操作提示"}, [&](Window& w) {
        for (int i = 0; i < 3; ++i) {
            states.push_back(w.wait_mouse().key_state);
            ++taken;
        }
    }, 100, 100);
    run.start(false);
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> presses[] = {
        {Qt::LeftButton, Qt::NoModifier}, {Qt::RightButton, Qt::ShiftModifier}, {Qt::LeftButton, Qt::ControlModifier}};
    for (auto [button, modifiers] : presses) {
        ASSERT_TRUE(wait_until([&] { return run.waiting() == WindowRun::Waiting::mouse; }));
        std::size_t before = taken;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button, modifiers);
        QCoreApplication::sendEvent(run.widget(), &click);
        // The next press is sent only after the routine has taken this one.
        ASSERT_TRUE(wait_until([&] { return taken > before; })); // taken before the next press
    }
    ASSERT_TRUE(wait_until([&] { return run.finished(); }));
    // Left gives 1, right with Shift gives 2 + 4 = 6, and left with Control gives 1 + 8 = 9.
    EXPECT_EQ(states, (std::vector<int>{1, 6, 9}));
}
