// kuvon's pictures on the headless window: what each draws (recorded primitives, in pixels through the
// window's own mapping), the tick labels and value marks of hand-worked blocks, the outline, and the
// blocks that would divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/gwin/headless.h"
#include "results/kuvon/pictures.h"
#include "suspension_bridge.h"
#include "support/gui_app.h"

using namespace kuvon;

namespace {

class Pictures : public testing::Test {
protected:
    Pictures()
    {
        ensure_gui_app();
        host.attach(&w);
        results::DrawingFile file(kpf::write(kpf::suspension_bridge(shape)));
        EXPECT_TRUE(file.read_header(h));
        s.DIGIT = "11111100";
        w.init_fonts();
        w.picture_for_tests().start_recording();
    }
    const std::vector<canvas::Primitive>& drawn() const { return w.picture().recorded(); }

    // The texts drawn, without their trailing blanks.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const canvas::Primitive& p : drawn())
            if (p.shape == canvas::Shape::Text)
                out.push_back(p.text.substr(0, p.text.find_last_not_of(' ') + 1));
        return out;
    }
    // The `n` texts after the first one that is `after`.
    std::vector<std::string> texts_after(const std::string& after, std::size_t skip, std::size_t n) const
    {
        std::vector<std::string> all = texts();
        auto at = std::find(all.begin(), all.end(), after);
        EXPECT_NE(at, all.end()) << after;
        std::vector<std::string> out;
        for (auto it = at + 1 + std::ptrdiff_t(skip); it < all.end() && out.size() < n; ++it) {
            std::string t = *it;
            out.push_back(t.substr(t.find_first_not_of(' ')));
        }
        return out;
    }
    const canvas::Primitive* text_primitive(const std::string& text) const
    {
        for (const canvas::Primitive& p : drawn())
            if (p.shape == canvas::Shape::Text && p.text.rfind(text, 0) == 0 &&
                p.text.find_first_not_of(' ', text.size()) == std::string::npos)
                return &p;
        return nullptr;
    }
    bool all_points_on_picture() const
    {
        for (const canvas::Primitive& p : drawn())
            for (canvas::Point q : p.points)
                if (std::abs(q.x) > 100000 || std::abs(q.y) > 100000)
                    return false;
        return true;
    }

    const kpf::BridgeShape shape{3, 4, 6};
    gwin::HeadlessHost host{{}, std::nullopt};
    gwin::Window w{host};
    results::DrawingHeader h;
    State s;
};

// A block of rows x = 100, 200, ... with the given values.
Block block_of(std::initializer_list<std::array<double, 3>> rows, double x0 = 100, double dx = 100)
{
    Block b;
    double x = x0;
    for (const auto& r : rows) {
        b.add(x, r[0], r[1], r[2]);
        x += dx;
    }
    return b;
}

} // namespace

TEST_F(Pictures, ValueMarks)
{
    Frame f = part_frame(w, h, s, Part::girder);
    w.set_world(f.e.XMIN, f.e.YMIN, f.e.XMAX, f.e.YMAX);
    const double TU = f.TU, x = 500, y = 20;
    MARK_VALUE_DOWN(f, x, y, 5);
    auto px = [&](double wx, double wy) { return w.to_pixel({wx, wy}); };
    const std::vector<canvas::Primitive>& p = drawn();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].points, (std::vector<canvas::Point>{px(x, y), px(x - F0_6 * TU, y - 1.5 * TU)}));
    EXPECT_EQ(p[1].points, (std::vector<canvas::Point>{px(x - F0_6 * TU, y - 1.5 * TU), px(x + F0_6 * TU, y - 1.5 * TU)}));
    EXPECT_EQ(p[2].points, (std::vector<canvas::Point>{px(x + F0_6 * TU, y - 1.5 * TU), px(x, y)}));
    EXPECT_EQ(p[3].text, "500.00" + std::string(41, ' ')); // F9.2 in 47 characters, to the left
    EXPECT_EQ(p[3].font.angle, 900);
    EXPECT_EQ(p[3].points[0], px(x - F0_8 * TU, y - 10 * TU));
    EXPECT_EQ(p[4].text, "5.00" + std::string(43, ' '));
    EXPECT_EQ(p[4].font.angle, 0);
    EXPECT_EQ(p[4].points[0], px(x - 3 * TU, y + 2 * TU));
    EXPECT_EQ(p[4].font.color, canvas::colors::black);

    // An x too wide for F9.2 is asterisks (its triangle is far outside and left out); the other
    // marks place their texts as their tables say.
    w.picture_for_tests().clear_recorded();
    MARK_VALUE_UP(f, 1234567.891, y, -2);
    MARK_VALUE_UP_HIGH(f, x, y, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"*********", "-2.00", "500.00", "1.00"}));
    EXPECT_EQ(drawn()[1].points[0], px(1234567.891 - 3 * TU, y - TU));
    EXPECT_EQ(drawn()[5].points[0], px(x - F0_8 * TU, y + 5 * TU));
    EXPECT_EQ(drawn()[6].points[0], px(x - 3 * TU, y + 4 * TU));
    EXPECT_EQ(drawn()[2].points[1], px(x - F0_6 * TU, y + 1.5 * TU));

    Frame tower = part_frame(w, h, s, Part::towers);
    w.set_world(tower.e.XMIN, tower.e.YMIN, tower.e.XMAX, tower.e.YMAX);
    w.picture_for_tests().clear_recorded();
    MARK_VALUE_RIGHT(tower, 300, 50, 8000);
    MARK_VALUE_LEFT(tower, 300, 50, -6000);
    EXPECT_EQ(texts(), (std::vector<std::string>{"8000.00", "-6000.00"}));
    const double tu = tower.TU;
    EXPECT_EQ(drawn()[0].points[1], w.to_pixel({300 + 1.5 * tu, 50 - F0_6 * tu}));
    EXPECT_EQ(drawn()[3].points[0], w.to_pixel({300 + 2 * tu, 50 - 2 * tu}));
    EXPECT_EQ(drawn()[3].font.angle, 900);
    EXPECT_EQ(drawn()[5].points[0], w.to_pixel({300 - 1.5 * tu, 50 - F0_6 * tu}));
    EXPECT_EQ(drawn()[7].points[0], w.to_pixel({300 - 5 * tu, 50 - 2 * tu}));
}

