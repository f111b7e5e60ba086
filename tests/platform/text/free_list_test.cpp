/*
 * Checks the free-list reader. A FreeListRead bound to a LineCursor reads numbers across blank
 * lines and separators, and each new reader starts on a fresh line, dropping what the last one
 * left. The single-token parsers are checked too, and so are the text helpers that fill a table up
 * to the first bad item.
 */
#include <gtest/gtest.h>

#include "platform/text/free_list.h"

using namespace text;

TEST(FreeList, ReadsAcrossLinesAndDropsTheRestOfTheLastLine)
{
    // Commas, tabs and blanks separate the values, and empty lines are passed over. The third line
    // (index 2) holds 3.5, 4e1 (read as 40) and 77, which stays unread.
    LineCursor lines("  1, 2\r\n\r\n 3.5\t4e1  77\r\nrest 9\r\n 5\r\n");
    {
        FreeListRead r(lines);
        std::int32_t a = 0, b = 0;
        double c = 0, d = 0;
        ASSERT_EQ(r.read_int(a), FreeStatus::ok);
        ASSERT_EQ(r.read_int(b), FreeStatus::ok);
        ASSERT_EQ(r.read_real(c), FreeStatus::ok);
        ASSERT_EQ(r.read_real(d), FreeStatus::ok);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        EXPECT_EQ(c, 3.5);
        EXPECT_EQ(d, 40.0);
    }
    {
        // The next read starts on a new line (77 is dropped) and fails on "rest" at line index 3.
        FreeListRead r(lines);
        double v = 0;
        EXPECT_EQ(r.read_real(v), FreeStatus::bad_value);
        EXPECT_EQ(r.failed_line(), 3u);
        // The failing line has been taken from the cursor, so the next reader begins at " 5".
        EXPECT_EQ(lines.position(), 4u);
    }
    FreeListRead r(lines);
    std::int32_t v = 0;
    EXPECT_EQ(r.read_int(v), FreeStatus::ok);
    EXPECT_EQ(v, 5);
    // Past the last line a read reports end_of_file, not bad_value.
    EXPECT_EQ(r.read_int(v), FreeStatus::end_of_file);
}

TEST(FreeList, Tokens)
{
    EXPECT_EQ(parse_free_int("+5"), 5);
    // An integer is only a sign and digits.
    for (const char* bad : {"1.0", "1e3", "3*1", "/", "'a'", "x"})
        EXPECT_FALSE(parse_free_int(bad)) << bad;
    EXPECT_EQ(parse_free_real("5"), 5.0); // no implied decimals
    EXPECT_EQ(parse_free_real("-1.5D+02"), -150.0);
    // Unlike parse_real, a D exponent is taken like E; an exponent still needs its letter and its
    // digits.
    for (const char* bad : {"1.5+02", "abc", "1.5E", "--1"})
        EXPECT_FALSE(parse_free_real(bad)) << bad;
}

TEST(FreeList, TextsStopSilentlyAtTheFirstBadItem)
{
    std::int32_t list[5] = {1, 2, 3, 4, 5};
    // Items already read stay filled and later entries keep their old values, so list[1] is still
    // 2.
    EXPECT_EQ(read_free_ints("2 x 4", list), 1u);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 2);
    // The doubled comma adds no item: 7, 8 and 9 fill three entries.
    EXPECT_EQ(read_free_ints("7,,8 , 9", list), 3u);
    EXPECT_EQ(list[2], 9);
    EXPECT_EQ(read_free_ints("   ", list), 0u);
    EXPECT_EQ(read_free_ints("1 2 3 4 5 6", list), 5u); // at most as many as the table takes
    double reals[3] = {0, 0, 7};
    EXPECT_EQ(read_free_reals("100 200.5", reals), 2u);
    EXPECT_EQ(reals[1], 200.5);
    EXPECT_EQ(reals[2], 7.0);
}
