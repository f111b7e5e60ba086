// Any bytes given to the influence-line reader either read or are refused; a file that reads is
// reported line by line (picture and listing) without a fault.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "no_user.h"
#include "platform/gwin/window.h"
#include "results/kuvoh/report.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto* d = new kuvoh::InfluenceData();
    text::LineCursor lines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!kuvoh::read_title(lines, *d) || kuvoh::read_counts(lines, *d) != kuvoh::HeadOutcome::read ||
        !kuvoh::read_lines(lines, *d))
        return 0;
    static NoUser host;
    static auto* w = new gwin::Window(host, 160, 120);
    w->init_fonts();
    kuvoh::Listing listing("fuzz.KZF");
    listing.head(*d);
    for (int K = 1; K <= std::min(d->NCHZ, 3); ++K)
        kuvoh::report_line(*w, *d, K, listing);
    return 0;
}
