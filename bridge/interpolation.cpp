/*
 * Evaluates the Lagrange polynomial through the first n points of the 1-based tables at xq.
 */
#include "bridge/interpolation.h"

namespace bridge {

double lagrange_interp(int n, kuvo::Table<double, 3> x, kuvo::Table<double, 3> y, double xq)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        double product = 1;
        for (int j = 1; j <= n; ++j)
            if (j != i)
                product = product * (xq - x[j]) / (x[i] - x[j]);
        sum = sum + y[i] * product;
    }
    return sum;
}

} // namespace bridge
