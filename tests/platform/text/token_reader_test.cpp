/*
 * Checks TokenReader, which reads blank-separated numbers and whole lines from text whose lines
 * end in CRLF, LF or a bare CR. Once the text is used up it gives 0 or an empty line, and it
 * throws InvalidNumericInput on a token that is not a number of the kind asked for. The file also
 * checks that LineWriter ends each line with CRLF and that split_lines and LineCursor cut text
 * into the same lines.
 */
#include <gtest/gtest.h>

#include "platform/base/errors.h"
#include "platform/text/line_cursor.h"
#include "platform/text/lines.h"
#include "platform/text/token_reader.h"

using text::TokenReader;

TEST(TokenReader, ReadsTokensAcrossLineEndsAndLinesWithoutTheirEnds)
{
    TokenReader in("title\r\n 3\t-12   00000000\r\n1 2\n3 x\rlast");
    EXPECT_EQ(in.read_line(), "title");
    // The number read passes over the line end that read_line stopped at.
    EXPECT_EQ(in.read_int(), 3);
    EXPECT_EQ(in.read_int(), -12);
    in.end_line(); // NPLOTS is passed with the rest of the line
    EXPECT_EQ(in.read_int(), 1);
    EXPECT_EQ(in.read_int(), 2);
    EXPECT_EQ(in.read_int(), 3); // across an LF line end
    in.skip_line();              // passes " x" and a bare CR
    EXPECT_EQ(in.read_line(), "last");
    EXPECT_TRUE(in.at_end());
    // At the end a number reads 0 and a line reads empty.
    EXPECT_EQ(in.read_int(), 0);
    EXPECT_EQ(in.read_real(), 0.0);
    EXPECT_EQ(in.read_line(), "");
}

TEST(TokenReader, ANonNumberIsInvalidNumericInput)
{
    TokenReader in("1.5 abc");
    EXPECT_THROW(
        {
            try {
                // 1.5 is not an int, so this read throws.
                in.read_int();
            } catch (const kuvo::RunError& e) {
                EXPECT_STREQ(e.what(), "Invalid numeric input");
                throw;
            }
        },
        kuvo::InvalidNumericInput);
    // The failed int read has consumed 1.5, so the real read meets abc and throws as well.
    EXPECT_THROW(in.read_real(), kuvo::InvalidNumericInput);
}

TEST(Lines, WriterEndsLinesWithCrLfAndSplitterTakesEveryLineEnd)
{
    text::LineWriter w;
    w << "a" << "b";
    w.end_line();
    w.line("");
    w.line("c");
    EXPECT_EQ(w.str(), "ab\r\n\r\nc\r\n");
    EXPECT_EQ(text::split_lines("ab\r\n\r\nc\r\n"), (std::vector<std::string>{"ab", "", "c"}));
    EXPECT_EQ(text::split_lines("a\rb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // A line cursor holds the same lines.
    for (const char* data : {"a\r\r\nb\n\n", "\n\rx", "", "\r\n"}) {
        text::LineCursor cursor{std::string_view(data)};
        std::vector<std::string> lines;
        while (auto line = cursor.next())
            lines.emplace_back(*line);
        EXPECT_EQ(lines, text::split_lines(data)) << data;
    }
    // Each line end counts once: a CR followed by CRLF ends "a" and then an empty line. A line end
    // at the very end of the text adds no further line.
    EXPECT_EQ(text::split_lines("a\r\r\nb\n\n"), (std::vector<std::string>{"a", "", "b", ""}));
}
