/*
 * Turns a list into dialog text and back. apply_list_rule parses the text and finds NLIST or an
 * order failure. accept_list repeats the dialog until the rule accepts.
 */
#include "list_rule.h"

#include <algorithm>

#include "platform/text/fixed_width.h"
#include "platform/text/free_list.h"
#include "results/common/program.h"

namespace results {

std::string format_list(std::span<const std::int32_t> list, std::size_t text_length)
{
    std::string text;
    for (std::int32_t v : list) {
        // A number of three or more digits gets a blank before it, so it never runs into the one
        // before it and reads back as itself.
        std::string number = std::to_string(v);
        // 7 gives "  7", -5 gives " -5", 123 gives " 123": three columns, or one blank before a
        // longer number.
        text += number.size() < 3 ? std::string(3 - number.size(), ' ') + number : " " + number;
    }
    return text::write_a(text, text_length);
}

std::size_t stage_list_length(int nst)
{
    // 100 stages need 400 characters; up to 80 stages the floor of 320 holds.
    return std::max<std::size_t>(320, 4 * static_cast<std::size_t>(std::max(nst, 0)));
}

ListOutcome apply_list_rule(std::string_view text, std::span<std::int32_t> list, int n)
{
    // A negative n reads nothing and gives NLIST 0.
    n = std::clamp(n, 0, static_cast<int>(list.size()));
    text::read_free_ints(text, list.first(static_cast<std::size_t>(n)));
    for (int b = 2; b <= n; ++b) {
        std::int32_t entry = list[static_cast<std::size_t>(b - 1)];
        // With n = 5 and 3 5 0, entry 3 is 0, so the list is accepted with NLIST 2.
        if (entry == 0 || entry > n)
            return {true, b - 1};
        // Entries are tested in order, so a list ended early is never tested for order beyond its
        // end.
        if (list[static_cast<std::size_t>(b - 2)] >= entry)
            return {false, n};
    }
    return {true, n};
}

int accept_list(const std::function<std::string()>& show, std::span<std::int32_t> list, int n,
                const std::function<void()>& order_hint)
{
    for (;;) {
        ListOutcome outcome = apply_list_rule(show(), list, n);
        if (outcome.accepted)
            return outcome.NLIST;
        order_hint();
    }
}

void show_order_hint(gwin::Window& w)
{
    w.message_box(gbk("★提示：绘图阶段号要从小到大顺序排列！"), gbk("输入提示"), STYLE_EXCLAMATION);
}

} // namespace results
