/*
 * Reads the drawing file's header and stage records through one LineCursor. Each group of values
 * opens its own FixedRead with the group's layout. Counts are read first and bounded by `within`,
 * and every later loop is sized by them. A bad field or a bound failure unwinds to a plain false.
 */
#include "drawing_file.h"

#include "platform/text/fixed_width.h"

namespace results {

namespace {

const text::FieldLayout A80("A80");
const text::FieldLayout I10x8("10I8");
const text::FieldLayout F8x12_4("8F12.4");
const text::FieldLayout F8x12_5("8F12.5");
const text::FieldLayout I10x5("10I5");

// A count or a number outside its table ends the reading as a file that does not read would.
struct OutOfTable {};

// Returns v unchanged, so a read and its bound check fit in one expression.
int within(int v, int low, int high)
{
    if (v < low || v > high)
        throw OutOfTable{};
    return v;
}

} // namespace

bool DrawingFile::read_header(DrawingHeader& h)
{
    try {
        {
            text::FixedRead r(lines_, A80);
            h.TITLE = r.read_text();
        }
        {
            text::FixedRead r(lines_, I10x8);
            // NN is bounded before the key nodes and element ends, which are checked against it.
            h.NN = within(r.read_int(), 0, MAX_NODES);
            h.NST = within(r.read_int(), 0, MAX_STAGES);
            h.NE = within(r.read_int(), 0, MAX_ELEMENTS);
            h.NG = within(r.read_int(), 0, MAX_GROUP_ENTRIES);
            // A key node of 0 is no such node: a bridge without side spans or auxiliary towers has none.
            for (int i = 1; i <= 20; ++i)
                h.IP[i] = within(r.read_int(), 0, h.NN);
            // Only NGS(1..NG) is read; zeroing the rest makes NGS[10] 0 when NG < 10.
            h.NGS.fill(0);
            for (int g = 1; g <= h.NG; ++g)
                h.NGS[g] = r.read_int();
            // NGS[10] sizes the M lists here and R in every stage record, so it is checked against
            // MAX_M.
            within(h.NGS[10], 0, MAX_M);
            for (int e = 1; e <= h.NE; ++e) {
                h.IE(e, 1) = within(r.read_int(), 1, h.NN);
                h.IE(e, 2) = within(r.read_int(), 1, h.NN);
                // The installation and removal stages are not bounded; element_present only
                // compares them.
                h.IE(e, 3) = r.read_int();
                h.IE(e, 4) = r.read_int();
            }
        }
        {
            text::FixedRead r(lines_, F8x12_4);
            for (int i = 1; i <= h.NN; ++i) {
                h.X[i] = r.read_real();
                h.Y[i] = r.read_real();
            }
        }
        {
            text::FixedRead r(lines_, F8x12_4);
            h.XMIN = r.read_real();
            h.XMAX = r.read_real();
            h.YMIN = r.read_real();
            h.YMAX = r.read_real();
            h.F = r.read_real();
        }
        {
            text::FixedRead r(lines_, I10x8);
            for (int k = 1; k <= 4; ++k)
                h.N4[k] = within(r.read_int(), 0, MAX_TOWER_SEGMENTS);
            for (int k = 1; k <= 4; ++k)
                for (int j = 1; j <= h.N4[k]; ++j)
                    h.L(j, k) = within(r.read_int(), 1, MAX_WIDTHS);
            for (int k = 1; k <= 4; ++k)
                for (int j = 1; j <= h.NGS[10]; ++j)
                    h.M(j, k) = r.read_int();
        }
        {
            text::FixedRead r(lines_, F8x12_4);
            // A and C are read in full, whatever the counts, so the layout of this group is fixed.
            for (int i = 1; i <= MAX_WIDTHS; ++i)
                h.A[i] = r.read_real();
            for (int i = 1; i <= 4; ++i)
                h.B[i] = r.read_real();
            for (int k = 1; k <= 4; ++k)
                for (int j = 1; j <= MAX_TOWER_SEGMENTS; ++j)
                    h.C(j, k) = r.read_real();
            h.GH = r.read_real();
            h.Q = r.read_real();
        }
        return true;
    } catch (const text::ReadFailure&) {
        return false;
    } catch (const OutOfTable&) {
        return false;
    }
}

bool DrawingFile::read_stage_record(const DrawingHeader& h, StageRecord& rec)
{
    try {
        {
            text::FixedRead r(lines_, F8x12_5);
            for (int i = 1; i <= h.NN; ++i) {
                rec.DX[i] = r.read_real();
                rec.DZ[i] = r.read_real();
            }
        }
        {
            text::FixedRead r(lines_, F8x12_5);
            for (int j = 1; j <= h.NGS[10]; ++j)
                rec.R[j] = r.read_real();
        }
        {
            text::FixedRead r(lines_, I10x5);
            rec.ISTAGE = r.read_int();
            int ipmax = r.read_int();
            // ISTAGE is taken as written; only IPMAX, used as a node number, is bounded.
            rec.IPMAX = within(ipmax, 1, h.NN);
        }
        return true;
    } catch (const text::ReadFailure&) {
        return false;
    } catch (const OutOfTable&) {
        return false;
    }
}

bool READ_STAGE_RECORD(DrawingFile& file, const DrawingHeader& h, StageRecord& r)
{
    return file.read_stage_record(h, r);
}

bool element_present(const DrawingHeader& h, int e, int stage)
{
    int installed = h.IE(e, 3), removed = h.IE(e, 4);
    // Installed 3 and removed 7 means present at stages 3 to 6; installed 3 and removed 0 fails 3
    // <= s < 0 for every s.
    return (installed == 0 && removed == 0) || (installed <= stage && stage < removed);
}

} // namespace results
