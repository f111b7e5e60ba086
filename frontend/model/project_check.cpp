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

// An I6 field written right after another I6 field must keep a blank in front, or the two run
// together ("     1123456") and read back as one number: at most five columns of its own.
void check_apart(const std::string& where, const char* field, int value)
{
    if (value < -9999 || value > 99999)
        refuse(where + ": " + field + " = " + std::to_string(value) + " 占满 6 列, 与前一项连在一起");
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
        check_apart("主缆", types[k - 2], p.M(k) > 1 ? p.M(k) - 2 : p.M(k));
    }
    for (int k = (p.NSPAN == 1 ? 2 : 1); k <= (p.NSPAN == 1 ? 2 : 3); ++k)
        for (int i = 1; i <= p.N(k); ++i) {
            std::string where = "加劲梁第 " + std::to_string(k) + " 跨第 " + std::to_string(i) + " 节段";
            check_apart(where, "FMB", p.FMB(i, k));
            check_apart(where, "IMB", p.IMB(i, k));
        }
    for (int s = 1; s <= p.NSTAGE; ++s) {
        std::string stage = "阶段 " + std::to_string(s);
        check_apart(stage, "IC", p.IC[s]);
        check_apart(stage, "ID", p.ID[s]);
        check_apart(stage, "IF", p.IF[s]);
        check_apart(stage, "IT", p.IT[s]);
        auto row = [&](const char* kind, int j) { return stage + " 的" + kind + "第 " + std::to_string(j) + " 行"; };
        for (int j = 1; p.IC[s] > 0 && j <= p.NCLO[s]; ++j) {
            check_apart(row("集中荷载", j), "LCLo1", p.conc(s, j).LCLo1);
            check_apart(row("集中荷载", j), "LCLO2", p.conc(s, j).LCLO2);
        }
        for (int j = 1; j <= p.ID[s]; ++j) {
            check_apart(row("分布荷载", j), "LDLo1", p.dist(s, j).LDLo1);
            check_apart(row("分布荷载", j), "LDLO2", p.dist(s, j).LDLO2);
        }
        for (int j = 1; j <= p.IF[s]; ++j) {
            check_apart(row("强迫位移", j), "LFLo1", p.forced(s, j).LFLo1);
            check_apart(row("强迫位移", j), "LFLO2", p.forced(s, j).LFLO2);
        }
        for (int j = 1; j <= p.IT[s]; ++j)
            check_apart(row("温度荷载", j), "LTLo1", p.temp(s, j).LTLo1);
    }
    if (p.stage_used[kLiveRecord] != kLiveRecord)
        return;
    const LiveLoad& l = p.live;
    check_apart("活载", "XX", l.XX);
    check_apart("活载", "QR", l.QR);
    check_apart("活载", "GC", l.GC);
    check_apart("活载", "MB", l.MB);
    for (int r = 1; r <= l.XX; ++r) {
        std::string where = "活载第 " + std::to_string(r) + " 个影响量";
        check_apart(where, "LXXL1", l.LXXL1[r]);
        check_apart(where, "LXXL2", l.LXXL2[r]);
    }
}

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
    check_fields_apart(p);
}

} // namespace model
