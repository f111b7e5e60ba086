#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "bridge/structure_file.h"

#include "platform/base/errors.h"
#include "platform/text/encoding.h"
#include "frontend/model/load_kinds.h"
#include "project_file.h"

namespace model {

namespace {

std::string refusal(const std::string& what) { return what + ", 无法存贮"; }

[[noreturn]] void refuse(const std::string& what) { throw kuvo::RunError(refusal(what)); }

// The reader ends a load table at the first row whose number equals the count, so the rows written
// read back as they are only when the last row, and no row before it, carries the count.
template <typename RowTable>
void check_rows(const LoadKindInfo<RowTable>& k, const Project& p, int stage)
{
    const int count = (p.*k.count)[stage];
    if (count <= 0)
        return;
    const int rows = (p.*k.row_count)[stage];
    const std::string where = "阶段 " + std::to_string(stage) + " 的" + std::string(k.name);
    if (rows < 1)
        refuse(where + ": 荷载数为 " + std::to_string(count) + " 但没有荷载行");
    if (rows > k.row_limit)
        refuse(where + ": 荷载行数 " + std::to_string(rows) + " 超过 " + std::to_string(k.row_limit));
    for (int j = 1; j < rows; ++j)
        if ((p.*k.table)(stage, j).No == count)
            refuse(where + ": 第 " + std::to_string(j) + " 行的编号已等于荷载数 " + std::to_string(count) +
                   ", 只有最后一行可以等于它");
    if ((p.*k.table)(stage, rows).No != count)
        refuse(where + ": 最后一行的编号应等于荷载数 " + std::to_string(count));
}

bool has_line_break(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

// A text goes into the file as GBK (or as the bytes it was read from, while it is unchanged). A
// character GBK lacks would come back as "?" while the screen goes on showing it: refused instead,
// naming the first such character.
std::optional<std::string> gbk_fault(const std::string& field, const std::string& text, const std::string& read_bytes)
{
    if (bridge::read_bytes_stand_for(text, read_bytes))
        return std::nullopt;
    if (const std::optional<std::string> c = text::gbk_lacks(text))
        return refusal(field + "含有 GBK 以外的字符 " + *c);
    return std::nullopt;
}

// An I6 field written right after another I6 field must keep a blank in front, or the two run
// together ("     1123456") and read back as one number: at most five columns of its own. `where`
// names the place; it is a text or a call that makes it, made only for the message.
template <typename Where>
void check_apart(const Where& where, std::string_view field, int value)
{
    if (value >= -9999 && value <= 99999)
        return;
    std::string place;
    if constexpr (std::is_invocable_v<Where>)
        place = where();
    else
        place = where;
    refuse(place + ": " + std::string(field) + " = " + std::to_string(value) + " 占满 6 列, 与前一项连在一起");
}

// The I6 fields that follow another I6 field: element counts and types of the cable, the girder
// segments' stage and type numbers, the stage and live-load count lines, and the code columns of
// the load and influence rows.
void check_fields_apart(const Project& p)
{
    static const char* const counts[] = {"N2", "N3", "N4", "N5"};
    static const char* const types[] = {"M2", "M3", "M4", "M5"};
    for (int k = 2; k <= 5; ++k) {
        check_apart("主缆", counts[k - 2], p.N(k));
        check_apart("主缆", types[k - 2], bridge::file_cable_type(p.M(k)));
    }
    for (int k = bridge::first_girder_span(p); k <= bridge::last_girder_span(p); ++k)
        for (int i = 1; i <= p.N(k); ++i) {
            auto where = [&] { return "加劲梁第 " + std::to_string(k) + " 跨第 " + std::to_string(i) + " 节段"; };
            check_apart(where, "FMB", p.FMB(i, k));
            check_apart(where, "IMB", p.IMB(i, k));
        }
    for (int s = 1; s <= p.NSTAGE; ++s) {
        auto stage = [s] { return "阶段 " + std::to_string(s); };
        for_each_load_kind([&](const auto& k) { check_apart(stage, k.count_name, (p.*k.count)[s]); });
        for_each_load_kind([&](const auto& k) {
            for (int j = 1; j <= rows_in_file(k, p, s); ++j) {
                auto where = [&] { return stage() + " 的" + std::string(k.name) + "第 " + std::to_string(j) + " 行"; };
                const auto r = (p.*k.table)(s, j);
                for (int f = 1; f < k.field_count; ++f) {
                    const auto& field = k.fields[static_cast<std::size_t>(f)];
                    if (field.integer)
                        check_apart(where, field.name, r.*field.integer);
                }
            }
        });
    }
    if (p.stage_used[kLiveRecord] != kLiveRecord)
        return;
    const LiveLoad& l = p.live;
    check_apart("活载", "XX", l.XX);
    check_apart("活载", "QR", l.QR);
    check_apart("活载", "GC", l.GC);
    check_apart("活载", "MB", l.MB);
    for (int r = 1; r <= l.XX; ++r) {
        auto where = [r] { return "活载第 " + std::to_string(r) + " 个影响量"; };
        check_apart(where, "LXXL1", l.LXXL1[r]);
        check_apart(where, "LXXL2", l.LXXL2[r]);
    }
}

// The file holds a cable element type above 1 as the type minus 2 and a lower one as it is, and the
// reader adds 2 to every type: a type below 2 (read from a file holding one below 0) would come back
// 2 higher on every save. The cable form shows and checks 2 and 3.
void check_cable_types(const Project& p)
{
    for (int k = 1; k <= 5; ++k) {
        const int m = p.M(k);
        if (!bridge::cable_type_reads_back(m))
            refuse("主缆第 " + std::to_string(k) + " 跨: 单元类型 M" + std::to_string(k) + " = " + std::to_string(m) +
                   " 小于 2, 读回时将成为 " + std::to_string(m + 2));
    }
}

} // namespace

std::optional<std::string> gbk_refusal(const Project& p)
{
    std::optional<std::string> fault = gbk_fault("标题", p.title, p.read_bytes.title);
    if (!fault)
        fault = gbk_fault("使用单位", p.user_org, p.read_bytes.user_org);
    if (!fault)
        fault = gbk_fault("用户姓名", p.user_name, p.read_bytes.user_name);
    for (int s = 1; !fault && s <= std::min(p.NSTAGE, kStages - 1); ++s)
        fault = gbk_fault("阶段 " + std::to_string(s) + " 的文字说明", p.stage_name[s], p.stage_name_bytes[s]);
    return fault;
}

void check_project_writable(const Project& p)
{
    if (has_line_break(p.title) || has_line_break(p.user_org) || has_line_break(p.user_name))
        refuse("标题、使用单位或用户姓名含有换行");
    if (const std::optional<std::string> fault = gbk_refusal(p))
        throw kuvo::RunError(*fault);
    check_cable_types(p);
    if (p.NSTAGE > kStages - 1)
        refuse("静载计算阶段总数 " + std::to_string(p.NSTAGE) + " 超过 " + std::to_string(kStages - 1));
    for (int s = 1; s <= p.NSTAGE; ++s) {
        if (has_line_break(p.stage_name[s]))
            refuse("阶段 " + std::to_string(s) + " 的文字说明含有换行");
        for_each_load_kind([&](const auto& k) { check_rows(k, p, s); });
    }
    check_fields_apart(p);
}

} // namespace model
