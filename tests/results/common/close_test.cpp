// The result programs as built, headless, closed by the user: the program ends where it waits, as at
// an early end.
#include <gtest/gtest.h>

#include "khf_generator.h"
#include "kpf_generator.h"
#include "program_run.h"
#include "platform/text/encoding.h"

TEST_F(ResultPrograms, KuvohClosedWritesItsListingAsAtAnyEarlyEnd)
{
    struct Case {
        const char* script;
        std::size_t lines; // influence lines in the listing
    };
    const Case cases[] = {
        {"close\n", 0},                  // at the dialog: the listing's head
        {"dialog-close\n", 0},           // the dialog's close box
        {"dialog-ok\nline\nclose\n", 2}, // at the Enter after the second line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        SetUp();
        put("kuvow.dat", "t1.kuv\r\n");
        put("t1.KHF", khf::write(khf::girder(4, 3)));
        ProgramRun r = run("kuvoh", c.script);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const std::string listing = text::gbk_to_utf8(read_text(dir / "work" / "t1.KZF"));
        EXPECT_EQ(listing.substr(0, 29), "\r\nTHREE-SPAN GIRDER 40+100+40");
        EXPECT_EQ(count(listing, "影响线图"), c.lines);
        EXPECT_EQ(count(r.log, "text 150 25 0"), c.lines) << r.log; // no picture after the close
    }
}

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
