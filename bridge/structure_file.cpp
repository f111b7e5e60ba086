#include "bridge/structure_file.h"
#include "bridge/file_forms.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/errors.h"
#include "platform/text/encoding.h"

namespace bridge {

namespace {

long long magnitude(int v) { return std::llabs(static_cast<long long>(v)); }

} // namespace

std::string file_bytes(const std::string& text, const std::string& read_bytes)
{
    if (!read_bytes.empty() && text::gbk_to_utf8(read_bytes) == text)
        return read_bytes;
    return text::utf8_to_gbk(text);
}

void take_text(std::string bytes, std::string& text, std::string& read_bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        text = std::move(bytes);
        read_bytes.clear();
        return;
    }
    text = text::gbk_to_utf8(bytes);
    read_bytes = std::move(bytes);
}

void read_structure(Structure& p, text::TokenReader& in)
{
    take_text(in.read_line(), p.title, p.read_bytes.title);
    take_text(in.read_line(), p.user_org, p.read_bytes.user_org);
    take_text(in.read_line(), p.user_name, p.read_bytes.user_name);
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
    for (int k = first_girder_span(p); k <= last_girder_span(p); ++k)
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
        if (!hanger_present(p, h))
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

void write_structure(const Structure& p, text::LineWriter& out)
{
    long long steps = magnitude(p.NSTEP);
    out.line(file_bytes(p.title, p.read_bytes.title));
    out.line(file_bytes(p.user_org, p.read_bytes.user_org));
    out.line(file_bytes(p.user_name, p.read_bytes.user_name));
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
    for (int k = first_girder_span(p); k <= last_girder_span(p); ++k)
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
        if (hanger_present(p, h))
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

} // namespace bridge
