/*
 * Runs a program from a script, or records what it does, by standing in for the forms library's
 * dialog handler and for the launcher's program starter. attach reads the environment, parses the
 * script and creates a Driver kept in a function-local static; begin then installs both hooks and,
 * under a script, queues the first step on the Qt event loop. Each step polls every 5 ms until its
 * form is ready, advances the cursor next_ and executes the action. Message boxes and input
 * queries take the next answer or input action. A failure ends the process with exit code 3.
 */
#include "platform/script/script.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <unistd.h>

#include "platform/canvas/canvas.h"
#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/keys.h"
#include "platform/launch/launch.h"
#include "platform/script/actions.h"
#include "platform/script/record.h"
#include "platform/text/files.h"

namespace fs = std::filesystem;
using forms::ModalResult;

namespace script {

namespace {

constexpr int kReadyTimeoutMs = 30000; // an action waits this long for its form, on a busy machine too
constexpr int kWaitTimeoutMs = 60000;  // `wait` waits longer: a form may come by a timer

struct KeyName {
    const char* name;
    Qt::Key key;
    const char* text;
};
// The key names an action may use, each with its Qt key and the text its events carry; an empty
// text means the key sends no character.
const KeyName key_names[] = {{"Enter", Qt::Key_Return, "\r"}, {"Tab", Qt::Key_Tab, "\t"},
                             {"Esc", Qt::Key_Escape, "\x1b"}, {"F1", Qt::Key_F1, ""},
                             {"Delete", Qt::Key_Delete, ""},  {"Backspace", Qt::Key_Backspace, "\b"},
                             {"Up", Qt::Key_Up, ""},          {"Down", Qt::Key_Down, ""},
                             {"Left", Qt::Key_Left, ""},      {"Right", Qt::Key_Right, ""}};

// Gives the logged name of a result: any result other than Ok, Yes or No is logged as Cancel.
std::string answer_name(ModalResult r)
{
    switch (r) {
    case ModalResult::Ok: return "OK";
    case ModalResult::Yes: return "Yes";
    case ModalResult::No: return "No";
    default: return "Cancel";
    }
}

void send_key(QWidget* target, int key, const QString& text)
{
    // A press and then a release, each sent synchronously, so the widget handles both before this
    // returns.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (target)
        QCoreApplication::sendEvent(target, &release);
}

class Driver : public forms::DialogHandler {
public:
    // fallback_ keeps the handler that was installed before this one, so a record-only run still
    // shows the real boxes and only logs them.
    Driver(forms::Application& app, std::vector<Action> actions, bool scripted, fs::path script_dir, fs::path record_dir)
        : app_(app), actions_(std::move(actions)), scripted_(scripted), script_dir_(std::move(script_dir)),
          record_(std::move(record_dir)), fallback_(forms::dialog_handler())
    {
    }

    void begin()
    {
        forms::set_dialog_handler(this);
        launch::set_starter([this](const std::string& command, int state) { return start(command, state); });
        // Only a script needs steps; in a record-only run the user drives and events are merely
        // logged.
        if (scripted_)
            schedule(0);
    }

    ModalResult message(const forms::MessageRequest& request) override
    {
        ModalResult result;
        if (scripted_) {
            // The box is answered at once from the script, so the action right after the one that
            // opened it must be answer, or the run fails.
            const Action* a = next_reply("answer");
            if (!a)
                fail("a message box nobody answered: " + request.caption + " | " + request.text);
            result = parse_answer(*a, request.buttons);
        } else {
            result = fallback_.message(request);
        }
        record_.line("message " + request.caption + " | " + request.text + " -> " + answer_name(result));
        return result;
    }

    bool input(const forms::InputRequest& request, std::string& text) override
    {
        bool ok;
        if (scripted_) {
            const Action* a = next_reply("input");
            if (!a)
                fail("an input query nobody answered: " + request.caption + " | " + request.prompt);
            // The word cancel stands for the Cancel button; any other text, the empty one
            // included, becomes the entered text.
            ok = a->text != "cancel";
            if (ok)
                text = a->text;
        } else {
            ok = fallback_.input(request, text);
        }
        record_.line("input " + request.caption + " | " + request.prompt + " | " + request.offered + " -> " +
                     (ok ? text : std::string("cancel")));
        return ok;
    }

