#include <gtest/gtest.h>

#include "kpf_generator.h"
#include "program_run.h"

TEST_F(ResultPrograms, KuvopDrawsTheDiscretisationAndEveryListedStage)
{
    put("kuvow.dat", "bridge.kuv\r\n");
    put("bridge.KPF", kpf::write(kpf::suspension_bridge()));
    ProgramRun r = run("kuvop", "dialog-ok\nline\nline\nline\nline\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

TEST_F(ResultPrograms, KuvopCoordinatesWithZoom)
{
    put("kuvow.dat", "bridge.kuv\r\n");
    put("bridge.KPF", kpf::write(kpf::suspension_bridge()));
    ProgramRun r = run("kuvop", "dialog 1019 2 0\ndialog 1022 11111101\ndialog-click 1002\ndialog-ok\nline\nline W\n"
                                "dialog-click 1018\nanswer OK\nmouse right 500 400\nmouse left 200 250\nmouse left 600 450\ndialog-ok\nline\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::cout << r.log;
}
