#pragma once
// The number forms of the programs' files and forms. Every form rounds half up on the exact binary
// value of the double (printf rounds ties to even and prints two exponent digits, so it is not used),
// and a negative zero is written as zero.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// A real in exactly `width` columns in exponent form: a blank or "-", one digit, ".", width - 9 digits,
// "E", the exponent's sign and four exponent digits; width - 8 significant digits.
// format_e(1234.5678, 15) == " 1.234568E+0003".
std::string format_e(double v, int width = 15);
// The same appended to `out`, for writers that build a file.
void append_e(std::string& out, double v, int width = 15);

// A real with `decimals` digits after the point, right-justified in `width` columns (wider when needed).
std::string format_f(double v, int width, int decimals);

// An integer right-justified in `width` columns, "-" before a negative value; wider when needed.
// Width 0 gives as many columns as the digits need.
std::string format_i(std::int64_t v, int width = 0);
void append_i(std::string& out, std::int64_t v, int width = 0);

// The forms' display format "general, n digits": rounded to n significant digits, trailing zeros
// dropped, plain notation when 0.0001 <= |x| < 10^n (or x = 0), else "1.5E15", "5E-5".
std::string format_general(double v, int n);

// The forms' display format "exponent, n digits, at least d exponent digits": "2.06E+11" (n 3, d 2).
std::string format_exponent(double v, int n, int d);

// The tokens of the form programs' files: an integer is [+-]?digits within 32 bits; a real is an
// optional sign, digits with an optional fraction (".5" and "5." included) and an optional exponent.
// Anything else (inf, nan, hex, out of range) gives nothing.
std::optional<std::int32_t> parse_int(std::string_view token);
std::optional<double> parse_real(std::string_view token);

} // namespace text
