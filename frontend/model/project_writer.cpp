#include <cstdlib>

#include "platform/text/encoding.h"
#include "platform/text/files.h"
#include "platform/text/numbers.h"
#include "project_file.h"

namespace model {

namespace {

using text::format_e;
using text::format_i;
using text::LineWriter;

// The value forms of the file: E15 (exponent form, 7 significant digits), E15 and a blank, I6, I0.
std::string E15(double v) { return format_e(v, 15); }
std::string E15b(double v) { return format_e(v, 15) + " "; }
std::string I6(long long v) { return format_i(v, 6); }
std::string I0(long long v) { return format_i(v, 0); }

long long magnitude(int v) { return std::llabs(static_cast<long long>(v)); }

// The cable element type as the file holds it: the type minus 2 for types above 1.
int file_cable_type(int m) { return m > 1 ? m - 2 : m; }

void write_stage(const Project& p, int s, LineWriter& out)
{
    out << "  ISTEP   IC    ID    IF    IT  ";
    out.line(text::utf8_to_gbk(p.stage_name[s]));
    out.line(I6(s) + I6(p.IC[s]) + I6(p.ID[s]) + I6(p.IF[s]) + I6(p.IT[s]));
    if (p.IC[s] > 0) {
        out.line("   No. LCLo1 LCLO2 CLO1            CLO2");
        for (int j = 1; j <= p.NCLO[s]; ++j) {
            const ConcLoad& r = p.conc(s, j);
            out.line(I6(r.No) + I6(r.LCLo1) + I6(r.LCLO2) + " " + E15b(r.CLO1) + E15b(r.CLO2));
        }
    }
    if (p.ID[s] > 0) {
        out.line("   No. LDLo1 LDLO2 DLO1            DLO2            DLO3            DLO4");
        for (int j = 1; j <= p.ID[s]; ++j) {
            const DistLoad& r = p.dist(s, j);
            out.line(I6(r.No) + I6(r.LDLo1) + I6(r.LDLO2) + " " + E15b(r.DLO1) + E15b(r.DLO2) + E15b(r.DLO3) +
                     E15b(r.DLO4));
        }
    }
    if (p.IF[s] > 0) {
        out.line("   No. LFLo1 LFLO2            FLO1        FLO2  ");
        for (int j = 1; j <= p.IF[s]; ++j) {
            const ForcedDisp& r = p.forced(s, j);
            out.line(I6(r.No) + I6(r.LFLo1) + I6(r.LFLO2) + " " + E15b(r.FLO1) + E15b(r.FLO2));
        }
    }
    if (p.IT[s] == -1) {
        out.line("\xCE\xC2\xB6\xC8"); // "温度" in GBK
        out.line(E15(p.temp(s, 1).TL03));
    } else if (p.IT[s] > 0) {
        out.line("   No. LTLo1            TLO1            TLO2            "
                 "TL03            TL04            TL05            TL06");
        for (int j = 1; j <= p.IT[s]; ++j) {
            const TempLoad& r = p.temp(s, j);
            out.line(I6(r.No) + I6(r.LTLo1) + " " + E15b(r.TLO1) + E15b(r.TLO2) + E15b(r.TL03) + E15b(r.TL04) +
                     E15b(r.TL05) + E15b(r.TL06));
        }
    }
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

void write_project_structure(const Project& p, LineWriter& out)
{
    long long steps = magnitude(p.NSTEP);
    out.line(text::utf8_to_gbk(p.title));
    out.line(text::utf8_to_gbk(p.user_org));
    out.line(text::utf8_to_gbk(p.user_name));
    out.line("NSPAN    NSTEP   NPLOTS");
    out.line(I0(p.NSPAN) + "   " + I0(p.NSTEP) + "   " + "00000000");
    out.line("KOUT");
    for (long long s = 1; s <= steps; ++s)
        out << I0(p.KOUT[static_cast<int>(std::min<long long>(s, kStages + 1))]) << "     ";
    out.end_line();
    out.line("KSTEP");
    out.line("1       1        1       1        1");
    out.line("1       1        1       1");
    out.line("1       1        1");
    out.line("1");
    out.line("KDAT");
    for (long long k = 1; k <= steps; ++k)
        out << I0(30 * k) << "   ";
    out.end_line();

    // Main saddles
    out.line(" HCS             RCS             WCS               KCS"
             "       ACS             JCS              PCS       ECS");
    out.line(E15b(p.HCS) + E15b(p.RCS) + E15b(p.WCS) + "   100    " + " " + E15b(p.ACS) + E15b(p.JCS) + "   0.30   " +
             E15b(p.ECS));
    for (int side = 1; side <= 2; ++side) {
        int count = side == 1 ? p.NCS_L : p.NCS_R;
        out.line("NCS");
        out.line(I0(count));
        out.line("LCS");
        for (int i = 1; i <= count; ++i)
            out << I0(p.LCS(i, side)) << "     ";
        out.end_line();
    }

    // Main cable
    out.line("ZK2");
    out.line(E15b(p.ZK2));
    out.line(" GC              AC              EC              TC");
    for (int t = 1; t <= 3; ++t)
        out.line(E15b(p.GC[t]) + E15b(p.AC[t]) + E15b(p.EC[t]) + E15b(p.TC[t]));
    out.line("XC(1-6)          ZC(1-6)");
    for (int i = 1; i <= 6; ++i)
        out.line(E15b(p.XC[i]) + E15b(p.ZC[i]));
    out.line("     N1    N2    N3    N4    N5");
    out.line(I6(p.N1) + I6(p.N2) + I6(p.N3) + I6(p.N4) + I6(p.N5));
    out.line("     M1    M2    M3    M4    M5");
    std::string types;
    for (int k = 1; k <= 5; ++k)
        types += I6(file_cable_type(p.M(k)));
    out.line(types);

    // Towers and piers
    out.line("MTP");
    out.line(I0(p.MTP));
    out.line(" HTP             ATP             JTP             UTP       "
             "      GTP             PTP             ETP             TTP");
    for (int i = 1; i <= p.MTP; ++i)
        out.line(E15b(p.HTP[i]) + E15b(p.ATP[i]) + E15b(p.JTP[i]) + E15b(0) + E15b(p.GTP[i]) + E15b(p.PTP[i]) +
                 E15b(p.ETP[i]) + E15b(p.TTP[i]));
    out.line("   NTP  XTP");
    for (int t = 1; t <= 4; ++t)
        out.line(I6(p.NTP[t]) + " " + E15(p.XTP[t]));
    out.line(" ZTP               ITP   KTP   LTP");
    for (int t = 1; t <= 4; ++t)
        for (int j = 1; j <= p.NTP[t]; ++j)
            out.line(E15b(p.ZTP(j, t)) + I6(p.ITP(j, t)) + I6(10) + I6(40));
    out.line(" HPI             CPI             API       "
             "      JPI             PPI             EPI");
    for (int k = 1; k <= 2; ++k)
        out.line(E15b(p.HPI[k]) + E15b(p.CPI[k]) + E15b(p.API[k]) + E15b(p.JPI[k]) + E15b(p.PPI[k]) + E15b(p.EPI[k]));

    // Stiffening girder
    out.line("MMB      for main beam");
    out.line(I0(p.MMB));
    out.line(" HMB             ZMB             AMB             JMB     "
             "        GMB             PMB             EMB             TMB");
    for (int i = 1; i <= p.MMB; ++i)
        out.line(E15b(p.HMB[i]) + E15b(p.ZMB[i]) + E15b(p.AMB[i]) + E15b(p.JMB[i]) + E15b(p.GMB[i]) + E15b(p.PMB[i]) +
                 E15b(p.EMB[i]) + E15b(p.TMB[i]));
    out.line("     I   LMB             DMB              SMB   FMB   IMB");
    for (int k = (p.NSPAN == 1 ? 2 : 1); k <= (p.NSPAN == 1 ? 2 : 3); ++k)
        for (int i = 1; i <= p.N(k); ++i)
            out.line(I6(p.I(i, k)) + " " + E15b(p.LMB(i, k)) + E15b(p.DMB(i, k)) + I6(p.SMB(i, k)) + I6(p.FMB(i, k)) +
                     I6(p.IMB(i, k)));
    out.line(" RB");
    out.line(E15b(p.RB));
    out.line("XB(1-3)          ZB(1-3)");
    for (int i = 1; i <= 3; ++i)
        out.line(E15b(p.XB[i]) + E15b(p.ZB[i]));

    // Hangers
    out.line("NS");
    out.line(I0(p.NS));
    out.line("    SS              GS              AS"
             "              ES              TS");
    for (int h = 1; h <= 2; ++h) {
        bool present = h == 1 ? (p.NS == 1 || p.NS == 2) : (p.NS == 2 || p.NS == -1);
        if (present)
            out.line(I6(p.SS[h]) + " " + E15b(p.GS[h]) + E15b(p.AS[h]) + E15b(p.ES[h]) + E15b(p.TS[h]));
    }

    // Girder supports
    out.line("MBB");
    out.line(I0(p.MBB));
    out.line(" HBB             ABB             EBB");
    for (int i = 1; i <= p.MBB; ++i)
        out.line(E15b(p.HBB[i]) + E15b(p.ABB[i]) + E15b(p.EBB[i]));
    out.line("NBB");
    out.line(I0(p.NBB));
    out.line("   IBB  XBB");
    for (int i = 1; i <= p.NBB; ++i)
        out.line(I6(p.IBB[i]) + " " + E15b(p.XBB[i]));
}

std::string project_file_text(const Project& p)
{
    LineWriter out;
    write_project_structure(p, out);
    out.line("STEPS LOAD DATA ****************");
    for (int s = 1; s <= p.NSTAGE; ++s)
        write_stage(p, s, out);
    if (p.stage_used[kLiveRecord] == kLiveRecord)
        write_live_load(p.live, out);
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
