#include "qt_scripted_window.h"

#include <cstdio>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <unistd.h>

#include "platform/gwin/qt_close_request.h"
#include "platform/gwin/qt_window.h"
#include "platform/gwin/run_record.h"

namespace gwin {

namespace {

using Kind = ScriptAction::Kind;

constexpr int kShowTimeoutMs = 30000; // the window must be on screen by then
constexpr int kStepMs = 10;

// The window run with its record: every wait saves a changed picture first, as headless.
class RecordedWindowRun : public WindowRun {
public:
    RecordedWindowRun(const ProgramTexts& texts, MainRoutine routine, RunRecord& record)
        : WindowRun(texts, std::move(routine)), record_(record)
    {
        record_.attach(&window());
    }
    std::string read_line() override
    {
        record_.waiting();
        return WindowRun::read_line();
    }
    MouseEvent wait_mouse() override
    {
        record_.waiting();
        return WindowRun::wait_mouse();
    }
    int message_box(const MessageBoxRequest& box) override
    {
        record_.waiting();
        record_.message(box);
        return WindowRun::message_box(box);
    }
    int run_dialog(Dialog& dialog) override
    {
        record_.waiting();
        record_.dialog_shown(dialog);
        int result = WindowRun::run_dialog(dialog);
        record_.dialog_ended(dialog);
        return result;
    }
    double clock() override
    {
        record_.waiting();
        return WindowRun::clock();
    }
    void text_drawn(int x, int y, int rotation, std::string_view gbk) override { record_.text_drawn(x, y, rotation, gbk); }
    void text_written(std::string_view gbk) override { record_.text_written(gbk); }
    void picture_changed() override
    {
        record_.changed();
        WindowRun::picture_changed();
    }

private:
    RunRecord& record_;
};

void send_key(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Types a text as keys, one character after the other.
void type_text(QWidget* target, const std::string& utf8)
{
    for (char32_t ch : QString::fromStdString(utf8).toUcs4())
        send_key(target, Qt::Key_unknown, QString::fromUcs4(&ch, 1));
}

// The stop box that shows a failure at the end of the run.
QMessageBox* failure_box()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

std::string script_line(const ScriptAction& a) { return " (script line " + std::to_string(a.source_line) + ")"; }

// Carries out the script's actions on the window's thread, each when the program waits for it.
class Driver {
public:
    Driver(RecordedWindowRun& run, std::vector<ScriptAction> actions, RunRecord& record)
        : run_(run), script_(std::move(actions)), record_(record)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { step(); });
    }

    // The run's exit code, once it has ended: the program's, or a failure when its last picture could not
    // be saved.
    std::optional<int> exit_code() const { return exit_code_; }

    void start()
    {
        clock_.start();
        timer_.start(kStepMs); // a timer, so that it also runs inside the modal loops of boxes and dialogs
    }

    // When the application has quit: the end of the record, if a close ended the run before the
    // driver's last step.
    void end()
    {
        try {
            if (!concluded_)
                conclude();
        } catch (const ScriptError& e) {
            fail(e.what());
        }
    }

private:
    void step()
    {
        try {
            if (!shown_) {
                QWindow* handle = run_.widget() ? run_.widget()->windowHandle() : nullptr;
                if (!handle || !handle->isExposed()) {
                    if (clock_.elapsed() > kShowTimeoutMs)
                        throw ScriptError("the window was not shown");
                    return;
                }
                shown_ = true;
                record_.log("window shown");
            }
            if (run_.finished()) {
                finish();
                return;
            }
            if (closing_ || run_.closed()) {
                wait_for_close(); // the routine ends at its wait
                return;
            }
            act();
        } catch (const ScriptError& e) {
            fail(e.what());
        }
    }

    // Closes the window, or with dialog-close the open dialog, as the user does with its close box; true
    // when `a` is such an action. Nothing more is done until the close has come through.
    bool close_by(const ScriptAction& a, QWidget* dialog = nullptr)
    {
        if (a.kind != Kind::close && a.kind != Kind::dialog_close)
            return false;
        record_.log(describe(a));
        send_close(a.kind == Kind::close ? run_.widget() : dialog, a);
        return true;
    }

    void send_close(QWidget* window, const ScriptAction& a)
    {
        request_close(window);
        closing_ = true;
        close_sent_ = clock_.elapsed();
        close_line_ = script_line(a);
    }

    void wait_for_close()
    {
        if (closing_ && !run_.closed() && clock_.elapsed() - close_sent_ > kShowTimeoutMs)
            throw ScriptError("the window did not close" + close_line_);
    }

