#include "kuvon.h"

#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/common/start.h"

namespace kuvon {

using namespace results;

void KUVON_MAIN(gwin::Window& w)
{
    std::string project = read_hand_off(w, KUVON);
    std::string drawing_name = data_file_name(w, KUVON, project, KUVON.data_letter);
    DrawingFile drawing(open_data_file(w, drawing_name));
    [[maybe_unused]] std::string listing = open_data_file(w, "kuvow.out");

    DrawingHeader h;
    READ_DRAWING_HEADER(w, KUVON, drawing, h);

    PlotExtents window{h.XMIN, h.XMAX, h.YMIN, h.YMAX};
    set_up_window(w, window);

    // The stage dialog and the pictures of the chosen part come here.
    w.stop(" ");
}

} // namespace kuvon
