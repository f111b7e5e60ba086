#include "kuvoh.h"

#include <memory>

#include "platform/base/errors.h"
#include "platform/text/files.h"
#include "platform/text/line_cursor.h"
#include "results/common/plot.h"
#include "results/common/start.h"
#include "results/kuvoh/influence_file.h"
#include "results/kuvoh/line_dialog.h"
#include "results/kuvoh/listing.h"
#include "results/kuvoh/report.h"

namespace kuvoh {

using namespace results;

namespace {

// "不能写入文件 NAME：" and why, for a listing that cannot be written.
std::string cannot_write(const Listing& listing, const kuvo::RunError& e)
{
    return gbk("不能写入文件 ") + listing.name() + gbk("：") + gbk(text::unnamed_reason(e));
}

} // namespace

void KUVOH_MAIN(gwin::Window& w)
{
    w.add_dialog_template(line_dialog_template());
    std::string project = read_hand_off(w, KUVOH);
    std::string influence_name = data_file_name(w, KUVOH, project, KUVOH.data_letter);
    text::LineCursor lines = open_data_lines(w, influence_name, MAX_FILE_BYTES);
    // The live-load listing has the same stem with "Z" in place of "H".
    std::string listing_name = data_file_name(w, KUVOH, project, 'Z');

    auto data = std::make_unique<InfluenceData>();
    InfluenceData& d = *data;
    if (!read_title(lines, d))
        stop_incomplete_file(w, KUVOH);
    HeadOutcome head = read_counts(lines, d);
    if (head == HeadOutcome::incomplete)
        stop_incomplete_file(w, KUVOH);

    // Whether the listing can be written is found out now, before anything is asked. From here on the
    // new listing is written whole at every end of the run that comes after a line has been shown, also
    // when the window is closed early. A run that ends before (a file refused after its counts, the
    // dialog or the window closed, no line chosen) leaves the listing of an earlier run as it was.
    Listing listing(listing_name);
    try {
        listing.check_writable();
    } catch (const kuvo::RunError& e) {
        w.fail(cannot_write(listing, e));
    }
    listing.head(d);
    try {
        if (head == HeadOutcome::too_many_lines)
            w.stop(gbk("  数组 CHZ(500) 太小 !"), EXIT_INCOMPLETE_FILE);
        if (head == HeadOutcome::too_many_points)
            w.stop(gbk("  数组 XR(500) 太小 !"), EXIT_INCOMPLETE_FILE);
        if (!read_lines(lines, d))
            stop_incomplete_file(w, KUVOH);

        LineChoice choice;
        for (int j = 1; j <= d.NCHZ; ++j)
            choice.LIST[j] = j;
        choice.NLIST = d.NCHZ;

        PlotExtents window;
        set_up_window(w, window);
        LINE_DIALOG(w, choice);
        INFLUENCE_LINE_REPORT(w, d, choice, listing);
        w.stop(" ");
    } catch (...) {
        try {
            if (listing.has_lines())
                listing.save();
        } catch (const kuvo::RunError& e) {
            w.fail(cannot_write(listing, e));
        }
        throw;
    }
}

} // namespace kuvoh
