#include <gtest/gtest.h>

#include "initstate/state_name.h"
#include "platform/text/files.h"

TEST(StateName, FromTheHandoffLine)
{
    struct {
        const char* line;
        const char* name;
    } cases[] = {
        {"abc.kuv", "abc.kcf"},
        {"ABC.KUV", "ABC.kcf"},
        {"ab.ku", "ab.kc"},           // only the characters the line has
        {"bridge1", "bridge1"},       // no "." at all: taken unchanged
        {"a.b.kuv", "a.kcf"},         // the rest of the first 24 characters became blanks
        {"abc.kuv\r", "abc.kcf"},
        {"abc.kuv   ", "abc.kcf"},
        {"abcdefghijklmnopqrstuvwxyz.kuv", "abcdefghijklmnopqrstuvwxyz.kuv"}, // "." past character 24
        {"abcdefghijklmnopqrstuvw.kuv", "abcdefghijklmnopqrstuvw.kcf"},     // "." is character 24
    };
    for (const auto& c : cases)
        EXPECT_EQ(kuvor::state_name(c.line), c.name) << c.line;
    // A line is cut to 80 characters before the rule.
    EXPECT_EQ(kuvor::state_name(std::string(90, 'x')), std::string(80, 'x'));
}

TEST(StateName, ForSaving)
{
    EXPECT_EQ(text::with_extension("state2", "kcf"), "state2.kcf");
    EXPECT_EQ(text::with_extension("state2.txt", "kcf"), "state2.txt");
    EXPECT_EQ(text::with_extension("a.b", "kcf"), "a.b");
}
