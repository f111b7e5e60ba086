/*
 * Backs a StringGrid with a QTableWidget. The texts live in cells_, and each Qt item is only a
 * view that refresh_cell rebuilds, taking its flags and background from the fixed, editing and
 * read-only rules. GridView passes cursor moves and clicks through is_fixed and the select-cell
 * handler, and it reopens the editor whenever the editor closes while the view keeps focus.
 * GridDelegate makes a CellEditor for each opening, and that editor writes every edit back through
 * editor_text_changed, so no commit step is needed. Every handler call here goes through
 * Application::guarded.
 */
#include "platform/forms/string_grid.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/base/errors.h"
#include "platform/forms/application.h"
#include "platform/forms/keys.h"
#include "platform/forms/typing_line_edit.h"

namespace forms {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
} // namespace

// The in-place editor of one cell.
class CellEditor : public TypingLineEdit {
public:
    // Keeps the column and row it was made for, so each edit is written to that cell.
    CellEditor(StringGrid& grid, int col, int row, QWidget* parent)
        : TypingLineEdit(parent), grid_(grid), col_(col), row_(row)
    {
        setFrame(false);
    }
    // Set on the first setEditorData, so OnGetEditText runs once for each opening and not on later
    // data refreshes.
    bool opened = false; // the start text has been set

protected:
    void key_down(int& key) override
    {
        // Keys typed in the editor reach the same grid handlers as keys typed on the view.
        if (grid_.OnKeyDown)
            Application::guarded([&] { grid_.OnKeyDown(key); });
    }
    void key_press(char32_t key) override
    {
        if (grid_.OnKeyPress)
            Application::guarded([&] { grid_.OnKeyPress(key); });
    }
    void edited(const QString& text) override { grid_.editor_text_changed(col_, row_, text.toStdString()); }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The line edit's own double-click runs first, then the grid's handler runs, as it does
        // for a double click on the view.
        QLineEdit::mouseDoubleClickEvent(event);
        if (grid_.OnDblClick)
            Application::guarded(grid_.OnDblClick);
    }

private:
    StringGrid& grid_;
    int col_, row_;
};

// Makes the editors and keeps them in step with the cells; the cells are written as the user types,
// so nothing is left to commit when an editor closes.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(StringGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return new CellEditor(grid_, index.column(), index.row(), parent);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* e = static_cast<CellEditor*>(editor);
        std::string text = grid_.cell(index.column(), index.row());
        if (!e->opened) {
            e->opened = true;
            if (grid_.OnGetEditText)
                Application::guarded([&] { grid_.OnGetEditText(index.column(), index.row(), text); });
        }
        // Setting the same text again would move the cursor while the user types.
        if (e->text() != qs(text))
            e->setText(qs(text));
    }

    // Left empty because editor_text_changed has already stored every change as it was typed.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    StringGrid& grid_;
};

