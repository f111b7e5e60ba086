#pragma once
// The construction stages and their output codes as the stage table and the output control form see
// them. NSTEP keeps the sign typed and counts |NSTEP| construction stages; the project file holds the
// output codes KOUT[1..|NSTEP|] only, and the code of the last construction stage stands for every
// later static-load stage.
#include <optional>
#include <string>

#include "frontend/model/project.h"

namespace model {

// |NSTEP|, taken without overflow.
long long step_count(const Project& p);

// NSTAGE as the stage table derives it when it is shown: the highest stage record in use (1..499),
// or |NSTEP| when that is larger.
int derived_stage_count(const Project& p);

// The output code that applies to stage s: KOUT[s] before the last construction stage, KOUT[|NSTEP|]
// for the last one and every later stage. Nothing when the project has no construction stage.
std::optional<int> stage_output_code(const Project& p, int s);

// Stores an output code for stage s where stage_output_code reads it: KOUT[s] before the last
// construction stage (or when no later stage exists); otherwise KOUT[|NSTEP|..NSTAGE], so the code of
// the last construction stage changes and with it the output of every later stage.
void store_output_code(Project& p, int s, int code);

// The stage table's output text of a code: a positive code gives cumulative results ("累计内力"),
// 0 or a negative one the results of the stage alone ("阶段内力"). Empty for a code outside -6..6.
std::string output_text(int code);

} // namespace model
