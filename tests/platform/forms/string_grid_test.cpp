// The string grid: editing in place with the editor always shown, Tab, fixed cells, select-cell
// before the move, double click after it, texts kept across row counts, the grid and its editor as
// one control for the exit handler.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"
#include "support/forms_driver.h"

using testing_forms::on_form;

namespace {

// Three columns by four rows. Row 0 holds headings and column 0 numbers rows 1 to 3; these are the
// cells the tests treat as fixed.
struct GridForm : forms::Form {
    GridForm() : Form("GridForm")
    {
        set_size(500, 400);
        Grid.set_bounds(10, 10, 400, 200);
        Grid.set_editing(true);
        Edit1.set_bounds(10, 250, 100, 24);
        // set_cell_text and cell take the column first, then the row.
        Grid.set_cell_text(0, 0, "No");
        Grid.set_cell_text(1, 0, "X");
        Grid.set_cell_text(2, 0, "Z");
        for (int r = 1; r <= 3; ++r)
            Grid.set_cell_text(0, r, std::to_string(r));
    }
    forms::StringGrid Grid{*this, "Grid", 3, 4};
    forms::Edit Edit1{*this, "Edit1"};
};

class Grids : public ::testing::Test {
protected:
    Grids() { testing_forms::qt_app(); }
    // The body is handed to on_form before show_modal and closes the form itself, so show_modal
    // returns once the body is done. Checks placed after with_form see the state left after the
    // close.
    void with_form(std::function<void(GridForm&)> body)
    {
        on_form<GridForm>([&](GridForm& g) {
            body(g);
            g.close();
        });
        form->show_modal();
    }
    // Reaches the underlying table so the tests can click at a cell's on-screen position.
    static QTableWidget* view(GridForm& g) { return static_cast<QTableWidget*>(g.Grid.widget()); }
    static QPoint centre(GridForm& g, int col, int row)
    {
        // QTableWidget::item takes the row first, unlike the grid's own column-first calls.
        return view(g)->visualItemRect(view(g)->item(row, col)).center();
    }
    forms::Application app;
    // `app` is declared before `form`, so the application exists when the form is created.
    GridForm* form = app.create_form<GridForm>();
    std::vector<std::string> events;
};

TEST_F(Grids, TypingWritesTheCellAtEveryKeyAndTabMovesOnAndWraps)
{
    form->Grid.OnKeyPress = [&](char32_t k) { events.push_back("key " + std::string(1, char(k))); };
    form->Grid.OnSetEditText = [&](int c, int r, const std::string& t) {
        events.push_back("set " + std::to_string(c) + "," + std::to_string(r) + " " + t);
    };
    form->Grid.OnSelectCell = [&](int c, int r, bool&) {
        events.push_back("select " + std::to_string(c) + "," + std::to_string(r));
    };
    with_form([&](GridForm& g) {
        // Clicking column 2, row 3 makes it current and puts the editor there.
        QTest::mouseClick(view(g)->viewport(), Qt::LeftButton, {}, centre(g, 2, 3));
        QTest::keyClicks(QApplication::focusWidget(), "12");
        // The text reaches the cell at each key, as the "set" event after each "key" below shows.
        EXPECT_EQ(g.Grid.cell(2, 3), "12"); // before anything commits
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab from the last cell (2,3) wraps to (1,1), skipping the fixed row and column.
        EXPECT_EQ(g.Grid.col(), 1); // wrapped to the first cell
        EXPECT_EQ(g.Grid.row(), 1);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // Return leaves the editor open: focus is still on a QLineEdit.
        EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr); // the editor stays
    });
    // The select comes before any key. Each key is followed by a set with the whole text so far.
    // Return is reported only as the key "\r", with no set.
    EXPECT_EQ(events, (std::vector<std::string>{"select 2,3", "key 1", "set 2,3 1", "key 2", "set 2,3 12",
                                                "select 1,1", "key 5", "set 1,1 5", "key \r"}));
    EXPECT_EQ(form->Grid.cell(1, 1), "5");
}

