#include "project.h"

namespace model {

namespace {
template <typename P>
auto& span_field(P& p, int k, bool types)
{
    switch (k) {
    case 1: return types ? p.M1 : p.N1;
    case 2: return types ? p.M2 : p.N2;
    case 3: return types ? p.M3 : p.N3;
    case 4: return types ? p.M4 : p.N4;
    case 5: return types ? p.M5 : p.N5;
    }
    throw kuvo::RangeError();
}
} // namespace

int& Project::N(int k) { return span_field(*this, k, false); }
int Project::N(int k) const { return span_field(*this, k, false); }
int& Project::M(int k) { return span_field(*this, k, true); }
int Project::M(int k) const { return span_field(*this, k, true); }

Project& project()
{
    static Project* p = new Project(); // lives until the program ends
    return *p;
}

CrossFormState& state()
{
    static CrossFormState s;
    return s;
}

void set_load_defaults(Project& p)
{
    for (int s = 1; s <= kStages; ++s) {
        p.IC[s] = p.NCLO[s] = p.ID[s] = p.IF[s] = p.IT[s] = 0;
        for (int j = 1; j <= kConcRows; ++j)
            p.conc(s, j) = ConcLoad{1, 1, 3, 0, 0};
        for (int j = 1; j <= kLoadRows; ++j) {
            p.dist(s, j) = DistLoad{j, 1, 3, 0, 0, 0, 0};
            p.forced(s, j) = ForcedDisp{j, 1, 3, 0, 0};
            p.temp(s, j) = TempLoad{j, 1, 0, 0, 0, 0, 0, 0};
        }
    }
    LiveLoad& l = p.live;
    l.XX = l.QR = l.GC = l.MB = 0;
    for (int r = 1; r <= kInfluence; ++r) {
        l.NXXL[r] = r;
        l.LXXL1[r] = 1;
        l.LXXL2[r] = 1;
        l.XXL[r] = 0;
    }
    l.QRC1 = l.QRC2 = l.QRC3 = l.GHC1 = l.GHC2 = l.RMB = 0;
}

} // namespace model
