#include <gtest/gtest.h>

#include "kuvop_fixture.h"
#include "platform/canvas/canvas.h"
#include "results/kuvop/drawing.h"

using namespace kuvop;
using kuvop_test::KuvopRun;

namespace {

std::vector<std::string> described(const gwin::Window& w)
{
    std::vector<std::string> out;
    for (const canvas::Primitive& p : w.picture().recorded())
        out.push_back(canvas::describe(p));
    return out;
}

} // namespace

TEST(KuvopDrawing, FitWindow)
{
    struct Case {
        PlotExtents in, out;
        bool fits;
    };
    const Case cases[] = {
        {{0, 1000, 0, 100}, {-50, 1050, -390, 490}, true},          // the width governs
        {{0, 100, 0, 1000}, {-637.5, 737.5, -50, 1050}, true},      // the height governs
        {{100, 600, 80, 20}, {75, 625, -170, 270}, true},           // a zoom, upper edge in YMIN
        {{100, 200, 80, -20}, {81.25, 218.75, -25, 85}, true},      // a tall zoom keeps its height
        {{5, 5, 3, 3}, {5, 5, 3, 3}, false},                        // a point has no window
        {{-50, 1050, -390, 490}, {-105, 1105, -434, 534}, true},    // fitted again: a tenth wider
    };
    for (const Case& c : cases) {
        PlotExtents e = c.in;
        EXPECT_EQ(FIT_WINDOW(e), c.fits) << c.in.XMIN << " " << c.in.YMIN;
        EXPECT_DOUBLE_EQ(e.XMIN, c.out.XMIN);
        EXPECT_DOUBLE_EQ(e.XMAX, c.out.XMAX);
        EXPECT_DOUBLE_EQ(e.YMIN, c.out.YMIN);
        EXPECT_DOUBLE_EQ(e.YMAX, c.out.YMAX);
    }
}

TEST(KuvopDrawing, ContentCodeDigitsAndTheElementWalk)
{
    struct Case {
        int code;
        const char* groups; // the digits set, 1..8
    };
    const Case digit_cases[] = {{11111100, "123456"}, {11111101, "1234568"}, {111, "678"}, {123456789, ""},
                                {-1111111, "2345678"}};
    for (const Case& c : digit_cases) {
        Digits d = digits_of(c.code);
        std::string set;
        for (int g = 1; g <= 8; ++g)
            if (d.on[static_cast<std::size_t>(g)])
                set += char('0' + g);
        EXPECT_EQ(set, c.groups) << c.code;
    }

    // Groups of 1, 2, 1, 1, 1, 3 (cable: 2 by NGS(9)), 2 elements; NE = 10.
    kpf::Model m = kpf::small_bridge();
    m.elements.resize(10);
    m.ngs = {1, 2, 1, 1, 1, 3, 2, 0, 2, 0};
    KuvopRun run(m);
    struct Walk {
        int code, last, left_out;
        const char* elements; // "group:element" in order
    };
    const Walk walks[] = {
        {11111110, 7, 0, "1:1 2:2 2:3 3:4 4:5 5:6 6:7 6:8 7:9 7:10"}, // the cable takes NGS(9) = 2
        {11111010, 7, 0, "1:1 2:2 2:3 3:4 4:5 5:6 7:10"},             // passing it over takes NGS(6) = 3
        {11111110, 6, 5, "1:1 2:2 2:3 3:4 4:5 6:7 6:8"},              // the shapes leave out the hangers
    };
    for (const Walk& w : walks) {
        std::string seen;
        walk_elements(*run.header, digits_of(w.code), w.last, w.left_out, [&](int g, int e) {
            seen += (seen.empty() ? "" : " ") + std::to_string(g) + ":" + std::to_string(e);
        });
        EXPECT_EQ(seen, w.elements) << w.code;
    }
    // Counts beyond the elements, or below zero, hand on nothing outside 1..NE.
    run.header->NGS[1] = -5;
    run.header->NGS[2] = 1000000000;
    int count = 0;
    walk_elements(*run.header, digits_of(11111110), 7, 0, [&](int, int e) {
        EXPECT_TRUE(e >= 1 && e <= 10);
        ++count;
    });
    EXPECT_EQ(count, 10);
    EXPECT_EQ(cable_elements(*run.header).last, 0); // beyond the last element
}

TEST(KuvopDrawing, ValueArrows)
{
    struct Case {
        int direction;
        double value;
        std::vector<std::string> lines; // shaft, then the head
        std::string text;               // the value's corner and rotation in the log
    };
    // World (100, 50) is pixel (150, 440).
    const Case cases[] = {
        {0, 1.5, {"line 150,440 186,440", "line 186,440 180,439", "line 180,439 180,441", "line 180,441 186,440"},
         "text 145 425 0 \"    1.500\""},
        {0, 0, {"line 150,440 114,440", "line 114,440 120,439", "line 120,439 120,441", "line 120,441 114,440"},
         "text 100 425 0 \"    0.000\""},
        {90, 2, {"line 150,440 150,404", "line 150,404 149,410", "line 149,410 151,410", "line 151,410 150,404"},
         "text 135 445 900 \"    2.000\""},
        {90, -2, {"line 150,440 150,476", "line 150,476 149,470", "line 149,470 151,470", "line 151,470 150,476"},
         "text 135 490 900 \"   -2.000\""},
    };
    for (const Case& c : cases) {
        KuvopRun run(kuvop_test::flat_bridge());
        run.window.set_world(-50, -390, 1050, 490);
        run.window.picture_for_tests().start_recording();
        VALUE_ARROW(run.window, 100000, 50, c.direction, c.value); // far outside: left out
        VALUE_ARROW(run.window, 100, 50, c.direction, c.value);
        std::vector<std::string> drawn = described(run.window);
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 4), c.lines) << c.value;
        EXPECT_EQ(run.log_lines("text"), std::vector<std::string>{c.text});
    }
}