TEST_F(Pictures, GirderTicksAndMarks)
{
    Frame f = part_frame(w, h, s, Part::girder);
    // The girder's window from the node list: X 0 to 2000, widened by 8 % on each side.
    EXPECT_DOUBLE_EQ(f.e.XMIN, -2000 * static_cast<double>(0.08f));
    EXPECT_DOUBLE_EQ(f.TU, F0_005 * (f.e.XMAX - f.e.XMIN));
    Block b = block_of({{1000, 9500, 0}, {5000, 0, -3000}, {5000, -9500, 0}, {-2000, 0, 0}});
    GIRDER_PICTURE(f, 2, b);
    EXPECT_NE(text_primitive("第  2 阶段箱梁弯矩应力图"), nullptr);
    // Moment ticks in MN.m from -5 to 5 by 1.25, truncated; stress ticks in whole MPa.
    EXPECT_EQ(texts_after(" 箱梁弯矩  (MN.m)", 17, 9),
              (std::vector<std::string>{"-5", "-3", "-2", "-1", "0", "1", "2", "3", "5"}));
    EXPECT_EQ(texts_after(" 箱梁上缘应力  (MPa)", 17, 9),
              (std::vector<std::string>{"-9", "-7", "-4", "-2", "0", "2", "4", "7", "9"}));
    // Largest moment marked at its first row (200), smallest at row 4.
    std::vector<std::string> all = texts();
    auto mark = std::find(all.begin(), all.end(), "200.00");
    ASSERT_NE(mark, all.end());
    EXPECT_EQ(*(mark + 1), "5.00");
    EXPECT_EQ(*(mark + 2), "400.00");
    EXPECT_EQ(*(mark + 3), "-2.00");
    // The top-fibre panel's right side keeps the prompt's colour: no tick line covers it.
    const double W = f.e.XMAX - f.e.XMIN, TU = f.TU;
    const double YREF = w.to_world(50, 240).y;
    const double k1 = W / 5000 * F0_04, k2 = W / 9500 * F0_04;
    const double c2 = YREF + k1 * 5000 + k2 * 9500 - 4 * TU;
    canvas::Point side = w.to_pixel({2000, c2});
    EXPECT_EQ(w.picture().pixel(side.x, side.y), canvas::colors::red);
    EXPECT_TRUE(all_points_on_picture());
}

TEST_F(Pictures, HangerMarksStandAtTheForceExtremes)
{
    Frame f = part_frame(w, h, s, Part::hangers);
    Block b = block_of({{100, 300000, 0}, {300, 100000, 0}, {50, 500000, 0}});
    HANGER_PICTURE(f, 1, b);
    std::vector<std::string> all = texts();
    auto mark = std::find(all.begin(), all.end(), "200.00"); // the x of the largest force
    ASSERT_NE(mark, all.end());
    EXPECT_EQ(*(mark + 1), "300.00");
    EXPECT_EQ(*(mark + 2), "300.00");
    EXPECT_EQ(*(mark + 3), "50.00");
    auto stress = std::find(mark + 4, all.end(), "200.00");
    ASSERT_NE(stress, all.end());
    EXPECT_EQ(*(stress + 1), "100.00"); // the stress of the largest force's row, in MPa
    EXPECT_EQ(*(stress + 3), "500.00");
    // Each hanger is a bar of two lines from its force down to the base.
    const double TU = f.TU, base = w.to_world(50, 250).y - 40 * TU;
    int bars = 0;
    for (const canvas::Primitive& p : drawn())
        if (p.shape == canvas::Shape::Line && p.pen.color == canvas::colors::black &&
            p.points[1] == w.to_pixel({200 + F0_1 * TU, base}))
            ++bars;
    EXPECT_EQ(bars, 1);
}

