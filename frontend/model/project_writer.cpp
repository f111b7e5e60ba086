/*
 * Builds the project file's text. write_structure writes the structure part, then each stage
 * 1..NSTAGE gets a header line with its description, a count line and the rows of each load kind,
 * then comes the live-load record when stage_used[500] is 500. A closing record with stage number
 * 0 ends the file, and the reader stops there. write_project runs check_project_writable before
 * building the text, so a refused model writes nothing.
 */
#include "bridge/file_forms.h"
#include "bridge/structure_file.h"
#include "frontend/model/load_kinds.h"
#include "platform/text/files.h"
#include "platform/text/numbers.h"
#include "project_file.h"

namespace model {

namespace {

using bridge::E15;
using bridge::E15b;
using bridge::I6;
using text::LineWriter;

// The rows of one load kind of stage s, under their heading, as the reader takes them back.
template <typename RowTable>
void write_load_rows(const LoadKindInfo<RowTable>& k, const Project& p, int s, LineWriter& out)
{
    // A count of -1 on a kind with a uniform field writes one heading and the single value held in
    // row 1, which is how the reader takes it back.
    if ((p.*k.count)[s] == -1 && k.uniform) {
        out.line(k.uniform_heading);
        out.line(E15((p.*k.table)(s, 1).*k.uniform));
        return;
    }
    if ((p.*k.count)[s] <= 0)
        return;
    out.line(k.file_heading);
    // The rows are the bulk of a large file: their numbers are appended in place.
    std::string& line = out.text();
    for (int j = 1; j <= rows_in_file(k, p, s); ++j) {
        const auto r = (p.*k.table)(s, j);
        bool first_real = true;
        for (int f = 0; f < k.field_count; ++f) {
            const auto& field = k.fields[static_cast<std::size_t>(f)];
            if (field.integer) {
                // I6 columns are written with no blank between them, so check_fields_apart refuses
                // any value after the first column that would fill all six columns.
                text::append_i(line, r.*field.integer, 6); // I6
                continue;
            }
            if (first_real)
                line += ' '; // one blank between the integer columns and the reals
            first_real = false;
            text::append_e(line, r.*field.real, 15); // E15 and its blank
            line += ' ';
        }
        out.end_line();
    }
}

void write_stage(const Project& p, int s, LineWriter& out)
{
    // This heading is exactly 32 bytes, and the reader takes everything after byte 32 as the
    // description, so the description continues the same line.
    out << "  ISTEP   IC    ID    IF    IT  ";
    out.line(bridge::file_bytes(p.stage_name[s], p.stage_name_bytes[s]));
    out.line(I6(s) + I6(p.IC[s]) + I6(p.ID[s]) + I6(p.IF[s]) + I6(p.IT[s]));
    for_each_load_kind([&](const auto& k) { write_load_rows(k, p, s, out); });
}

void write_live_load(const LiveLoad& l, LineWriter& out)
{
    out.line(" ISTEP    XX    QR    GC    MB");
    out.line(I6(kLiveRecord) + I6(l.XX) + I6(l.QR) + I6(l.GC) + I6(l.MB));
    if (l.XX > 0) {
        out.line(" NXXL  LXXL1 LXXL2             XXL");
        for (int r = 1; r <= l.XX; ++r)
            out.line(I6(l.NXXL[r]) + I6(l.LXXL1[r]) + I6(l.LXXL2[r]) + " " + E15(l.XXL[r]));
    }
    if (l.QR == 1) {
        out.line(" QRC1            QRC2             QRC3");
        out.line(E15b(l.QRC1) + E15b(l.QRC2) + E15b(l.QRC3));
    }
    if (l.GC == 1) {
        out.line(" GHC1             GHC2");
        out.line(E15b(l.GHC1) + E15b(l.GHC2));
    }
    if (l.MB == 1) {
        out.line("RMB");
        out.line(E15b(l.RMB));
    }
}

} // namespace

std::string project_file_text(const Project& p)
{
    LineWriter out;
    bridge::write_structure(p, out);
    out.line("STEPS LOAD DATA ****************");
    for (int s = 1; s <= p.NSTAGE; ++s)
        write_stage(p, s, out);
    if (p.stage_used[kLiveRecord] == kLiveRecord)
        write_live_load(p.live, out);
    // The stage number 0 on the next line is what ends the reader's record loop.
    out.line("ISTEP        IC        ID     IF     IT");
    out.line("0            0         0      0      0");
    out.line(" ");
    out.line(" ");
    out.line("END");
    out.line("@");
    return out.take();
}

void write_project(const Project& p, const std::filesystem::path& file)
{
    check_project_writable(p);
    text::write_file_safely(file, project_file_text(p));
}

} // namespace model
