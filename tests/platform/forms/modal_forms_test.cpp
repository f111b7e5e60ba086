// The modal stack: results, frame close, closing forms below, activation on show only, the error box.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>

#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/save_road.h"
#include "support/forms_driver.h"

using forms::ModalResult;
using testing_forms::FakeDialogs;
using testing_forms::on_form;

namespace {

struct Lower : forms::Form {
    Lower() : Form("Lower") { set_size(300, 200); }
    forms::Button Open{*this, "Open", "open"};
    int activations = 0;
};

struct Upper : forms::Form {
    Upper() : Form("Upper") { set_size(200, 100); }
    forms::Button Ok{*this, "Ok", "ok"};
};

class ModalForms : public ::testing::Test {
protected:
    ModalForms() { testing_forms::qt_app(); }
    forms::Application app;
    Lower* lower = app.create_form<Lower>();
    Upper* upper = app.create_form<Upper>();
};

TEST_F(ModalForms, ResultsAndTheFormBelowActivatedOnlyWhenShown)
{
    lower->OnActivate = [&] { ++lower->activations; };
    ModalResult upper_result = ModalResult::None;
    lower->Open.OnClick = [&] { upper_result = upper->show_modal(); };
    upper->Ok.OnClick = [&] { upper->set_modal_result(ModalResult::Ok); };

    on_form<Lower>([&](Lower& l) {
        on_form<Upper>([](Upper& u) { QTest::mouseClick(u.Ok.widget(), Qt::LeftButton); });
        QTest::mouseClick(l.Open.widget(), Qt::LeftButton);
        EXPECT_EQ(upper_result, ModalResult::Ok);
        on_form<Upper>([](Upper& u) { u.window()->close(); }); // the window frame
        QTest::mouseClick(l.Open.widget(), Qt::LeftButton);
        EXPECT_EQ(upper_result, ModalResult::Cancel);
        l.close();
    });
    EXPECT_EQ(lower->show_modal(), ModalResult::Cancel);
    EXPECT_EQ(lower->activations, 1);
    EXPECT_FALSE(lower->visible());
}

// A handler whose form never comes, that leaves its form open, or that opens a form nobody closes,
// fails the test and closes the forms instead of hanging it.
TEST_F(ModalForms, AFormHandlerThatCannotFinishFailsTheTestAndClosesTheForms)
{
    struct Case {
        const char* what;
        std::function<void()> handle;
        const char* failure;
    };
    const Case cases[] = {
        {"never shown", [] { on_form<Upper>([](Upper& u) { u.close(); }, 50); },
         "Upper did not come up within 50 ms; on top: Lower"},
        {"left open", [] { on_form<Lower>([](Lower&) {}); }, "Lower left open by its handler"},
        {"held by a form nobody closes", [this] { on_form<Lower>([this](Lower&) { upper->show_modal(); }, kTestWaitMs, 100); },
         "Lower's handler did not end within 100 ms; on top: Upper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(
            {
                c.handle();
                EXPECT_EQ(lower->show_modal(), ModalResult::Cancel);
            },
            c.failure);
        EXPECT_TRUE(app.modal_stack().empty());
    }
}

TEST_F(ModalForms, ClosingTheFormBelowTakesEffectWhenItsLoopIsReached)
{
    bool after_upper = false;
    lower->Open.OnClick = [&] {
        upper->show_modal();
        after_upper = true; // the handler runs to its end first
    };
    upper->Ok.OnClick = [&] {
        upper->set_modal_result(ModalResult::Ok);
        lower->close();
        EXPECT_TRUE(lower->visible());
    };
    on_form<Lower>([&](Lower& l) {
        on_form<Upper>([](Upper& u) { u.Ok.click(); });
        l.Open.click();
    });
    EXPECT_EQ(lower->show_modal(), ModalResult::Cancel);
    EXPECT_TRUE(after_upper);
    EXPECT_TRUE(app.modal_stack().empty());
}

TEST_F(ModalForms, AnEscapedErrorGoesToTheErrorBoxAndTheProgramGoesOn)
{
    FakeDialogs dialogs;
    app.set_title("KUVO");
    int clicks = 0;
    lower->Open.OnClick = [&] {
        ++clicks;
        if (clicks == 1)
            throw kuvo::InvalidNumericInput();
        throw std::out_of_range("x");
    };
    dialogs.reply("OK");
    dialogs.reply("OK");
    on_form<Lower>([&](Lower& l) {
        l.Open.click();
        l.Open.click();
        l.close();
    });
    lower->show_modal();
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(dialogs.log.size(), 2u);
    EXPECT_EQ(dialogs.log[0], "message KUVO | Invalid numeric input -> OK");
    EXPECT_EQ(dialogs.log[1], "message KUVO | x -> OK");
}

// A frame close that the form's close query refuses, or that the query fails in, leaves the form open
// and in its loop; the next frame close asks again.
TEST_F(ModalForms, AFrameCloseTheQueryDoesNotAllowKeepsTheFormOpen)
{
    app.set_title("KUVO");
    struct Case {
        const char* what;
        std::function<void(Lower&)> set_query;
        std::vector<std::string> replies; // for one frame close
        std::vector<std::string> log;     // of one frame close
    };
    const Case cases[] = {
        {"a change, the save question's name cancelled",
         [](Lower& l) {
             forms::leave_on_frame_close(l, [] { return true; }, [&l] {
                 if (!forms::ask_to_save() || forms::save_as({"kcf", ""}, [](const std::filesystem::path&) {}))
                     l.close();
             });
         },
         {"Yes", "input:cancel"},
         {"message Information |  是 否 存 贮 ? -> Yes", "input  提 示 框  | 存 贮 到 文 件(.kcf): |  -> input:cancel"}},
        // Shown as any handler's error is, in the error box titled with the application's title.
        {"a query that throws", [](Lower& l) { l.OnCloseQuery = [](bool&) { throw std::runtime_error("no query"); }; },
         {"OK"},
         {"message KUVO | no query -> OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        c.set_query(*lower);
        std::vector<std::string> expected;
        on_form<Lower>([&](Lower& l) {
            for (int round = 1; round <= 2; ++round) {
                SCOPED_TRACE(round);
                for (const std::string& r : c.replies)
                    dialogs.reply(r);
                l.window()->close(); // the window frame
                expected.insert(expected.end(), c.log.begin(), c.log.end());
                EXPECT_EQ(dialogs.log, expected);
                EXPECT_TRUE(l.in_modal_loop() && !l.closing());
            }
            l.close();
        });
        lower->show_modal();
    }
}

TEST_F(ModalForms, F1OpensTheFormsHelpTopic)
{
    FakeDialogs dialogs;
    app.set_help_file("kuv.hlp");
    lower->set_help_context(7);
    on_form<Lower>([&](Lower& l) {
        QTest::keyClick(l.Open.widget(), Qt::Key_F1);
        l.close();
    });
    lower->show_modal();
    EXPECT_EQ(dialogs.log, std::vector<std::string>{"help kuv.hlp 7"});
}

// The real help window: a modal form does not block it, so Esc (as its frame) closes it at any time,
// also when another modal form has come above, and the forms stay open.
TEST_F(ModalForms, TheHelpWindowCanBeClosedWhileAFormIsModal)
{
    app.set_help_file("kuv.hlp");
    auto help_window = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* label = qobject_cast<QLabel*>(w); label && label->isVisible() && label->text().startsWith("kuv.hlp"))
                return label;
        return nullptr;
    };
    auto close_help_by_esc = [&](const char* when) {
        SCOPED_TRACE(when);
        QWidget* help = help_window();
        ASSERT_TRUE(help);
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(help_window(), nullptr);
    };
    lower->Open.OnClick = [&] { upper->show_modal(); };
    on_form<Lower>([&](Lower& l) {
        app.help(7);
        close_help_by_esc("one modal form");
        EXPECT_TRUE(l.in_modal_loop() && !l.closing());
        app.help(7);
        on_form<Upper>([&](Upper& u) {
            close_help_by_esc("opened below, a second modal form above");
            app.help(8);
            u.close();
        });
        l.Open.click();
        close_help_by_esc("opened above, that form gone");
        EXPECT_TRUE(l.in_modal_loop() && !l.closing());
        l.close();
    });
    lower->show_modal();
}

TEST_F(ModalForms, TheMainFormsCloseEndsTheRun)
{
    // The main form gives way to a modal form whose handler closes both.
    lower->OnActivate = [&] {
        on_form<Upper>([&](Upper& u) {
            u.close();
            lower->close();
        });
        lower->hide();
        upper->show_modal();
    };
    EXPECT_EQ(testing_forms::run_app(app), 0);
    EXPECT_TRUE(app.terminated());
}

} // namespace