TEST_F(Pictures, CableFromItsFirstToItsLastRow)
{
    Frame f = part_frame(w, h, s, Part::cable);
    EXPECT_EQ(f.e.XMIN, h.XMIN); // the drawing file's window
    Block b = block_of({{182000, 600000, 0}, {150000, 500000, 0}, {170000, 560000, 0}}, 50, 450);
    CABLE_PICTURE(f, 3, b);
    // Both diagrams start at their smallest value on their panel's base.
    const double TU = f.TU, W = f.e.XMAX - f.e.XMIN, YREF = w.to_world(50, 250).y;
    const double b1 = YREF - 40 * TU, b2 = YREF + W * F0_09 - 18 * TU;
    bool force_at_base = false, stress_at_base = false;
    for (const canvas::Primitive& p : drawn())
        if (p.shape == canvas::Shape::Line && p.pen.color == canvas::colors::black) {
            force_at_base = force_at_base || p.points[1] == w.to_pixel({500, b1});
            stress_at_base = stress_at_base || p.points[1] == w.to_pixel({500, b2});
        }
    EXPECT_TRUE(force_at_base);
    EXPECT_TRUE(stress_at_base);
    // The x ticks run from the first row to the last; the force ticks in MN with one decimal.
    EXPECT_NE(text_primitive("    50"), nullptr);
    EXPECT_NE(text_primitive("   950"), nullptr);
    EXPECT_EQ(texts_after(" 主缆轴力  (MN)", 17, 2), (std::vector<std::string>{"150.0", "154.0"}));
}

TEST_F(Pictures, TowerPanel)
{
    Frame f = part_frame(w, h, s, Part::towers);
    EXPECT_EQ(f.e.XMAX, 800);
    EXPECT_DOUBLE_EQ(f.e.YMAX, 240 + 2200 * static_cast<double>(0.015f));
    tower_outlines(f);
    Block b = block_of({{-6000, 100, -100}, {8000, 0, 0}, {0, 0, 0}}, 10, 50);
    tower_panel(f, 4, 2, b);
    EXPECT_NE(text_primitive("第  4 阶段塔墩弯矩应力图"), nullptr);
    EXPECT_NE(text_primitive("塔墩 2"), nullptr);
    EXPECT_EQ(texts_after(" 弯矩  (kN.m)", 0, 4), (std::vector<std::string>{"0.00", "-8000", "-100", "-100"}));
    // The largest moment 40 units right of the grid's centre, the smallest 30 left.
    const canvas::Primitive* largest = text_primitive("8000.00");
    const canvas::Primitive* smallest = text_primitive("-6000.00");
    ASSERT_TRUE(largest && smallest);
    EXPECT_EQ(largest->points[0], w.to_pixel({180 + 40 + 2 * f.TU, 60 - 2 * f.TU}));
    EXPECT_EQ(smallest->points[0], w.to_pixel({180 - 30 - 5 * f.TU, 10 - 2 * f.TU}));
    // The outlines are light magenta rectangles.
    int filled = 0;
    for (const canvas::Primitive& p : drawn())
        filled += p.shape == canvas::Shape::FillRect && p.brush.color == canvas::colors::fuchsia;
    EXPECT_EQ(filled, 2 * (1 + 1 + 5));
}