    void help(const std::string& file, int topic) override
    {
        // Topic 0 is logged as closing help rather than as a topic.
        record_.line(topic == 0 ? std::string("help close") : "help " + file + " " + std::to_string(topic));
        if (!scripted_)
            fallback_.help(file, topic);
    }

    void beep() override
    {
        record_.line("beep");
        if (!scripted_)
            fallback_.beep();
    }

    // The program's end: every action of the script must have been carried out by then.
    void finish()
    {
        // Any index below the size means actions were never carried out.
        if (scripted_ && next_ < actions_.size()) {
            const Action& a = actions_[next_];
            fail("the program has ended with actions left in the script, the first: " + a.source, &a);
        }
    }

private:
    // ---- program starts ----
    // Under a script a program starts only with a script of its own beside this one, so that no
    // program waits unseen for input; such a start is tried and its failure told as without a script.
    // Any other start is recorded only.
    launch::Failure start(const std::string& command, int state)
    {
        record_.line("start " + command + " " + std::to_string(state));
        std::vector<std::string> env;
        // The child never inherits this run's script or record variables; below it gets its own or
        // none.
        for (const std::string& e : launch::current_environment())
            if (e.rfind("KUVO_SCRIPT=", 0) != 0 && e.rfind("KUVO_RECORD=", 0) != 0)
                env.push_back(e);
        if (scripted_) {
            // Example: "KUVON.EXE /x" gives name kuvon, so the child's script must be kuvon.script
            // beside this script.
            std::string name = command.substr(0, command.find(' '));
            for (char& c : name)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
                name.resize(name.size() - 4);
            const fs::path child_script = script_dir_ / (name + ".script");
            std::error_code ec;
            // Without a script beside this one the program is not started at all, and an empty
            // Failure is returned.
            if (!fs::exists(child_script, ec))
                return std::nullopt;
            env.push_back("KUVO_SCRIPT=" + fs::absolute(child_script).string());
            if (record_.active())
                env.push_back("KUVO_RECORD=" + fs::absolute(record_.dir() / name).string());
        }
        return launch::start_program(command, state, env);
    }

    // ---- replies to boxes and queries ----
    const Action* next_reply(const std::string& verb)
    {
        // Only the action at the cursor can answer; a reply never skips over other actions.
        if (next_ >= actions_.size() || actions_[next_].verb != verb)
            return nullptr;
        return &actions_[next_++];
    }

    ModalResult parse_answer(const Action& a, unsigned buttons)
    {
        struct Choice {
            const char* name;
            ModalResult result;
            unsigned flag;
        };
        static const Choice choices[] = {{"OK", ModalResult::Ok, forms::Ok},
                                         {"Yes", ModalResult::Yes, forms::Yes},
                                         {"No", ModalResult::No, forms::No},
                                         {"Cancel", ModalResult::Cancel, forms::Cancel}};
        // Example: answer Yes to a box that has only OK fails, while answer Cancel always
        // succeeds.
        for (const Choice& c : choices)
            // Cancel also stands for closing a box by its frame, which every box allows.
            if (a.text == c.name && ((buttons & c.flag) || c.result == ModalResult::Cancel))
                return c.result;
        fail("the message box has no button " + a.text, &a);
    }

    // ---- the run of the script ----
    void schedule(int ms)
    {
        // Steps run from the event loop, so a modal loop that an action opens keeps processing
        // them.
        QTimer::singleShot(ms, qApp, [this] { step(); });
    }

    void step()
    {
        if (app_.terminated())
            return; // finish() tells of actions left
        if (next_ >= actions_.size()) {
            // With all actions done, a form that is still closing gets time to finish before the
            // run counts as stuck.
            if (any_closing()) {
                retry(nullptr, kReadyTimeoutMs);
                return;
            }
            fail("the script ran out while the program waits");
        }
        const Action& a = actions_[next_];
        // An answer or input that reaches step was not taken by a box or query, so none is open.
        if (a.verb == "answer")
            fail("no message box is open to answer", &a);
        if (a.verb == "input")
            fail("no input query is open", &a);
        if (!ready(a)) {
            retry(&a, a.verb == "wait" ? kWaitTimeoutMs : kReadyTimeoutMs);
            return;
        }
        // Cleared so that the next wait starts its own clock.
        waiting_ = false;
        ++next_;
        schedule(0); // runs inside any modal loop that the action opens
        execute(a);
    }

