/*
 * Tests the line-number dialog through a host that answers each showing by typing text into the
 * list box and clicking OK, then checks LIST, NLIST, how often the dialog was shown and how often
 * the hint was drawn. Typed text is converted to GBK first, and the host converts drawn hint text
 * back to UTF-8. Entries past the typed numbers keep their earlier values, so a short list can be
 * followed by stale numbers that break the ascending rule and bring the dialog back. Each test
 * calls ensure_gui_app, builds a Window, adds the dialog template and fills the choice with
 * defaults before calling LINE_DIALOG.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/gwin/dialog.h"
#include "platform/gwin/window.h"
#include "platform/text/encoding.h"
#include "results/kuvoh/line_dialog.h"
#include "support/gui_app.h"

using namespace kuvoh;

namespace {

// Answers each showing of the dialog with the next typed text (nothing: OK without an edit), and
// keeps what the dialog showed and what was drawn and written.
struct DialogHost : gwin::Host {
    // Each entry is GBK text, or nullopt to click OK without editing the box.
    std::vector<std::optional<std::string>> typed;
    // Index of the next answer; after the run it equals the number of showings, which the tests
    // compare with typed.size().
    std::size_t next = 0;
    std::vector<std::string> shown;
    std::vector<std::string> drawn_at_hint, written;

    // Any read, mouse wait or message box would mean the dialog took a path these tests do not
    // expect, so these throw.
    std::string read_line() override { throw std::logic_error("no line expected"); }
    gwin::MouseEvent wait_mouse() override { throw std::logic_error("no mouse expected"); }
    int message_box(const gwin::MessageBoxRequest&) override { throw std::logic_error("no box expected"); }
    double clock() override { return 0; }
    // Records the box text before editing it, so shown holds what each showing displayed; a
    // showing beyond the prepared answers throws instead of looping.
    int run_dialog(gwin::Dialog& d) override
    {
        shown.push_back(d.text(ID_LINE_LIST));
        if (next >= typed.size())
            throw std::logic_error("the dialog shows once more than expected");
        if (const auto& t = typed[next++])
            d.user_edit(ID_LINE_LIST, *t);
        d.user_click(gwin::ID_OK);
        return d.result();
    }
    // Only text drawn at (10, 400) is counted as the hint; other drawing is ignored.
    void text_drawn(int x, int y, int, std::string_view gbk) override
    {
        if (x == 10 && y == 400)
            drawn_at_hint.push_back(text::gbk_to_utf8(gbk));
    }
    void text_written(std::string_view gbk) override { written.push_back(std::string(gbk)); }
};

// LIST is indexed from 1 here: lines = 3 gives LIST[1..3] = 1, 2, 3 and NLIST = 3.
LineChoice defaults(int lines)
{
    LineChoice c;
    for (int j = 1; j <= lines; ++j)
        c.LIST[j] = j;
    c.NLIST = lines;
    return c;
}

// Each number takes a right-aligned field of width 3 when below 100 ("  3", " 10") and is padded
// with spaces to LIST_TEXT; {3, 5} gives "  3  5" and then LIST_TEXT - 6 spaces.
std::string shown_list(std::initializer_list<int> numbers)
{
    std::string s;
    for (int n : numbers)
        s += (n < 10 ? "  " : " ") + std::to_string(n);
    return s + std::string(LIST_TEXT - s.size(), ' ');
}

} // namespace

TEST(LineDialog, TakesAnAscendingListAndShowsTheHintOtherwise)
{
    ensure_gui_app();
    struct Case {
        const char* what;
        int lines;
        std::vector<std::optional<std::string>> typed;
        int nlist;
        std::vector<int> first; // LIST(1), LIST(2), ...
        int hints;
    };
    // An empty optional stands for pressing OK without touching the box.
    const std::optional<std::string> ok;
    // Worked "descending" case: "5 3 0" is refused with the hint and leaves 5 3 0 4 ...; "1 2"
    // then gives 1 2 0 4 ..., closed by the 0 in entry 3, so NLIST is 2 and the dialog was shown
    // twice.
    const Case cases[] = {
        {"closed by 0", 10, {"3 5 0"}, 2, {3, 5, 0}, 0},
        {"closed by a number above the lines", 10, {"3 5 11"}, 2, {3, 5, 11}, 0},
        {"old entries follow the typed ones", 10, {"3 5", "3 5 0"}, 2, {3, 5, 0}, 1},
        {"descending", 10, {"5 3 0", "1 2"}, 2, {1, 2, 0}, 1},
        {"first entry 0 is not tested", 10, {"0 4 0"}, 2, {0, 4, 0}, 0},
        {"emptied box", 10, {""}, 10, {1, 2, 3}, 0},
        {"reading stops at what is no number", 10, {"1 2 x 0"}, 10, {1, 2, 3, 4}, 0},
        {"OK alone", 10, {ok}, 10, {1, 2, 3}, 0},
        {"one line: nothing is tested", 1, {"7"}, 1, {7}, 0},
        {"every line of the largest file reads back", MAX_LINES, {ok}, MAX_LINES, {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        DialogHost host;
        for (const auto& t : c.typed)
            host.typed.push_back(t ? std::optional<std::string>(text::utf8_to_gbk(*t)) : std::nullopt);
        gwin::Window w(host, 640, 480);
        w.init_fonts();
        w.add_dialog_template(line_dialog_template());
        LineChoice choice = defaults(c.lines);
        LINE_DIALOG(w, choice);
        // Every prepared answer must be used, no more and no fewer.
        EXPECT_EQ(host.next, c.typed.size()) << c.what;
        EXPECT_EQ(choice.NLIST, c.nlist) << c.what;
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(choice.LIST[static_cast<int>(i) + 1], c.first[i]) << c.what << " entry " << i + 1;
        EXPECT_EQ(static_cast<int>(host.drawn_at_hint.size()), c.hints) << c.what;
    }
}

TEST(LineDialog, ShowsTheListAsReadAfterTheHint)
{
    ensure_gui_app();
    DialogHost host;
    host.typed = {text::utf8_to_gbk("3 5"), text::utf8_to_gbk("3 5 0")};
    gwin::Window w(host, 640, 480);
    w.init_fonts();
    w.add_dialog_template(line_dialog_template());
    LineChoice choice = defaults(10);
    LINE_DIALOG(w, choice);
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0], shown_list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(host.shown[1], shown_list({3, 5, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(host.drawn_at_hint.size(), 1u);
    // The hint is padded with spaces to 64 bytes, and the drawing colour stays at 12 afterwards.
    EXPECT_EQ(host.drawn_at_hint[0], "★提示：绘图阶段号要从小到大顺序排列！" + std::string(26, ' ')); // 38 bytes + 26
    EXPECT_EQ(w.color(), 12);

    // The default text of the largest file holds every number apart from its neighbours.
    LineChoice largest = defaults(MAX_LINES);
    DialogHost quiet;
    quiet.typed = {std::nullopt};
    gwin::Window w2(quiet, 640, 480);
    w2.add_dialog_template(line_dialog_template());
    LINE_DIALOG(w2, largest);
    // Entries 1 to 97 take 9 × 3 + 88 × 3 = 291 characters, so offset 291 starts " 98"; the 18
    // characters are " 98" and " 99" at 3 each plus three 4-character fields for 100 to 102.
    EXPECT_EQ(quiet.shown[0].substr(291, 18), " 98 99 100 101 102");
}

// With no template added, the dialog cannot be shown: the defaults stay and only the error text is
// written.
TEST(LineDialog, WithoutItsTemplateTheDefaultListStays)
{
    ensure_gui_app();
    DialogHost host;
    gwin::Window w(host, 640, 480);
    LineChoice choice = defaults(12);
    LINE_DIALOG(w, choice);
    EXPECT_EQ(choice.NLIST, 12);
    EXPECT_EQ(host.written, std::vector<std::string>{" error: resource not found"});
    EXPECT_TRUE(host.shown.empty());
}
