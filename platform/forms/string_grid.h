#pragma once
// A string grid: rows and columns of texts, the first rows and columns fixed (headings, grey, never
// current), one current cell. With editing on, the cell editor is always shown on the current cell,
// Tab moves from cell to cell (wrapping at the end), and every key typed into the editor writes the
// cell at once, so a check reads what is being typed. Cells keep their texts when the grid shrinks
// and show them again when it grows.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class GridView;

class StringGrid : public Control {
public:
    StringGrid(Container& parent, std::string name, int col_count = 5, int row_count = 5);

    void set_col_count(int n);
    int col_count() const { return cols_; }
    void set_row_count(int n);
    int row_count() const { return rows_; }
    void set_fixed_cols(int n);
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed_rows(int n);
    int fixed_rows() const { return fixed_rows_; }
    void set_col_width(int col, int width);
    // Cells typed into in place (the editor always shown); off: display only.
    void set_editing(bool on);
    bool editing() const { return editing_; }
    // With editing on, the cells of a column can be kept from being typed into (display only).
    void set_col_read_only(int col, bool on);
    bool cell_editable(int col, int row) const;

    // Cells[col][row], as the forms index them: column first.
    std::string cell(int col, int row) const;
    void set_cell_text(int col, int row, const std::string& text);

    int col() const;
    int row() const;
    // Moves the current cell as a user's move does: the select-cell handler may refuse it.
    void move_to(int col, int row);

    // About to select a cell (a click, an arrow key, Tab, or move_to); can_select false keeps the
    // current cell.
    std::function<void(int col, int row, bool& can_select)> OnSelectCell;
    // A key typed into the grid or its editor; other edits of a cell (Delete, paste) give key 0.
    std::function<void(char32_t key)> OnKeyPress;
    std::function<void(int& key)> OnKeyDown;
    // The editor's text changed (every key): the cell holds it already.
    std::function<void(int col, int row, const std::string& text)> OnSetEditText;
    // The editor opens on a cell; the handler may change the text it starts with.
    std::function<void(int col, int row, std::string& text)> OnGetEditText;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

    // The scripted driver: moves to the cell and types the text into its editor, replacing its text.
    bool set_cell(int row, int col, const std::string& text) override;
    bool dbl_click() override;
    std::vector<std::pair<std::string, std::string>> dump() const override;

private:
    friend class GridView;
    friend class GridDelegate;
    friend class CellEditor;
    bool is_fixed(int col, int row) const { return col < fixed_cols_ || row < fixed_rows_; }
    void refresh_cell(int col, int row);
    void refresh_all();
    std::string& stored(int col, int row);
    void editor_text_changed(int col, int row, const std::string& text);
    // Asks the select-cell handler; true when the move may go ahead.
    bool may_select(int col, int row);

    GridView* view_;
    int cols_ = 0, rows_ = 0, fixed_cols_ = 1, fixed_rows_ = 1;
    bool editing_ = false;
    std::vector<bool> read_only_cols_;
    std::vector<std::vector<std::string>> cells_; // [col][row], grown as needed, never shrunk
};

} // namespace forms