class GridView : public QTableWidget {
public:
    explicit GridView(StringGrid& grid) : grid_(grid)
    {
        // The fixed rows and columns serve as headings, so Qt's own headers are hidden.
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setDefaultSectionSize(64);
        verticalHeader()->setDefaultSectionSize(24);
        verticalHeader()->setMinimumSectionSize(8);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setTabKeyNavigation(true);
        setItemDelegate(new GridDelegate(grid, this));
        // Editing starts off; set_editing turns the triggers on.
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    // Opens an editor only on an editable current cell and only when none is open, so the repeated
    // calls from presses, focus and closed editors never restart an edit in progress.
    void open_editor()
    {
        const QModelIndex current = currentIndex();
        if (current.isValid() && grid_.cell_editable(current.column(), current.row()) &&
            state() != QAbstractItemView::EditingState)
            edit(current);
    }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        const QModelIndex current = currentIndex();
        int col = current.column(), row = current.row();
        if (action == MoveNext || action == MovePrevious) {
            // Tab (Shift+Tab backwards) runs through the cells outside the fixed rows and columns, row
            // by row; past the last cell it goes on at the first, and before the first at the last.
            const int step = action == MoveNext ? 1 : -1;
            const int first_col = grid_.fixed_cols_, first_row = grid_.fixed_rows_;
            // There is no movable cell, so the cursor stays where it is.
            if (first_col >= grid_.cols_ || first_row >= grid_.rows_)
                return current;
            col += step;
            if (col >= grid_.cols_) {
                col = first_col;
                if (++row >= grid_.rows_)
                    row = first_row;
            } else if (col < first_col) {
                col = grid_.cols_ - 1;
                if (--row < first_row)
                    row = grid_.rows_ - 1;
            }
        } else {
            // Arrow and page moves use Qt's own target, which is refused when it lands on a fixed
            // cell.
            const QModelIndex target = QTableWidget::moveCursor(action, modifiers);
            if (!target.isValid() || grid_.is_fixed(target.column(), target.row()))
                return current;
            col = target.column();
            row = target.row();
        }
        // The select-cell handler is asked only about real moves; for example, Tab in a grid with
        // a single movable cell wraps back to the same cell.
        if (col == current.column() && row == current.row())
            return current;
        if (!grid_.may_select(col, row))
            return current;
        return model()->index(row, col);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Cleared first, so the release fires OnClick only for a press that reached a cell.
        pressed_cell_ = false;
        // While Control::exit_refused() is true, the press is swallowed and neither the focus nor
        // the current cell changes.
        if (Control::exit_refused()) {
            event->accept();
            return;
        }
        const QModelIndex index = indexAt(event->position().toPoint());
        // A press outside the cells or on a fixed cell only takes focus. It neither selects a cell
        // nor opens an editor.
        if (!index.isValid() || grid_.is_fixed(index.column(), index.row())) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
        // The handler is asked only when the press would move to another cell.
        if (index != currentIndex() && !grid_.may_select(index.column(), index.row())) {
            event->accept();
            return;
        }
        pressed_cell_ = true;
        QTableWidget::mousePressEvent(event);
        open_editor();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTableWidget::mouseReleaseEvent(event);
        if (pressed_cell_ && grid_.OnClick)
            Application::guarded(grid_.OnClick);
        pressed_cell_ = false;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        // Qt's double-click handling, which may start an edit, runs only for a non-fixed cell, but
        // OnDblClick runs for any double click on the view.
        if (index.isValid() && !grid_.is_fixed(index.column(), index.row()))
            QTableWidget::mouseDoubleClickEvent(event);
        if (grid_.OnDblClick)
            Application::guarded(grid_.OnDblClick);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        int code = key_code(*event);
        if (code && grid_.OnKeyDown)
            Application::guarded([&] { grid_.OnKeyDown(code); });
        const char32_t c = typed_char(*event);
        // With editing on, the cell editor reports typed characters itself, so the view reports
        // them only while editing is off.
        if (c && grid_.OnKeyPress && !grid_.editing_)
            Application::guarded([&] { grid_.OnKeyPress(c); });
        QTableWidget::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTableWidget::focusInEvent(event);
        open_editor();
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        QTableWidget::closeEditor(editor, hint);
        // The editor is always shown: Enter or Escape leave it open on the same cell.
        if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem &&
            hasFocus())
            open_editor();
    }

private:
    StringGrid& grid_;
    bool pressed_cell_ = false;
};

StringGrid::StringGrid(Container& parent, std::string name, int col_count, int row_count)
    : Control(parent, std::move(name), new GridView(*this)), view_(static_cast<GridView*>(widget()))
{
    // The counts go through the setters so that the view gets its columns, rows and items. With
    // the defaults of 5 by 5 and one fixed of each, (1,1) becomes current.
    set_col_count(col_count);
    set_row_count(row_count);
    if (cols_ > fixed_cols_ && rows_ > fixed_rows_)
        view_->setCurrentCell(fixed_rows_, fixed_cols_);
}

std::string& StringGrid::stored(int col, int row)
{
    // Negative indexes throw. Otherwise cells_ grows to reach the cell, so a text can be kept for
    // a cell beyond the current counts.
    if (col < 0 || row < 0)
        throw kuvo::RangeError();
    if (cells_.size() <= std::size_t(col))
        cells_.resize(std::size_t(col) + 1);
    auto& column = cells_[std::size_t(col)];
    if (column.size() <= std::size_t(row))
        column.resize(std::size_t(row) + 1);
    return column[std::size_t(row)];
}

std::string StringGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0)
        throw kuvo::RangeError();
    // Reads without growing cells_, so a cell never written gives an empty text.
    if (std::size_t(col) >= cells_.size() || std::size_t(row) >= cells_[std::size_t(col)].size())
        return {};
    return cells_[std::size_t(col)][std::size_t(row)];
}

void StringGrid::set_cell_text(int col, int row, const std::string& text)
{
    stored(col, row) = text;
    // Only cells inside the counts have an item to refresh; the others show once the grid grows
    // far enough.
    if (col < cols_ && row < rows_)
        refresh_cell(col, row);
}

void StringGrid::refresh_cell(int col, int row)
{
    QTableWidgetItem* item = view_->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        view_->setItem(row, col, item);
    }
    const bool fixed = is_fixed(col, row);
    // Fixed cells are enabled but never selectable, so Qt's selection cannot land on them.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (!fixed)
        flags |= Qt::ItemIsSelectable;
    if (cell_editable(col, row))
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    item->setBackground(fixed ? view_->palette().button() : view_->palette().base());
    const QString text = qs(cell(col, row));
    // Only a changed text is set, so a refresh raises no change for an item whose text is the
    // same.
    if (item->text() != text)
        item->setText(text);
}