    void act()
    {
        switch (run_.waiting()) {
        case WindowRun::Waiting::nothing:
            return;
        case WindowRun::Waiting::line: {
            const ScriptAction& a = script_.take("a typed line", {Kind::line, Kind::close});
            if (close_by(a))
                return;
            record_.log(describe(a));
            type_text(run_.widget(), a.text);
            send_key(run_.widget(), Qt::Key_Return, "\r");
            return;
        }
        case WindowRun::Waiting::mouse: {
            const ScriptAction& a = script_.take("a mouse press", {Kind::mouse, Kind::close});
            if (close_by(a))
                return;
            record_.log(describe(a));
            const Qt::MouseButton button = a.key_state == 1 ? Qt::LeftButton : Qt::RightButton;
            const QPointF at(a.x, a.y);
            QMouseEvent press(QEvent::MouseButtonPress, at, run_.widget()->mapToGlobal(at), button, button,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(run_.widget(), &press);
            return;
        }
        case WindowRun::Waiting::message: {
            QMessageBox* box = run_.open_message_box();
            if (!box || !box->isVisible())
                return; // not on screen yet, or the answered one still closing
            const ScriptAction& a = script_.take("an answer to a message box", {Kind::answer, Kind::close},
                                                 "\"" + box->text().toStdString() + "\"");
            if (close_by(a))
                return;
            QAbstractButton* button = box->button(a.text == "OK" ? QMessageBox::Ok : QMessageBox::Cancel);
            if (!button)
                throw ScriptError("the message box has no " + a.text + " button" + script_line(a));
            record_.log(describe(a));
            button->click();
            return;
        }
        case WindowRun::Waiting::dialog: {
            QtDialog* dialog = run_.open_dialog();
            if (!dialog || !dialog->isVisible() || !run_.dialog_idle())
                return; // the user waits to see what the last action did
            const ScriptAction& a = script_.take("an action in a dialog", {Kind::dialog_text, Kind::dialog_click,
                                                                           Kind::dialog_ok, Kind::close, Kind::dialog_close});
            if (!close_by(a, dialog))
                act_in_dialog(*dialog, a);
            return;
        }
        }
    }

    void act_in_dialog(QtDialog& dialog, const ScriptAction& a)
    {
        QWidget* w = dialog.control_widget(a.id);
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (a.kind == Kind::dialog_text ? !edit : !button)
            throw ScriptError("the dialog has no such control: " + describe(a) + script_line(a));
        record_.log(describe(a));
        if (button) {
            button->click();
            return;
        }
        // The box's text is replaced as a user does it: all of it selected, then typed over.
        edit->setFocus();
        edit->selectAll();
        if (a.text.empty())
            send_key(edit, Qt::Key_Backspace, "\b");
        else
            type_text(edit, a.text);
    }

    void finish()
    {
        if (!run_.settled()) {
            // The failure's stop box: what it says goes to the record and to standard error, as headless.
            if (QMessageBox* box = failure_box()) {
                const std::string text = box->text().toStdString();
                record_.failed(text);
                std::fprintf(stderr, "%s\n", text.c_str());
                failed_ = true;
                box->done(0);
            }
            return;
        }
        if (concluded_) {
            wait_for_close(); // the script's close after the end
            return;
        }
        conclude();
        if (closing_)
            return;
        timer_.stop();
        if (!run_.closed())
            run_.widget()->close(); // the run's end: the application quits
    }

    // Once the routine has ended: the script's close of the window that stays with the last picture,
    // the end of the record, and no action left over.
    void conclude()
    {
        concluded_ = true;
        const ScriptAction* close = script_.take_if(Kind::close);
        if (!failed_) // actions left after a failure are not a fault of the script
            script_.check_used_up();
        exit_code_ = record_.end(run_.exit_code(), close ? describe(*close) : std::string());
        if (close && !run_.closed())
            send_close(run_.widget(), *close);
    }

    [[noreturn]] void fail(const std::string& why)
    {
        record_.log("script error: " + why);
        std::fprintf(stderr, "script: %s\n", why.c_str());
        std::fflush(stderr);
        ::_exit(EXIT_SCRIPT_ERROR);
    }

    RecordedWindowRun& run_;
    ScriptQueue script_;
    RunRecord& record_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool shown_ = false;
    bool failed_ = false;
    bool closing_ = false;
    qint64 close_sent_ = 0;
    std::string close_line_;
    bool concluded_ = false;
    std::optional<int> exit_code_;
};

} // namespace

int run_scripted_in_window(int argc, char** argv, const ProgramTexts& texts, std::vector<ScriptAction> actions,
                           std::optional<std::filesystem::path> record_dir, MainRoutine main_routine)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    RunRecord record(std::move(record_dir));
    RecordedWindowRun run(texts, std::move(main_routine), record);
    Driver driver(run, std::move(actions), record);
    run.start();
    driver.start();
    app.exec();
    driver.end();
    return driver.exit_code().value_or(run.exit_code());
}

} // namespace gwin
