/*
 * Tests the frame helpers used by the result programs: data file names built from a project line,
 * plot extents, truncation of reals, the rule for a typed list of stages, and window set-up,
 * prompts and pauses. The window tests run on a headless host that answers each wait with the next
 * scripted action, so key reads and clock readings are repeatable. Each test builds its own state,
 * so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gwin/headless.h"
#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"
#include "platform/gwin/window.h"
#include "platform/text/encoding.h"
#include "results/common/data_name.h"
#include "results/common/list_rule.h"
#include "results/common/plot.h"
#include "support/gui_app.h"

using namespace results;

// Each case reads the stem from a project line, padded to the program's name length, and then
// builds the data name with the case's letter; a null expected name means MAKE_DATA_NAME returns
// an empty optional.
TEST(Frame, DataFileNames)
{
    struct Case {
        const char* line;
        const ResultProgram* program;
        char letter;
        const char* name; // nullptr: does not fit
    };
    const Case cases[] = {
        {"bridge1.kuv", &KUVON, 'P', "bridge1.KPF"},
        {"abcd efg.kuv", &KUVON, 'P', "abcd.KPF"},     // a blank from position 4 ends the stem
        {"ab cd.kuv", &KUVON, 'P', "ab cd.KPF"},       // a blank at position 3 does not
        {"ab.kuv", &KUVOH, 'H', "ab.KHF"},
        {"ab.kuv", &KUVOH, 'Z', "ab.KZF"},
        {"abc", &KUVON, 'P', "abc.KPF"},
        {"a b.kuv", &KUVOP, 'P', "a b.KPF"},
        {"ab", &KUVON, 'P', "ab .KPF"},                // position 3 blank, position 4 ends it
        {"ab.c.kuv", &KUVON, 'P', "ab.KPF"},
        {"abcdefgh.kuvxyz", &KUVON, 'P', "abcdefgh.KPF"}, // cut to 12 first
        {"abcdefghi.kuv", &KUVON, 'P', nullptr},
        {"abcdefghi.kuv", &KUVOH, 'H', nullptr},
        {"abcdefghi.kuv", &KUVOP, 'P', "abcdefghi.KPF"},
        {"abcdefghijklmnopqrst.kuv", &KUVOP, 'P', "abcdefghijklmnopqrst.KPF"},
        {"abcdefghijklmnopqrstu.kuv", &KUVOP, 'P', nullptr},
        {"abcdefghijklmnopqrstuvwxyz", &KUVOP, 'P', nullptr}, // nothing ends the stem in 24
        {"abc\r\n", &KUVON, 'P', "abc.KPF"},            // the CR is not part of the name
    };
    for (const Case& c : cases) {
        // The stem always comes back at exactly name_length characters, blank-padded when the line
        // is shorter, as the next two checks require.
        auto project = project_name_from(c.line, c.program->name_length);
        ASSERT_TRUE(project);
        EXPECT_EQ(project->size(), c.program->name_length);
        auto name = MAKE_DATA_NAME(*project, c.letter, c.program->name_length);
        if (c.name) {
            EXPECT_EQ(name, std::string(c.name)) << c.line;
        } else {
            // value_or("") only feeds the failure message; it is not part of the check.
            EXPECT_FALSE(name) << c.line << " gave " << name.value_or("");
        }
    }
    // An empty line yields no stem, but a line that starts with CR LF yields twelve blanks,
    // because the name stops at the line end and the text after it is ignored.
    EXPECT_FALSE(project_name_from("", 12));
    EXPECT_EQ(project_name_from("\r\nother", 12), std::string(12, ' '));
}

TEST(Frame, PlotExtentsUseTheSinglePrecisionConstants)
{
    PlotExtents e{0, 100, 5, 6};
    SET_PLOT_EXTENTS(e);
    // The comparisons are exact, so the expected values carry single-precision rounding; computing
    // the extents with double literals would fail them.
    EXPECT_EQ(e.XMIN, -7.999999821186066);
    EXPECT_EQ(e.XMAX, 107.99999982118607);
    EXPECT_EQ(e.YMIN, -40.00000059604645);
    EXPECT_EQ(e.YMAX, 40.00000059604645);
}

TEST(Frame, TruncationOnlyOfUsableReals)
{
    // Truncation is toward zero, and 1e10 still fits in 64 bits. NaN and 1e19, which is above the
    // largest 64-bit integer, give no value instead of an undefined conversion.
    EXPECT_EQ(truncated(-2.9), -2);
    EXPECT_EQ(truncated(1e10), 10000000000);
    EXPECT_FALSE(truncated(std::nan("")));
    EXPECT_FALSE(truncated(1e19));
    // 1e10 / 1000 is 10000000, which has eight digits, so it cannot fit five columns and write_i
    // fills the field with asterisks.
    EXPECT_EQ(text::write_i(*truncated(1e10) / 1000, 5), "*****");
}

// Every case starts from the list 1 to 5 and five stages, so the expected list shows which entries
// the typed text overwrote before it stopped or was refused.
TEST(Frame, ListRule)
{
    struct Case {
        const char* typed;
        bool accepted;
        int nlist;
        std::vector<std::int32_t> list; // as read
    };
    const Case cases[] = {
        {"2 4 0", true, 2, {2, 4, 0, 4, 5}},
        {"2 4", false, 5, {2, 4, 3, 4, 5}},     // the old third entry follows the new 4
        {"3 2", false, 5, {3, 2, 3, 4, 5}},
        {"2 4 7", true, 2, {2, 4, 7, 4, 5}},    // 7 is above the five stages
        {"", true, 5, {1, 2, 3, 4, 5}},
        {"0", true, 5, {0, 2, 3, 4, 5}},        // LIST(1) is not tested
        {"2 x 4", false, 5, {2, 2, 3, 4, 5}},   // reading stops at x
        {"1 2 3 4 5 6", true, 5, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        std::int32_t list[98] = {1, 2, 3, 4, 5};
        ListOutcome out = apply_list_rule(c.typed, list, 5);
        EXPECT_EQ(out.accepted, c.accepted) << c.typed;
        EXPECT_EQ(out.NLIST, c.nlist) << c.typed;
        EXPECT_EQ(std::vector<std::int32_t>(list, list + 5), c.list) << c.typed;
    }
    std::int32_t one[1] = {7};
    EXPECT_TRUE(apply_list_rule("9", one, 1).accepted); // a single entry is never tested

    const std::int32_t shown[4] = {1, 2, 100, -7000};
    // The four values are laid out and blank-padded to exactly 320 characters, and reading the
    // text back in free format recovers the same four integers.
    std::string text = format_list(shown, 320);
    EXPECT_EQ(text.size(), 320u);
    EXPECT_EQ(text.substr(0, 18), "  1  2 100 -7000  ");
    std::int32_t back[4] = {};
    EXPECT_EQ(text::read_free_ints(text, back), 4u);
    EXPECT_EQ(std::vector<std::int32_t>(back, back + 4), std::vector<std::int32_t>(shown, shown + 4));
}

namespace {

// A headless window for frame tests; `actions` answer its waits.
struct HeadlessWindow {
    // The host is declared before the window, so it is built first; the window's initializer takes
    // the host, and that order must be kept.
    explicit HeadlessWindow(std::vector<gwin::ScriptAction> actions = {}) : host(std::move(actions), std::nullopt)
    {
        ensure_gui_app();
        host.attach(&window);
    }
    gwin::HeadlessHost host;
    gwin::Window window{host, 640, 480};
};

// Builds a scripted answer that delivers a whole typed line to the next wait on the headless host.
gwin::ScriptAction line(std::string text)
{
    gwin::ScriptAction a;
    a.kind = gwin::ScriptAction::Kind::line;
    a.text = std::move(text);
    return a;
}

} // namespace

TEST(Frame, WindowSetUpClearsFirstInTheDefaultBackgroundThenInWhite)
{
    HeadlessWindow hw;
    gwin::Window& w = hw.window;
    PlotExtents e{0, 100, -10, 10};
    CLEAR_PLOT_WINDOW(w, e);
    EXPECT_EQ(w.picture().pixel(5, 5), canvas::colors::black);
    // The same call gives a different background the second time, so CLEAR_PLOT_WINDOW keeps state
    // in the window between calls.
    CLEAR_PLOT_WINDOW(w, e);
    EXPECT_EQ(w.picture().pixel(5, 5), canvas::colors::white);
    // The world rectangle covers the whole window, y upward.
    EXPECT_EQ(w.to_pixel({0, 10}), (canvas::Point{0, 0}));
    // The world corner (100, -10) lands on the last pixel, (639, 479), of the 640 by 480 window.
    EXPECT_EQ(w.to_pixel({100, -10}), (canvas::Point{639, 479}));
    set_up_window(w, e);
    EXPECT_EQ(w.color(), 0);
    DRAW_LINE_PX(w, 65536 + 10, 20, 30, 20); // taken as 16 bits: from x = 10
    EXPECT_EQ(w.picture().pixel(10, 20), canvas::colors::black);
    EXPECT_EQ(w.picture().pixel(9, 20), canvas::colors::white);
}

TEST(Frame, PromptAndRunThroughPause)
{
    // read_key returns the first character of each scripted line: 's' from "sabc", and a blank for
    // the empty line.
    HeadlessWindow hw({line("sabc"), line("")});
    gwin::Window& w = hw.window;
    set_up_window(w, PlotExtents{0, 1, 0, 1});
    w.picture_for_tests().start_recording();
    draw_prompt(w, KUVON);
    EXPECT_EQ(w.color(), 12);
    const canvas::Primitive& p = w.picture().recorded().back();
    EXPECT_EQ(p.points.front(), (canvas::Point{480, 20}));
    EXPECT_EQ(p.font.color, canvas::colors::red);
    EXPECT_EQ(p.font.height, 15);
    EXPECT_EQ(p.font.width, 8);
    EXPECT_EQ(p.text, " ★提示：按Enter键继续；按S+Enter结束" + std::string(80 - 37, ' '));
    EXPECT_EQ(read_key(w), 's');
    EXPECT_EQ(read_key(w), ' ');
    // The pause reads the virtual clock until one second has gone: 9 readings of 1/8 s steps.
    double before = w.clock();
    pause_one_second(w);
    EXPECT_EQ(w.clock() - before, 10 * gwin::HeadlessHost::clock_step);
    // In run-through mode nothing is waited for, so the answer is a blank and no scripted line is
    // used up.
    EXPECT_EQ(wait_after_picture(w, true), ' '); // run-through: no line is read
    EXPECT_EQ(free_format(gbk("★提示")).substr(0, 3), " \xA1\xEF");
    // free_format pads its result to 80 characters, even for a one-character input.
    EXPECT_EQ(free_format("x").size(), 80u);
    // left_adjusted moves the leading blanks to the end and keeps the width; an all-blank field is
    // returned unchanged.
    EXPECT_EQ(left_adjusted("   -1.500"), "-1.500   ");
    EXPECT_EQ(left_adjusted("    "), "    ");
}
