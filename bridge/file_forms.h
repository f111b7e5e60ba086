#pragma once
// The value forms of the project file: E15 (exponent form, 7 significant digits, four exponent
// digits, rounded half up), E15 followed by a blank, I6 (right-justified in 6 columns, wider when
// needed) and I0 (just the digits).
#include <string>

#include "platform/text/numbers.h"

namespace bridge {

inline std::string E15(double v) { return text::format_e(v, 15); }
inline std::string E15b(double v) { return text::format_e(v, 15) + " "; }
inline std::string I6(long long v) { return text::format_i(v, 6); }
inline std::string I0(long long v) { return text::format_i(v, 0); }

} // namespace bridge