TEST_F(Grids, FixedCellsNeverBecomeCurrentAndTheHandlerMayRefuseAMove)
{
    bool allow = true;
    // `can` is an out parameter; setting it to false refuses the move.
    form->Grid.OnSelectCell = [&](int, int, bool& can) { can = allow; };
    with_form([&](GridForm& g) {
        g.Grid.set_focus();
        // A click on the fixed column 0 does not move there; the current cell stays at (1,1).
        QTest::mouseClick(view(g)->viewport(), Qt::LeftButton, {}, centre(g, 0, 2));
        EXPECT_EQ(g.Grid.col(), 1);
        EXPECT_EQ(g.Grid.row(), 1);
        // Up from row 1 would enter the fixed row 0, so the row stays at 1.
        QTest::keyClick(view(g), Qt::Key_Up);
        EXPECT_EQ(g.Grid.row(), 1);
        allow = false;
        QTest::mouseClick(view(g)->viewport(), Qt::LeftButton, {}, centre(g, 2, 2));
        // With moves refused, both the click and move_to leave the current cell at (1,1).
        g.Grid.move_to(2, 3);
        EXPECT_EQ(g.Grid.col(), 1);
        EXPECT_EQ(g.Grid.row(), 1);
    });
    // A move onto a fixed column throws, unlike a refused move, which just stays put.
    EXPECT_THROW(form->Grid.move_to(0, 1), kuvo::RangeError);
}

TEST_F(Grids, ADoubleClickSelectsTheCellFirst)
{
    form->Grid.OnDblClick = [&] {
        events.push_back("dblclick at " + std::to_string(form->Grid.col()) + "," + std::to_string(form->Grid.row()));
    };
    with_form([&](GridForm& g) {
        // The handler reads col() and row() as (2,2), so the cell is selected before the double
        // click is reported.
        QTest::mouseDClick(view(g)->viewport(), Qt::LeftButton, {}, centre(g, 2, 2));
    });
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "dblclick at 2,2");
}

TEST_F(Grids, CellsKeepTheirTextsAcrossRowCounts)
{
    // Shrinking to 2 rows hides row 3 but keeps its text; growing to 5 brings it back, and the new
    // row 4 starts empty.
    form->Grid.set_cell_text(1, 3, "kept");
    form->Grid.set_row_count(2);
    EXPECT_EQ(form->Grid.row_count(), 2);
    form->Grid.set_row_count(5);
    EXPECT_EQ(form->Grid.cell(1, 3), "kept");
    EXPECT_EQ(form->Grid.cell(2, 4), "");
    // One row leaves only the heading row, with its text intact.
    form->Grid.set_row_count(1); // the heading alone
    EXPECT_EQ(form->Grid.cell(0, 0), "No");
}

TEST_F(Grids, TheEditorIsPartOfTheGridForTheExitHandler)
{
    int exits = 0;
    form->Grid.OnExit = [&] { ++exits; };
    with_form([&](GridForm& g) {
        g.Grid.set_focus();
        // Click and Tab keep focus inside the grid, moving between the table and its editor, so no
        // exit is counted.
        QTest::mouseClick(view(g)->viewport(), Qt::LeftButton, {}, centre(g, 1, 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(exits, 0);
        // Focus moving to Edit1 leaves the grid: one exit.
        g.Edit1.set_focus();
        EXPECT_EQ(exits, 1);
        // set_cell takes its indices in the other order from cell: (3, 2) here is read back below
        // as cell(2, 3). It moves focus into the grid, so the next focus change counts a second
        // exit.
        EXPECT_TRUE(g.Grid.set_cell(3, 2, "7.5")); // as the scripted driver types
        g.Edit1.set_focus();
        EXPECT_EQ(exits, 2);
    });
    EXPECT_EQ(form->Grid.cell(2, 3), "7.5");
    // The dump runs row by row. With three columns, entry 4 is row 1, column 1, which was never
    // typed into.
    EXPECT_EQ(form->Grid.dump()[4], (std::pair<std::string, std::string>{"[1,1]", ""}));
}

} // namespace
