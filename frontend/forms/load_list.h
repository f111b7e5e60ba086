#pragma once
// A load list: the loads of one kind for the stage table's current stage. At the top the load sketch
// with one row marked, then the count box (two for concentrated loads), a display-only grid with a
// line per load row, "返  回" and " 帮  助". A row is edited in the row editor of the same kind,
// opened by a double click on its line. The four lists (TForm16 to TForm19) are this one form, each
// configured by its load kind (frontend/model/load_kinds.h) and a LoadListLayout.
//
// Behaviour, the same for every kind:
// - Showing: the counts are shown, no row is marked, the grid is rebuilt and the sketch drawn.
// - The grid has abs(lines) + 1 rows (lines: NCLO, ID, IF or IT); its heading row is fixed only when
//   a load line is below it. Column 0 shows the row's No (concentrated and forced-displacement lists)
//   or the line number; codes show as texts, reals in the general format with 12 digits.
// - A count box left with a valid value stores it and rebuilds the grid; an empty box, a text that is
//   not an integer or a value outside its range is refused with its message, the focus back on it.
// - A key typed into a count box sets the project's change flag.
// - Selecting a line marks its row in the sketch; a double click hands the line to the row editor
//   (nothing when there are no lines) and, when the editor closes with OK, rebuilds and redraws.
// - "返  回" checks the numbering of the rows and closes with OK; a refused numbering beeps, names
//   the first rule broken and puts the focus on the grid. The check also refuses what the project
//   file could not be read back from: a count above 0 with no rows, or a row before the last that
//   already carries the count (the reader stops at the first such row).
// - Closed by its window frame, the list puts the stage's counts and rows back as they were when it
//   was shown: nothing done in it since is kept.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/model/load_kinds.h"
#include "frontend/model/marks.h"
#include "platform/forms/buttons.h"
#include "platform/forms/containers.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

// One count box of a list: the stage count it shows and the controls' names.
struct LoadCountBox {
    const char* edit_name;  // "Edit1"
    const char* label_name; // "Label1"
    std::string_view caption; // "集中荷载数"
    model::Table<int, model::kStages> model::Project::*count;
};

// What tells the four lists apart besides their load kind.
struct LoadListLayout {
    const char* class_name; // "TForm16"
    std::vector<LoadCountBox> counts;
    const char* grid_name;  // "StringGrid1"
    int fixed_cols;         // the grid's fixed columns
    // The concentrated and forced-displacement lists mark the row last handed to the editor
    // (`sel_row`): a key in a count box unmarks it and a stored count redraws the sketch. The other
    // two keep a mark of their own (`mark_row`) that neither touches.
    bool marks_sel_row;
    int help_topic;
};

template <typename RowTable>
class LoadListForm : public forms::Form {
public:
    LoadListForm(const model::LoadKindInfo<RowTable>& kind, LoadListLayout layout);

    // The row editor that a double click opens.
    std::function<forms::Form*()> editor;

    forms::Panel Panel1{*this, "Panel1", forms::Bevel::Lowered};
    forms::Image Image1{Panel1, "Image1"};
    forms::StringGrid grid;
    forms::Button Button1{*this, "Button1", "返  回"};
    forms::Button Button3{*this, "Button3", " 帮  助"};
    struct CountControls {
        CountControls(forms::Form& form, const LoadCountBox& b)
            : label(form, b.label_name, std::string(b.caption)), box(form, b.edit_name), count(b.count)
        {
        }
        forms::Label label;
        forms::Edit box;
        model::Table<int, model::kStages> model::Project::*count;
    };
    std::vector<std::unique_ptr<CountControls>> counts;

    // The row handed to the editor (0: none) and, in the distributed and temperature lists, the row
    // marked in the sketch.
    int sel_row = 0;
    int mark_row = 0;

    void FormCreate();
    void FormActivate();
    void init_grid();
    void plot13();
    void CountExit(CountControls& c);
    void CountKeyPress();
    void GridSelectCell(int row);
    void GridDblClick();
    void Button1Click();
    void Button3Click() { open_help(); }

    // The first rule of the numbering check that the stage's rows break, or nullptr.
    static const char* numbering_fault(const model::LoadKindInfo<RowTable>& kind, const model::Project& p, int stage);

private:
    int& marked() { return layout_.marks_sel_row ? sel_row : mark_row; }
    // The stage's load lines in the grid: abs(NCLO, ID, IF or IT).
    int lines() const;
    void keep_stage();
    void restore_stage();

    const model::LoadKindInfo<RowTable>& kind_;
    LoadListLayout layout_;
    // The stage as it was shown, put back when the list is closed by its frame.
    int kept_stage_ = 0;
    std::vector<int> kept_counts_;
    std::vector<typename RowTable::row_type> kept_rows_;
};

extern template class LoadListForm<model::ConcTable>;
extern template class LoadListForm<model::DistTable>;
extern template class LoadListForm<model::ForcedTable>;
extern template class LoadListForm<model::TempTable>;
