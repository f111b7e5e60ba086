#pragma once
// The list the dialogs take (kuvon's and kuvop's stage list, kuvoh's line list): shown as numbers of
// three columns, read back as a free list, and accepted only in ascending order.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gwin/window.h"

namespace results {

// LIST(1..NLIST), each number right-justified in 3 columns (a longer number after a blank), cut or
// blank-padded to `text_length` bytes.
std::string format_list(std::span<const std::int32_t> list, std::size_t text_length);

// kuvon's and kuvop's stage-list text: 320 characters, or more when every stage of the drawing file
// needs it (three columns a stage, a fourth for numbers of three digits).
std::size_t stage_list_length(int nst);

struct ListOutcome {
    bool accepted = false; // false: out of order, the dialog is shown again
    int NLIST = 0;
};

// Reads the text into LIST(1..) (list[0] is LIST(1)) for at most n values, keeping the entries it does
// not reach, then tests entries 2..n: a 0 or a number above n ends the list before it; an entry not
// above the one before it is out of order. LIST(1) is not tested. n is cut to the table's size.
ListOutcome apply_list_rule(std::string_view text, std::span<std::int32_t> list, int n);

// The dialog shown until its list is accepted: `show` runs the dialog and gives its list text back;
// a list out of order gets the order hint and the dialog again. Returns NLIST.
int accept_list(const std::function<std::string()>& show, std::span<std::int32_t> list, int n,
                const std::function<void()>& order_hint);

// kuvon's and kuvop's order hint: "★提示：绘图阶段号要从小到大顺序排列！", caption "输入提示".
void show_order_hint(gwin::Window& w);

} // namespace results
