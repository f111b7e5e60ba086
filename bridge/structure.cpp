/*
 * Maps a cable span number 1..5 onto its element count N1..N5 or its type M1..M5, through one
 * template shared by the const and non-const accessors; any other number raises kuvo::RangeError.
 */
#include "bridge/structure.h"

namespace bridge {

namespace {
template <typename S>
auto& span_field(S& s, int k, bool types)
{
    switch (k) {
    case 1: return types ? s.M1 : s.N1;
    case 2: return types ? s.M2 : s.N2;
    case 3: return types ? s.M3 : s.N3;
    case 4: return types ? s.M4 : s.N4;
    case 5: return types ? s.M5 : s.N5;
    }
    throw kuvo::RangeError();
}
} // namespace

int& Structure::N(int k) { return span_field(*this, k, false); }
int Structure::N(int k) const { return span_field(*this, k, false); }
int& Structure::M(int k) { return span_field(*this, k, true); }
int Structure::M(int k) const { return span_field(*this, k, true); }

} // namespace bridge
