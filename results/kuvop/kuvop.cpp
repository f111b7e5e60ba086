/*
 * Builds kuvop's default settings from the drawing header and runs the program. KUVOP_MAIN takes
 * the project handed over, opens the drawing file and reads its header, sizes the window and
 * registers the dialog. It then shows the dialog, the discretisation picture and one pass per
 * stage.
 */
#include "kuvop.h"

#include <memory>

#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/common/start.h"
#include "results/kuvop/program.h"

namespace kuvop {

using namespace results;

Settings default_settings(const DrawingHeader& h)
{
    Settings s;
    s.LIST.resize(static_cast<std::size_t>(std::max(h.NST, 0)));
    for (int i = 1; i <= h.NST; ++i)
        s.LIST[static_cast<std::size_t>(i - 1)] = i;
    s.NLIST = h.NST;
    // Span by span, from its first end, by adding the step again and again.
    const int parts[3] = {4, 8, 4};
    // Steps of 4, 8 and 4 give 3, 7 and 3 inner points, 13 in all; a span from 0 to 100 gives 25,
    // 50 and 75.
    for (int span = 1; span <= 3; ++span) {
        double step = (h.B[span + 1] - h.B[span]) / parts[span - 1];
        double x = h.B[span];
        for (int i = 1; i < parts[span - 1]; ++i) {
            x += step;
            s.XP[static_cast<std::size_t>(s.NXP++)] = x;
        }
    }
    s.F = h.F;
    s.GH = h.GH;
    s.D = 0.3 * h.GH;
    s.window = PlotExtents{h.XMIN, h.XMAX, h.YMIN, h.YMAX};
    return s;
}

// settings is declared before initial_, so initial_ copies the finished defaults.
Kuvop::Kuvop(gwin::Window& w, const DrawingHeader& h, DrawingFile& file)
    : settings(default_settings(h)), w_(w), h_(h), file_(file), initial_(settings)
{
}

void Kuvop::run()
{
    PLOT_DIALOG();
    DISPLACEMENT_DIAGRAM(0);
    // IS starts again at the first listed stage once the discretisation picture is done, and each
    // pass reads at most one stage record.
    IS = 1;
    // MODE is looked at anew before every record: a dialog changes it from the next record on.
    for (int pass = 1; pass <= h_.NST; ++pass) {
        if (settings.MODE == 1)
            DISPLACEMENT_DIAGRAM(1);
        else
            COORDINATE_DIAGRAM();
    }
}

void KUVOP_MAIN(gwin::Window& w)
{
    std::string project = read_hand_off(w, KUVOP);
    std::string drawing_name = data_file_name(w, KUVOP, project, KUVOP.data_letter);
    DrawingFile drawing(open_data_file(w, drawing_name));

    DrawingHeader h;
    READ_DRAWING_HEADER(w, KUVOP, drawing, h);

    auto program = std::make_unique<Kuvop>(w, h, drawing);
    set_up_window(w, program->settings.window);
    w.add_dialog_template(plot_dialog_template());
    program->run();
    w.stop(" ");
}

} // namespace kuvop