void StringGrid::refresh_all()
{
    for (int c = 0; c < cols_; ++c)
        for (int r = 0; r < rows_; ++r)
            refresh_cell(c, r);
    // The current cell stays on a cell that can be current.
    int col = view_->currentColumn(), row = view_->currentRow();
    // Refresh loops run after every count, fixed or editing change, and this step puts the current
    // cell back inside the movable area.
    if (col < fixed_cols_ || col >= cols_ || row < fixed_rows_ || row >= rows_) {
        // For example, with rows dropping from 5 to 3 and one fixed row, current row 4 becomes
        // clamp(4, 1, 2) = 2. When no column or row lies past the fixed ones, the test below fails
        // and the current cell is left alone.
        col = std::clamp(col, fixed_cols_, std::max(fixed_cols_, cols_ - 1));
        row = std::clamp(row, fixed_rows_, std::max(fixed_rows_, rows_ - 1));
        if (col < cols_ && row < rows_)
            view_->setCurrentCell(row, col);
    }
}

void StringGrid::set_col_count(int n)
{
    // Negative counts become 0.
    cols_ = std::max(n, 0);
    view_->setColumnCount(cols_);
    refresh_all();
}

void StringGrid::set_row_count(int n)
{
    rows_ = std::max(n, 0);
    view_->setRowCount(rows_);
    refresh_all();
}

void StringGrid::set_fixed_cols(int n)
{
    fixed_cols_ = std::max(n, 0);
    refresh_all();
}

void StringGrid::set_fixed_rows(int n)
{
    fixed_rows_ = std::max(n, 0);
    refresh_all();
}

void StringGrid::set_col_width(int col, int width) { view_->setColumnWidth(col, width); }

void StringGrid::set_editing(bool on)
{
    editing_ = on;
    // CurrentChanged opens the editor on each move to a new cell, so the editor follows the
    // current cell.
    view_->setEditTriggers(on ? QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                                    QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                              : QAbstractItemView::NoEditTriggers);
    refresh_all();
}

void StringGrid::set_col_read_only(int col, bool on)
{
    if (col < 0)
        throw kuvo::RangeError();
    if (read_only_cols_.size() <= std::size_t(col))
        read_only_cols_.resize(std::size_t(col) + 1);
    read_only_cols_[std::size_t(col)] = on;
    refresh_all();
}

bool StringGrid::cell_editable(int col, int row) const
{
    // A column never marked, including one past the end of read_only_cols_, is not read-only.
    const bool read_only = col >= 0 && std::size_t(col) < read_only_cols_.size() && read_only_cols_[std::size_t(col)];
    return editing_ && !read_only && !is_fixed(col, row);
}

int StringGrid::col() const { return view_->currentColumn(); }
int StringGrid::row() const { return view_->currentRow(); }

bool StringGrid::may_select(int col, int row)
{
    // The flag starts as true, so without a handler every move goes ahead.
    bool can = true;
    if (OnSelectCell)
        Application::guarded([&] { OnSelectCell(col, row, can); });
    return can;
}

void StringGrid::move_to(int col, int row)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_ || is_fixed(col, row))
        throw kuvo::RangeError();
    // A move to the current cell asks nothing and does nothing.
    if (col == this->col() && row == this->row())
        return;
    if (may_select(col, row))
        view_->setCurrentCell(row, col);
}

void StringGrid::editor_text_changed(int col, int row, const std::string& text)
{
    // The text is stored and shown before OnSetEditText runs.
    stored(col, row) = text;
    refresh_cell(col, row);
    if (OnSetEditText)
        Application::guarded([&] { OnSetEditText(col, row, text); });
}

// Takes the row before the column, unlike the rest of the class. It returns false only when the
// cell cannot be typed into or no editor opened. A failed focus take and a move refused by the
// handler both count as handled.
bool StringGrid::set_cell(int row, int col, const std::string& text)
{
    // The focus comes first, as with a click: the exit handler of the control left may resize the grid.
    if (!take_focus_for_click())
        return true;
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_ || !cell_editable(col, row))
        return false;
    move_to(col, row);
    if (this->col() != col || this->row() != row)
        return true; // the select-cell handler kept the current cell
    view_->open_editor();
    auto* editor = dynamic_cast<CellEditor*>(view_->indexWidget(view_->currentIndex()));
    if (!editor)
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    // Selecting everything first makes the typed text replace the old text.
    editor->selectAll();
    // Each UCS-4 character is sent on its own, as typing would deliver it.
    for (char32_t ch : QString::fromStdString(text).toUcs4())
        send_char(editor, ch);
    return true;
}

bool StringGrid::dbl_click()
{
    // The result of the focus take is ignored, and the call always reports success.
    take_focus_for_click();
    if (OnDblClick)
        Application::guarded(OnDblClick);
    return true;
}

std::vector<std::pair<std::string, std::string>> StringGrid::dump() const
{
    std::vector<std::pair<std::string, std::string>> lines;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            lines.push_back({"[" + std::to_string(r) + "," + std::to_string(c) + "]", cell(c, r)});
    return lines;
}

} // namespace forms
