#include "platform/canvas/pixel.h"

#include <climits>
#include <cmath>

namespace canvas {

std::optional<int> to_pixel(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    // Decided on the fraction itself, so the result does not depend on the rounding mode in force.
    double r = std::floor(v);
    const double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r < double(INT_MIN) || r > double(INT_MAX))
        return std::nullopt;
    return static_cast<int>(r);
}

} // namespace canvas
