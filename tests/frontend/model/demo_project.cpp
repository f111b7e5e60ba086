#include "demo_project.h"

namespace {

void conc(model::Project& p, int s, std::initializer_list<model::ConcLoad> rows)
{
    int j = 0;
    for (const model::ConcLoad& r : rows)
        p.conc(s, ++j) = r;
    p.NCLO[s] = j;
    p.IC[s] = p.conc(s, j).No;
}

void dist(model::Project& p, int s, std::initializer_list<model::DistLoad> rows)
{
    int j = 0;
    for (const model::DistLoad& r : rows)
        p.dist(s, ++j) = r;
    p.ID[s] = j;
}

void forced(model::Project& p, int s, std::initializer_list<model::ForcedDisp> rows)
{
    int j = 0;
    for (const model::ForcedDisp& r : rows)
        p.forced(s, ++j) = r;
    p.IF[s] = j;
}

void temp(model::Project& p, int s, std::initializer_list<model::TempLoad> rows)
{
    int j = 0;
    for (const model::TempLoad& r : rows)
        p.temp(s, ++j) = r;
    p.IT[s] = j;
}

} // namespace

void build_demo_project(model::Project& p)
{
    p.title = "示范工程: 三跨连续悬索桥 300 + 900 + 300 m";
    p.user_org = "桥梁设计研究院";
    p.user_name = "张工";

    // Three continuous spans, eight construction stages and two further static-load stages.
    p.NSPAN = -3;
    p.NSTEP = 8;
    const int kout[] = {1, 4, 4, 5, -5, 6, 4, 6};
    for (int s = 1; s <= 8; ++s)
        p.KOUT[s] = kout[s - 1];

    // Main saddles, moved towards the main span twice on each side.
    p.HCS = 3.6;
    p.RCS = 8.5;
    p.WCS = 520;
    p.ACS = 2.4;
    p.JCS = 1.35;
    p.ECS = 2.06e11;
    p.NCS_L = 2;
    p.NCS_R = 2;
    p.LCS(1, 1) = p.LCS(1, 2) = 3;
    p.LCS(2, 1) = p.LCS(2, 2) = 6;

    // Main cable: anchorages at x 0 and 1740, piers at 120 and 1620, towers at 420 and 1320.
    p.ZK2 = 140;
    const double cable_types[3][4] = {
        {78.5, 0.3526, 2.0e11, 1.2e-5}, {78.5, 0.3682, 2.0e11, 1.2e-5}, {78.5, 0.3795, 2.0e11, 1.2e-5}};
    for (int t = 1; t <= 3; ++t) {
        p.GC[t] = cable_types[t - 1][0];
        p.AC[t] = cable_types[t - 1][1];
        p.EC[t] = cable_types[t - 1][2];
        p.TC[t] = cable_types[t - 1][3];
    }
    const double xc[6] = {120, 420, 1320, 1620, 0, 1740};
    const double zc[6] = {62.5, 232.0, 232.0, 62.5, 38.0, 38.0};
    for (int i = 1; i <= 6; ++i) {
        p.XC[i] = xc[i - 1];
        p.ZC[i] = zc[i - 1];
    }
    p.N1 = 20;
    p.N2 = 60;
    p.N3 = 20;
    p.N4 = 6;
    p.N5 = 6;
    p.M1 = 3;
    p.M2 = 3;
    p.M3 = 3;
    p.M4 = 2;
    p.M5 = 2;

    // Towers and piers: three section types; piers of 4 elements, towers of 10.
    p.MTP = 3;
    const double sections[3][7] = {{6.0, 28.6, 98.5, 26.0, 0.2, 3.45e10, 1.0e-5},
                                   {7.5, 36.2, 168.0, 26.0, 0.2, 3.45e10, 1.0e-5},
                                   {9.0, 48.0, 305.0, 26.0, 0.2, 3.25e10, 1.0e-5}};
    for (int i = 1; i <= 3; ++i) {
        p.HTP[i] = sections[i - 1][0];
        p.ATP[i] = sections[i - 1][1];
        p.JTP[i] = sections[i - 1][2];
        p.GTP[i] = sections[i - 1][3];
        p.PTP[i] = sections[i - 1][4];
        p.ETP[i] = sections[i - 1][5];
        p.TTP[i] = sections[i - 1][6];
    }
    const int elements[4] = {4, 10, 10, 4};
    for (int t = 1; t <= 4; ++t) {
        p.NTP[t] = elements[t - 1];
        p.XTP[t] = xc[t - 1];
        double top = zc[t - 1] - (t == 2 || t == 3 ? 4.0 : 2.5); // below the saddle or the cable bent
        for (int j = 1; j <= p.NTP[t]; ++j) {
            p.ZTP(j, t) = top - top * j / p.NTP[t];
            p.ITP(j, t) = (t == 2 || t == 3) ? (j <= 4 ? 1 : (j <= 8 ? 2 : 3)) : 1;
        }
    }
    const double piles[6] = {45.0, 6.4, 3.1416, 0.7854, 0.2, 3.0e10};
    for (int k = 1; k <= 2; ++k) {
        p.HPI[k] = piles[0];
        p.CPI[k] = piles[1];
        p.API[k] = piles[2];
        p.JPI[k] = piles[3];
        p.PPI[k] = piles[4];
        p.EPI[k] = piles[5];
    }

    // Stiffening girder: a steel box in 15 m segments, standard, heavy and end types.
    p.MMB = 3;
    const double girders[3][8] = {{3.0, 1.25, 1.12, 1.86, 78.5, 0.3, 2.06e11, 1.2e-5},
                                  {3.0, 1.22, 1.38, 2.21, 78.5, 0.3, 2.06e11, 1.2e-5},
                                  {3.0, 1.20, 1.65, 2.64, 78.5, 0.3, 2.06e11, 1.2e-5}};
    for (int i = 1; i <= 3; ++i) {
        p.HMB[i] = girders[i - 1][0];
        p.ZMB[i] = girders[i - 1][1];
        p.AMB[i] = girders[i - 1][2];
        p.JMB[i] = girders[i - 1][3];
        p.GMB[i] = girders[i - 1][4];
        p.PMB[i] = girders[i - 1][5];
        p.EMB[i] = girders[i - 1][6];
        p.TMB[i] = girders[i - 1][7];
    }
    for (int k = 1; k <= 3; ++k) {
        int n = p.N(k);
        for (int i = 1; i <= n; ++i) {
            p.I(i, k) = i;
            p.LMB(i, k) = 15.0;
            p.DMB(i, k) = 7.5;
            // Main-span segments go up from mid-span outwards; side spans follow.
            int from_mid = k == 2 ? (i <= n / 2 ? n / 2 - i : i - n / 2 - 1) : 30 + (k == 1 ? n - i : i - 1);
            p.SMB(i, k) = 2 + from_mid / 12;
            p.FMB(i, k) = 7;
            p.IMB(i, k) = (i == 1 || i == n) ? 3 : ((k == 2 && (i <= 6 || i > n - 6)) ? 2 : 1);
        }
    }
    p.RB = 28000;
    p.XB[1] = 120;
    p.XB[2] = 870;
    p.XB[3] = 1620;
    p.ZB[1] = 60;
    p.ZB[2] = 70;
    p.ZB[3] = 60;

    // Vertical hangers, installed with the first girder segments.
    p.NS = 1;
    p.SS[1] = 2;
    p.GS[1] = 78.5;
    p.AS[1] = 0.0048;
    p.ES[1] = 1.95e11;
    p.TS[1] = 1.2e-5;

    // Girder supports at the piers and the towers.
    p.MBB = 2;
    p.HBB[1] = 4.5;
    p.ABB[1] = 0.045;
    p.EBB[1] = 2.06e11;
    p.HBB[2] = 2.0;
    p.ABB[2] = 0.12;
    p.EBB[2] = 2.06e11;
    p.NBB = 4;
    const double bars[4] = {120, 420, 1320, 1620};
    for (int i = 1; i <= 4; ++i) {
        p.IBB[i] = i == 1 || i == 4 ? 1 : 2;
        p.XBB[i] = bars[i - 1];
    }

    // Stages and their loads.
    model::set_load_defaults(p);
    const char* names[10] = {"主缆架设完成", "吊装跨中梁段", "索鞍第一次顶推", "吊装边跨梁段", "体系合龙",
                             "索鞍第二次顶推", "梁段固结", "桥面铺装", "二期恒载", "整体升温 20 度"};
    p.NSTAGE = 10;
    for (int s = 1; s <= 10; ++s) {
        p.stage_used[s] = s;
        p.stage_name[s] = names[s - 1];
    }
    // The catwalk on the two side spans (one load of two rows) and cable bands at mid-span.
    conc(p, 1, {{1, 1, 3, 270, -60}, {1, 1, 3, 1470, -60}, {2, 1, 3, 870, -180}});
    // The lifting gantry on the girder at mid-span.
    conc(p, 2, {{1, 2, 3, 870, -1200}});
    forced(p, 3, {{1, 3, 1, 232, -0.45}, {2, 4, 1, 232, 0.45}});
    dist(p, 4, {{1, 2, 3, 120, 420, -185, -185}, {2, 2, 3, 1320, 1620, -185, -185}});
    conc(p, 5, {{1, 2, 5, 420, 350}, {2, 2, 5, 1320, -350}});
    forced(p, 6, {{1, 3, 1, 232, -0.25}, {2, 4, 1, 232, 0.25}, {3, 2, 3, 870, 0.05}});
    temp(p, 7, {{1, 2, 120, 1620, 12, 8, 12, 8}, {2, 1, 0, 1740, 10, 10, 10, 10}});
    dist(p, 8, {{1, 2, 3, 120, 1620, -42, -42}});
    dist(p, 9, {{1, 2, 3, 120, 1620, -65, -65}, {2, 1, 1, 420, 1320, 0, 0}});
    p.IT[10] = -1;
    p.temp(10, 1).TL03 = 20;

    // Live load: road vehicles, a trailer and crowd; six influence quantities.
    p.stage_used[model::kLiveRecord] = model::kLiveRecord;
    model::LiveLoad& l = p.live;
    const int codes[6][2] = {{7, 3}, {7, 5}, {6, 1}, {5, 1}, {2, 3}, {2, 4}};
    const double where[6] = {870, 870, 870, 645, 0, 232};
    l.XX = 6;
    for (int r = 1; r <= 6; ++r) {
        l.LXXL1[r] = codes[r - 1][0];
        l.LXXL2[r] = codes[r - 1][1];
        l.XXL[r] = where[r - 1];
    }
    l.QR = 1;
    l.QRC1 = 31.5;
    l.QRC2 = 45.2;
    l.QRC3 = 60;
    l.GC = 1;
    l.GHC1 = 100;
    l.GHC2 = 6.4;
    l.MB = 1;
    l.RMB = 7.5;
}
