#pragma once
// The four load kinds of a stage (concentrated loads, distributed loads, forced displacements,
// temperature loads), each described once: its row fields in the project file's order, its counts
// and their limits, its headings in the file and in the load list, and its texts. The project file
// reader, writer and save check go through these descriptions; the load lists and row editors are
// to be configured from them.
//
// Each row has integer fields (its number No, its location code, for most kinds a direction code)
// followed by real fields. A stage's count (IC, ID, IF, IT) is the number of the last row; the rows
// written are NCLO for concentrated loads (several rows may share a number) and the count for the
// others. A temperature count of -1 means one uniform temperature difference, held in TL03 of row 1.
// All texts are UTF-8 except the file's headings, which are the file's own bytes.
#include <array>
#include <string_view>

#include "frontend/model/project.h"

namespace model {

enum class LoadKind { Concentrated, Distributed, ForcedDisplacement, Temperature };

// One field of a load row: an integer or a real member, with its name and its texts in the forms.
template <typename Row>
struct LoadField {
    std::string_view name;         // as the file's heading and the save check's messages name it
    int Row::*integer = nullptr;   // set for an integer field
    double Row::*real = nullptr;   // set for a real field
    std::string_view list_heading; // the load list's grid heading of this field's column
    std::string_view editor_label; // the row editor's label of its box (empty for the code fields)
};

template <typename RowTable>
struct LoadKindInfo {
    using Row = typename RowTable::row_type;

    LoadKind kind;
    std::string_view name;        // "集中荷载", as the save check names the kind
    std::string_view count_name;  // the stage's count: "IC", "ID", "IF" or "IT"
    std::string_view count_label; // the load list's label of its count box
    std::string_view row_count_label; // and of its row-count box where rows and count differ (NCLO)
    int count_min;                // the lowest count the list takes (-1 for temperature)
    RowTable Project::*table;
    Table<int, kStages> Project::*count;     // IC, ID, IF or IT
    Table<int, kStages> Project::*row_count; // NCLO for concentrated loads, else the count itself
    std::string_view file_heading;           // the line above the rows in the project file
    std::array<LoadField<Row>, 8> fields;    // No, the codes, then the reals, in the file's order
    int field_count;
    bool list_shows_no;                        // the list's column 0 shows No (else the row index)
    std::array<std::string_view, 7> location_texts;  // the list's text of location codes 0..6
    std::array<std::string_view, 7> direction_texts; // and of direction codes 0..6 (none: empty)
    // The uniform mode of a count of -1 (temperature only): its heading line in the file, the real
    // that holds the value in row 1, and the editor's label of its box.
    std::string_view uniform_heading;
    double Row::*uniform = nullptr;
    std::string_view uniform_label;

    static constexpr int row_limit = RowTable::rows; // the highest count and row number
    // The integer fields are No and the codes.
    int code_count() const
    {
        int n = 0;
        for (int i = 1; i < field_count; ++i)
            n += fields[static_cast<std::size_t>(i)].integer != nullptr;
        return n;
    }
};

using ConcTable = decltype(Project::conc);
using DistTable = decltype(Project::dist);
using ForcedTable = decltype(Project::forced);
using TempTable = decltype(Project::temp);

extern const LoadKindInfo<ConcTable> CONCENTRATED;
extern const LoadKindInfo<DistTable> DISTRIBUTED;
extern const LoadKindInfo<ForcedTable> FORCED_DISPLACEMENT;
extern const LoadKindInfo<TempTable> TEMPERATURE;

// Calls f with each kind's description, in the order the project file holds a stage's tables.
template <typename F>
void for_each_load_kind(F&& f)
{
    f(CONCENTRATED);
    f(DISTRIBUTED);
    f(FORCED_DISPLACEMENT);
    f(TEMPERATURE);
}

// The rows of a stage the project file holds: none unless the count is above 0.
template <typename RowTable>
int rows_in_file(const LoadKindInfo<RowTable>& k, const Project& p, int stage)
{
    return (p.*k.count)[stage] > 0 ? (p.*k.row_count)[stage] : 0;
}

} // namespace model
