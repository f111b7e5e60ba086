#pragma once
// The front end's forms in a scratch directory holding a copy of the demo project, with the message
// boxes answered from a list and the program starts recorded instead of made.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "frontend/forms/create_forms.h"
#include "frontend/forms/unit1_splash.h"
#include "frontend/forms/unit2_file_chooser.h"
#include "frontend/forms/unit3_main_control.h"
#include "frontend/model/project.h"
#include "platform/forms/application.h"
#include "platform/forms/edit.h"
#include "platform/launch/launch.h"
#include "support/forms_driver.h"
#include "support/window_wait.h"

namespace kuvo_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline fs::path demo_file() { return fs::path(std::getenv("KUVO_SOURCE_DIR")) / "examples/demo/demo.kuv"; }

// Types `text` into `box` (set as a whole) and leaves it for `next`, as a click on `next` does, once
// the box's form has the keyboard (a form whose modal child has just closed takes it back on a later
// pass of the loop); true when the box let the focus go.
inline bool leave_box(forms::Edit& box, const std::string& text, forms::Control& next)
{
    EXPECT_TRUE(wait_until([&] { return QApplication::activeWindow() == box.form().window(); }))
        << box.form().class_name() << " did not take the keyboard back";
    box.set_focus();
    box.set_text(text);
    const bool left = next.take_focus_for_click();
    QApplication::processEvents();
    return left;
}

// Enters a fresh scratch directory named after the test before the forms are made (the file
// chooser starts in the working directory).
struct ScratchDir {
    ScratchDir()
    {
        testing_forms::qt_app();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const fs::path dir = fs::absolute(std::string(info->test_suite_name()) + "." + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(demo_file(), dir / "demo.kuv");
        before = fs::current_path();
        fs::current_path(dir);
        model::state() = model::CrossFormState{};
    }
    ~ScratchDir() { fs::current_path(before); }
    fs::path before;
};

class Kuvo : public ::testing::Test {
protected:
    Kuvo()
    {
        app.set_title("KUVO");
        app.set_help_file("kuv.hlp");
        create_forms(app);
        launch::set_starter([this](const std::string& command, int state) {
            starts.push_back(command + " " + std::to_string(state));
            return launch::Failure();
        });
    }
    ~Kuvo() override { launch::set_starter(nullptr); }

    // Shows the chooser, opens `file` by selecting it and pressing Enter, and runs `body` on the main
    // control form; the chooser is closed afterwards if nothing else closed it.
    void with_main_form(const std::string& file, std::function<void(TForm3&)> body)
    {
        testing_forms::on_form<TForm2>([&](TForm2& chooser) {
            testing_forms::on_form<TForm3>(body);
            chooser.FileListBox1.update();
            ASSERT_TRUE(chooser.FileListBox1.select_item(file));
            chooser.FileListBox1.set_focus();
            QTest::keyClick(chooser.FileListBox1.widget(), Qt::Key_Return);
            if (!chooser.closing())
                chooser.close();
        });
        Form2->show_modal();
    }

    ScratchDir scratch;
    forms::Application app;
    testing_forms::FakeDialogs dialogs;
    std::vector<std::string> starts;
};

} // namespace kuvo_test
