// The form kit: the field table filling a form and reading it back, the count-box check, the
// change flag set by any key, and a form's help topic.
#include <QTest>

#include "platform/forms/application.h"
#include "platform/forms/field_table.h"
#include "platform/forms/form.h"
#include "platform/forms/input_check.h"
#include "support/forms_driver.h"

using testing_forms::FakeDialogs;
using testing_forms::on_form;

namespace {

struct Data {
    std::string title = "桥";
    double span = 1234.5;
    double modulus = 2.065e11;
    std::int32_t count = 3;
    std::int32_t kinds = 2;
    double x[6] = {0, 1.5, 2.5, 3.5, 4.5, 5.5};
    double e[6] = {0, 1e-5, 2e-5, 3e-5, 4e-5, 5e-5};
};

struct KitForm : forms::Form {
    KitForm() : Form("KitForm")
    {
        set_size(500, 400);
        set_help_context(7);
        Grid.set_bounds(10, 10, 300, 150);
        Grid.set_editing(true);
        Title.set_bounds(10, 200, 100, 24);
        Span.set_bounds(10, 230, 100, 24);
        Modulus.set_bounds(10, 260, 100, 24);
        Count.set_bounds(10, 290, 100, 24);
        Kinds.set_bounds(120, 200, 100, 24);
        fields.box(Title, [this] { return &data.title; })
            .box(Span, [this] { return &data.span; }, forms::Format::general(8))
            .box(Modulus, [this] { return &data.modulus; }, forms::Format::exponent(3, 2))
            .rows(Grid,
                  {{1, [this](int r) { return &data.x[r]; }, forms::Format::general(12)},
                   {2, [this](int r) { return &data.e[r]; }, forms::Format::exponent(2, 1)}},
                  [this] { return data.count; })
            .box(Kinds, [this] { return &data.kinds; })
            .focus_on_error(Count);
    }
    Data data;
    forms::StringGrid Grid{*this, "Grid", 3, 2};
    forms::Edit Title{*this, "Title"};
    forms::Edit Span{*this, "Span"};
    forms::Edit Modulus{*this, "Modulus"};
    forms::Edit Count{*this, "Count"};
    forms::Edit Kinds{*this, "Kinds"};
    forms::FieldTable fields;
};

class FormKit : public ::testing::Test {
protected:
    FormKit() { testing_forms::qt_app(); }
    // Runs `body` on the shown form, filled from its data.
    void with_form(const std::function<void(KitForm&)>& body)
    {
        on_form<KitForm>([&](KitForm& f) {
            f.fields.fill();
            body(f);
            f.close();
        });
        form->show_modal();
    }
    forms::Application app;
    KitForm* form = app.create_form<KitForm>();
    FakeDialogs dialogs;
};

TEST_F(FormKit, FillShowsEachFieldInItsFormatAndSizesTheGridFromItsCount)
{
    with_form([](KitForm& f) {
        EXPECT_EQ(f.Title.text(), "桥");
        EXPECT_EQ(f.Span.text(), "1234.5");
        EXPECT_EQ(f.Modulus.text(), "2.07E+11");
        EXPECT_EQ(f.Kinds.text(), "2");
        EXPECT_EQ(f.Grid.row_count(), 4);
        EXPECT_EQ(f.Grid.cell(0, 3), "3");
        EXPECT_EQ(f.Grid.cell(1, 3), "3.5");
        EXPECT_EQ(f.Grid.cell(2, 1), "1.0E-5");

        // A smaller count hides the rows beyond it; their cells keep their texts.
        f.data.count = 1;
        f.fields.fill();
        EXPECT_EQ(f.Grid.row_count(), 2);
        EXPECT_EQ(f.Grid.cell(1, 3), "3.5");

        // A range of rows alone: the rows before keep what was typed, the boxes are not touched.
        f.Grid.set_cell_text(1, 1, "typed");
        f.Title.set_text("typed");
        f.data.x[2] = 8;
        f.fields.fill_rows(2, 3);
        EXPECT_EQ(f.Grid.row_count(), 2);
        EXPECT_EQ(f.Grid.cell(1, 1), "typed");
        EXPECT_EQ(f.Grid.cell(1, 2), "8");
        EXPECT_EQ(f.Title.text(), "typed");
    });
}

TEST_F(FormKit, ReadStoresEachFieldAndStopsAtTheFirstThatDoesNotRead)
{
    struct Case {
        const char* what;
        std::function<void(KitForm&)> type;
        bool reads;
        const char* focused; // the control holding the focus afterwards when the read fails
        std::function<void(const Data&)> stored;
    };
    const Case cases[] = {
        {"everything reads, blanks around numbers ignored",
         [](KitForm& f) {
             f.Title.set_text(" 新 ");
             f.Span.set_text(" 5E-5 ");
             f.Grid.set_cell_text(2, 3, "-7");
             f.Kinds.set_text("-4");
         },
         true, nullptr,
         [](const Data& d) {
             EXPECT_EQ(d.title, " 新 ");
             EXPECT_EQ(d.span, 5e-5);
             EXPECT_EQ(d.e[3], -7.0);
             EXPECT_EQ(d.kinds, -4);
         }},
        {"a box: the boxes before it stay stored, the ones after are not read",
         [](KitForm& f) {
             f.Span.set_text("99");
             f.Modulus.set_text("1e");
             f.Grid.set_cell_text(1, 1, "8");
         },
         false, "Modulus",
         [](const Data& d) {
             EXPECT_EQ(d.span, 99.0);
             EXPECT_EQ(d.x[1], 1.5);
         }},
        {"a grid is read row by row, left to right",
         [](KitForm& f) {
             f.Grid.set_cell_text(1, 2, "8");
             f.Grid.set_cell_text(2, 2, "");
             f.Grid.set_cell_text(1, 3, "9");
         },
         false, "Grid",
         [](const Data& d) {
             EXPECT_EQ(d.x[2], 8.0);
             EXPECT_EQ(d.x[3], 3.5);
         }},
        {"the rows the grid has are read, not the count",
         [](KitForm& f) {
             f.data.count = 5;
             f.Grid.set_row_count(5); // one row fewer than the count: row 5 is not read
             f.Grid.set_cell_text(1, 4, "11");
             f.Grid.set_cell_text(1, 5, "x");
             f.Grid.set_cell_text(2, 4, "4e-5");
         },
         true, nullptr, [](const Data& d) { EXPECT_EQ(d.x[4], 11.0); }},
        {"an integer field refuses 2^31; its failure focuses the control given",
         [](KitForm& f) { f.Kinds.set_text("2147483648"); }, false, "Count",
         [](const Data& d) { EXPECT_EQ(d.kinds, 2); }},
    };
    // One showing for all cases: a form shown again does not always get the keyboard back offscreen.
    with_form([&](KitForm& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            f.data = Data{};
            f.fields.fill();
            dialogs.log.clear();
            if (!c.reads)
                dialogs.reply("OK");
            f.Title.set_focus();
            c.type(f);
            EXPECT_EQ(f.fields.read(), c.reads);
            if (c.focused) {
                EXPECT_TRUE(f.find_control(c.focused)->focused());
            }
            c.stored(f.data);
            const std::vector<std::string> refused = {"beep", "message Error |  输 入 错 误 ! -> OK"};
            EXPECT_EQ(dialogs.log, c.reads ? std::vector<std::string>{} : refused);
        }
    });
}

