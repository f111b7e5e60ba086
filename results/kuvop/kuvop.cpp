#include "kuvop.h"

#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/common/start.h"

namespace kuvop {

using namespace results;

void KUVOP_MAIN(gwin::Window& w)
{
    std::string project = read_hand_off(w, KUVOP);
    std::string drawing_name = data_file_name(w, KUVOP, project, KUVOP.data_letter);
    DrawingFile drawing(open_data_file(w, drawing_name));

    DrawingHeader h;
    READ_DRAWING_HEADER(w, KUVOP, drawing, h);

    PlotExtents window{h.XMIN, h.XMAX, h.YMIN, h.YMAX};
    set_up_window(w, window);

    // The settings dialog and the pictures come here.
    w.stop(" ");
}

} // namespace kuvop
