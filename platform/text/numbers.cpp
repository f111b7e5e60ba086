#include "numbers.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>

namespace text {

namespace {

// The significant digits of |v| in scientific form: value = d0.d1d2... x 10^exp.
struct Digits {
    std::string digits;
    int exp = 0;
};

constexpr int exact_precision = 770; // more significant digits than any double's exact expansion has

// Shortest digits that read back as v (precision 0), or |v| rounded to `precision` significant digits
// (the exact decimal expansion with exact_precision).
Digits digits_of(double v, int precision)
{
    char buf[800];
    std::to_chars_result r =
        precision > 0 ? std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, precision - 1)
                      : std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    Digits d;
    std::size_t e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    std::string_view es = s.substr(e + 1);
    if (es[0] == '+')
        es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), d.exp);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The shortest digits of |v|, with the exponent of the leading digit of its exact value. The two
// exponents differ only for a value just below a power of ten whose shortest digits are that power
// (1e23 is 99999999999999991611392): then the exact expansion is taken.
Digits leading_digits(double v)
{
    Digits d = digits_of(v, 0);
    if (d.digits != "1")
        return d;
    // 25 digits tell which side of the power the value lies on, unless they are a 1 and zeros.
    Digits probe = digits_of(v, 25);
    if (probe.exp == d.exp && probe.digits != "1")
        return d;
    Digits x = digits_of(v, exact_precision);
    return x.exp == d.exp ? d : x;
}

// |v| rounded half up to a multiple of 10^pos: the multiple's digits ("0" when it rounds to zero).
// The exponent of the leading digit of the result is returned in lead_exp. `d` is leading_digits(v).
std::string round_at(double v, Digits d, int pos, int& lead_exp)
{
    if (v == 0) {
        lead_exp = pos;
        return "0";
    }
    long kept = static_cast<long>(d.exp) - pos + 1; // digits whose place is 10^pos or more
    // The shortest digits round like the exact value unless the tie point itself could be among
    // them (a tie needs kept + 1 digits, ending in 5), or the double's spacing is as coarse as the
    // place rounded to (17 digits and more of a normal double; any subnormal one). Then the exact
    // digits decide, and the kept digits are counted on them. Rounding half up needs the exact digits
    // only up to the one after the kept ones: they are taken with 20 guard digits, and the whole
    // expansion only when a carry could have run through the guard digits (they show all zeros).
    const bool coarse = kept + 1 >= 17 || std::fabs(v) < std::numeric_limits<double>::min();
    if (kept >= 0 && (coarse || (static_cast<long>(d.digits.size()) == kept + 1 && d.digits.back() == '5'))) {
        Digits g = digits_of(v, static_cast<int>(std::min<long>(kept + 21, exact_precision)));
        if (g.exp != d.exp || static_cast<long>(g.digits.size()) <= kept + 1)
            g = digits_of(v, exact_precision);
        d = std::move(g);
        kept = static_cast<long>(d.exp) - pos + 1;
    }
    std::string out;
    bool up;
    if (kept <= 0) {
        up = kept == 0 && d.digits[0] >= '5';
        out.assign(1, up ? '1' : '0');
        lead_exp = pos;
        return out;
    }
    out = d.digits.substr(0, static_cast<std::size_t>(std::min<long>(kept, static_cast<long>(d.digits.size()))));
    out.resize(static_cast<std::size_t>(kept), '0');
    up = static_cast<long>(d.digits.size()) > kept && d.digits[static_cast<std::size_t>(kept)] >= '5';
    lead_exp = d.exp;
    if (up) {
        int i = static_cast<int>(out.size()) - 1;
        while (i >= 0 && out[static_cast<std::size_t>(i)] == '9')
            out[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            out.insert(out.begin(), '1');
            ++lead_exp;
        } else {
            ++out[static_cast<std::size_t>(i)];
        }
    }
    return out;
}

// Whether |v| lies exactly halfway between two multiples of 10^pos, that is 2 |v| / 10^pos is an odd
// integer. Only there does rounding half up differ from the correctly rounded digits of std::to_chars.
// With |v| = m 2^q (m odd): 2 m 2^q 10^-pos = m 5^-pos 2^(q + 1 - pos), odd exactly when q + 1 - pos is 0
// and, for pos > 0, 5^pos divides m.
bool is_tie(double av, int pos)
{
    const auto bits = std::bit_cast<std::uint64_t>(av);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int q = -1074; // a subnormal's
    if (biased != 0) {
        m |= std::uint64_t(1) << 52;
        q = biased - 1075;
    }
    if (m == 0)
        return false;
    const int z = std::countr_zero(m);
    m >>= z;
    q += z;
    if (q + 1 - pos != 0)
        return false;
    if (pos <= 0)
        return true;
    if (pos > 22) // 5^23 is above every m
        return false;
    std::uint64_t p5 = 1;
    for (int i = 0; i < pos; ++i)
        p5 *= 5;
    return m % p5 == 0;
}

