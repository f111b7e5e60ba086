/*
 * Builds three test structures, B and C as changes made to A, and turns a canvas's recorded
 * primitives into their descriptions.
 */
#include "drawing_models.h"

void build_model_a(bridge::Structure& p)
{
    p.NSPAN = -3;
    const double xc[6] = {200, 400, 1000, 1200, 0, 1400}, zc[6] = {60, 150, 150, 60, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        p.XC[k] = xc[k - 1];
        p.ZC[k] = zc[k - 1];
    }
    p.ZK2 = 80;
    for (int t = 2; t <= 3; ++t) {
        p.NTP[t] = 2;
        p.ZTP(1, t) = 150;
        p.ZTP(2, t) = 0;
    }
    p.XTP[2] = 400;
    p.XTP[3] = 1000;
    p.HPI[1] = 30;
    p.HPI[2] = 0;
    p.XB[1] = 200, p.XB[2] = 700, p.XB[3] = 1200;
    p.ZB[1] = 60, p.ZB[2] = 70, p.ZB[3] = 60;
    p.NBB = 2;
    p.XBB[1] = 200;
    p.XBB[2] = 1200;
    // The element lengths fill each span: 2 × 100 from 200 to the tower at 400, 3 × 200 from 400
    // to 1000, and 2 × 100 from 1000 to 1200.
    p.N1 = 2, p.N2 = 3, p.N3 = 2;
    p.LMB(1, 1) = p.LMB(2, 1) = 100;
    p.LMB(1, 2) = p.LMB(2, 2) = p.LMB(3, 2) = 200;
    p.LMB(1, 3) = p.LMB(2, 3) = 100;
}

void build_model_b(bridge::Structure& p)
{
    build_model_a(p);
    p.NSPAN = 3;
    p.NBB = 6;
    // Unordered bars, with 990 given twice.
    const double bars[6] = {250, 200, 410, 1200, 990, 990};
    for (int i = 1; i <= 6; ++i)
        p.XBB[i] = bars[i - 1];
}

void build_model_c(bridge::Structure& p)
{
    build_model_a(p);
    p.NSPAN = 1;
    p.N2 = 2;
    // Two elements of 300 fill the 600 between the towers at 400 and 1000, and the two bars are
    // moved onto those towers.
    p.LMB(1, 2) = p.LMB(2, 2) = 300;
    p.HPI[1] = 0;
    p.XBB[1] = 400;
    p.XBB[2] = 1000;
}

std::vector<std::string> shapes(const canvas::Canvas& c)
{
    std::vector<std::string> out;
    for (const canvas::Primitive& p : c.recorded())
        out.push_back(canvas::describe(p));
    return out;
}
