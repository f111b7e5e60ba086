// The result programs as built, headless, closed by the user: the program ends where it waits, as at
// an early end.
#include <gtest/gtest.h>

#include "kpf_generator.h"
#include "program_run.h"

TEST_F(ResultPrograms, KuvonAndKuvopClosedEndWhereTheyWait)
{
    put("kuvow.dat", "bridge.kuv\r\n");
    put("bridge.KPF", kpf::write(kpf::small_bridge()));
    put("kuvow.out", "\r\n");
    // kuvon at its dialog; kuvop at the Enter after its first picture.
    for (const char* program : {"kuvon", "kuvop"}) {
        SCOPED_TRACE(program);
        ProgramRun r = run(program, program == std::string("kuvon") ? "close\n" : "dialog-ok\nclose\n");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(r.log.ends_with("\nclose\nend 0\n")) << r.log;
    }
}