// A form shows fewer digits than it keeps; reading it back after a change elsewhere must not round
// what was not touched, nor refuse a shown text that does not read ("1.8E+308").
TEST_F(FormKit, AnUntouchedFieldKeepsItsValueExactly)
{
    with_form([&](KitForm& f) {
        f.data.span = 1234.56789;    // "1234.5679"
        f.data.e[1] = 1.75e308;      // "1.8E+308", beyond the largest double when read
        f.data.x[2] = 2.5000000000001; // "2.5"
        f.fields.fill();
        ASSERT_EQ(f.Modulus.text(), "2.07E+11");
        ASSERT_EQ(f.Grid.cell(2, 1), "1.8E+308");
        ASSERT_EQ(f.Grid.cell(1, 2), "2.5");

        f.Grid.set_cell_text(1, 3, "9");    // the change
        f.Span.set_text("1234.5");          // typed away and back: the text shown again
        f.Span.set_text("1234.5679");
        EXPECT_TRUE(f.fields.read());
        EXPECT_TRUE(dialogs.log.empty());
        EXPECT_EQ(f.data.span, 1234.56789);
        EXPECT_EQ(f.data.modulus, 2.065e11);
        EXPECT_EQ(f.data.e[1], 1.75e308);
        EXPECT_EQ(f.data.x[2], 2.5000000000001);
        EXPECT_EQ(f.data.x[3], 9.0);

        // A changed text is read as it stands, the shown digits typed in another box included.
        f.Modulus.set_text("2.065E+11");
        f.Span.set_text("2.5");
        EXPECT_TRUE(f.fields.read());
        EXPECT_EQ(f.data.modulus, 2.065e11);
        EXPECT_EQ(f.data.span, 2.5);
    });
}

