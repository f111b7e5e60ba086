/*
 * Runs the kuvon program. It reads the project handed over, opens the drawing file and the listing
 * kuvow.out, reads the drawing header, and sets up the window and the stage dialog. It then scans
 * the listing for the part the dialog left in the State. PartPictures turns the scan's events into
 * pictures: one picture per complete block, or for the towers the outlines, one panel per closed
 * block and one wait at the end.
 */
#include "kuvon.h"

#include "results/common/drawing_file.h"
#include "results/common/plot.h"
#include "results/common/start.h"
#include "results/kuvon/pictures.h"
#include "results/kuvon/stage_dialog.h"

namespace kuvon {

using namespace results;

namespace {

// The part routine's pictures and questions in the window.
class PartPictures : public ScanEvents {
public:
    // The frame is built from s.KIND as it stands at construction, which in KUVON_MAIN is after
    // STAGE_DIALOG has run.
    PartPictures(gwin::Window& w, const DrawingHeader& h, State& s) : w_(w), s_(s), f_(part_frame(w, h, s, s.KIND)) {}

    bool ask(const std::string& text) override
    {
        return w_.message_box(text, gbk(CAPTION), STYLE_QUESTION) == gwin::ANSWER_OK;
    }
    void block_ready(Part part, int stage, Block& b) override
    {
        if (part == Part::girder)
            GIRDER_PICTURE(f_, stage, b);
        else if (part == Part::hangers)
            HANGER_PICTURE(f_, stage, b);
        else
            CABLE_PICTURE(f_, stage, b);
        wait();
    }
    void tower_start(int) override { tower_outlines(f_); }
    void tower_panel(int stage, int panel, Block& b) override { kuvon::tower_panel(f_, stage, panel, b); }
    void tower_end(int) override { wait(); }

private:
    // S (or s) after a picture turns on run-through mode for the rest of the run.
    void wait()
    {
        char key = wait_after_picture(w_, s_.run_through());
        // Setting content_code to 0 makes run_through() true, which every later wait_after_picture
        // call receives.
        if (key == 'S' || key == 's')
            s_.content_code = 0;
    }
    gwin::Window& w_;
    State& s_;
    Frame f_;
};

} // namespace

void KUVON_MAIN(gwin::Window& w)
{
    std::string project = read_hand_off(w, KUVON);
    std::string drawing_name = data_file_name(w, KUVON, project, KUVON.data_letter);
    DrawingFile drawing(open_data_file(w, drawing_name));
    Listing listing(open_data_file(w, "kuvow.out"));

    DrawingHeader h;
    READ_DRAWING_HEADER(w, KUVON, drawing, h);

    State s;
    s.stages.reset(h.NST);
    PlotExtents window{h.XMIN, h.XMAX, h.YMIN, h.YMAX};
    set_up_window(w, window);
    s.KIND = Part::towers;
    w.add_dialog_template(stage_dialog_template());
    STAGE_DIALOG(w, s, h.NST);

    PartPictures pictures(w, h, s);
    listing.scan(s.KIND, s.stages, pictures);
    w.stop(" ");
}

} // namespace kuvon
