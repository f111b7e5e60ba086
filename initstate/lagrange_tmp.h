#pragma once
// TEMPORARY until the shared elevation helpers land; removed before landing.
#include "platform/base/table.h"
namespace model {
inline double lagrange_interp(int n, kuvo::Table<double, 3> x, kuvo::Table<double, 3> y, double xq)
{
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        double term = y[i];
        for (int j = 1; j <= n; ++j)
            if (j != i)
                term *= (xq - x[j]) / (x[i] - x[j]);
        sum += term;
    }
    return sum;
}
} // namespace model
