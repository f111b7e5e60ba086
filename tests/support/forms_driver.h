#pragma once
// Test support for the form programs: one Qt application for the whole test program, a dialog
// handler that answers message boxes and input queries from a list given beforehand (and fails the
// test on one nobody expected), on_form(), which acts on a form once it is the top modal form and
// fails the test instead of hanging when it never comes, and run_app(), the program's run with a bound.
#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"
#include "support/bounded_poll.h"

namespace testing_forms {

inline QApplication& qt_app()
{
    static int argc = 1;
    static char name[] = "kuvo-test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt does not survive its application being destroyed after main has returned.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers boxes and queries in order and keeps a line for each, as the scripted driver logs them.
class FakeDialogs : public forms::DialogHandler {
public:
    FakeDialogs() { forms::set_dialog_handler(this); }
    ~FakeDialogs() override
    {
        forms::set_dialog_handler(nullptr);
        EXPECT_TRUE(replies_.empty()) << replies_.size() << " answers left unused, first: " << replies_.front();
    }

    // "Yes", "No", "OK", "Cancel" for a box; "input:TEXT" or "input:cancel" for a query.
    void reply(std::string answer) { replies_.push_back(std::move(answer)); }

    forms::ModalResult message(const forms::MessageRequest& r) override
    {
        std::string answer = take("box " + r.caption + " | " + r.text);
        log.push_back("message " + r.caption + " | " + r.text + " -> " + answer);
        if (answer == "Yes")
            return forms::ModalResult::Yes;
        if (answer == "No")
            return forms::ModalResult::No;
        if (answer == "OK")
            return forms::ModalResult::Ok;
        return forms::ModalResult::Cancel;
    }

    bool input(const forms::InputRequest& r, std::string& text) override
    {
        std::string answer = take("query " + r.caption + " | " + r.prompt);
        log.push_back("input " + r.caption + " | " + r.prompt + " | " + r.offered + " -> " + answer);
        if (answer.rfind("input:", 0) != 0 || answer == "input:cancel")
            return false;
        text = answer.substr(6);
        return true;
    }

    void help(const std::string& file, int topic) override
    {
        log.push_back(topic == 0 ? std::string("help close") : "help " + file + " " + std::to_string(topic));
    }
    void beep() override { log.push_back("beep"); }

    std::vector<std::string> log;

private:
    std::string take(const std::string& what)
    {
        if (replies_.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return "Cancel";
        }
        std::string a = replies_.front();
        replies_.pop_front();
        return a;
    }
    std::deque<std::string> replies_;
};

// The name of form class F, for failures.
template <typename F>
std::string form_name()
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(F).name(), nullptr, nullptr, &status);
    const std::string result = name ? name : typeid(F).name();
    std::free(name);
    return result;
}

// The form on top of the modal stack, if any.
inline forms::Form* top_form()
{
    forms::Application* app = forms::Application::current();
    return app && !app->modal_stack().empty() ? app->modal_stack().back() : nullptr;
}

// Ends every modal loop, so that a test that failed goes on to its end.
inline void cancel_modal_forms()
{
    if (forms::Application* app = forms::Application::current())
        for (forms::Form* m : app->modal_stack())
            m->set_modal_result(forms::ModalResult::Cancel);
}

// How long a form's handler may run, with all that it opens; a busy machine takes seconds.
inline constexpr int kHandlerLimitMs = 4 * kTestWaitMs;

// Calls fn on form F as soon as F is the top of the modal stack and has the keyboard (within bound_ms);
// if it never comes, fails the test and closes every modal form so that nothing hangs. fn must close
// the form (or another handler set up before must); a form its handler left open fails the test and
// is closed, and so is every modal form when the handler has not ended after handler_limit_ms.
template <typename F>
void on_form(std::function<void(F&)> fn, int bound_ms = kTestWaitMs, int handler_limit_ms = kHandlerLimitMs)
{
    // Since F came on top: the time and the passes of the loop.
    struct OnTop {
        QElapsedTimer clock;
        int passes = 0;
    };
    auto on_top = std::make_shared<OnTop>();
    auto ready = [on_top] {
        auto* f = dynamic_cast<F*>(top_form());
        if (!f || f->closing()) {
            on_top->clock.invalidate();
            return false;
        }
        if (!on_top->clock.isValid()) {
            on_top->clock.start();
            on_top->passes = 0;
        }
        ++on_top->passes;
        // The window takes the keyboard on a later pass of the loop. Some platforms never give it
        // (offscreen to the first window of a program): after half a second and fifty passes, which a
        // busy machine makes slower but not fewer, the handler acts all the same.
        if (QApplication::activeWindow() != f->window() && (on_top->clock.elapsed() < 500 || on_top->passes < 50)) {
            f->window()->activateWindow();
            return false;
        }
        return true;
    };
    auto act = [fn, handler_limit_ms] {
        auto* f = dynamic_cast<F*>(top_form());
        // A form that the handler's actions open and nobody closes would hold it for ever.
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [handler_limit_ms] {
            const forms::Form* shown = top_form();
            ADD_FAILURE() << form_name<F>() << "'s handler did not end within " << handler_limit_ms << " ms; on top: "
                          << (shown ? shown->class_name() : "no modal form");
            cancel_modal_forms();
        });
        stuck.start(handler_limit_ms);
        fn(*f);
        if (f->in_modal_loop() && !f->closing()) {
            ADD_FAILURE() << f->class_name() << " left open by its handler";
            f->set_modal_result(forms::ModalResult::Cancel);
        }
    };
    auto give_up = [bound_ms] {
        const forms::Form* shown = top_form();
        ADD_FAILURE() << form_name<F>() << " did not come up within " << bound_ms << " ms; on top: "
                      << (shown ? shown->class_name() + (shown->closing() ? " (closing)" : "") : "no modal form");
        cancel_modal_forms();
    };
    poll_events(form_name<F>(), ready, act, give_up, bound_ms);
}

// Runs the application as its program does, to its end; one still running after kTestWaitMs fails
// the test and is ended.
inline int run_app(forms::Application& app)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&app] {
        ADD_FAILURE() << "the program did not end within " << kTestWaitMs / 1000 << " s";
        cancel_modal_forms();
        app.terminate();
    });
    bound.start(kTestWaitMs);
    return app.run();
}

} // namespace testing_forms
