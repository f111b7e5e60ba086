#pragma once
// Test support for the form programs: one Qt application for the whole test program, a dialog
// handler that answers message boxes and input queries from a list given beforehand (and fails the
// test on one nobody expected), and on_form(), which acts on a form once it is the top modal form and
// fails the test instead of hanging when it never comes.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/dialogs.h"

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

// Calls fn on form F as soon as F is the top of the modal stack (within timeout_ms); if it never
// comes, fails the test and closes every modal form so that nothing hangs. fn must close the form
// (or another handler set up before must).
template <typename F>
void on_form(std::function<void(F&)> fn, int timeout_ms = 5000)
{
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto* timer = new QTimer(&qt_app());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, fn, timeout_ms] {
        forms::Application* app = forms::Application::current();
        forms::Form* top = app && !app->modal_stack().empty() ? app->modal_stack().back() : nullptr;
        auto* f = dynamic_cast<F*>(top);
        // The window takes the keyboard on a later pass of the loop; act once it has.
        if (f && !f->closing() && QApplication::activeWindow() != f->window() && clock->elapsed() < 500) {
            f->window()->activateWindow();
            return;
        }
        if (f && !f->closing()) {
            timer->stop();
            timer->deleteLater();
            fn(*f);
            if (f->in_modal_loop() && !f->closing())
                ADD_FAILURE() << f->class_name() << " left open by its handler";
        } else if (clock->elapsed() > timeout_ms) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the expected form never came up";
            if (app)
                for (forms::Form* m : app->modal_stack())
                    m->set_modal_result(forms::ModalResult::Cancel);
        }
    });
    timer->start(2);
}

} // namespace testing_forms
