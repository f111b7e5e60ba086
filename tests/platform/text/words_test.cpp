/*
 * Checks cut_word, which skips leading blanks, returns the first word and leaves in its argument
 * what follows the one blank after that word, so any further blanks stay at the start of the rest.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/text/words.h"

TEST(Words, CutWordPassesBlanksBeforeAndKeepsTheRestAfterOneBlank)
{
    struct Case {
        std::string_view line, word, rest;
    };
    for (const Case& c : {Case{"type TForm3.Edit1  a b ", "type", "TForm3.Edit1  a b "},
                          Case{"  dialog 1019", "dialog", "1019"},
                          Case{"line", "line", ""},
                          Case{"line ", "line", ""},
                          Case{"line  x", "line", " x"},
                          Case{"   ", "", ""},
                          Case{"", "", ""}}) {
        std::string_view rest = c.line;
        EXPECT_EQ(text::cut_word(rest), c.word) << c.line;
        EXPECT_EQ(rest, c.rest) << c.line;
    }
}