constexpr int fast_digits = 40; // significant digits the fast path gives; more take the exact route

// The first route, for the common case: |v| scaled by a power of ten in extended precision (64-bit
// significand), whose error stays far below the margin kept around the halfway point; a value within
// the margin of it takes the correctly rounded route below.
constexpr bool extended_precision = std::numeric_limits<long double>::digits >= 64;
constexpr int scaled_max_power = 330;

long double power_of_ten(int k) // |k| <= scaled_max_power
{
    static const auto table = [] {
        std::array<long double, 2 * scaled_max_power + 1> t{};
        for (int i = -scaled_max_power; i <= scaled_max_power; ++i)
            t[static_cast<std::size_t>(i + scaled_max_power)] = std::pow(10.0L, static_cast<long double>(i));
        return t;
    }();
    return table[static_cast<std::size_t>(k + scaled_max_power)];
}

// F rounded half up, unless F lies within `margin` of the halfway point between two integers. F is
// taken on in double (below 2^37 its fraction keeps 2^-16, well inside the margins used); the
// extended type serves only the scaling, its conversion to an integer being slow.
std::optional<std::uint64_t> round_scaled(long double f, double margin)
{
    const auto d = static_cast<double>(f);
    const double whole = std::floor(d);
    const double fraction = d - whole;
    if (std::fabs(fraction - 0.5) < margin)
        return std::nullopt;
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// Writes the n digits of d (d < 10^n) into out.
void put_digits(std::uint64_t d, int n, char* out)
{
    for (int i = n - 1; i >= 0; --i, d /= 10)
        out[i] = static_cast<char>('0' + d % 10);
}

// n <= 9 significant digits of a normal |v| by scaling; false when the exact routes must decide.
bool round_sig_scaled(double av, int n, char* out, int& exp)
{
    if (!extended_precision || n > 9 || !(av >= 1e-290 && av <= 1e290))
        return false;
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(av) >> 52) - 1023;
    int e = static_cast<int>(std::floor(binary * 0.30102999566398120)); // the decimal exponent or one below
    long double f = static_cast<long double>(av) * power_of_ten(n - 1 - e);
    const long double low = power_of_ten(n - 1), high = power_of_ten(n);
    if (f >= high) {
        f /= 10;
        ++e;
    } else if (f < low) {
        f *= 10;
        --e;
    }
    const std::optional<std::uint64_t> d = round_scaled(f, 1e-6);
    if (!d)
        return false;
    std::uint64_t digits = *d;
    if (digits == static_cast<std::uint64_t>(high)) { // 9.9999996 became 10.000000
        digits /= 10;
        ++e;
    }
    put_digits(digits, n, out);
    exp = e;
    return true;
}

// The fast route of round_sig: n digits of |v| correctly rounded by std::to_chars into `out`, which
// rounding half up would give as well unless |v| is a tie; false then, and for many digits.
bool round_sig_fast(double av, int n, char* out, int& exp)
{
    if (round_sig_scaled(av, n, out, exp))
        return true;
    if (n > fast_digits)
        return false;
    char buf[fast_digits + 16];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, av, std::chars_format::scientific, n - 1);
    const char* e = std::find(buf, r.ptr, 'e');
    int k = 0;
    for (const char* c = buf; c < e; ++c)
        if (*c != '.')
            out[k++] = *c;
    exp = 0;
    for (const char* c = e + 2; c < r.ptr; ++c)
        exp = exp * 10 + (*c - '0');
    if (e[1] == '-')
        exp = -exp;
    // A rounding that carried into a new leading digit started from the decade below.
    return !is_tie(av, exp - (n - 1)) && !is_tie(av, exp - 1 - (n - 1));
}

// |v| rounded half up to n significant digits: exactly n digits and the exponent of the first.
std::string round_sig(double v, int n, int& exp)
{
    if (v != 0 && n <= fast_digits) {
        char out[fast_digits];
        if (round_sig_fast(std::fabs(v), n, out, exp))
            return std::string(out, static_cast<std::size_t>(n));
    }
    if (v == 0) {
        exp = 0;
        return std::string(static_cast<std::size_t>(n), '0');
    }
    Digits lead = leading_digits(v);
    const int e = lead.exp;
    std::string d = round_at(v, std::move(lead), e - (n - 1), exp);
    d.resize(static_cast<std::size_t>(n)); // a carry made n + 1 digits ending in 0
    return d;
}

