#pragma once
// kuvop's settings, its parameter dialog with the mouse zoom, and its pictures: the discretisation
// picture, then one displacement or coordinate picture per listed stage record.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gwin/window.h"
#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/kuvop/drawing.h"

namespace kuvop {

// What the dialog sets and the pictures use.
struct Settings {
    int content_code = 11111100;
    std::vector<std::int32_t> LIST; // LIST(1..NST) is LIST[0..NST-1]; the first NLIST are drawn
    int NLIST = 0;
    int MODE = 1;                   // 1 displacement pictures, 2 coordinate pictures
    std::array<double, 30> XP{};    // the marked points XP(1..NXP)
    int NXP = 0;
    double F = 0, GH = 0, D = 0;
    PlotExtents window;
};

// The defaults: every stage listed, the 13 marked points (the inner quarter points of spans 1 and 3,
// the inner eighth points of span 2), and the file's factor, girder depth and window.
Settings default_settings(const DrawingHeader& h);

// Dialog 101, "绘图参数", and its control ids.
gwin::DialogTemplate plot_dialog_template();
namespace id {
inline constexpr int displacement = 1024, coordinates = 1002, stages = 1019, content = 1022, factor = 1003,
                     girder_depth = 1004, cable_diameter = 1005, points = 1026, xmin = 1006, ymin = 1007,
                     xmax = 1008, ymax = 1009, mouse = 1018, restore = 2;
}

class Kuvop {
public:
    // Takes the defaults and their copies for "&R"; the drawing file's header has been read.
    Kuvop(gwin::Window& w, const DrawingHeader& h, results::DrawingFile& file);

    // The dialog, the discretisation picture, then a pass per stage record.
    void run();

    // Shows the dialog until it is confirmed with lists in order, or a mouse zoom is abandoned.
    void PLOT_DIALOG();
    // Flag 0: the discretisation picture; flag 1: the next stage record's displacement picture when its
    // stage is the next listed one. Returns when the engineer has moved on.
    void DISPLACEMENT_DIAGRAM(int flag);
    void COORDINATE_DIAGRAM();

    Settings settings;
    int IS = 1;

private:
    // The dialog (dialog.cpp).
    void format_texts(const Settings& from);
    void SHOW_PLOT_DIALOG();
    void PLOT_DIALOG_CALLBACK(gwin::Dialog& d, int control);
    bool parse_texts();
    bool mouse_mode(); // false: the zoom is abandoned

    // The pictures (pictures.cpp).
    bool listed(int stage) const; // the next listed stage
    bool near_largest_displacement() const;
    bool begin_picture(const std::string& title, bool window_fits);
    StructureStyle style() const;
    void displacements();
    void coordinates();

    gwin::Window& w_;
    const DrawingHeader& h_;
    results::DrawingFile& file_;
    Settings initial_;
    std::map<int, std::string> texts_; // the dialog's texts by control id, GBK
    bool mouse_ = false;
    results::StageRecord record_;
    bool missing_stage_told_ = false;
    char KEY_ = ' ';
    double TEXT_UNIT_ = 0;
};

} // namespace kuvop
