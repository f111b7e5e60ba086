/*
 * Checks the number writers and token parsers against fixed strings. format_e, format_f, format_i,
 * format_general and format_exponent are checked for rounding half up on the double's exact binary
 * value, field width, padding and negative zero. parse_int and parse_real are checked on which
 * tokens they accept and on their range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/numbers.h"

using namespace text;

TEST(NumberForms, ExponentFormRoundsHalfUpOnTheExactValue)
{
    struct Case {
        double v;
        const char* e15;
    };
    // A tie is judged on the exact double: 1048576.5 is exactly halfway and goes up to ...577,
    // while 3.5968535 is stored just below its typed halfway point and goes down.
    const Case cases[] = {
        {1234.5678, " 1.234568E+0003"},
        {0, " 0.000000E+0000"},
        {-0.0, " 0.000000E+0000"},
        {0.1, " 1.000000E-0001"},
        {-2.5e-7, "-2.500000E-0007"},
        {9.9999996, " 1.000000E+0001"},     // carry into the exponent
        {-9.99999951, "-1.000000E+0001"},
        {1e-310, " 1.000000E-0310"},         // subnormal
        {1.7976931348623157e308, " 1.797693E+0308"},
        {1048576.5, " 1.048577E+0006"},      // exact tie: printf would give ...576
        {-1048576.5, "-1.048577E+0006"},
        {123456.75, " 1.234568E+0005"},
        {3.5968535, " 3.596853E+0000"},      // typed tie lies just below in binary
        {2.0000005, " 2.000001E+0000"},      // typed tie lies just above in binary
        {120.5, " 1.205000E+0002"},
        {1e100, " 1.000000E+0100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format_e(c.v, 15), c.e15) << c.v;
    // The decimals are the width less 9 (sign, lead digit, point, E, exponent sign and four
    // exponent digits), so width 15 gives 6 and width 12 gives 3.
    EXPECT_EQ(format_e(2.5, 12), " 2.500E+0000");
}

TEST(NumberForms, FixedIntegerAndDisplayFormats)
{
    EXPECT_EQ(format_f(2.5, 0, 0), "3");
    // A value that rounds to zero is written without its minus sign.
    EXPECT_EQ(format_f(-0.004, 6, 2), "  0.00");
    EXPECT_EQ(format_f(1.005, 8, 2), "    1.00"); // 1.005 is 1.00499999... in binary
    EXPECT_EQ(format_f(-123.45, 9, 1), "   -123.5");
    EXPECT_EQ(format_f(0.05, 5, 3), "0.050");
    EXPECT_EQ(format_f(99.96, 3, 1), "100.0");  // wider than asked
    // A width smaller than the text is only a minimum, so the whole number is still written.
    EXPECT_EQ(format_f(1e20, 1, 0), "100000000000000000000");

    EXPECT_EQ(format_i(3, 6), "     3");
    EXPECT_EQ(format_i(-12, 6), "   -12");
    EXPECT_EQ(format_i(1234567, 6), "1234567");
    EXPECT_EQ(format_i(-12, 0), "-12");

    struct G {
        double v;
        int n;
        const char* text;
    };
    // These cases switch to exponent form when the rounded exponent is at least n or below -4. For
    // example, 999999.5 to 6 digits rounds to 1000000, whose exponent 6 reaches n, so it becomes
    // 1E6. Trailing zeros and a bare point are dropped, and 1.15 gives 1.1 because its double lies
    // below the tie.
    const G general[] = {
        {0, 7, "0"},           {-0.0, 7, "0"},        {0.00005, 15, "5E-5"},  {1.5e15, 15, "1.5E15"},
        {1e15, 15, "1E15"},    {123.456, 4, "123.5"}, {0.0001, 6, "0.0001"},  {999999.5, 6, "1E6"},
        {2.5, 1, "3"},         {12345, 3, "1.23E4"},  {100, 3, "100"},        {1234.5, 15, "1234.5"},
        {-0.25, 15, "-0.25"},  {0.1, 15, "0.1"},      {0.0000999951, 4, "0.0001"}, {1.15, 2, "1.1"},
    };
    for (const G& g : general)
        EXPECT_EQ(format_general(g.v, g.n), g.text) << g.v << " " << g.n;

    EXPECT_EQ(format_exponent(2.06e11, 3, 2), "2.06E+11");
    EXPECT_EQ(format_exponent(-1.5e-3, 4, 2), "-1.500E-03");
    EXPECT_EQ(format_exponent(1.95, 2, 2), "1.9E+00"); // 1.95 is below the tie in binary
    EXPECT_EQ(format_exponent(0, 3, 2), "0.00E+00");
    // Rounding 9.96 to two digits carries to 10.0, so the mantissa becomes 1.0 and the exponent 6.
    EXPECT_EQ(format_exponent(9.96e5, 2, 1), "1.0E+6");
}

TEST(NumberForms, TokensFollowTheGrammar)
{
    EXPECT_EQ(parse_int("12"), 12);
    EXPECT_EQ(parse_int("+7"), 7);
    EXPECT_EQ(parse_int("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(parse_int("2147483647"), 2147483647);
    // Values outside int range, an empty token, a lone sign, an exponent, hex and a leading blank
    // are all refused.
    for (const char* bad : {"2147483648", "-2147483649", "99999999999999999999", "1.5", "", "+", "1e3", "0x10", " 1"})
        EXPECT_FALSE(parse_int(bad).has_value()) << bad;

    struct R {
        const char* token;
        double value;
    };
    // Underflow reads as 0, but overflow (1e400) is refused, and so are infinity, NaN, a bare
    // point and a D exponent.
    const R good[] = {{".5", 0.5}, {"5.", 5}, {"1E5", 1e5}, {"-1.5e-3", -1.5e-3}, {"+2", 2},
                      {"1e-400", 0}, {"0.000e999", 0}, {"-0", 0}, {"007", 7}};
    for (const R& r : good) {
        auto v = parse_real(r.token);
        ASSERT_TRUE(v.has_value()) << r.token;
        EXPECT_EQ(*v, r.value) << r.token;
    }
    for (const char* bad : {"inf", "nan", "-inf", "0x10", "1,5", "e5", ".", "1e", "--1", "1e400", "1.5.2", "1e+", "", "1d3"})
        EXPECT_FALSE(parse_real(bad).has_value()) << bad;
}