TEST(KuvopDrawing, LabelsShowTheCoordinatesTimesTheFactor)
{
    KuvopRun run(kuvop_test::flat_bridge());
    run.window.set_world(-50, -390, 1050, 490);
    run.window.set_font("t'arial'h12w5b");
    run.window.picture_for_tests().start_recording();
    // TEXT_UNIT 10: world (100, 50) is pixel (150, 440).
    COORD_LABEL_UP(run.window, 100, 50, 10, 10);
    COORD_LABEL_DOWN(run.window, 100, 50, 10, 10);
    VALUE_LABEL_UP(run.window, 100, 50, 10, 10);
    auto label = [](const std::string& text) { return "\"" + text + std::string(47 - text.size(), ' ') + "\""; };
    EXPECT_EQ(run.log_lines("text"),
              (std::vector<std::string>{"text 143 410 900 " + label("1000.000"), "text 130 418 0 " + label("500.000"),
                                        "text 143 530 900 " + label("  1000.000"), "text 140 450 0 " + label("500.000"),
                                        "text 130 418 0 " + label("500.00")}));
    std::vector<std::string> lines;
    for (const std::string& d : described(run.window))
        if (d.rfind("line", 0) == 0)
            lines.push_back(d);
    EXPECT_EQ(lines, (std::vector<std::string>{"line 150,440 147,432", "line 147,432 153,432", "line 150,440 153,432",
                                               "line 150,440 147,448", "line 147,448 153,448", "line 150,440 153,448",
                                               "line 150,440 147,432", "line 147,432 153,432", "line 150,440 153,432"}));
    EXPECT_EQ(run.window.picture().recorded().back().font.angle, 0);
}

TEST(KuvopDrawing, StructureOutlineSaddlesAndTowers)
{
    struct Case {
        const char* what;
        int code, stage;
        std::function<void(kpf::Model&)> change;
        int lines, arcs;
    };
    const Case cases[] = {
        {"groups 1 to 6", 11111100, 1, nullptr, 6, 2},
        {"every element at stage 0", 11111100, 0, nullptr, 7, 2},
        // Depth and diameter lines (3 per girder and cable element), tower 1's post, segment and base
        // line, tower 2's post (it has no segments); each saddle's outer arc.
        {"with the outlines", 11111101, 1, nullptr, 28, 4},
        {"no saddle 1", 11111101, 1, [](kpf::Model& m) { m.ip[0] = 0; }, 27, 2},
        {"no tower top 1", 11111101, 1, [](kpf::Model& m) { m.ip[2] = 0; }, 24, 4},
        {"saddle 1 at the first node", 11111101, 1, [](kpf::Model& m) { m.ip[0] = 1; }, 28, 2},
        {"coincident cable nodes", 11111101, 1, [](kpf::Model& m) { m.nodes[3] = {250, 100}; }, 25, 4},
    };
    for (const Case& c : cases) {
        kpf::Model m = kuvop_test::flat_bridge();
        if (c.change)
            c.change(m);
        KuvopRun run(m);
        run.window.set_world(-50, -390, 1050, 490);
        run.window.picture_for_tests().start_recording();
        DRAW_STRUCTURE(run.window, *run.header, StructureStyle{digits_of(c.code), 4, 1.2}, c.stage);
        int lines = 0, arcs = 0;
        for (const canvas::Primitive& p : run.window.picture().recorded()) {
            EXPECT_EQ(p.pen.color, canvas::colors::gray) << c.what;
            lines += p.shape == canvas::Shape::Line;
            arcs += p.shape == canvas::Shape::Arc;
        }
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(arcs, c.arcs) << c.what;
    }

    // The girder's depth line lies GH below it, closed at both ends; saddle 1's arc is the circle of
    // radius Q under its node, from the side of node 6 round to the side of node 4.
    KuvopRun run(kuvop_test::flat_bridge());
    run.window.set_world(-50, -390, 1050, 490);
    run.window.picture_for_tests().start_recording();
    DRAW_STRUCTURE(run.window, *run.header, StructureStyle{digits_of(11111101), 4, 1.2}, 1);
    std::vector<std::string> drawn = described(run.window);
    EXPECT_EQ(std::vector<std::string>(drawn.begin(), drawn.begin() + 4),
              (std::vector<std::string>{"line 50,490 550,490", "line 50,490 50,494", "line 550,490 550,494",
                                        "line 50,494 550,494"}));
    const canvas::Primitive* arc = nullptr;
    for (const canvas::Primitive& p : run.window.picture().recorded())
        if (p.shape == canvas::Shape::Arc && !arc)
            arc = &p;
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->points[0], (canvas::Point{290, 390}));
    EXPECT_EQ(arc->points[1], (canvas::Point{310, 410}));
    EXPECT_LT(arc->points[2].x, 300); // starts towards node 6, below the centre on the right
    EXPECT_GT(arc->points[3].x, 290);
}
