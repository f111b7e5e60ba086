#include "kuvoh.h"

#include "results/common/plot.h"
#include "results/common/start.h"

namespace kuvoh {

using namespace results;

void KUVOH_MAIN(gwin::Window& w)
{
    std::string project = read_hand_off(w, KUVOH);
    std::string influence_name = data_file_name(w, KUVOH, project, KUVOH.data_letter);
    [[maybe_unused]] std::string influence = open_data_file(w, influence_name);
    // The live-load listing has the same stem with "Z" in place of "H".
    [[maybe_unused]] std::string listing_name = data_file_name(w, KUVOH, project, 'Z');

    // The influence-line file is read and the listing begun here, before the window is set up.
    PlotExtents window;
    set_up_window(w, window);

    // The line dialog and the report come here.
    w.stop(" ");
}

} // namespace kuvoh
