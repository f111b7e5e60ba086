// Edit boxes, buttons and radio buttons: key-press, exit before click, refused exits, none checked.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include "platform/forms/application.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "support/forms_driver.h"

using testing_forms::on_form;

namespace {

struct Entry : forms::Form {
    Entry() : Form("Entry") { set_size(400, 300); }
    forms::Edit Edit1{*this, "Edit1"};
    forms::Edit Edit2{*this, "Edit2"};
    forms::Button Button1{*this, "Button1", "go"};
    forms::GroupBox Group{*this, "Group", "g"};
    forms::RadioButton Radio1{Group, "Radio1", "one"};
    forms::RadioButton Radio2{Group, "Radio2", "two"};
};

class Controls : public ::testing::Test {
protected:
    Controls()
    {
        testing_forms::qt_app();
        form->Edit1.set_bounds(10, 10, 100, 24);
        form->Edit2.set_bounds(10, 40, 100, 24);
        form->Button1.set_bounds(10, 70, 100, 30);
        form->Group.set_bounds(10, 110, 200, 80);
        form->Radio1.set_bounds(10, 20, 80, 24);
        form->Radio2.set_bounds(100, 20, 80, 24);
    }
    // Runs `body` while the form is shown modally, then closes it.
    void with_form(std::function<void(Entry&)> body)
    {
        on_form<Entry>([&](Entry& e) {
            body(e);
            e.close();
        });
        form->show_modal();
    }
    forms::Application app;
    Entry* form = app.create_form<Entry>();
};

TEST_F(Controls, KeyPressSeesTypedCharactersAndEveryOtherEdit)
{
    std::u32string keys;
    form->Edit1.OnKeyPress = [&](char32_t k) { keys += k ? k : U'0'; };
    with_form([&](Entry& e) {
        e.Edit1.set_focus();
        QTest::keyClicks(e.Edit1.widget(), "ab");
        QTest::keyClick(e.Edit1.widget(), Qt::Key_Backspace);
        QTest::keyClick(e.Edit1.widget(), Qt::Key_Return);
        QTest::keyClick(e.Edit1.widget(), Qt::Key_Left);  // types nothing, changes nothing
        QTest::keyClick(e.Edit1.widget(), Qt::Key_Delete); // an edit without a character
        e.Edit1.set_text("set from code");                 // no key
        QGuiApplication::clipboard()->setText("x\ny");
        QTest::keyClick(e.Edit1.widget(), Qt::Key_End);
        QTest::keyClick(e.Edit1.widget(), Qt::Key_V, Qt::ControlModifier);
    });
    EXPECT_EQ(keys, U"ab\b\r00");
    EXPECT_EQ(form->Edit1.text().find('\n'), std::string::npos);
}

TEST_F(Controls, ExitRunsBeforeTheClickAndARefusedExitDropsIt)
{
    std::vector<std::string> events;
    bool refuse = false;
    form->Edit1.OnExit = [&] {
        events.push_back("exit");
        if (refuse)
            form->Edit1.set_focus();
    };
    form->Button1.OnClick = [&] { events.push_back("click"); };
    with_form([&](Entry& e) {
        e.Edit1.set_focus();
        QTest::mouseClick(e.Button1.widget(), Qt::LeftButton);
        EXPECT_EQ(events, (std::vector<std::string>{"exit", "click"}));

        events.clear();
        e.Edit1.set_focus();
        refuse = true;
        QTest::mouseClick(e.Button1.widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(events, std::vector<std::string>{"exit"});
        EXPECT_TRUE(e.Edit1.focused());

        events.clear();
        EXPECT_TRUE(e.Button1.click()); // the driver's click behaves the same
        QCoreApplication::processEvents();
        EXPECT_EQ(events, std::vector<std::string>{"exit"});

        // The box that held the focus only until the refusal sent it back is not left.
        events.clear();
        e.Edit2.OnExit = [&] { events.push_back("exit 2"); };
        e.Edit2.set_focus();
        QCoreApplication::processEvents();
        EXPECT_EQ(events, std::vector<std::string>{"exit"});
        EXPECT_TRUE(e.Edit1.focused());
        refuse = false;
    });
}

TEST_F(Controls, TabFollowsTheTabOrderGiven)
{
    form->set_tab_order({&form->Button1, &form->Edit2, &form->Edit1});
    with_form([&](Entry& e) {
        e.Edit2.set_focus();
        QTest::keyClick(e.Edit2.widget(), Qt::Key_Tab);
        EXPECT_TRUE(e.Edit1.focused());
        e.Button1.set_focus();
        QTest::keyClick(e.Button1.widget(), Qt::Key_Tab);
        EXPECT_TRUE(e.Edit2.focused());
    });
}

TEST_F(Controls, RadioButtonsMayAllBeUncheckedAndCodeChecksRunTheClickOnChange)
{
    int clicks1 = 0, clicks2 = 0;
    form->Radio1.OnClick = [&] { ++clicks1; };
    form->Radio2.OnClick = [&] { ++clicks2; };
    EXPECT_FALSE(form->Radio1.checked());
    EXPECT_FALSE(form->Radio2.checked());
    form->Radio1.set_checked(true);
    form->Radio1.set_checked(true);
    EXPECT_EQ(clicks1, 1);
    form->Radio2.set_checked(true);
    EXPECT_FALSE(form->Radio1.checked());
    EXPECT_EQ(clicks2, 1);
    with_form([&](Entry& e) {
        // A user's click on the checked button changes nothing and runs nothing.
        QTest::mouseClick(e.Radio2.widget(), Qt::LeftButton, {}, QPoint(8, 12));
        EXPECT_TRUE(e.Radio2.checked());
        QTest::mouseClick(e.Radio1.widget(), Qt::LeftButton, {}, QPoint(8, 12));
    });
    EXPECT_TRUE(form->Radio1.checked());
    EXPECT_FALSE(form->Radio2.checked());
    EXPECT_EQ(clicks1, 2);
    EXPECT_EQ(clicks2, 1);
}

// A caption is shown as it is: a project title that happens to look like markup is not rendered.
TEST_F(Controls, ALabelShowsItsCaptionAsPlainText)
{
    forms::Label label(*form, "Label1");
    for (const char* caption : {"<b>bold</b> title", "a &lt; b"}) {
        label.set_caption(caption);
        auto* widget = static_cast<QLabel*>(label.widget());
        EXPECT_GE(widget->sizeHint().width(), widget->fontMetrics().horizontalAdvance(caption)) << caption;
    }
}

// Of a huge caption (a damaged project's 10 MB title) only what a screen could show is kept and laid
// out; a character is never cut in two.
TEST_F(Controls, ALabelLaysOutNoMoreOfItsCaptionThanFits)
{
    forms::Label label(*form, "Label1");
    const int max = forms::Label::max_shown_characters;
    struct Case {
        std::string caption;
        std::string shown;
    };
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string han = "桥";           // three bytes in UTF-8
    const std::string clef = "\U0001D11E"; // two UTF-16 units
    for (const Case& c : {Case{std::string(10'000'000, 'T'), std::string(max, 'T')},
                          Case{std::string(40'000'000, '\0'), std::string(max, '\0')},
                          Case{"a" + times(han, max), "a" + times(han, max - 1)},
                          Case{"a" + times(clef, max), "a" + times(clef, max / 2 - 1)},
                          Case{"short title", "short title"}}) {
        label.set_caption(c.caption);
        EXPECT_EQ(label.caption(), c.shown) << c.caption.substr(0, 20);
    }
}

} // namespace
