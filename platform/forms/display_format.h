#pragma once
// How a form shows a real in a box or a grid cell: the forms' "general" and "exponent" display
// formats. The field table (field_table.h) and the input checks (input_check.h) share it, so that a
// value is read back against the very text it was shown as.
#include <string>

namespace forms {

// Integers and texts are shown plainly whatever format they are given; a real needs a general or an
// exponent format.
struct Format {
    enum class Kind { Plain, General, Exponent };
    Kind kind = Kind::Plain;
    int digits = 0;     // significant digits
    int exp_digits = 0; // at least this many exponent digits (exponent form)

    static constexpr Format general(int n) { return {Kind::General, n, 0}; }
    static constexpr Format exponent(int n, int d) { return {Kind::Exponent, n, d}; }
    // The text of a real in this format.
    std::string show(double v) const;
};

} // namespace forms
