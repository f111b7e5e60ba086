#pragma once
// The field table of an input form: which box or grid cell shows which value of the data, in which
// display format. One table drives both directions, so the text read back is the text shown:
//
//   forms::FieldTable fields;                                  // a member of the form, built once
//   fields.box(Edit1, [] { return &model::project().title; })  // a text, shown as it is
//         .box(Edit2, [] { return &model::project().ZK2; }, forms::Format::general(12))
//         .box(Edit3, [] { return &model::project().NTP[1]; }) // an integer, plain decimal
//         .rows(StringGrid1,
//               {{1, [](int r) { return &model::project().XC[r]; }, forms::Format::general(12)},
//                {2, [](int r) { return &model::project().EC[r]; }, forms::Format::exponent(3, 2)}},
//               [] { return model::project().NCS; })        // the grid has NCS rows, numbered
//         .focus_on_error(StringGrid2);                      // optional: a failure there focuses SG2
//   void TFormN::FormActivate() { fields.fill(); }
//   int TFormN::check_formN() { return fields.check(model::state().data_changed) ? 0 : 1; }
//
// fill() writes every field's text: a real in its format, an integer in plain decimal, a text as it
// is; a `rows` entry with a count first sets the grid to that many rows under its heading and numbers
// them in column 0 (the cells beyond keep their texts). Filling does not count as a change.
// read() reads the fields in the order they were added, storing each value at once; a grid's rows are
// read 1..row_count()-1 (the rows the grid has, not the count) and left to right within a row. A real
// whose box or cell still shows the text its format gives the value stored keeps that value exactly
// (input_check.h, real_of): only what the engineer changed is read. At the first field that does not
// read it beeps, shows " 输 入 错 误 !" with OK, puts the focus on that box or grid (or the control
// given by focus_on_error) and gives false; the values stored before stay.
// A text field always reads. check(changed) reads only when `changed` is set, and is true otherwise.
// read_whole() is read() for dialogs that store a record as one: every field is checked first and the
// values are stored only when all of them read, so a refused dialog leaves the data as it was.
// The accessors are called at each fill and read, so they may point into data that moves.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/display_format.h"
#include "platform/forms/edit.h"
#include "platform/forms/string_grid.h"

namespace forms {

// The value a field shows and stores.
using FieldRef = std::variant<double*, std::int32_t*, std::string*>;

// Stores a box's or cell's text, shown in `format`, into a field as read() does, without a message:
// false, and the value left as it was, when the text does not read as the field's kind of number.
bool store_text(const FieldRef& value, const std::string& text, Format format);

class FieldTable {
public:
    // One grid column of a `rows` entry: the value shown in `col` of row r.
    struct Column {
        int col;
        std::function<FieldRef(int row)> value;
        Format format = {};
    };

    FieldTable& box(Edit& box, std::function<FieldRef()> value, Format format = {});
    FieldTable& cell(StringGrid& grid, int col, int row, std::function<FieldRef()> value, Format format = {});
    // Rows 1.. of a grid; with `count`, fill() sizes and numbers the grid from it.
    FieldTable& rows(StringGrid& grid, std::vector<Column> columns, std::function<int()> count = {});
    // A read failure in the entry added last puts the focus on `control` instead of its own.
    FieldTable& focus_on_error(Control& control);

    void fill() const;
    // Fills rows first..last of the grids' `rows` entries alone, leaving their other rows and the
    // row count as they are (new rows of a raised count, under rows that keep what was typed).
    void fill_rows(int first, int last) const;
    bool read() const;
    bool read_whole() const;
    bool check(bool changed) const { return !changed || read(); }

private:
    struct Entry {
        Edit* box = nullptr;
        StringGrid* grid = nullptr;
        int col = 0, row = 0;                // a single cell of `grid`
        std::vector<Column> columns;         // a `rows` entry when not empty
        std::function<FieldRef()> value;     // a box or a single cell
        Format format;
        std::function<int()> count;
        Control* focus = nullptr;
    };
    // Reads every field in order, storing each when `store_values`; at the first that does not read,
    // shows the error and gives false.
    bool read_fields(bool store_values) const;
    std::vector<Entry> entries_;
};

} // namespace forms