    void retry(const Action* a, int timeout_ms)
    {
        // The clock starts on the first poll of a wait and is not restarted while waiting_ stays
        // set, so the timeout covers the whole wait.
        if (!waiting_) {
            waiting_ = true;
            clock_.start();
        } else if (clock_.elapsed() > timeout_ms) {
            if (!a)
                fail("the program did not end after the script");
            fail(a->form + " did not become the active form", a);
        }
        schedule(5);
    }

    bool any_closing() const
    {
        for (forms::Form* f : app_.modal_stack())
            if (f->closing())
                return true;
        return false;
    }

    forms::Form* form_of(const Action& a)
    {
        forms::Form* f = app_.find_form(a.form);
        if (!f)
            fail("no form " + a.form, &a);
        return f;
    }

    bool ready(const Action& a)
    {
        // cd names no form; it needs only some active form that is not closing.
        if (a.verb == "cd")
            return app_.active_form() && !app_.active_form()->closing();
        forms::Form* f = form_of(a);
        if (a.verb == "dump" || a.verb == "snap")
            return true;
        if (app_.active_form() != f || f->closing())
            return false;
        // A user acts only on a form that is on the screen.
        const QWindow* handle = f->window()->windowHandle();
        if (!handle || !handle->isExposed())
            return false;
        if (QApplication::activeWindow() != f->window()) {
            // Activation is asked for on every poll; after 500 ms of waiting the action goes ahead
            // without it.
            f->window()->activateWindow();
            // A platform that never activates windows must not stop the script.
            return waiting_ && clock_.elapsed() > 500;
        }
        return true;
    }

    forms::Control* control_of(forms::Form* f, const Action& a)
    {
        forms::Control* c = f->find_control(a.control);
        if (!c)
            fail("no control " + a.form + "." + a.control, &a);
        return c;
    }

    void execute(const Action& a)
    {
        if (a.verb == "cd") {
            change_directory(a);
            return;
        }
        forms::Form* f = form_of(a);
        // A named control that does not exist fails here, before the action has any effect.
        forms::Control* c = a.control.empty() ? nullptr : control_of(f, a);
        // ready() has already seen the form active, so wait has nothing more to do.
        if (a.verb == "wait") {
        } else if (a.verb == "dump") {
            // Each control gives suffix and text pairs; for a grid the suffix names the cell,
            // which gives lines such as FORM.GRID[row,col] = TEXT.
            for (forms::Control* control : f->controls())
                for (const auto& [suffix, text] : control->dump())
                    record_.line(a.form + "." + control->name() + suffix + " = " + text);
        } else if (a.verb == "snap") {
            // With a control only its widget is grabbed; without one the whole window is.
            QWidget* w = c ? c->widget() : f->window();
            const fs::path path = record_.picture_path(a.text);
            try {
                canvas::write_png(w->grab().toImage(), path.string());
            } catch (const kuvo::RunError& e) {
                fail("cannot write " + path.string() + ": " + e.what(), &a);
            }
        } else if (a.verb == "close") {
            f->window()->close();
        } else if (a.verb == "click") {
            if (!c) {
                // A click on the form itself runs its OnClick handler, if it has one, through
                // guarded.
                if (f->OnClick)
                    forms::Application::guarded(f->OnClick);
            } else if (!c->click()) {
                fail(a.form + "." + a.control + " takes no click", &a);
            }
        } else if (a.verb == "dblclick") {
            if (!c->dbl_click())
                fail(a.form + "." + a.control + " takes no double click", &a);
        } else if (a.verb == "select") {
            if (!c->select_item(a.text))
                fail(a.form + "." + a.control + " has no item " + a.text, &a);
        } else if (a.verb == "cell") {
            if (!c->set_cell(a.row, a.col, a.text))
                fail(a.form + "." + a.control + " has no cell " + std::to_string(a.row) + "," +
                         std::to_string(a.col), &a);
        } else if (a.verb == "type") {
            type_text(f, c, a.text);
        } else if (a.verb == "key") {
            press_key(f, c, a);
        }
    }

