#include <cstdlib>

#include "bridge/structure_file.h"
#include "frontend/model/load_kinds.h"
#include "frontend/model/stages.h"
#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "project_file.h"

namespace model {

namespace {

using text::TokenReader;

// Reads load rows 1, 2, ... until the first whose number equals the count; gives the rows read.
// A table whose count is never reached runs into its bound and raises the range error.
template <typename ReadRow>
int read_rows_to_count(int count, ReadRow read_row)
{
    int j = 0;
    for (;;) {
        ++j;
        if (read_row(j) == count)
            return j;
    }
}

// Reads the rows of one load kind of stage n as the file holds them after the stage's count line.
template <typename RowTable>
void read_load_rows(const LoadKindInfo<RowTable>& k, Project& p, TokenReader& in, int n)
{
    const int count = (p.*k.count)[n];
    if (count == -1 && k.uniform) {
        in.skip_line();
        (p.*k.table)(n, 1).*k.uniform = in.read_real();
        in.end_line();
        return;
    }
    if (count <= 0)
        return;
    in.skip_line();
    int rows = read_rows_to_count(count, [&](int j) {
        auto& r = (p.*k.table)(n, j);
        for (int f = 0; f < k.field_count; ++f) {
            const auto& field = k.fields[static_cast<std::size_t>(f)];
            if (field.integer)
                r.*field.integer = in.read_int();
            else
                r.*field.real = in.read_real();
        }
        in.end_line();
        return r.No;
    });
    // The concentrated loads keep their row count apart from their load count.
    if (k.row_count != k.count)
        (p.*k.row_count)[n] = rows;
}

void read_stage(Project& p, TokenReader& in, int n, int c1, int c2, int c3, int c4, std::string description)
{
    bridge::take_text(std::move(description), p.stage_name[n], p.stage_name_bytes[n]);
    p.stage_used[n] = n;
    p.IC[n] = c1;
    p.ID[n] = c2;
    p.IF[n] = c3;
    p.IT[n] = c4;
    for_each_load_kind([&](const auto& k) { read_load_rows(k, p, in, n); });
}

void read_live_load(Project& p, TokenReader& in, int c1, int c2, int c3, int c4)
{
    LiveLoad& l = p.live;
    p.stage_used[kLiveRecord] = kLiveRecord;
    l.XX = c1;
    l.QR = c2;
    l.GC = c3;
    l.MB = c4;
    if (l.XX > 0) {
        in.skip_line();
        for (int r = 1; r <= l.XX; ++r) {
            l.NXXL[r] = in.read_int();
            l.LXXL1[r] = in.read_int();
            l.LXXL2[r] = in.read_int();
            l.XXL[r] = in.read_real();
            in.end_line();
        }
    }
    if (l.QR == 1) {
        in.skip_line();
        l.QRC1 = in.read_real();
        l.QRC2 = in.read_real();
        l.QRC3 = in.read_real();
        in.end_line();
    }
    if (l.GC == 1) {
        in.skip_line();
        l.GHC1 = in.read_real();
        l.GHC2 = in.read_real();
        in.end_line();
    }
    if (l.MB == 1) {
        in.skip_line();
        l.RMB = in.read_real();
        in.end_line();
    }
}

} // namespace

void read_project_text(Project& p, std::string data)
{
    TokenReader in(std::move(data));
    for (int s = 1; s <= kStages; ++s)
        p.stage_used[s] = 0;
    bridge::read_structure(p, in);
    set_load_defaults(p);
    in.skip_line();
    for (;;) {
        // The description is everything after the header's first 32 bytes.
        std::string header = in.read_line();
        std::string description = header.size() > 32 ? header.substr(32) : std::string();
        int n = in.read_int();
        int c1 = in.read_int(), c2 = in.read_int(), c3 = in.read_int(), c4 = in.read_int();
        in.end_line();
        if (n == 0)
            break;
        if (n >= 1 && n < kLiveRecord)
            read_stage(p, in, n, c1, c2, c3, c4, std::move(description));
        else if (n == kLiveRecord)
            read_live_load(p, in, c1, c2, c3, c4);
    }
    p.NSTAGE = derived_stage_count(p);
}

void read_project(Project& p, const std::filesystem::path& file)
{
    read_project_text(p, text::read_file(file));
}

} // namespace model
