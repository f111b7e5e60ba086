#pragma once
// Lagrange interpolation through up to three points, as the elevation curves and the cable sketches
// use it. Nothing is guarded: two equal x give an infinite or NaN value, which the drawing code
// leaves out of its pictures.
#include "platform/base/table.h"

namespace bridge {

// The value at xq of the polynomial through the n points (x[i], y[i]), summed in i order with each
// product taken in j order. n above 3 raises RangeError, as the tables do.
double lagrange_interp(int n, kuvo::Table<double, 3> x, kuvo::Table<double, 3> y, double xq);

} // namespace bridge