    void change_directory(const Action& a)
    {
        forms::Form* f = app_.active_form();
        // Only the first directory list box found on the active form is changed.
        for (forms::Control* c : f->controls())
            if (auto* dirs = dynamic_cast<forms::DirectoryListBox*>(c)) {
                try {
                    dirs->set_directory(a.text);
                } catch (const std::exception& e) {
                    fail("cd " + a.text + ": " + e.what(), &a);
                }
                return;
            }
        fail(f->class_name() + " has no directory list", &a);
    }

    QWidget* key_target(forms::Form* f)
    {
        // Keys go to the widget that holds focus, or to the window when none does.
        QWidget* w = f->window()->focusWidget();
        return w ? w : f->window();
    }

    void type_text(forms::Form* f, forms::Control* c, const std::string& text)
    {
        if (!c->take_focus_for_click())
            return; // the exit handler of the control left kept the focus
        // Text is sent one Unicode code point at a time, so a non-ASCII character arrives as a
        // single character.
        for (char32_t ch : QString::fromStdString(text).toUcs4())
            forms::send_char(key_target(f), ch);
    }

    void press_key(forms::Form* f, forms::Control* c, const Action& a)
    {
        for (const KeyName& k : key_names)
            if (a.text == k.name) {
                // Without a control the key goes to whatever already has focus.
                if (c && !c->take_focus_for_click())
                    return;
                send_key(key_target(f), k.key, QString::fromLatin1(k.text));
                return;
            }
        fail("no key " + a.text, &a);
    }

    [[noreturn]] void fail(const std::string& why, const Action* a = nullptr)
    {
        // Failures with no action, such as the script running out, carry no line number.
        const std::string where = a ? "line " + std::to_string(a->line) + ": " : std::string();
        record_.line("failed: " + where + why);
        // The reason goes to both the log and standard error. _exit skips destructors, and
        // Record::line flushes each line, so the log is complete all the same.
        std::fprintf(stderr, "script: %s%s\n", where.c_str(), why.c_str());
        std::fflush(stderr);
        ::_exit(3);
    }

    forms::Application& app_;
    std::vector<Action> actions_;
    // Index of the next action to run; both step and next_reply advance it.
    std::size_t next_ = 0;
    bool scripted_;
    fs::path script_dir_;
    Record record_;
    forms::DialogHandler& fallback_;
    // waiting_ and clock_ track the current wait and are shared by step, retry and ready.
    bool waiting_ = false;
    QElapsedTimer clock_;
};

std::unique_ptr<Driver>& the_driver()
{
    // One driver per process, created by attach and checked by finish.
    static std::unique_ptr<Driver> driver;
    return driver;
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

void prepare()
{
    if (env("KUVO_SCRIPT").empty())
        return;
    // Only under a script with no display does Qt get the offscreen platform; a platform that is
    // already set is left alone.
    if (env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty() && env("QT_QPA_PLATFORM").empty())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int finish(int exit_code)
{
    if (the_driver())
        the_driver()->finish();
    return exit_code;
}

void attach(forms::Application& app)
{
    const std::string script = env("KUVO_SCRIPT");
    const std::string record = env("KUVO_RECORD");
    // With neither variable set no driver exists, so finish just hands back the exit code.
    if (script.empty() && record.empty())
        return;
    std::vector<Action> actions;
    if (!script.empty()) {
        try {
            actions = parse_script(text::read_file(script));
        } catch (const std::exception& e) {
            // A script that cannot be read or parsed ends the program before any form appears.
            std::fprintf(stderr, "script: %s: %s\n", script.c_str(), e.what());
            ::_exit(3);
        }
    }
    const fs::path script_dir = script.empty() ? fs::path() : fs::absolute(script).parent_path();
    the_driver() = std::make_unique<Driver>(app, std::move(actions), !script.empty(), script_dir,
                                            record.empty() ? fs::path() : fs::absolute(record));
    the_driver()->begin();
}

} // namespace script
