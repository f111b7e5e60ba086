/*
 * Derives the stage count and per-stage output codes from NSTEP, KOUT and the stage records.
 * Stages past the last construction stage share KOUT[|NSTEP|], for reading and for storing.
 */
#include "frontend/model/stages.h"

#include <algorithm>
#include <cstdlib>

namespace model {

// llabs on a long long, so NSTEP at the int minimum gives 2147483648 instead of overflowing.
long long step_count(const Project& p) { return std::llabs(static_cast<long long>(p.NSTEP)); }

int derived_stage_count(const Project& p)
{
    int n = 0;
    for (int s = 1; s < kLiveRecord; ++s)
        n = std::max(n, p.stage_used[s]);
    return static_cast<int>(std::max<long long>(n, std::min<long long>(step_count(p), kStages)));
}

std::optional<int> stage_output_code(const Project& p, int s)
{
    const long long steps = std::min<long long>(step_count(p), kStages);
    if (steps == 0)
        return std::nullopt;
    return p.KOUT[static_cast<int>(std::min<long long>(s, steps))];
}

void store_output_code(Project& p, int s, int code)
{
    const long long steps = step_count(p);
    // Example: NSTEP = -3, NSTAGE = 5, s = 4. steps 3 is below 5 and s is not below 3, so
    // KOUT[3..5] all get the code.
    if (steps == 0 || steps >= p.NSTAGE || s < steps) {
        p.KOUT[s] = code;
        return;
    }
    for (int t = static_cast<int>(steps); t <= p.NSTAGE; ++t)
        p.KOUT[t] = code;
}

std::string output_text(int code)
{
    static const char* const cumulative[] = {"不输出", "坐标", "累计位移", "累计内力", "坐标和累计内力",
                                             "累计位移和内力", "坐标，累计位移和内力"};
    static const char* const stage_alone[] = {"不输出", "坐标", "阶段位移", "阶段内力", "坐标和阶段内力",
                                              "阶段位移和内力", "坐标，阶段位移和内力"};
    if (code < -6 || code > 6)
        return {};
    return code > 0 ? cumulative[code] : stage_alone[-code];
}

} // namespace model
