#include <cstdlib>

#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "project_file.h"

namespace model {

namespace {

using text::TokenReader;

long long magnitude(int v) { return std::llabs(static_cast<long long>(v)); }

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

void read_stage(Project& p, TokenReader& in, int n, int c1, int c2, int c3, int c4, const std::string& description)
{
    p.stage_name[n] = description;
    p.stage_used[n] = n;
    p.IC[n] = c1;
    p.ID[n] = c2;
    p.IF[n] = c3;
    p.IT[n] = c4;
    if (p.IC[n] > 0) {
        in.skip_line();
        p.NCLO[n] = read_rows_to_count(p.IC[n], [&](int j) {
            ConcLoad& r = p.conc(n, j);
            r.No = in.read_int();
            r.LCLo1 = in.read_int();
            r.LCLO2 = in.read_int();
            r.CLO1 = in.read_real();
            r.CLO2 = in.read_real();
            in.end_line();
            return r.No;
        });
    }
    if (p.ID[n] > 0) {
        in.skip_line();
        read_rows_to_count(p.ID[n], [&](int j) {
            DistLoad& r = p.dist(n, j);
            r.No = in.read_int();
            r.LDLo1 = in.read_int();
            r.LDLO2 = in.read_int();
            r.DLO1 = in.read_real();
            r.DLO2 = in.read_real();
            r.DLO3 = in.read_real();
            r.DLO4 = in.read_real();
            in.end_line();
            return r.No;
        });
    }
    if (p.IF[n] > 0) {
        in.skip_line();
        read_rows_to_count(p.IF[n], [&](int j) {
            ForcedDisp& r = p.forced(n, j);
            r.No = in.read_int();
            r.LFLo1 = in.read_int();
            r.LFLO2 = in.read_int();
            r.FLO1 = in.read_real();
            r.FLO2 = in.read_real();
            in.end_line();
            return r.No;
        });
    }
    if (p.IT[n] == -1) {
        in.skip_line();
        p.temp(n, 1).TL03 = in.read_real();
        in.end_line();
    } else if (p.IT[n] > 0) {
        in.skip_line();
        read_rows_to_count(p.IT[n], [&](int j) {
            TempLoad& r = p.temp(n, j);
            r.No = in.read_int();
            r.LTLo1 = in.read_int();
            r.TLO1 = in.read_real();
            r.TLO2 = in.read_real();
            r.TL03 = in.read_real();
            r.TL04 = in.read_real();
            r.TL05 = in.read_real();
            r.TL06 = in.read_real();
            in.end_line();
            return r.No;
        });
    }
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

void read_project_structure(Project& p, TokenReader& in)
{
    p.title = text::gbk_to_utf8(in.read_line());
    p.user_org = text::gbk_to_utf8(in.read_line());
    p.user_name = text::gbk_to_utf8(in.read_line());
    in.skip_line();
    p.NSPAN = in.read_int();
    p.NSTEP = in.read_int();
    in.end_line();
    in.skip_line();
    for (long long s = 1; s <= magnitude(p.NSTEP); ++s)
        p.KOUT[s > kStages ? kStages + 1 : static_cast<int>(s)] = in.read_int();
    in.skip_line();
    for (int i = 0; i < 8; ++i)
        in.skip_line();

    // Main saddles; KCS is read as an integer and PCS as a real, neither is kept.
    p.HCS = in.read_real();
    p.RCS = in.read_real();
    p.WCS = in.read_real();
    in.read_int();
    p.ACS = in.read_real();
    p.JCS = in.read_real();
    in.read_real();
    p.ECS = in.read_real();
    in.end_line();
    for (int side = 1; side <= 2; ++side) {
        in.skip_line();
        int& count = side == 1 ? p.NCS_L : p.NCS_R;
        count = in.read_int();
        in.end_line();
        in.skip_line();
        for (int i = 1; i <= count; ++i)
            p.LCS(i, side) = in.read_int();
        in.skip_line();
    }

    // Main cable
    in.skip_line();
    p.ZK2 = in.read_real();
    in.end_line();
    in.skip_line();
    for (int t = 1; t <= 3; ++t) {
        p.GC[t] = in.read_real();
        p.AC[t] = in.read_real();
        p.EC[t] = in.read_real();
        p.TC[t] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    for (int i = 1; i <= 6; ++i) {
        p.XC[i] = in.read_real();
        p.ZC[i] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    for (int k = 1; k <= 5; ++k)
        p.N(k) = in.read_int();
    in.end_line();
    in.skip_line();
    for (int k = 1; k <= 5; ++k)
        p.M(k) = in.read_int();
    in.end_line();
    // The file holds the element type minus 2.
    for (int k = 1; k <= 5; ++k)
        p.M(k) = kuvo::checked_add(p.M(k), 2);

    // Towers and piers; UTP, KTP and LTP are not kept.
    in.skip_line();
    p.MTP = in.read_int();
    in.end_line();
    in.skip_line();
    for (int i = 1; i <= p.MTP; ++i) {
        p.HTP[i] = in.read_real();
        p.ATP[i] = in.read_real();
        p.JTP[i] = in.read_real();
        in.read_real();
        p.GTP[i] = in.read_real();
        p.PTP[i] = in.read_real();
        p.ETP[i] = in.read_real();
        p.TTP[i] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    for (int t = 1; t <= 4; ++t) {
        p.NTP[t] = in.read_int();
        p.XTP[t] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= p.NTP[t]; ++j) {
            p.ZTP(j, t) = in.read_real();
            p.ITP(j, t) = in.read_int();
            in.end_line();
        }
    in.skip_line();
    for (int k = 1; k <= 2; ++k) {
        p.HPI[k] = in.read_real();
        p.CPI[k] = in.read_real();
        p.API[k] = in.read_real();
        p.JPI[k] = in.read_real();
        p.PPI[k] = in.read_real();
        p.EPI[k] = in.read_real();
        in.end_line();
    }

    // Stiffening girder
    in.skip_line();
    p.MMB = in.read_int();
    in.end_line();
    in.skip_line();
    for (int i = 1; i <= p.MMB; ++i) {
        p.HMB[i] = in.read_real();
        p.ZMB[i] = in.read_real();
        p.AMB[i] = in.read_real();
        p.JMB[i] = in.read_real();
        p.GMB[i] = in.read_real();
        p.PMB[i] = in.read_real();
        p.EMB[i] = in.read_real();
        p.TMB[i] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    for (int k = (p.NSPAN == 1 ? 2 : 1); k <= (p.NSPAN == 1 ? 2 : 3); ++k)
        for (int i = 1; i <= p.N(k); ++i) {
            p.I(i, k) = in.read_int();
            p.LMB(i, k) = in.read_real();
            p.DMB(i, k) = in.read_real();
            p.SMB(i, k) = in.read_int();
            p.FMB(i, k) = in.read_int();
            p.IMB(i, k) = in.read_int();
            in.end_line();
        }
    in.skip_line();
    p.RB = in.read_real();
    in.end_line();
    in.skip_line();
    for (int i = 1; i <= 3; ++i) {
        p.XB[i] = in.read_real();
        p.ZB[i] = in.read_real();
        in.end_line();
    }

    // Hangers
    in.skip_line();
    p.NS = in.read_int();
    in.end_line();
    in.skip_line();
    for (int h = 1; h <= 2; ++h) {
        bool present = h == 1 ? (p.NS == 1 || p.NS == 2) : (p.NS == 2 || p.NS == -1);
        if (!present)
            continue;
        p.SS[h] = in.read_int();
        p.GS[h] = in.read_real();
        p.AS[h] = in.read_real();
        p.ES[h] = in.read_real();
        p.TS[h] = in.read_real();
        in.end_line();
    }

    // Girder supports
    in.skip_line();
    p.MBB = in.read_int();
    in.end_line();
    in.skip_line();
    for (int i = 1; i <= p.MBB; ++i) {
        p.HBB[i] = in.read_real();
        p.ABB[i] = in.read_real();
        p.EBB[i] = in.read_real();
        in.end_line();
    }
    in.skip_line();
    p.NBB = in.read_int();
    in.end_line();
    in.skip_line();
    for (int i = 1; i <= p.NBB; ++i) {
        p.IBB[i] = in.read_int();
        p.XBB[i] = in.read_real();
        in.end_line();
    }
}

void read_project_text(Project& p, std::string data)
{
    TokenReader in(std::move(data));
    for (int s = 1; s <= kStages; ++s)
        p.stage_used[s] = 0;
    read_project_structure(p, in);
    set_load_defaults(p);
    in.skip_line();
    for (;;) {
        // The description is everything after the header's first 32 bytes.
        std::string header = in.read_line();
        std::string description = header.size() > 32 ? text::gbk_to_utf8(header.substr(32)) : std::string();
        int n = in.read_int();
        int c1 = in.read_int(), c2 = in.read_int(), c3 = in.read_int(), c4 = in.read_int();
        in.end_line();
        if (n == 0)
            break;
        if (n >= 1 && n < kLiveRecord)
            read_stage(p, in, n, c1, c2, c3, c4, description);
        else if (n == kLiveRecord)
            read_live_load(p, in, c1, c2, c3, c4);
    }
    int nstage = 0;
    for (int s = 1; s < kLiveRecord; ++s)
        nstage = std::max(nstage, p.stage_used[s]);
    if (magnitude(p.NSTEP) > nstage)
        nstage = static_cast<int>(magnitude(p.NSTEP));
    p.NSTAGE = nstage;
}

void read_project(Project& p, const std::filesystem::path& file)
{
    read_project_text(p, text::read_file(file));
}

} // namespace model
