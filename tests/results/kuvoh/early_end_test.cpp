// kuvoh as built, headless, ended early: a run that ends before any line is shown leaves the listing of
// an earlier run byte for byte; one that ends after lines were shown writes them over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "khf_generator.h"
#include "program_run.h"
#include "platform/text/encoding.h"

namespace {

// The names of the files in `folder`: a temporary file of the safe writing left behind shows here.
std::set<std::string> files_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST_F(ResultPrograms, KuvohEndedEarlyKeepsOrWritesItsListing)
{
    const std::string old_listing = "OLD";
    khf::Model m = khf::girder(4, 3);
    const std::string good = khf::write(m);
    khf::Model too_many_lines = m;
    too_many_lines.nchz = 501;
    too_many_lines.nxr = 501;
    khf::Model too_many_points = m;
    too_many_points.nxr = 501;
    khf::Model going_back = m; // XR 180, 170, ... 0
    std::reverse(going_back.xr.begin(), going_back.xr.end());
    const std::string refused = "message 0x1010 \"操作提示\" \"绘图文件不全，请先计算再查看结果！ \"";

    struct Case {
        const char* what;
        std::string file;
        const char* script;
        int exit_code;
        bool dialog;       // whether the dialog was shown
        std::size_t lines; // influence lines shown; 0: the old listing stays
        std::string said;  // in the log, if not empty
    };
    const Case cases[] = {
        // Refused before the dialog.
        {"empty file", "", "answer OK\n", 1, false, 0, refused},
        {"title alone", good.substr(0, good.find("\r\n") + 2), "answer OK\n", 1, false, 0, refused},
        {"ends inside the ordinates", good.substr(0, good.size() - 30), "answer OK\n", 1, false, 0, refused},
        {"load points going back", khf::write(going_back), "answer OK\n", 1, false, 0, refused},
        {"501 lines", khf::write(too_many_lines), "", 1, false, 0, "output \"  数组 CHZ(500) 太小 !\""},
        {"501 points", khf::write(too_many_points), "", 1, false, 0, "output \"  数组 XR(500) 太小 !\""},
        // Ended at the dialog, or after it with no line chosen (a first entry 0 matches no line).
        {"window closed at the dialog", good, "close\n", 0, true, 0, "\nclose\nend 0\n"},
        {"dialog closed by its close box", good, "dialog-close\n", 0, true, 0, "\ndialog-close\nend 0\n"},
        {"no line chosen", good, "dialog 1019 0\ndialog-ok\n", 0, true, 0, "\ndialog-ok\ndialog end 1\nend 0\n"},
        // Ended after lines were shown.
        {"window closed after two lines", good, "dialog-ok\nline\nclose\n", 0, true, 2, "\nclose\nend 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const fs::path work = dir / "work";
        put("kuvow.dat", "t1.kuv\r\n");
        put("t1.KHF", c.file);
        put("t1.KZF", old_listing);
        ProgramRun r = run("kuvoh", c.script);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err << r.log;
        EXPECT_EQ(r.log.find("dialog 101") != std::string::npos, c.dialog) << r.log;
        if (!c.said.empty()) {
            EXPECT_NE(r.log.find(c.said), std::string::npos) << r.log;
        }
        EXPECT_EQ(count(r.log, "text 150 25 0"), c.lines) << r.log; // each line's title, none after the end
        const std::string listing = read_text(work / "t1.KZF");
        if (c.lines == 0) {
            EXPECT_EQ(listing, old_listing);
        } else {
            const std::string utf8 = text::gbk_to_utf8(listing);
            EXPECT_EQ(utf8.substr(0, 29), "\r\nTHREE-SPAN GIRDER 40+100+40");
            EXPECT_EQ(count(utf8, "影响线图"), c.lines);
        }
        EXPECT_EQ(files_in(work), (std::set<std::string>{"kuvow.dat", "t1.KHF", "t1.KZF"}));
    }
}
