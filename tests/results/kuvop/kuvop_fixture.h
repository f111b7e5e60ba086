#pragma once
// kuvop's program on a generated drawing file, in a headless window whose script answers its waits.
// The window is 1101 by 881 pixels, so a window of -50..1050 by -390..490 (the fitted window of a
// structure spanning 0..1000 by 0..100) puts world (x, y) at pixel (x + 50, 490 - y).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "kpf_generator.h"
#include "platform/gwin/dialog.h"
#include "platform/gwin/headless.h"
#include "platform/gwin/script.h"
#include "platform/gwin/window.h"
#include "results/common/drawing_file.h"
#include "results/kuvop/program.h"
#include "support/gui_app.h"

namespace kuvop_test {

namespace fs = std::filesystem;

// A headless back end that also keeps the texts and the checked radio button of every dialog shown,
// as they were when it was shown and when it ended.
class DialogSnapshots : public gwin::HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    struct Shown {
        std::map<int, std::string> at_start, at_end; // GBK
        bool displacement_checked = false;
    };
    std::vector<Shown> shown;

    int run_dialog(gwin::Dialog& d) override
    {
        Shown s;
        s.at_start = texts(d);
        s.displacement_checked = d.checked(kuvop::id::displacement);
        int result = HeadlessHost::run_dialog(d);
        s.at_end = texts(d);
        shown.push_back(s);
        return result;
    }

private:
    static std::map<int, std::string> texts(const gwin::Dialog& d)
    {
        std::map<int, std::string> t;
        for (const auto& c : d.layout().controls)
            if (c.kind == gwin::DialogControl::Kind::edit)
                t[c.id] = d.text(c.id);
        return t;
    }
};

// A flat bridge for pixel-exact pictures: girder nodes 1..3 at y = 0 (x = 0, 500, 1000), cable nodes
// 4..8 (x = 0, 250, 500, 750, 1000; y = 50, 100, 20, 100, 50) with its saddles at 5 and 7, tower tops
// 9 and 10 beside the saddles. Groups: 4 the girder (its second element from stage 2), 5 one hanger,
// 6 the cable. Two stages: saddle 1 moves right and tower 1's top left, saddle 2 and tower 2's top
// both left; the cable's middle node 6 sinks by 1 (IPMAX).
inline kpf::Model flat_bridge()
{
    kpf::Model m;
    m.title = "FLAT";
    m.nst = 2;
    m.nodes = {{0, 0}, {500, 0}, {1000, 0}, {0, 50}, {250, 100}, {500, 20}, {750, 100}, {1000, 50}, {250, 96}, {750, 96}};
    m.elements = {{1, 2, 0, 0}, {2, 3, 2, 99}, {2, 6, 0, 0}, {4, 5, 0, 0}, {5, 6, 0, 0}, {6, 7, 0, 0}, {7, 8, 0, 0}};
    m.ngs = {0, 0, 0, 2, 1, 4, 0, 0, 4, 0};
    m.ip = {5, 7, 9, 10, 0, 6, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
    m.xmin = 10;
    m.xmax = 20;
    m.ymin = 30;
    m.ymax = 40;
    m.f = 2;
    m.l = {std::vector<int>{}, {1}, {}, {}};
    m.a[0] = 20;
    m.b = {0, 250, 750, 1000};
    m.c[1][0] = 0;
    m.gh = 4;
    m.q = 10;
    for (int s = 1; s <= 2; ++s) {
        kpf::Stage st;
        st.dx.assign(10, 0);
        st.dz.assign(10, 0);
        st.dx[4] = 0.5;
        st.dx[8] = -0.25;
        st.dx[6] = -0.5;
        st.dx[9] = -0.125;
        st.dz[5] = -1;
        st.istage = s;
        st.ipmax = 6;
        m.stages.push_back(st);
    }
    return m;
}

// The program on a model's file, answering its waits from `script`.
struct KuvopRun {
    explicit KuvopRun(const kpf::Model& model, const std::string& script = "", bool with_template = true)
        : dir(fs::current_path() / testing::UnitTest::GetInstance()->current_test_info()->name()),
          host((ensure_gui_app(), fs::remove_all(dir), gwin::parse_script(script)), dir),
          file(kpf::write(model))
    {
        host.attach(&window);
        EXPECT_TRUE(file.read_header(*header));
        program = std::make_unique<kuvop::Kuvop>(window, *header, file);
        if (with_template)
            window.add_dialog_template(kuvop::plot_dialog_template());
        window.set_background(0xFFFFFF);
        window.init_fonts();
    }
    std::string log() const
    {
        std::ifstream in(dir / "log.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The lines of the log that start with `kind` ("text", "message" ...).
    std::vector<std::string> log_lines(const std::string& kind) const
    {
        std::vector<std::string> out;
        std::istringstream in(log());
        for (std::string l; std::getline(in, l);)
            if (l.rfind(kind + " ", 0) == 0)
                out.push_back(l);
        return out;
    }

    fs::path dir;
    DialogSnapshots host;
    gwin::Window window{host, 1101, 881};
    std::unique_ptr<results::DrawingHeader> header = std::make_unique<results::DrawingHeader>();
    results::DrawingFile file;
    std::unique_ptr<kuvop::Kuvop> program;
};

} // namespace kuvop_test
