/*
 * Tests the fixed-column text reader and writer. FieldLayout turns a list such as "3I4" into
 * fields, and FixedRead steps through a LineCursor's lines field by field, parsing integers, reals
 * and byte-counted text. The writers write_i, write_f, write_a and write_g render values into
 * fixed widths and fill the whole width with asterisks when a value does not fit. LineCursor is
 * checked over both text and files: it must yield the same lines either way, stop at a byte limit,
 * and refuse anything that is not a regular file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/base/errors.h"
#include "platform/text/fixed_width.h"
#include "platform/text/line_cursor.h"

using namespace text;

TEST(FixedWidth, NumericFields)
{
    struct RealCase {
        const char* field;
        int decimals;
        std::optional<double> value;
    };
    // The field's decimals apply only when no point is typed: "12345" with 4 gives 1.2345. "15+1"
    // with 1 decimal reads as 1.5, then the exponent +1 gives 15. An exponent that overflows is
    // refused, while one that underflows gives 0.
    const RealCase reals[] = {
        {"       12345", 4, 1.2345},      // no decimal point: the field's decimals
        {"     -12.5  ", 4, -12.5},       // a typed point wins; trailing blanks pass
        {"            ", 4, 0.0},         // blank field
        {"   abc      ", 4, std::nullopt},
        {"         1", 3, 0.001},
        {"  1.5E+02", 4, 150.0},
        {"   1.5D2", 2, 150.0},
        {"  15+1", 1, 15.0},              // signed exponent without its letter: 1.5 x 10
        {"  -.25", 2, -0.25},
        {" 1 2.5", 3, 12.5},              // blanks inside a field pass
        {"  1.5E", 2, std::nullopt},
        {"  -", 2, std::nullopt},
        {" 1.2.3", 2, std::nullopt},
        {"  1E999", 2, std::nullopt},
        {" 1E-999", 2, 0.0},
    };
    for (const RealCase& c : reals) {
        auto v = parse_real_field(c.field, c.decimals);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.field;
        if (v) {
            // Exact equality, so the parse must produce the same double as the literal, not merely
            // a close one.
            EXPECT_EQ(*v, *c.value) << c.field;
        }
    }
    EXPECT_EQ(parse_int_field("      12"), 12);
    EXPECT_EQ(parse_int_field("   -3   "), -3);
    EXPECT_EQ(parse_int_field("        "), 0);
    EXPECT_EQ(parse_int_field("  2147483647"), 2147483647);
    // One past the largest int is refused rather than wrapped.
    EXPECT_FALSE(parse_int_field("  2147483648"));
    EXPECT_FALSE(parse_int_field("     1.0"));
    EXPECT_FALSE(parse_int_field("   +"));
}

TEST(FixedWidth, ListsRunOnAcrossLinesAndShortLinesReadZero)
{
    // 3I4: the second line is short, the third holds the rest; the next read starts on a new line.
    LineCursor lines("   1   2   3\r\n   4\r\n   7   8  99  99\r\n  10\r\n");
    FieldLayout layout("3I4");
    {
        FixedRead r(lines, layout);
        int got[8];
        // Line one gives 1, 2, 3. Line two holds only "   4", so its other two fields read 0. Line
        // three gives 7 and 8, and its 99s are never read.
        for (int& v : got)
            v = r.read_int();
        const int want[8] = {1, 2, 3, 4, 0, 0, 7, 8};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
    // A new FixedRead starts on the next line, "  10". The second field lies past that short
    // line's end and reads 0.
    FixedRead next(lines, layout);
    EXPECT_EQ(next.read_int(), 10);
    EXPECT_EQ(next.read_int(), 0);
}

TEST(FixedWidth, EmptyReadPassesOneLineAndEndOfFileFails)
{
    LineCursor lines("\r\n   5\r\n");
    FieldLayout layout("8F12.5");
    { FixedRead empty(lines, layout); }
    FixedRead r(lines, FieldLayout("I4"));
    EXPECT_EQ(r.read_int(), 5);
    try {
        // With one field per line, the second read moves to a line that does not exist and fails
        // with end_of_file set.
        r.read_int(); // the list runs on past the last line
        FAIL() << "no failure at the end of the file";
    } catch (const ReadFailure& e) {
        EXPECT_TRUE(e.end_of_file());
    }
    // Constructing a reader at the end of the file fails at once.
    EXPECT_THROW(FixedRead(lines, layout), ReadFailure);
}

TEST(FixedWidth, TextFieldsCountBytesAndSkipColumns)
{
    // "中" is two bytes in GBK: the text field takes 4 bytes, then 2X, then the integer.
    LineCursor lines(std::string("\xD6\xD0\xCE\xC4xx  42\r\nshort\r\n"));
    {
        // A4 takes four bytes, two GBK characters. 2X skips "xx", then I4 reads "  42".
        FixedRead r(lines, FieldLayout("A4,2X,I4"));
        EXPECT_EQ(r.read_text(), "\xD6\xD0\xCE\xC4");
        EXPECT_EQ(r.read_int(), 42);
    }
    FixedRead r(lines, FieldLayout("A8"));
    // A line shorter than the field is padded with blanks to the full 8 bytes.
    EXPECT_EQ(r.read_text(), "short   ");
    LineCursor other("  x1\r\n");
    FixedRead bad(other, FieldLayout("I4"));
    EXPECT_THROW(bad.read_int(), ReadFailure);
}

TEST(FixedWidth, LayoutsAndWriters)
{
    // Repeat counts expand: 2 + 7 gives 9 fields. Index 2 is the first field of 2F15.2, hence 2
    // decimals.
    EXPECT_EQ(FieldLayout("2I6,7F12.3").fields().size(), 9u);
    EXPECT_EQ(FieldLayout("I13,F10.3,2F15.2,F10.3").fields()[2].decimals, 2);
    // Each of these lists is refused with invalid_argument.
    for (const char* bad : {"", "8F12", "I", "3Q4", "2X", "I4;I4"})
        EXPECT_THROW(FieldLayout{bad}, std::invalid_argument) << bad;

    EXPECT_EQ(write_i(42, 5), "   42");
    EXPECT_EQ(write_i(-42, 3), "-42");
    EXPECT_EQ(write_i(1000, 3), "***");
    EXPECT_EQ(write_f(-1.25, 8, 2), "   -1.25");
    // "0.50" needs 4 columns, so with width 3 the leading zero is dropped to leave ".50".
    EXPECT_EQ(write_f(0.5, 3, 2), ".50");  // the leading zero gives way
    EXPECT_EQ(write_f(123.456, 5, 2), "*****");
    EXPECT_EQ(write_f(std::numeric_limits<double>::quiet_NaN(), 4, 1), "****");
    EXPECT_EQ(write_a("abc", 5), "abc  ");
    // Text is padded on the right or cut to the width.
    EXPECT_EQ(write_a("abcdef", 3), "abc");
}

TEST(FixedWidth, GeneralFormTakesTheFixedFormBetweenATenthAndTenToTheDigits)
{
    struct Case {
        double v;
        int w, d;
        const char* out;
    };
    // The fixed form keeps d significant digits and pads 4 blanks on the right. For example, 1.0
    // G12.5 gives "1.0000" plus four blanks. If rounding pushes a value to 10^d or more, the
    // exponent form is used. A three-digit exponent drops its E, as in "+151".
    const Case cases[] = {
        {1.0, 12, 5, "  1.0000    "},
        {1.0, 12, 4, "   1.000    "},
        {2.0, 12, 5, "  2.0000    "},
        {0.005, 12, 5, " 0.50000E-02"},
        {0.005, 12, 4, "  0.5000E-02"},
        {99999.5, 12, 5, " 0.10000E+06"}, // rounds up past 10^5: exponent form
        {0.099999, 12, 5, " 0.99999E-01"},
        {0.099999, 12, 4, "  0.1000    "}, // rounds up to a tenth: fixed form
        {9.99995, 12, 5, "  10.000    "},
        // Each decade's boundaries in G12.4; with no decimals left the point stays.
        {0.099994, 12, 4, "  0.9999E-01"},
        {0.99994, 12, 4, "  0.9999    "},
        {0.99996, 12, 4, "   1.000    "},
        {9.9994, 12, 4, "   9.999    "},
        {9.9996, 12, 4, "   10.00    "},
        {99.994, 12, 4, "   99.99    "},
        {99.996, 12, 4, "   100.0    "},
        {999.94, 12, 4, "   999.9    "},
        {999.96, 12, 4, "   1000.    "},
        {9999.4, 12, 4, "   9999.    "},
        {-9999.4, 12, 4, "  -9999.    "},
        {9999.6, 12, 4, "  0.1000E+05"},
        {99999.4, 12, 5, "  99999.    "},
        {0.0, 12, 1, "      0.    "},
        {9.0, 5, 1, "*    "}, // "9." does not fit F1.0
        {0.0, 12, 5, "  0.0000    "},
        {1e-9, 12, 5, " 0.10000E-08"},
        {-123.456, 12, 5, " -123.46    "},
        {-2.5e-7, 12, 5, "-0.25000E-06"},
        {1e150, 12, 5, " 0.10000+151"},
        {1e300, 10, 5, "**********"},
        {std::numeric_limits<double>::infinity(), 12, 5, "************"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(write_g(c.v, c.w, c.d), c.out) << c.v << " G" << c.w << "." << c.d;
}

TEST(LineCursorFile, ReadsAsAskedStopsAtItsLimitAndRefusesWhatIsNotAFile)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("kuvo_cursor_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto put = [&](const char* name, const std::string& content) {
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    };
    // The same lines as the cursor over text, whatever the line ends and the block boundaries.
    std::string mixed = "a\r\n\r\nbc\rd\ne";
    mixed += std::string(70000, 'x') + "\r";
    mixed += "\n" + std::string(65535, 'y') + "\r\nlast";
    // A limit of 1 MiB is above the file's size, so this cursor must not report exceeded.
    LineCursor from_file(put("mixed.txt", mixed), 1 << 20);
    LineCursor from_text(mixed);
    while (auto line = from_text.next()) {
        EXPECT_FALSE(from_file.at_end());
        auto got = from_file.next();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, *line);
    }
    EXPECT_TRUE(from_file.at_end());
    EXPECT_FALSE(from_file.next());
    EXPECT_EQ(from_file.position(), from_text.position());
    EXPECT_FALSE(from_file.exceeded());

    // Past its limit a file ends, and no line cut by the limit is handed out.
    LineCursor limited(put("long.txt", "12345\r\n" + std::string(300000, '7') + "\r\nafter\r\n"), 100000);
    EXPECT_EQ(limited.next(), std::optional<std::string_view>("12345"));
    EXPECT_FALSE(limited.next());
    EXPECT_TRUE(limited.exceeded());

    // A directory, a missing path and a fifo are each refused with InOutError.
    EXPECT_THROW(LineCursor(dir, 100), kuvo::InOutError);
    EXPECT_THROW(LineCursor(dir / "missing", 100), kuvo::InOutError);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_THROW(LineCursor(dir / "fifo", 100), kuvo::InOutError);
    fs::remove_all(dir);
}
