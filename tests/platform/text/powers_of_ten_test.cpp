// The number forms against an exact decimal reference worked here with whole numbers of our own (no
// library conversion): every power of ten of the double range, values halfway between two roundings,
// and values drawn at random over the whole range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/text/numbers.h"

namespace {

// A decimal value: digits (no leading zeros, "0" for zero) times 10^exp.
struct Decimal {
    std::string digits = "0";
    long exp = 0;
};

// Trailing zeros moved into the exponent, leading zeros dropped.
Decimal normalised(std::string digits, long exp)
{
    std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exp;
    }
    return {digits, exp};
}

// The exact value of a positive double: its 53-bit integer times 2^e, worked in base 10^9.
Decimal exact(double v)
{
    int e2 = 0;
    double m = std::frexp(v, &e2);
    auto mant = static_cast<std::uint64_t>(std::ldexp(m, 53));
    e2 -= 53;
    std::vector<std::uint64_t> limbs{mant % 1000000000, mant / 1000000000}; // little-endian base 10^9
    auto times = [&](std::uint64_t f) {
        std::uint64_t carry = 0;
        for (std::uint64_t& l : limbs) {
            std::uint64_t x = l * f + carry;
            l = x % 1000000000;
            carry = x / 1000000000;
        }
        while (carry) {
            limbs.push_back(carry % 1000000000);
            carry /= 1000000000;
        }
    };
    long exp = 0;
    for (; e2 > 0; e2 -= std::min(e2, 20))
        times(std::uint64_t(1) << std::min(e2, 20));
    // m / 2^k = m * 5^k / 10^k
    for (int k = -e2; k > 0; k -= std::min(k, 13)) {
        std::uint64_t f = 1;
        for (int i = 0; i < std::min(k, 13); ++i)
            f *= 5;
        times(f);
        exp -= std::min(k, 13);
    }
    std::string digits;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        std::string part = std::to_string(*it);
        digits += (it == limbs.rbegin() ? part : std::string(9 - part.size(), '0') + part);
    }
    return normalised(digits, exp);
}

// The exact value rounded half up to a multiple of 10^pos.
Decimal round_at(const Decimal& x, long pos)
{
    const long lead = x.exp + static_cast<long>(x.digits.size()) - 1;
    const long kept = lead - pos + 1;
    if (kept <= 0)
        return normalised(kept == 0 && x.digits[0] >= '5' ? "1" : "0", pos);
    std::string d = x.digits.substr(0, static_cast<std::size_t>(std::min<long>(kept, long(x.digits.size()))));
    d.resize(static_cast<std::size_t>(kept), '0');
    if (kept < static_cast<long>(x.digits.size()) && x.digits[static_cast<std::size_t>(kept)] >= '5') {
        long i = kept - 1;
        while (i >= 0 && d[static_cast<std::size_t>(i)] == '9')
            d[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            d.insert(d.begin(), '1');
        else
            ++d[static_cast<std::size_t>(i)];
    }
    return normalised(d, pos);
}

// Rounded half up to n significant digits.
Decimal round_sig(const Decimal& x, int n)
{
    const long lead = x.exp + static_cast<long>(x.digits.size()) - 1;
    return round_at(x, lead - (n - 1));
}

// The value a written number stands for, and how many digits its mantissa shows after the point and
// in all.
struct Written {
    Decimal value;
    int after_point = 0, mantissa_digits = 0;
};

Written read_back(const std::string& s)
{
    Written w;
    std::string digits;
    bool point = false;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != 'E'; ++i) {
        if (s[i] == '.')
            point = true;
        else if (s[i] >= '0' && s[i] <= '9') {
            digits.push_back(s[i]);
            w.after_point += point;
        }
    }
    w.mantissa_digits = static_cast<int>(digits.size());
    long exp = i < s.size() ? std::strtol(s.c_str() + i + 1, nullptr, 10) : 0;
    w.value = normalised(digits, exp - w.after_point);
    return w;
}

std::string shown(const Decimal& d) { return d.digits + "E" + std::to_string(d.exp); }

// A written number read back by the token reader's grammar, against the C library's conversion.
void check_reads_back(std::string s)
{
    s.erase(0, s.find_first_not_of(' '));
    const std::optional<double> read = text::parse_real(s);
    ASSERT_TRUE(read.has_value()) << s;
    EXPECT_EQ(*read, std::strtod(s.c_str(), nullptr)) << s;
}

// The forms the files and forms use, of one value, against the reference; and read back.
void check_file_forms(double v)
{
    check_reads_back(text::format_e(v, 15));
    check_reads_back(text::format_e(v, 25));
    check_reads_back(text::format_f(v, 1, 4));
    const Decimal x = exact(std::fabs(v));
    for (int decimals : {0, 1, 2, 4}) {
        Written w = read_back(text::format_f(v, 1, decimals));
        EXPECT_EQ(shown(w.value), shown(round_at(x, -decimals))) << v << " F" << decimals;
    }
    for (int n : {1, 3, 7, 16}) {
        EXPECT_EQ(shown(read_back(text::format_e(v, n + 8)).value), shown(round_sig(x, n))) << v << " E" << n;
        EXPECT_EQ(shown(read_back(text::format_general(v, n)).value), shown(round_sig(x, n))) << v << " G" << n;
    }
}

} // namespace

TEST(PowersOfTen, EveryFormWritesTheExactValueRoundedHalfUp)
{
    for (int k = -323; k <= 308; ++k) {
        const double v = std::strtod(("1e" + std::to_string(k)).c_str(), nullptr);
        const Decimal x = exact(v);
        const std::string at = "1e" + std::to_string(k);
        for (int decimals = 0; decimals <= 6; ++decimals) {
            Written w = read_back(text::format_f(v, 1, decimals));
            EXPECT_EQ(shown(w.value), shown(round_at(x, -decimals))) << at << " F" << decimals;
            EXPECT_EQ(w.after_point, decimals) << at;
        }
        for (int n = 1; n <= 24; ++n) {
            Written w = read_back(text::format_e(v, n + 8));
            EXPECT_EQ(shown(w.value), shown(round_sig(x, n))) << at << " E" << n;
            EXPECT_EQ(w.mantissa_digits, n) << at;
        }
        for (int n = 1; n <= 17; ++n) {
            Written g = read_back(text::format_general(v, n));
            EXPECT_EQ(shown(g.value), shown(round_sig(x, n))) << at << " general " << n;
            Written e = read_back(text::format_exponent(v, n, 2));
            EXPECT_EQ(shown(e.value), shown(round_sig(x, n))) << at << " exponent " << n;
            EXPECT_EQ(e.mantissa_digits, n) << at;
        }
    }
}

TEST(ExactReference, TiesRoundUpAndRandomValuesRoundToTheNearest)
{
    // Exactly halfway at some of the places rounded to: these round away from zero.
    for (double v : {0.5, 2.5, -2.5, 0.125, 0.375, 1048576.5, 8388607.5, 0.0625, 12345675.0, 9999999.5,
                     4503599627370497.0 / 2, 0.0009765625})
        check_file_forms(v);
    std::mt19937_64 bits(20261214);
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t b = bits();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v) && v != 0 && std::fabs(v) < 1e40) // the fixed form of larger values is long
            check_file_forms(v);
    }
    std::uniform_real_distribution<double> engineering(-1e6, 1e6); // the values the files mostly hold
    for (int i = 0; i < 2000; ++i)
        check_file_forms(engineering(bits));
}
