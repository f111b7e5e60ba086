#pragma once
// Turning a computed real coordinate into a pixel.
#include <optional>

namespace canvas {

// The nearest integer to v, halves to the even integer (300.5 -> 300, 301.5 -> 302), independent of
// the floating-point rounding mode. NaN, infinity and values outside the 32-bit range give nothing,
// so a caller leaves that primitive out instead of converting an unrepresentable value.
std::optional<int> to_pixel(double v);

} // namespace canvas
