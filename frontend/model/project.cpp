#include "project.h"

namespace model {

std::size_t Project::bytes() const
{
    std::size_t n = sizeof(Project) + conc.bytes() + dist.bytes() + forced.bytes() + temp.bytes();
    for (int s = 1; s <= kStages; ++s)
        for (const std::string* t : {&stage_name[s], &stage_name_bytes[s]})
            if (t->capacity() > 15) // libstdc++ keeps up to 15 characters inside the string
                n += t->capacity() + 1;
    return n;
}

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
    for (int s = 1; s <= kStages; ++s)
        p.IC[s] = p.NCLO[s] = p.ID[s] = p.IF[s] = p.IT[s] = 0;
    // Every row of every stage reads as its initial row again.
    p.conc.clear();
    p.dist.clear();
    p.forced.clear();
    p.temp.clear();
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