TEST_F(Pictures, ZeroAndUnusableScalesDrawFlatCurves)
{
    struct Case {
        const char* what;
        Part part;
        Block block;
    };
    const Case cases[] = {
        {"girder without moments or stresses", Part::girder, block_of({{0, 0, 0}, {0, 0, 0}})},
        {"cable of one row", Part::cable, block_of({{5000, 100, 0}})},
        {"cable of constant force", Part::cable, block_of({{5000, 100, 0}, {5000, 100, 0}})},
        {"hangers of tiny forces", Part::hangers, block_of({{1e-300, 1e300, 0}, {1e-300, 1e300, 0}})},
        {"values beyond the starting extremes", Part::girder, block_of({{-3e10, -3e10, -3e10}, {-2e10, -2e10, -2e10}})},
        {"towers without forces", Part::towers, block_of({{0, 0, 0}, {0, 0, 0}})},
        {"huge values", Part::cable, block_of({{1e308, -1e308, 0}, {-1e308, 1e308, 0}})},
    };
    for (const Case& c : cases) {
        w.picture_for_tests().clear_recorded();
        Frame f = part_frame(w, h, s, c.part);
        Block b = c.block;
        if (c.part == Part::girder)
            GIRDER_PICTURE(f, 1, b);
        else if (c.part == Part::hangers)
            HANGER_PICTURE(f, 1, b);
        else if (c.part == Part::cable)
            CABLE_PICTURE(f, 1, b);
        else
            tower_panel(f, 1, 2, b);
        EXPECT_TRUE(all_points_on_picture()) << c.what;
        for (int i = 1; i <= b.NROW; ++i)
            EXPECT_TRUE(std::isfinite(b.V1[i]) && std::isfinite(b.V2[i])) << c.what;
    }
    // A girder without moments draws its moment curve on the panel's zero line.
    w.picture_for_tests().clear_recorded();
    Frame f = part_frame(w, h, s, Part::girder);
    Block flat = block_of({{0, 10, 0}, {0, -10, 0}});
    GIRDER_PICTURE(f, 1, flat);
    const double c1 = w.to_world(50, 240).y - 16 * f.TU;
    bool on_zero_line = false;
    for (const canvas::Primitive& p : drawn())
        on_zero_line = on_zero_line || (p.shape == canvas::Shape::Line && p.points[0] == w.to_pixel({100, c1}) &&
                                        p.points[1] == w.to_pixel({200, c1}));
    EXPECT_TRUE(on_zero_line);
}

TEST_F(Pictures, AZeroBaseKeepsThePanelsWhereAUsableBasePutsThem)
{
    // Bases of 1024 give each panel exactly its nominal height; a zero base must give the same frame:
    // every line not in the curves' black (panel sides, grid lines, the outline) at the same pixels.
    struct Case {
        Part part;
        Block zero, usable;
    };
    const Case cases[] = {
        {Part::girder, block_of({{0, 0, 0}, {0, 0, 0}}), block_of({{1024, 1024, 1024}, {-1024, -1024, -1024}})},
        {Part::hangers, block_of({{0, 0, 0}, {0, 0, 0}}), block_of({{1024, 1024, 0}, {512, 512, 0}})},
        {Part::cable, block_of({{5000, 100, 0}, {5000, 100, 0}}), block_of({{5000, 100, 0}, {6024, 1124, 0}})},
    };
    auto frame_lines = [&](Part part, Block b) {
        w.picture_for_tests().clear_recorded();
        Frame f = part_frame(w, h, s, part);
        if (part == Part::girder)
            GIRDER_PICTURE(f, 1, b);
        else if (part == Part::hangers)
            HANGER_PICTURE(f, 1, b);
        else
            CABLE_PICTURE(f, 1, b);
        std::vector<std::string> lines;
        for (const canvas::Primitive& p : drawn())
            if (p.shape == canvas::Shape::Line && p.pen.color != canvas::colors::black)
                lines.push_back(canvas::describe(p));
        return lines;
    };
    for (const Case& c : cases) {
        std::vector<std::string> zero = frame_lines(c.part, c.zero);
        EXPECT_FALSE(zero.empty());
        EXPECT_EQ(zero, frame_lines(c.part, c.usable)) << static_cast<int>(c.part);
    }
}

TEST_F(Pictures, OutlineGroupsAndStages)
{
    Frame f = part_frame(w, h, s, Part::girder);
    auto outline_lines = [&](const char* digits, int stage) {
        s.DIGIT = digits;
        w.picture_for_tests().clear_recorded();
        DRAW_OUTLINE(f, stage, 0);
        return drawn().size();
    };
    // Groups: 4 pier segments, 6 + 6 tower segments, 20 girder segments (the main span from stage 2,
    // the side spans from stage 3), 17 hangers (from stage 2), 20 cable segments, 2 support bars
    // (from stage 3).
    struct Case {
        const char* digits;
        int stage;
        std::size_t lines;
    };
    const Case cases[] = {
        {"11111100", 1, 4 + 12 + 20},
        {"11111100", 2, 4 + 12 + 12 + 17 + 20},
        {"11111100", 3, 4 + 12 + 20 + 17 + 20},
        {"11111100", 0, 4 + 12 + 20 + 17 + 20}, // stage 0: every element
        {"  111111", 3, 6 + 20 + 17 + 20 + 2},  // groups 3 to 7
        {"     111", 1, 20},                    // groups 6 and 7: the bars are not up yet
        {"       0", 3, 0},
        {"********", 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline_lines(c.digits, c.stage), c.lines) << c.digits << " at " << c.stage;
}