// The real message boxes: a box dismissed by its frame or by Escape answers Cancel, not one of its
// buttons, so that a Yes/No question the user closes is not taken for No.
TEST_F(ModalForms, ARealMessageBoxDismissedGivesCancel)
{
    struct Case {
        const char* what;
        unsigned buttons;
        std::function<void(QMessageBox&)> act;
        ModalResult expected;
    };
    const Case cases[] = {
        {"frame, Yes/No", forms::YesNo, [](QMessageBox& b) { b.close(); }, ModalResult::Cancel},
        {"Escape, Yes/No", forms::YesNo, [](QMessageBox& b) { QTest::keyClick(b.button(QMessageBox::Yes), Qt::Key_Escape); },
         ModalResult::Cancel},
        {"frame, OK", forms::Ok,
         [](QMessageBox& b) {
             // The text is shown as it is, also when a name typed by the user looks like markup.
             auto* label = b.findChild<QLabel*>("qt_msgbox_label");
             ASSERT_TRUE(label);
             EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance("<b>question</b>"));
             b.close();
         },
         ModalResult::Cancel},
        {"No clicked", forms::YesNo,
         [](QMessageBox& b) { QTest::mouseClick(b.button(QMessageBox::No), Qt::LeftButton); }, ModalResult::No},
        {"Yes clicked", forms::YesNo,
         [](QMessageBox& b) { QTest::mouseClick(b.button(QMessageBox::Yes), Qt::LeftButton); }, ModalResult::Yes},
        {"OK clicked", forms::Ok,
         [](QMessageBox& b) { QTest::mouseClick(b.button(QMessageBox::Ok), Qt::LeftButton); }, ModalResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool acted = false;
        QTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && !acted) {
                acted = true;
                c.act(*box);
            } else if (++ticks > 1000 && box) {
                box->done(0); // never hang
            }
        });
        timer.start(5);
        EXPECT_EQ(forms::message_dlg("<b>question</b>", forms::Icon::Information, c.buttons), c.expected);
        EXPECT_TRUE(acted);
    }
}
