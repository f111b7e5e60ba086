/*
 * Each Entry pairs a box, a single grid cell or a run of grid rows with accessors that yield a
 * FieldRef. fill() turns values into text through shown(), and read_fields() turns texts back
 * through store(), whose real branch hands real_of the current value so that an unchanged text
 * keeps it. read_whole() runs read_fields twice, first only checking and then storing, so nothing
 * is stored unless every field reads.
 */
#include "platform/forms/field_table.h"

#include <stdexcept>

#include "platform/forms/input_check.h"
#include "platform/text/numbers.h"

namespace forms {

namespace {

// The variant's alternative picks the path; the format matters only for a real, integers use plain
// decimal and texts go out unchanged.
std::string shown(const FieldRef& ref, const Format& format)
{
    if (auto* real = std::get_if<double*>(&ref))
        return format.show(**real);
    if (auto* integer = std::get_if<std::int32_t*>(&ref))
        return text::format_i(**integer);
    return *std::get<std::string*>(ref);
}

// Stores the text, shown in `format`, into the value when `store_value`; false when it does not read.
bool store(const FieldRef& ref, const std::string& text, const Format& format, bool store_value)
{
    if (auto* real = std::get_if<double*>(&ref)) {
        // The value now held is passed in, so a text still equal to what its format shows can give
        // back that exact value.
        std::optional<double> v = real_of(text, **real, format);
        if (v && store_value)
            **real = *v;
        return v.has_value();
    }
    if (auto* integer = std::get_if<std::int32_t*>(&ref)) {
        std::optional<std::int32_t> v = int_of(text);
        if (v && store_value)
            **integer = *v;
        return v.has_value();
    }
    // A text field always reads, so true comes back whether or not it stores.
    if (store_value)
        *std::get<std::string*>(ref) = text;
    return true;
}

} // namespace

bool store_text(const FieldRef& ref, const std::string& text, Format format)
{
    return store(ref, text, format, true);
}

FieldTable& FieldTable::box(Edit& box, std::function<FieldRef()> value, Format format)
{
    Entry e;
    e.box = &box;
    e.value = std::move(value);
    e.format = format;
    entries_.push_back(std::move(e));
    return *this;
}

FieldTable& FieldTable::cell(StringGrid& grid, int col, int row, std::function<FieldRef()> value, Format format)
{
    Entry e;
    e.grid = &grid;
    e.col = col;
    e.row = row;
    e.value = std::move(value);
    e.format = format;
    entries_.push_back(std::move(e));
    return *this;
}

FieldTable& FieldTable::rows(StringGrid& grid, std::vector<Column> columns, std::function<int()> count)
{
    Entry e;
    e.grid = &grid;
    e.columns = std::move(columns);
    e.count = std::move(count);
    entries_.push_back(std::move(e));
    return *this;
}

FieldTable& FieldTable::focus_on_error(Control& control)
{
    // The setting attaches to the entry added last, so it has to follow a box, cell or rows call.
    if (entries_.empty())
        throw std::logic_error("focus_on_error needs a field before it");
    entries_.back().focus = &control;
    return *this;
}

void FieldTable::fill() const
{
    for (const Entry& e : entries_) {
        // An entry's kind is told by its fields: a box when box is set, else a single cell when
        // columns is empty, else a rows entry.
        if (e.box) {
            e.box->set_text(shown(e.value(), e.format));
        } else if (e.columns.empty()) {
            e.grid->set_cell_text(e.col, e.row, shown(e.value(), e.format));
        } else {
            if (e.count)
                renumber_rows(*e.grid, e.count());
            // Row 0 is the heading, so rows start at 1 and run to the grid's own row_count,
            // whether or not count resized it.
            for (int r = 1; r < e.grid->row_count(); ++r)
                for (const Column& c : e.columns)
                    e.grid->set_cell_text(c.col, r, shown(c.value(r), c.format));
        }
    }
}

void FieldTable::fill_rows(int first, int last) const
{
    // The !e.columns.empty() test in the loop skips box and single-cell entries, which this fill
    // leaves alone.
    for (const Entry& e : entries_)
        for (int r = first; r <= last && !e.columns.empty(); ++r)
            for (const Column& c : e.columns)
                e.grid->set_cell_text(c.col, r, shown(c.value(r), c.format));
}

bool FieldTable::read() const { return read_fields(true); }

bool FieldTable::read_whole() const { return read_fields(false) && read_fields(true); }

bool FieldTable::read_fields(bool store_values) const
{
    for (const Entry& e : entries_) {
        bool ok = true;
        if (e.box) {
            ok = store(e.value(), e.box->text(), e.format, store_values);
        } else if (e.columns.empty()) {
            ok = store(e.value(), e.grid->cell(e.col, e.row), e.format, store_values);
        } else {
            // ok is tested in both loops so reading stops at the first cell that fails, leaving
            // the later cells unread.
            for (int r = 1; ok && r < e.grid->row_count(); ++r)
                for (auto c = e.columns.begin(); ok && c != e.columns.end(); ++c)
                    ok = store(c->value(r), e.grid->cell(c->col, r), c->format, store_values);
        }
        if (!ok) {
            // The control given by focus_on_error wins; otherwise the failing box, or the grid for
            // a cell or rows entry.
            input_error(e.focus ? *e.focus : e.box ? static_cast<Control&>(*e.box) : *e.grid);
            return false;
        }
    }
    return true;
}

} // namespace forms