std::string pad_left(std::string s, int width)
{
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string exponent_digits(int e, int min_digits)
{
    std::string s = std::to_string(std::abs(e));
    if (static_cast<int>(s.size()) < min_digits)
        s.insert(0, static_cast<std::size_t>(min_digits) - s.size(), '0');
    return s;
}

// The fast route of format_f: |v| with `decimals` digits after the point, correctly rounded by
// std::to_chars, which rounding half up would give as well unless |v| is a tie; nothing then.
std::optional<std::string> fixed_fast(double av, int decimals)
{
    if (extended_precision && decimals <= 11) {
        const long double f = static_cast<long double>(av) * power_of_ten(decimals);
        if (f < 1e11L) {
            if (const std::optional<std::uint64_t> d = round_scaled(f, 1e-3)) {
                char buf[48];
                const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, *d);
                std::string digits(buf, r.ptr);
                if (static_cast<int>(digits.size()) < decimals + 1)
                    digits.insert(0, static_cast<std::size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
                if (decimals > 0)
                    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
                return digits;
            }
        }
    }
    if (decimals > 40 || av >= 1e40)
        return std::nullopt;
    char buf[128];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, av, std::chars_format::fixed, decimals);
    if (is_tie(av, -decimals))
        return std::nullopt;
    return std::string(buf, r.ptr);
}

// Whether a real token (no sign) that does not fit a double is too small rather than too large:
// the decimal exponent of its first non-zero digit is negative.
bool underflows(std::string_view t)
{
    std::size_t end = t.find_first_of("eE");
    if (end == std::string_view::npos)
        end = t.size();
    std::string_view m = t.substr(0, end);
    std::size_t point = m.find('.');
    if (point == std::string_view::npos)
        point = m.size();
    long lead = 0;
    bool seen = false;
    for (std::size_t i = 0; i < m.size() && !seen; ++i) {
        if (m[i] >= '1' && m[i] <= '9') {
            seen = true;
            lead = i < point ? static_cast<long>(point - i - 1) : -static_cast<long>(i - point);
        }
    }
    if (!seen)
        return true;
    long written = 0;
    if (end < t.size()) {
        std::string_view e = t.substr(end + 1);
        bool neg = !e.empty() && e[0] == '-';
        if (!e.empty() && (e[0] == '-' || e[0] == '+'))
            e.remove_prefix(1);
        for (char c : e)
            written = std::min(written * 10 + (c - '0'), 100000L);
        if (neg)
            written = -written;
    }
    return written + lead < 0;
}

} // namespace

std::string format_e(double v, int width)
{
    std::string s;
    append_e(s, v, width);
    return s;
}

void append_e(std::string& out, double v, int width)
{
    const int n = width - 8;
    if (!std::isfinite(v) || n < 1) {
        out.append(static_cast<std::size_t>(std::max(width, 1)), '*');
        return;
    }
    int e = 0;
    char fast[fast_digits];
    std::string slow;
    const char* d = fast;
    if (v == 0 || !round_sig_fast(std::fabs(v), n, fast, e)) {
        slow = round_sig(v, n, e); // zero, a tie, or more digits than the fast route gives
        d = slow.data();
    }
    out.push_back(v < 0 ? '-' : ' ');
    out.push_back(d[0]);
    out.push_back('.');
    out.append(d + 1, static_cast<std::size_t>(n - 1));
    out.push_back('E');
    out.push_back(e < 0 ? '-' : '+');
    const int a = std::abs(e); // below 1000: four digits always
    const char digits[4] = {char('0' + a / 1000), char('0' + a / 100 % 10), char('0' + a / 10 % 10), char('0' + a % 10)};
    out.append(digits, 4);
}