// A grid row stands for whatever value its row holds when it is read: after the data's rows move,
// a cell is never given the exact value of the row it showed before.
TEST_F(FormKit, AGridRowIsReadAgainstTheValueItStandsForNow)
{
    with_form([&](KitForm& f) {
        f.data.x[2] = 2.5000000000001; // "2.5"
        f.data.x[3] = 3.5000000000001; // "3.5"
        f.fields.fill();

        // Row 2 deleted from the data, the grid not filled again: row 2 still shows "2.5", now over
        // 3.5000000000001, so it is read as it stands.
        f.data.x[2] = f.data.x[3];
        f.data.count = 2;
        forms::renumber_rows(f.Grid, 2);
        EXPECT_TRUE(f.fields.read());
        EXPECT_EQ(f.data.x[2], 2.5);

        // Another value that shows the same text is kept as it is, not the one shown at the fill.
        f.data.x[2] = 2.5000000000002;
        EXPECT_TRUE(f.fields.read());
        EXPECT_EQ(f.data.x[2], 2.5000000000002);

        // Filled again after rows moved, every untouched row keeps its own value.
        f.data.x[1] = 1.5000000000001;
        f.data.x[2] = 3.5000000000001;
        f.fields.fill();
        EXPECT_TRUE(f.fields.read());
        EXPECT_EQ(f.data.x[1], 1.5000000000001);
        EXPECT_EQ(f.data.x[2], 3.5000000000001);
    });
}

TEST_F(FormKit, CheckReadsOnlyAfterAChange)
{
    with_form([](KitForm& f) {
        f.Span.set_text("7");
        EXPECT_TRUE(f.fields.check(false));
        EXPECT_EQ(f.data.span, 1234.5);
        EXPECT_TRUE(f.fields.check(true));
        EXPECT_EQ(f.data.span, 7.0);
    });
}

TEST_F(FormKit, ReadCountGivesEachMessageOnTheBox)
{
    struct Case {
        const char* text;
        bool beep_on_empty;
        std::optional<std::int32_t> value;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"5", true, 5, {}},
        {"1", true, 1, {}},
        {"80", true, 80, {}},
        {"", true, {}, {"beep", "message Error |  输 入 不 能 为 空 ! -> OK"}},
        {"", false, {}, {"message Error |  输 入 不 能 为 空 ! -> OK"}},
        {"2.5", true, {}, {"beep", "message Error |  输 入 错 误 ! -> OK"}},
        {"0", true, {}, {"beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK"}},
        {"81", true, {}, {"beep", "message Error |  输 入 值 范 围 不 正 确 ! -> OK"}},
    };
    with_form([&](KitForm& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            dialogs.log.clear();
            if (!c.value)
                dialogs.reply("OK");
            f.Count.set_text(c.text);
            f.Title.set_focus();
            EXPECT_EQ(forms::read_count(f.Count, 1, 80, c.beep_on_empty), c.value);
            EXPECT_EQ(f.Count.focused(), !c.value);
            EXPECT_EQ(dialogs.log, c.log);
        }
    });
}

TEST_F(FormKit, AnyKeyInAWatchedBoxOrGridSetsTheFlagAndFillingDoesNot)
{
    with_form([](KitForm& f) {
        bool changed = false;
        std::string seen;
        f.Span.OnKeyPress = [&](char32_t k) { seen += char(k); };
        forms::watch_changes(changed, {&f.Span, &f.Grid});
        f.fields.fill();
        EXPECT_FALSE(changed);

        f.Span.set_focus();
        QTest::keyClick(f.Span.widget(), Qt::Key_Backspace);
        EXPECT_TRUE(changed);
        EXPECT_EQ(seen, "\b"); // the form's own handler still runs

        changed = false;
        f.Grid.set_cell(1, 2, "4");
        EXPECT_TRUE(changed);
        changed = false;
        QTest::keyClick(f.Title.widget(), Qt::Key_A); // not watched
        EXPECT_FALSE(changed);
    });
}

TEST_F(FormKit, HelpOpensTheFormsOwnTopic)
{
    app.set_help_file("kuv.hlp");
    with_form([](KitForm& f) {
        f.open_help();
        f.Title.set_focus();
        QTest::keyClick(f.Title.widget(), Qt::Key_F1);
    });
    EXPECT_EQ(dialogs.log, (std::vector<std::string>{"help kuv.hlp 7", "help kuv.hlp 7"}));
}

} // namespace
