#pragma once
// Writes result listings (kuvow.out) for tests: the lines that kuvon reads, in GBK with CR LF, for a
// few stages: the stage headers, the force section, the tower, girder, hanger and cable blocks with
// their headings, and lines between them that the reading passes over.
//
// Layout of one stage as written by stage():
//   the stage header ("              ****** 第" and the number in columns 24-25), two lines of other
//   output, the force section " 结构各部位单元累计内力";
//   four lines, then the rows of tower 1, and for towers 2 to 4 a heading line and their rows, then
//   the girder heading " 主梁" (the line that ends the towers);
//   two lines, the girder rows, then the hanger heading " 吊杆";
//   one line, the hanger rows, then the cable heading " 主缆";
//   two lines, the cable rows of span 1, and for spans 2 and 3 a heading line and three lines before
//   their rows, then a closing line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "suspension_bridge.h"

namespace listing {

// One row: the element number, the x of its section (the elevation for towers) and its three values
// (girder and towers: moment, stress of one face and of the other; hangers and cable: force, stress
// and a value kuvon does not use).
struct Row {
    int element = 0;
    double x = 0, v1 = 0, v2 = 0, v3 = 0;
};

struct Stage {
    int number = 0;
    std::array<std::vector<Row>, 4> towers;
    std::vector<Row> girder;
    std::vector<Row> hangers;
    std::array<std::vector<Row>, 3> cable; // spans
};

class Writer {
public:
    Writer();
    Writer& line(std::string_view utf8);
    Writer& header(int stage); // numbers above 99 run on past column 25
    Writer& force_section();
    Writer& towers(const std::array<std::vector<Row>, 4>& towers);
    // A page heading line after every `page_every` rows (0: none).
    Writer& girder(const std::vector<Row>& rows, int page_every = 0);
    Writer& hangers(const std::vector<Row>& rows);
    Writer& cable(const std::array<std::vector<Row>, 3>& spans);
    Writer& stage(const Stage& s);
    std::string take() { return std::move(out_); }

    // Girder and tower rows: element, x, two values kuvon passes over, then the three values.
    static std::string girder_row(const Row& r);
    static std::string hanger_row(const Row& r);
    // Fixed columns I13, F10.3, 2F15.2, F10.3.
    static std::string cable_row(const Row& r);

private:
    Writer& raw(std::string_view gbk);
    std::string out_;
};

// The forces of the bridge at one stage: one row per element of each part, or `rows` rows evenly
// spread along each part when rows > 0. Smooth shapes that grow with the stage: girder moments that
// change sign over the towers, hanger and cable forces in tension, tower moments largest at the base.
Stage bridge_stage(const kpf::BridgeShape& shape, int number, int rows = 0);

// Every stage of the bridge, 1 to shape.stages.
std::string bridge_listing(const kpf::BridgeShape& shape, int rows = 0);

} // namespace listing