std::string format_f(double v, int width, int decimals)
{
    if (!std::isfinite(v))
        return std::string(static_cast<std::size_t>(std::max(width, 1)), '*');
    if (std::optional<std::string> fast = fixed_fast(std::fabs(v), decimals)) {
        if (v < 0 && fast->find_first_not_of("0.") != std::string::npos)
            fast->insert(fast->begin(), '-');
        return pad_left(std::move(*fast), width);
    }
    int lead;
    std::string m = v == 0 ? std::string("0") : round_at(v, leading_digits(v), -decimals, lead);
    if (static_cast<int>(m.size()) < decimals + 1)
        m.insert(0, static_cast<std::size_t>(decimals + 1) - m.size(), '0');
    std::string s = m.substr(0, m.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0)
        s.append(1, '.').append(m, m.size() - static_cast<std::size_t>(decimals));
    bool zero = m.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !zero)
        s.insert(s.begin(), '-');
    return pad_left(std::move(s), width);
}

std::string format_i(std::int64_t v, int width)
{
    std::string s;
    append_i(s, v, width);
    return s;
}

void append_i(std::string& out, std::int64_t v, int width)
{
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    const auto n = static_cast<int>(r.ptr - buf);
    if (n < width)
        out.append(static_cast<std::size_t>(width - n), ' ');
    out.append(buf, r.ptr);
}

std::string format_general(double v, int n)
{
    if (!std::isfinite(v))
        return v != v ? "NAN" : (v < 0 ? "-INF" : "INF");
    if (v == 0)
        return "0";
    int e;
    std::string d = round_sig(v, n, e);
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    std::string s = v < 0 ? "-" : "";
    if (e >= -4 && e < n) {
        if (e >= 0) {
            std::string ip = d.substr(0, std::min(d.size(), static_cast<std::size_t>(e + 1)));
            ip.resize(static_cast<std::size_t>(e + 1), '0');
            s += ip;
            if (d.size() > static_cast<std::size_t>(e + 1))
                s.append(1, '.').append(d, static_cast<std::size_t>(e + 1));
        } else {
            s.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(d);
        }
    } else {
        s += d.substr(0, 1);
        if (d.size() > 1)
            s.append(1, '.').append(d, 1);
        s += "E";
        if (e < 0)
            s += "-";
        s += std::to_string(std::abs(e));
    }
    return s;
}

std::string format_exponent(double v, int n, int d)
{
    if (!std::isfinite(v))
        return v != v ? "NAN" : (v < 0 ? "-INF" : "INF");
    int e;
    std::string m = round_sig(v, n, e);
    std::string s = (v < 0) ? "-" : "";
    s.append(1, m[0]).append(1, '.').append(m, 1).append(1, 'E').append(1, e < 0 ? '-' : '+').append(exponent_digits(e, d));
    return s;
}

std::optional<std::int32_t> parse_int(std::string_view t)
{
    std::size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        neg = t[i++] == '-';
    if (i == t.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        value = value * 10 + (t[i] - '0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (neg)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<double> parse_real(std::string_view t)
{
    // One pass checks the grammar and gathers the digits: up to 15 significant digits and a power of
    // ten within 22 make the value exactly from two exact doubles in one correctly rounded step (the
    // common case); other values are converted by std::from_chars.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t body = i;
    std::size_t int_digits = 0, frac_digits = 0;
    std::uint64_t mantissa = 0;
    int significant = 0;   // digits from the first non-zero one
    long scale = 0;        // the power of ten of the mantissa's last digit
    auto digit = [&](char c, bool fraction) {
        if (significant < 19 && (mantissa != 0 || c != '0')) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
            ++significant;
            scale -= fraction;
        } else if (mantissa != 0) {
            ++significant; // past what the mantissa holds: the slow route
        } else {
            scale -= fraction; // a leading zero after the point
        }
    };
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        digit(t[i++], false), ++int_digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            digit(t[i++], true), ++frac_digits;
    }
    if (int_digits + frac_digits == 0)
        return std::nullopt;
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            negative = t[i++] == '-';
        std::size_t exp_digits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            exponent = std::min(exponent * 10 + (t[i++] - '0'), 100000L);
            ++exp_digits;
        }
        if (exp_digits == 0)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != t.size())
        return std::nullopt;
    const long power = scale + exponent;
    if (significant <= 15 && power >= -22 && power <= 22) {
        static constexpr double tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const auto m = static_cast<double>(mantissa); // exact: below 10^15
        const double value = power < 0 ? m / tens[-power] : m * tens[power];
        return t[0] == '-' ? -value : value;
    }
    double value = 0;
    std::from_chars_result r = std::from_chars(t.data() + body, t.data() + t.size(), value, std::chars_format::general);
    if (r.ptr != t.data() + t.size())
        return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is not a number the programs can use.
        if (!underflows(t.substr(body)))
            return std::nullopt;
        value = 0;
    } else if (r.ec != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return t[0] == '-' ? -value : value;
}

} // namespace text
