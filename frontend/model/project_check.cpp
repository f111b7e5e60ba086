#include <string>

#include "platform/base/errors.h"
#include "project_file.h"

namespace model {

namespace {

[[noreturn]] void refuse(const std::string& what)
{
    throw kuvo::RunError(what + ", 无法存贮");
}

// The reader ends a load table at the first row whose number equals the count, so the rows written
// read back as they are only when the last row, and no row before it, carries the count.
template <typename Row>
void check_rows(int stage, const char* kind, int count, int rows, int limit, int (*number)(const Row&),
                const Row& (*row)(const Project&, int, int), const Project& p)
{
    std::string where = "阶段 " + std::to_string(stage) + " 的" + kind;
    if (rows < 1)
        refuse(where + ": 荷载数为 " + std::to_string(count) + " 但没有荷载行");
    if (rows > limit)
        refuse(where + ": 荷载行数 " + std::to_string(rows) + " 超过 " + std::to_string(limit));
    for (int j = 1; j < rows; ++j)
        if (number(row(p, stage, j)) == count)
            refuse(where + ": 第 " + std::to_string(j) + " 行的编号已等于荷载数 " + std::to_string(count) +
                   ", 只有最后一行可以等于它");
    if (number(row(p, stage, rows)) != count)
        refuse(where + ": 最后一行的编号应等于荷载数 " + std::to_string(count));
}

bool has_line_break(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

} // namespace

void check_project_writable(const Project& p)
{
    if (has_line_break(p.title) || has_line_break(p.user_org) || has_line_break(p.user_name))
        refuse("标题、使用单位或用户姓名含有换行");
    if (p.NSTAGE > kStages - 1)
        refuse("静载计算阶段总数 " + std::to_string(p.NSTAGE) + " 超过 " + std::to_string(kStages - 1));
    for (int s = 1; s <= p.NSTAGE; ++s) {
        if (has_line_break(p.stage_name[s]))
            refuse("阶段 " + std::to_string(s) + " 的文字说明含有换行");
        if (p.IC[s] > 0)
            check_rows<ConcLoad>(
                s, "集中荷载", p.IC[s], p.NCLO[s], kConcRows, [](const ConcLoad& r) { return r.No; },
                [](const Project& q, int st, int j) -> const ConcLoad& { return q.conc(st, j); }, p);
        if (p.ID[s] > 0)
            check_rows<DistLoad>(
                s, "分布荷载", p.ID[s], p.ID[s], kLoadRows, [](const DistLoad& r) { return r.No; },
                [](const Project& q, int st, int j) -> const DistLoad& { return q.dist(st, j); }, p);
        if (p.IF[s] > 0)
            check_rows<ForcedDisp>(
                s, "强迫位移", p.IF[s], p.IF[s], kLoadRows, [](const ForcedDisp& r) { return r.No; },
                [](const Project& q, int st, int j) -> const ForcedDisp& { return q.forced(st, j); }, p);
        if (p.IT[s] > 0)
            check_rows<TempLoad>(
                s, "温度荷载", p.IT[s], p.IT[s], kLoadRows, [](const TempLoad& r) { return r.No; },
                [](const Project& q, int st, int j) -> const TempLoad& { return q.temp(st, j); }, p);
    }
}

} // namespace model
