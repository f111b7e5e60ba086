#include "bridge/elevation.h"

#include <algorithm>

namespace bridge {

namespace {

int bar_count(const Structure& p) { return std::min(p.NBB, kBars); }

Curve curve(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Curve c;
    c.x[1] = x1, c.x[2] = x2, c.x[3] = x3;
    c.y[1] = y1, c.y[2] = y2, c.y[3] = y3;
    return c;
}

} // namespace

double min_xbb(const Structure& p)
{
    double v = p.XBB[1];
    for (int i = 2; i <= bar_count(p); ++i)
        if (p.XBB[i] < v)
            v = p.XBB[i];
    return v;
}

double max_xbb(const Structure& p)
{
    double v = p.XBB[1];
    for (int i = 2; i <= bar_count(p); ++i)
        if (p.XBB[i] > v)
            v = p.XBB[i];
    return v;
}

BridgeCurves bridge_curves(const Structure& p)
{
    const auto& XC = p.XC;
    const auto& ZC = p.ZC;
    // Both side-span sags are scaled by the distance from control point 1 to control point 3, not by
    // the main span's length; the cable form and the load marks use the same curves.
    const double f = (ZC[2] + ZC[3]) / 2 - p.ZK2;
    const double d13 = (XC[3] - XC[1]) * (XC[3] - XC[1]);
    const double f1 = f * ((XC[2] - XC[1]) * (XC[2] - XC[1])) / d13;
    const double f2 = f * ((XC[4] - XC[3]) * (XC[4] - XC[3])) / d13;
    BridgeCurves b;
    b.main = curve(XC[2], ZC[2], (XC[2] + XC[3]) / 2, p.ZK2, XC[3], ZC[3]);
    b.side1 = curve(XC[1], ZC[1], (XC[1] + XC[2]) / 2, (ZC[1] + ZC[2]) / 2 - f1, XC[2], ZC[2]);
    b.side3 = curve(XC[3], ZC[3], (XC[3] + XC[4]) / 2, (ZC[3] + ZC[4]) / 2 - f2, XC[4], ZC[4]);
    b.girder = curve(p.XB[1], p.ZB[1], p.XB[2], p.ZB[2], p.XB[3], p.ZB[3]);
    return b;
}

std::optional<double> tower_base(const Structure& p, int t)
{
    const int n = p.NTP[t];
    if (n < 1 || n > kTowerElements)
        return std::nullopt;
    return p.ZTP(n, t);
}

} // namespace bridge
