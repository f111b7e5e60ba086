#pragma once
// The line dialog (dialog 101 "选择参数"): the engineer chooses the influence lines to process as an
// ascending list of line numbers. The list holds every line the file allows, and its text has room for
// all of them, each apart from its neighbours.
#include <cstdint>
#include <string>

#include "platform/base/table.h"
#include "platform/gwin/window.h"
#include "results/kuvoh/influence_file.h"

namespace kuvoh {

inline constexpr int LINE_DIALOG_ID = 101;
inline constexpr int ID_LINE_LIST = 1019;
inline constexpr std::size_t LIST_TEXT = MAX_LINES * 4; // the dialog text, in bytes

struct LineChoice {
    // LIST(1..NLIST): the lines to process; the entry after them ends the walk of the report. One
    // entry beyond the largest list stays 0 for that.
    kuvo::Table<std::int32_t, MAX_LINES + 1> LIST;
    int NLIST = 0;
    std::string dialog_text;
};

// The dialog template of the program.
gwin::DialogTemplate line_dialog_template();

// Writes LIST(1..NLIST) into the dialog text, shows the dialog and keeps the text it ends with; when
// the template cannot be built, writes " error: resource not found" and keeps the text as written.
void SHOW_LINE_DIALOG(gwin::Window& w, LineChoice& c);

// Shows the dialog until the list is in ascending order: each time the list is read back by the list
// rule, and a list out of order draws the order hint into the window before the dialog shows again.
void LINE_DIALOG(gwin::Window& w, LineChoice& c);

} // namespace kuvoh
